// SPDX-License-Identifier: GPL-3.0-or-later
// The debug log: a plain text file in the program folder that traces the help
// system. It only writes in debug mode, which is on when the program folder
// holds a file "debug.debug" or the command line carries "/debug" or "-debug".
#pragma once

#include <QString>
#include <QStringList>
#include <fstream>

namespace platform {

class TDLogFile {
public:
    // carpeta: the program folder (with its trailing separator); argumentos:
    // the command line, program name first.
    TDLogFile(const QString& carpeta, const QStringList& argumentos);

    // The program's log: the program folder and the application's arguments.
    static TDLogFile& Programa();

    static bool ModoDepuracion(const QString& carpeta, const QStringList& argumentos);

    bool Activo() const { return activo_; }
    QString Archivo() const { return archivo_; }

    // Writes one time-stamped line; a line that is just "-" or "=" becomes a
    // ruler of 80 such characters. Does nothing outside debug mode.
    void Escribir(const QString& linea);

private:
    bool Abrir();

    bool activo_;
    QString archivo_;
    std::ofstream salida_;
};

} // namespace platform
