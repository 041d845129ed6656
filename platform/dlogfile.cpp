// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dlogfile.h"

#include "components/ansi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "data/rutas.h"

namespace platform {

namespace {

constexpr int kAnchoRegla = 80;

QString NombreArchivo(const QString& carpeta) { return carpeta + QStringLiteral("sopa-debug.log"); }

} // namespace

bool TDLogFile::ModoDepuracion(const QString& carpeta, const QStringList& argumentos) {
    if (QFileInfo::exists(carpeta + QStringLiteral("debug.debug"))) return true;
    // The program name itself is not a switch.
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a.compare(QStringLiteral("/debug"), Qt::CaseInsensitive) == 0 ||
            a.compare(QStringLiteral("-debug"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TDLogFile::TDLogFile(const QString& carpeta, const QStringList& argumentos)
    : activo_(ModoDepuracion(carpeta, argumentos)), archivo_(NombreArchivo(carpeta)) {}

TDLogFile& TDLogFile::Programa() {
    // The switch file and the log sit among the player's own files.
    static TDLogFile log(QString::fromStdString(data::RutaUsuario("")), QCoreApplication::arguments());
    return log;
}

bool TDLogFile::Abrir() {
    if (salida_.is_open()) return true;
    // Appended to, so the traces of earlier sessions stay for comparison.
    salida_.open(QFile::encodeName(archivo_).toStdString(), std::ios::binary | std::ios::app);
    if (!salida_) return false;
    const QString cabecera = QStringLiteral("Sopa debug log, session started ") +
                             QDateTime::currentDateTime().toString(Qt::ISODate);
    salida_ << std::string(kAnchoRegla, '=') << "\r\n"
            << components::AAnsi(cabecera) << "\r\n";
    salida_.flush();
    return true;
}

void TDLogFile::Escribir(const QString& linea) {
    if (!activo_ || !Abrir()) return;
    std::string texto = components::AAnsi(linea);
    if (texto == "-" || texto == "=") texto.assign(kAnchoRegla, texto[0]);
    const QString hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    // Flushed line by line: the log is read most when the program went wrong.
    salida_ << hora.toStdString() << "  " << texto << "\r\n";
    salida_.flush();
}

} // namespace platform
