// Program entry: the main window, then the message loop.
#include "app/principal.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    app::TfmPrincipal ventana(argumentos);
    if (ventana.Terminado()) return ventana.CodigoSalida();
    return QApplication::exec();
}
