// SPDX-License-Identifier: GPL-3.0-or-later
// sopa-soak SECONDS [LOG]: plays the game in its real main window, offscreen
// or on a display, for the given time, and logs resident memory every ten
// seconds. Every action goes through the window's own input path (key and
// mouse events on its widgets): new rounds with F5, words found, misses,
// pauses and resumes, rounds won, rounds lost when the clock runs out, names
// typed into the high-score table, the table emptied through the topic-set
// manager and the options dialog (F9, "Opciones...", "Vaciar Records"), the
// bonus games left as they open, and the message boxes answered. It sees the
// window through app::TSonda and changes nothing but through input.
//
// A round follows one of the plans below, by turn. Each plan is a list of
// actions taken one every few ticks; a new kind of action (say, opening a
// bonus game and leaving it) is one more enumerator and one more case in
// Actuar.
#include "app/principal.h"
#include "app/sonda.h"
#include "bonus/marco/subjuego.h"
#include "components/msgdlg_form.h"
#include "dialogs/opciones.h"
#include "dialogs/temarios.h"
#include "data/azar.h"
#include "data/textos.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

enum class Accion {
    Encontrar,      // the next listed word, first letter to last
    Fallar,         // a selection that is no word
    Pausar,         // the Pause key, and again a few ticks later
    EsperarReloj,   // nothing until the clock runs out
};

const std::vector<std::vector<Accion>> kPlanes = {
    // Every word found: the round is won.
    {Accion::Encontrar, Accion::Fallar, Accion::Encontrar, Accion::Pausar, Accion::Encontrar,
     Accion::Encontrar, Accion::Encontrar, Accion::Encontrar, Accion::Encontrar, Accion::Encontrar,
     Accion::Encontrar, Accion::Encontrar, Accion::Encontrar},
    // A few words, then the clock runs out.
    {Accion::Encontrar, Accion::Fallar, Accion::Pausar, Accion::Encontrar, Accion::EsperarReloj},
    // Nothing found at all.
    {Accion::Fallar, Accion::Fallar, Accion::EsperarReloj},
};

// A small topic set of short rounds: a 6 x 6 board, 12 to 24 seconds.
const char* const kTemario =
    "[_Opciones]\r\nTamanoSopa=6\r\nUsaTmp=1\r\nTiempoMinimo=5\r\nTiempoLimite=30\r\nMaxPal=6\r\n"
    "OcultarPal=1\r\n"
    "[ANIMALES]\r\nGATO\r\nPERRO\r\nLORO\r\nPATO\r\nOSO\r\nVACA\r\nLEON\r\nPUMA\r\n"
    "[COLORES]\r\nROJO\r\nAZUL\r\nVERDE\r\nGRIS\r\nROSA\r\nOCRE\r\nNEGRO\r\n";

long RssKb() {
    std::ifstream statm("/proc/self/statm");
    long paginas = 0, residentes = 0;
    statm >> paginas >> residentes;
    return residentes * (sysconf(_SC_PAGESIZE) / 1024);
}

class Soak {
public:
    Soak(app::TfmPrincipal& w, int segundos, std::FILE* log) : w_(w), s_(w), segundos_(segundos), log_(log) {
        reloj_.start();
        // Each step runs apart from the tick, so that the timer keeps ticking
        // while a step waits in a modal window (a bonus game, a message box)
        // and the next step can answer it.
        QObject::connect(&timer_, &QTimer::timeout, [this] { QTimer::singleShot(0, [this] { Paso(); }); });
        timer_.start(40);
    }

private:
    void Paso() {
        const double t = reloj_.elapsed() / 1000.0;
        if (t >= proximoRegistro_) {
            Registrar(t);
            proximoRegistro_ += 10;
        }
        if (t >= segundos_) {
            Registrar(t);
            std::fprintf(log_, "end: %d rounds, %d words found, %d names entered; rss after round 3 %ld KB, "
                               "at the end %ld KB, highest %ld KB\n",
                         rondas_, encontradas_, nombres_, rssBase_, RssKb(), rssMax_);
            std::fflush(log_);
            QApplication::exit(0);
            return;
        }
        if (auto* juego = qobject_cast<bonus::TfmSubjuego*>(QApplication::activeModalWidget())) {
            QTest::keyClick(juego, Qt::Key_Escape); // leave a bonus game; its question is answered below
            return;
        }
        if (auto* caja = qobject_cast<components::TMsgForm*>(QApplication::activeModalWidget())) {
            caja->Finish(components::trYes); // abandon a round in progress, empty the table, and the like
            return;
        }
        // Emptying the table: the manager's options button, then its cancel;
        // in the options dialog, "Vaciar Records", then its cancel.
        if (auto* temarios = qobject_cast<dialogs::TfTemario*>(QApplication::activeModalWidget())) {
            Pulsar(*temarios, vaciando_ ? "ColorBtn3" : "ColorBtn5");
            return;
        }
        if (auto* opciones = qobject_cast<dialogs::TfmCfgSopa*>(QApplication::activeModalWidget())) {
            vaciando_ = false;
            Pulsar(*opciones, "btnVaciar");
            Pulsar(*opciones, "btnCancelar");
            return;
        }
        if (espera_ > 0) {
            --espera_;
            return;
        }
        if (s_.Animando() && s_.Estado() != components::tejPausa) return; // the window's to watch
        using components::TEstadoJuego;
        if (s_.Motor().Editando()) {
            QTest::keyClicks(&w_, QStringLiteral("SOAK %1").arg(rondas_));
            QTest::keyClick(&w_, Qt::Key_Return);
            ++nombres_;
            espera_ = 10;
            return;
        }
        if (s_.Esperando()) {
            QTest::keyClick(&w_, Qt::Key_Space);
            return;
        }
        const TEstadoJuego estado = s_.Estado();
        if (estado == components::tejPausa) {
            QTest::keyClick(&w_, Qt::Key_Pause); // resume
            espera_ = 5;
            return;
        }
        if (estado == components::tejJugar && s_.Ronda().EnJuego()) {
            Actuar();
            return;
        }
        if (estado == components::tejPresentacion || estado == components::tejHighScore) NuevaRonda();
    }

