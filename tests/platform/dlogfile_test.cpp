// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dlogfile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using platform::TDLogFile;

// Reads the whole file as Latin-1 and splits it on CRLF, so the log is expected to end each line
// with "\r\n". The final CRLF leaves one empty element after the split, which is dropped. A file
// that cannot be opened yields an empty list, so the callers' size checks then fail instead of
// crashing.
QStringList Lineas(const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    return lineas;
}

class DLogFileTest : public ::testing::Test {
protected:
    // The folder is returned with its trailing slash because the tests append file names such as
    // "debug.debug" or "sopa-debug.log" straight onto it.
    QString Carpeta() const { return dir_.path() + QLatin1Char('/'); }
    // Each test gets its own temporary folder, removed when the fixture is destroyed, so no switch
    // file or log is carried over from one test to the next.
    QTemporaryDir dir_;
};

TEST_F(DLogFileTest, DebugModeComesFromTheSwitchFileOrTheCommandLine) {
    // The first argument is the program's name and is never taken as a switch. After it, "-debug"
    // or "/debug" counts in any letter case, and it need not be the first switch. A bare "debug",
    // "--debug" or "-debugger" does not count, and an empty list gives false.
    const std::pair<QStringList, bool> casos[] = {
        {{}, false},
        {{"sopa"}, false},
        {{"sopa", "-debug"}, true},
        {{"sopa", "ANIMALES", "/debug"}, true},
        {{"sopa", "-DeBuG", "-s"}, true},
        {{"sopa", "debug"}, false},
        {{"sopa", "--debug"}, false},
        {{"sopa", "-debugger"}, false},
        {{"-debug"}, false}, // the program's own name is no switch
    };
    for (const auto& [argumentos, esperado] : casos)
        EXPECT_EQ(TDLogFile::ModoDepuracion(Carpeta(), argumentos), esperado) << argumentos.join(' ').toStdString();

    // An empty file named "debug.debug" in the folder is enough on its own: it turns debug mode on
    // with no switch at all, and even with an empty argument list.
    QFile marca(Carpeta() + QStringLiteral("debug.debug"));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    EXPECT_TRUE(TDLogFile::ModoDepuracion(Carpeta(), {QStringLiteral("sopa")}));
    EXPECT_TRUE(TDLogFile(Carpeta(), {}).Activo());
}

TEST_F(DLogFileTest, OutsideDebugModeNothingIsWritten) {
    // With no switch and no switch file the log stays inactive, and Escribir must not even create
    // the file.
    TDLogFile log(Carpeta(), {QStringLiteral("sopa")});
    EXPECT_FALSE(log.Activo());
    log.Escribir(QStringLiteral("ShowContext(\"x\", 1)"));
    EXPECT_FALSE(QFile::exists(log.Archivo()));
}

TEST_F(DLogFileTest, LinesAreTimeStampedAndDashOrEqualsBecomeRulers) {
    TDLogFile log(Carpeta(), {QStringLiteral("sopa"), QStringLiteral("-debug")});
    ASSERT_TRUE(log.Activo());
    EXPECT_TRUE(log.Archivo().startsWith(Carpeta()));
    // A text of exactly "-" or "=" becomes an 80-character ruler of that sign. The "--" and "
    // returned - 1" calls below show that longer texts containing dashes are kept as written.
    log.Escribir(QStringLiteral("-"));
    log.Escribir(QStringLiteral("HHHelpContext(\"zendra.chm\", 1, \"\", 0)"));
    log.Escribir(QStringLiteral("="));
    log.Escribir(QStringLiteral("--"));
    log.Escribir(QStringLiteral("  returned - 1"));

    const QStringList lineas = Lineas(log.Archivo());
    // Header lines come before the body, so only a lower bound on the line count can be asserted.
    ASSERT_GE(lineas.size(), 5);
    // The header comes first; then one line per call, in order.
    const QStringList cuerpo = lineas.mid(lineas.size() - 5);
    // Every body line is a time of day with milliseconds, two blanks and then the text, which is
    // captured as group 1.
    const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d  (.*)$"));
    QStringList textos;
    for (const QString& linea : cuerpo) {
        const auto m = hora.match(linea);
        ASSERT_TRUE(m.hasMatch()) << linea.toStdString();
        textos << m.captured(1);
    }
    EXPECT_EQ(textos[0], QString(80, QLatin1Char('-')));
    EXPECT_EQ(textos[1], QStringLiteral("HHHelpContext(\"zendra.chm\", 1, \"\", 0)"));
    EXPECT_EQ(textos[2], QString(80, QLatin1Char('=')));
    EXPECT_EQ(textos[3], QStringLiteral("--"));
    EXPECT_EQ(textos[4], QStringLiteral("  returned - 1"));
}

TEST_F(DLogFileTest, LaterSessionsAppendWithTheirOwnHeader) {
    {
        // Each block builds, writes with and destroys its own log, so the second session opens the
        // same file again after the first has let it go.
        TDLogFile log(Carpeta(), {QStringLiteral("sopa"), QStringLiteral("-debug")});
        log.Escribir(QStringLiteral("primera"));
    }
    {
        TDLogFile log(Carpeta(), {QStringLiteral("sopa"), QStringLiteral("-debug")});
        log.Escribir(QStringLiteral("segunda"));
    }
    const QStringList lineas = Lineas(Carpeta() + QStringLiteral("sopa-debug.log"));
    ASSERT_EQ(lineas.size(), 6);
    EXPECT_TRUE(lineas[2].endsWith(QStringLiteral("  primera")));
    EXPECT_TRUE(lineas[5].endsWith(QStringLiteral("  segunda")));
    EXPECT_EQ(lineas[0], QString(80, QLatin1Char('=')));
    EXPECT_EQ(lineas[3], QString(80, QLatin1Char('=')));
}

} // namespace
