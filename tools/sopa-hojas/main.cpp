// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <iostream>

#include "data/cifrado.h"
#include "data/traduccion.h"
#include "hojas.h"

int main(int argc, char** argv) {
    // Pages are drawn off screen: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    data::IniciarClavePrograma();
    data::IniciarCatalogo();
    std::ios::sync_with_stdio(false);
    return sopahojas::Ejecutar(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}