    void NuevaRonda() {
        // Emptied, the table holds scores of 1 to 15, which every round with
        // points beats: so each such round ends in a name.
        const components::THighScore* tabla = s_.Records();
        if (tabla && tabla->Count() > 0 && tabla->Entry(tabla->Count() - 1).Score > 15) {
            vaciando_ = true;
            QTest::keyClick(&w_, Qt::Key_F9);
            return;
        }
        if (rondas_ == 3) rssBase_ = RssKb();
        QTest::keyClick(&w_, Qt::Key_F5);
        plan_ = &kPlanes[std::size_t(rondas_) % kPlanes.size()];
        accion_ = 0;
        palabra_ = 0;
        ++rondas_;
    }

    QPoint Centro(core::TCelda celda) const { return s_.Tablero()->IndexRect(celda).center(); }

    void Seleccionar(core::TCelda desde, core::TCelda hasta) {
        QTest::mousePress(s_.Tablero(), Qt::LeftButton, {}, Centro(desde));
        QTest::mouseMove(s_.Tablero(), Centro(hasta));
        QTest::mouseRelease(s_.Tablero(), Qt::LeftButton, {}, Centro(hasta));
    }

    // A click on a dialog's button, by name.
    static void Pulsar(QWidget& dialogo, const char* boton) {
        if (auto* b = dialogo.findChild<QWidget*>(QString::fromLatin1(boton)))
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }

    void Actuar() {
        if (accion_ >= plan_->size()) return; // the clock will end the round
        const Accion a = (*plan_)[accion_];
        const core::TPalabras& palabras = s_.Ronda().Sopa()->Palabras();
        switch (a) {
        case Accion::Encontrar:
            if (palabra_ < palabras.size()) {
                const core::TPalab& p = *palabras[palabra_++].Palab;
                Seleccionar(p.Celdas.front(), p.Celdas.back());
                ++encontradas_;
            }
            break;
        case Accion::Fallar:
            if (!palabras.empty()) {
                const core::TPalab& p = *palabras.back().Palab;
                Seleccionar(p.Celdas.back(), p.Celdas.front()); // last letter to first is no word
            }
            break;
        case Accion::Pausar: QTest::keyClick(&w_, Qt::Key_Pause); break;
        case Accion::EsperarReloj: return;
        }
        ++accion_;
        espera_ = 8;
    }

    void Registrar(double t) {
        const long rss = RssKb();
        if (rss > rssMax_) rssMax_ = rss;
        std::fprintf(log_, "t=%.0f s rounds=%d rss=%ld KB\n", t, rondas_, rss);
        std::fflush(log_);
    }

    app::TfmPrincipal& w_;
    app::TSonda s_;
    const int segundos_;
    std::FILE* log_;
    QTimer timer_;
    QElapsedTimer reloj_;
    double proximoRegistro_ = 0;
    int espera_ = 0;
    int rondas_ = 0;
    int encontradas_ = 0;
    int nombres_ = 0;
    long rssBase_ = 0;
    long rssMax_ = 0;
    const std::vector<Accion>* plan_ = &kPlanes[0];
    std::size_t accion_ = 0;
    std::size_t palabra_ = 0;
    bool vaciando_ = false; // the manager was opened to empty the table
};

} // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    const QStringList args = QApplication::arguments();
    bool ok = false;
    const int segundos = args.size() >= 2 ? args[1].toInt(&ok) : 0;
    if (!ok || segundos <= 0) {
        std::fprintf(stderr, "usage: sopa-soak SECONDS [LOG]\n");
        return 2;
    }
    std::FILE* log = args.size() >= 3 ? std::fopen(args[2].toLocal8Bit().constData(), "w") : stdout;
    if (!log) return 1;

    // A program folder of its own: the build's container and background picture
    // beside the small topic set.
    QTemporaryDir carpeta;
    const QDir programa(QApplication::applicationDirPath());
    for (const char* archivo : {"sopa.res", "fondo.jpg"})
        if (!QFile::copy(programa.filePath(QString::fromLatin1(archivo)), carpeta.filePath(QString::fromLatin1(archivo))))
            return 1;
    QFile temario(carpeta.filePath(QStringLiteral("SOAK.tsl")));
    if (!temario.open(QIODevice::WriteOnly) || temario.write(kTemario) < 0) return 1;
    temario.close();
    data::FijarCarpetaPrograma(carpeta.path().toStdString() + "/");

    app::TfmPrincipal ventana({QStringLiteral("SOAK"), QStringLiteral("-s")});
    if (ventana.Terminado()) return ventana.CodigoSalida();
    ventana.show();
    Soak soak(ventana, segundos, log);
    return QApplication::exec();
}
