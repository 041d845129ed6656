// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/escritorio.h"

#include "data/rutas.h"

#include <QDirIterator>
#include <QGuiApplication>

namespace app {

QIcon IconoAplicacion() {
    const QString id = QStringLiteral(SOPA_APP_ID);
    // Every size the build drew, laid out as in the desktop's theme.
    QIcon propio;
    QDirIterator archivos(QString::fromStdString(data::CarpetaIconos()) + QStringLiteral("hicolor"),
                          {id + QStringLiteral(".png")}, QDir::Files, QDirIterator::Subdirectories);
    while (archivos.hasNext()) propio.addFile(archivos.next());
    return QIcon::fromTheme(id, propio);
}

void PresentarAlEscritorio() {
    QGuiApplication::setDesktopFileName(QStringLiteral(SOPA_APP_ID));
    QGuiApplication::setWindowIcon(IconoAplicacion());
}

} // namespace app
