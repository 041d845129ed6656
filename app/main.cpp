// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: "--help" and "--version", or the main window and the message
// loop.
#include "app/informativos.h"
#include "app/principal.h"
#include "data/cifrado.h"
#include "data/traduccion.h"
#include "platform/senales.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv) {
    data::IniciarClavePrograma();
    data::IniciarCatalogo();
    if (const auto codigo = app::AtenderInformativos(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr))
        return *codigo;
    QApplication aplicacion(argc, argv);
    // Asked to end by the system: every dialog and wait gives way at once,
    // and the window closes as its close button closes it, saving its place.
    // Listening from before the window exists: a request made while it is
    // being built (say, at the first-run question) is remembered, since the
    // box that was waiting takes it, and the window closes once built.
    app::TfmPrincipal* abierta = nullptr;
    bool finPedido = false;
    platform::AlPedirseElFin([&abierta, &finPedido] {
        finPedido = true;
        QCoreApplication::exit(0);
        if (abierta) abierta->CerrarSinPreguntar();
    });
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    app::TfmPrincipal ventana(argumentos);
    if (ventana.Terminado()) return ventana.CodigoSalida();
    abierta = &ventana;
    if (finPedido) {
        ventana.CerrarSinPreguntar();
        return 0;
    }
    return QApplication::exec();
}
