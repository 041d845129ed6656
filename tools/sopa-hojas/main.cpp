// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <iostream>
#include <optional>

#include "data/cifrado.h"
#include "data/traduccion.h"
#include "hojas.h"

int main(int argc, char** argv) {
    data::IniciarClavePrograma();
    data::IniciarCatalogo();
    std::ios::sync_with_stdio(false);
    // Qt starts only to draw the pages, off screen: no display is needed, and
    // --help, --version and a wrong option print nothing of Qt's.
    std::optional<QGuiApplication> app;
    return sopahojas::Ejecutar(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr, [&] {
                                   qputenv("QT_QPA_PLATFORM", "offscreen");
                                   app.emplace(argc, argv);
                                   // Qt sets the locale again from the
                                   // environment: the catalog's choice follows.
                                   data::IniciarCatalogo();
                               });
}
