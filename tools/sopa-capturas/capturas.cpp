// SPDX-License-Identifier: GPL-3.0-or-later
// sopa-capturas FOLDER: the screenshots the README and the AppStream
// metadata show, drawn by the real main window offscreen at its first size
// and written into FOLDER:
//   titulo.png    the title screen
//   temarios.png  the topic-set manager (F9) over it
//   subjuego.png  the bonus game a round opens with, a letter picked up
//   ronda.png     the round that follows, some words found
// The game runs in Spanish on a program folder of its own with the build's
// container, background picture and shipped topic sets (read from beside
// this executable), with a fixed seed and a clock moved by hand: the same
// build draws the same pictures. Every action is the player's input (keys
// and clicks on the window's widgets); the window is read through app::TSonda.
#include "app/principal.h"
#include "app/sonda.h"
#include "bonus/marco/subjuego.h"
#include "components/colorbtn.h"
#include "components/msgdlg_form.h"
#include "data/azar.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "dialogs/temarios.h"
#include "tests/support/guion.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Picked for a bonus game and a puzzle that show well.
constexpr std::uint32_t kSemilla = 3;
// A frame of the window's engine, in milliseconds.
constexpr std::uint32_t kCuadro = 55;

// Inside a modal window's event loop an exception cannot reach main.
[[noreturn]] void Fallar(const std::string& por) {
    std::fprintf(stderr, "sopa-capturas: %s\n", por.c_str());
    std::_Exit(1);
}

class Capturas {
public:
    Capturas(app::TfmPrincipal& w, std::uint32_t& ahora, const QDir& salida)
        : w_(w), s_(w), ahora_(ahora), salida_(salida) {}

    void Titulo() {
        // The title screen with every letter arrived.
        for (int i = 0; i < 200 && !(s_.Pantallas().Letras1().Done && s_.Pantallas().Letras2().Done); ++i) Cuadro();
        Guardar(QStringLiteral("titulo.png"), w_.grab().toImage());
    }

    void Temarios() {
        Guion guion;
        guion.En<dialogs::TfTemario>([this](dialogs::TfTemario& d) {
            Guardar(QStringLiteral("temarios.png"), Encima(d));
            Pulsar(d, "ColorBtn5"); // "Cancelar"
        });
        QTest::keyClick(&w_, Qt::Key_F9);
        if (!guion.Completo()) Fallar("the topic-set manager did not open");
    }

    // F5 opens the round's first bonus game: a few moves, the picture, and
    // out again through its leave question.
    void Subjuego() {
        Guion guion;
        guion
            .En<bonus::TfmSubjuego>([this](bonus::TfmSubjuego& v) {
                // The frame shown, moved to the second letter, the letter picked up.
                for (Qt::Key tecla : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}) QTest::keyClick(&v, tecla);
                Guardar(QStringLiteral("subjuego.png"), Encima(v));
                // Esc puts the letter back; the next asks to leave.
                QTest::keyClick(&v, Qt::Key_Escape);
                QTest::keyClick(&v, Qt::Key_Escape);
            })
            .En<components::TMsgForm>([](components::TMsgForm& caja) { Pulsar(caja, "Si"); });
        QTest::keyClick(&w_, Qt::Key_F5);
        if (!guion.Completo()) Fallar("a bonus game and its leave question did not open");
    }

    // Some of the listed words found with the mouse, a few seconds of play.
    void Ronda() {
        // The bonus game's picture breaks up, the puzzle's letters fly in.
        for (int i = 0; i < 400 && s_.Animando(); ++i) {
            ahora_ += kCuadro;
            s_.PasoAnimacion();
        }
        if (s_.Animando() || !s_.Ronda().Sopa()) Fallar("the round did not start after the bonus game");
        Cuadro();
        const core::TPalabras& palabras = s_.Ronda().Sopa()->Palabras();
        for (std::size_t i = 0; i < palabras.size() && i < 4; ++i) {
            const core::TPalab& p = *palabras[i].Palab;
            QTest::mousePress(s_.Tablero(), Qt::LeftButton, {}, Centro(p.Celdas.front()));
            QTest::mouseMove(s_.Tablero(), Centro(p.Celdas.back()));
            QTest::mouseRelease(s_.Tablero(), Qt::LeftButton, {}, Centro(p.Celdas.back()));
            for (int c = 0; c < 40; ++c) Cuadro(); // the word flies to the list
        }
        Guardar(QStringLiteral("ronda.png"), w_.grab().toImage());
    }

private:
    // One tick of the engine, a frame later.
    void Cuadro() {
        ahora_ += kCuadro;
        s_.Tick();
    }

    QPoint Centro(core::TCelda celda) const { return s_.Tablero()->IndexRect(celda).center(); }

    static void Pulsar(QWidget& ventana, const char* boton) {
        auto* b = ventana.findChild<components::TColorBtn*>(QString::fromLatin1(boton));
        if (!b) Fallar(std::string("no button ") + boton);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    // A window over the main one, where the screen shows it.
    QImage Encima(QWidget& ventana) const {
        QImage imagen = w_.grab().toImage();
        QPainter p(&imagen);
        p.drawImage(w_.mapFromGlobal(ventana.mapToGlobal(QPoint(0, 0))), ventana.grab().toImage());
        return imagen;
    }

    void Guardar(const QString& archivo, const QImage& imagen) const {
        if (!imagen.convertToFormat(QImage::Format_RGB888).save(salida_.filePath(archivo), "PNG", 9))
            Fallar("could not write " + salida_.filePath(archivo).toStdString());
        std::printf("%s\n", qPrintable(salida_.filePath(archivo)));
    }

    app::TfmPrincipal& w_;
    app::TSonda s_;
    std::uint32_t& ahora_;
    const QDir salida_;
};

// The program folder: the build's container, background picture and topic
// sets, and nothing of the player's.
void PrepararCarpeta(const QTemporaryDir& carpeta) {
    const QDir programa(QApplication::applicationDirPath());
    QStringList archivos{QStringLiteral("sopa.res"), QStringLiteral("fondo.jpg")};
    archivos << programa.entryList({QStringLiteral("*.tsl")}, QDir::Files);
    for (const QString& archivo : archivos)
        if (!QFile::copy(programa.filePath(archivo), QDir(carpeta.path()).filePath(archivo)))
            throw std::runtime_error("no " + archivo.toStdString() + " beside the program");
    data::FijarCarpetaPrograma(carpeta.path().toStdString() + "/");
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen at a density of 1 and in Spanish, whatever the session.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("QT_SCALE_FACTOR");
    for (const char* variable : {"LANGUAGE", "LC_MESSAGES", "LANG"}) unsetenv(variable);
    setenv("LC_ALL", "C.UTF-8", 1);
    data::IniciarCatalogo();
    QApplication aplicacion(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sopa-capturas FOLDER\n");
        return 2;
    }
    // A window that waits for input the script does not give would hold it
    // for ever: past a minute it has failed.
    QTimer::singleShot(60000, [] { Fallar("a window waits for what the script does not do"); });
    try {
        const QDir salida(QString::fromLocal8Bit(argv[1]));
        if (!QDir().mkpath(salida.path())) throw std::runtime_error("could not make " + salida.path().toStdString());
        QTemporaryDir carpeta;
        PrepararCarpeta(carpeta);
        data::RandSeed(kSemilla);
        std::uint32_t ahora = 0x10000000u;
        app::TfmPrincipal ventana({QStringLiteral("Original"), QStringLiteral("-s")}, [&ahora] { return ahora; });
        if (ventana.Terminado()) throw std::runtime_error("the game did not start");
        Capturas capturas(ventana, ahora, salida);
        capturas.Titulo();
        capturas.Temarios();
        capturas.Subjuego();
        capturas.Ronda();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sopa-capturas: %s\n", e.what());
        return 1;
    }
    return 0;
}
