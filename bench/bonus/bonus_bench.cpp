// SPDX-License-Identifier: GPL-3.0-or-later
// Each game's full repaint of its Buffer, the drop of a found pair, one frame
// of the build-the-puzzle preview following the mouse, and one frame of the
// break-up that follows a game: the screen's background redrawn and 42 pieces
// drawn over a 1920 x 1080 window. Each must fit well inside the 55 ms tick
// (the break-up inside its 30 ms frame).
#include "bonus/adivinar/fmadivinar.h"
#include "bonus/armar/fmarmar.h"
#include "bonus/ordenar/fmordenar.h"
#include "bonus/pares/fmpares.h"
#include "bonus/recordar/fmrecordar.h"
#include "components/graficos.h"
#include "components/poligonos.h"
#include "data/azar.h"
#include "data/cifrado.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace bonus;

// A background tile and key tiles like those of the resource container.
struct Contexto {
    Contexto() {
        QImage fondo(128, 128, components::kDefaultFormat);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) fondo.setPixel(x, y, qRgb(200 + (x ^ y) % 40, 190, 220));
        c.Fondos = {fondo, fondo, fondo};
        for (auto* tile : {&tecla, &teclaX}) {
            *tile = std::make_unique<components::TMultiBitmap>(25, 25);
            (*tile)->Image().fill(qRgb(250, 240, 200));
            (*tile)->MaskFromColor(components::clRed);
        }
        c.Tecla = tecla.get();
        c.TeclaX = teclaX.get();
    }
    TContextoSubjuego c;
    std::unique_ptr<components::TMultiBitmap> tecla, teclaX;
};

// A left click in the middle of the window's input area of that name.
void Clic(QWidget& ventana, const char* area) {
    auto* a = ventana.findChild<QWidget*>(QString::fromLatin1(area));
    const QPointF centro = QRectF(a->rect()).center();
    QMouseEvent presion(QEvent::MouseButtonPress, centro, a->mapToGlobal(centro), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QMouseEvent suelta(QEvent::MouseButtonRelease, centro, a->mapToGlobal(centro), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(a, &presion);
    QCoreApplication::sendEvent(a, &suelta);
}

void BM_RepintarAdivinar(benchmark::State& state) {
    data::IniciarClavePrograma();
    Contexto contexto;
    TfmAdi ventana(contexto.c, {"MANZANA", "MANZANA", "FRUTAS"}, 20000);
    // Mid-game, as typed: letters found and missed, the category shown.
    for (QChar c : QStringLiteral("AQWERTN")) {
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&ventana, &tecla);
    }
    if (ventana.Juego().Errores() != 5) state.SkipWithError("the typed letters did not play");
    for (auto _ : state) {
        ventana.PintarBuffer();
        benchmark::DoNotOptimize(ventana.Buffer().constBits());
    }
}
BENCHMARK(BM_RepintarAdivinar)->Unit(benchmark::kMicrosecond);

void BM_RepintarRecordar(benchmark::State& state) {
    data::RandSeed(1);
    Contexto contexto;
    TMemoria::TLista palabras;
    for (int i = 0; i < TMemoria::kPalabras; ++i)
        palabras[static_cast<std::size_t>(i)] = "PALABRA" + std::to_string(i);
    TfmMem ventana(contexto.c, palabras, 3000, false);
    // Memorising, after a click on "Empezar": the title, the text, the whole
    // list and the countdown bar.
    Clic(ventana, "btn");
    if (ventana.Juego().Fase() != TMemoria::kMemorizando) state.SkipWithError("the click did not start the game");
    for (auto _ : state) {
        ventana.PintarBuffer();
        benchmark::DoNotOptimize(ventana.Buffer().constBits());
    }
}
BENCHMARK(BM_RepintarRecordar)->Unit(benchmark::kMicrosecond);

void BM_RepintarOrdenar(benchmark::State& state) {
    data::RandSeed(1);
    Contexto contexto;
    const TAnagrama::TPalabras palabras{{{"ELEFANTES", "ELEFANTES", "ANIMALES"},
                                        {"FRAMBUESA", "FRAMBUESA", "FRUTAS"},
                                        {"ARGENTINA", "ARGENTINA", "PAISES"}}};
    TfmAnag ventana(contexto.c, palabras, 100000, true);
    // A hint shown, the three rows still to solve.
    Clic(ventana, "pgPista");
    if (ventana.Juego().Pista().Tipo == TAnagrama::kSinPista) state.SkipWithError("the click gave no hint");
    for (auto _ : state) {
        ventana.PintarBuffer();
        benchmark::DoNotOptimize(ventana.Buffer().constBits());
    }
}
BENCHMARK(BM_RepintarOrdenar)->Unit(benchmark::kMicrosecond);

// A board of 14 pairs, each of its words twice.
TParejas::TTablero Tablero() {
    TParejas::TTablero t;
    for (std::size_t c = 0; c < TParejas::kColumnas; ++c)
        for (std::size_t f = 0; f < TParejas::kFilas; ++f) t[c][f] = "PALABRA" + std::to_string((c % 2) * 7 + f);
    return t;
}

// A pair found at the bottom of two columns leaves the board, and the window
// draws the tiles that dropped, with a tile uncovered.
void BM_CaidaDePar(benchmark::State& state) {
    Contexto contexto;
    TfmPares ventana(contexto.c, {Tablero(), "PALABRAS"}, 150000, false);
    // The window shows a tile uncovered, as after the first click of a try.
    auto* pg = ventana.findChild<components::TPaintGrid*>(QStringLiteral("pg"));
    const QPointF celda = QRectF(pg->CellRect(0, 0)).center();
    QMouseEvent presion(QEvent::MouseButtonPress, celda, pg->mapToGlobal(celda), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(pg, &presion);
    if (ventana.Juego().Primera().Vacia()) state.SkipWithError("the click uncovered nothing");
    for (auto _ : state) {
        state.PauseTiming();
        TParejas juego(Tablero(), "PALABRAS", 150000, false, {});
        state.ResumeTiming();
        juego.Pulsar(0, 6);
        juego.Pulsar(2, 6);
        juego.Retirar();
        benchmark::DoNotOptimize(juego.Tablero());
        ventana.PintarBuffer();
        benchmark::DoNotOptimize(ventana.Buffer().constBits());
    }
}
BENCHMARK(BM_CaidaDePar)->Unit(benchmark::kMicrosecond);

// The preview moves to the next cell under the mouse and the frame is drawn,
// on a grid with six words placed.
void BM_VistaArmar(benchmark::State& state) {
    Contexto contexto;
    const std::vector<std::string> cola{"ELEFANTE", "GATO", "PERRO", "LORO", "OSO", "VACA", "HIPOPOTAMO"};
    const TArmado::TEspeciales especiales{{{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}, {11, 7}}};
    TfmArmar ventana(contexto.c, cola, especiales, 1000);
    auto* pg = ventana.findChild<components::TPaintGrid*>(QStringLiteral("pg"));
    auto mover = [&](int columna, int fila) {
        const QPointF p = QRectF(pg->CellRect(static_cast<std::uint16_t>(columna), static_cast<std::uint16_t>(fila))).center();
        QMouseEvent m(QEvent::MouseMove, p, pg->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pg, &m);
    };
    for (int fila = 0; fila < 6; ++fila) {
        mover(5, fila);
        QKeyEvent espacio(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&ventana, &espacio);
    }
    if (ventana.Juego().Total() == 0) state.SkipWithError("no word was placed");
    int paso = 0;
    for (auto _ : state) {
        mover(3 + paso % 6, 6);
        ++paso;
        ventana.PintarBuffer();
        benchmark::DoNotOptimize(ventana.Buffer().constBits());
    }
}
BENCHMARK(BM_VistaArmar)->Unit(benchmark::kMicrosecond);

void BM_FrameDeRotura(benchmark::State& state) {
    data::RandSeed(1);
    Contexto contexto;
    QImage pantalla(1920, 1080, components::kDefaultFormat);
    QImage captura(1920, 1080, components::kDefaultFormat);
    captura.fill(qRgb(30, 60, 90));
    // The largest of the two games, centred, scattered: every frame draws all
    // 42 pieces (they are put back after each frame).
    TMemoria::TLista palabras;
    TfmMem ventana(contexto.c, palabras, 3000, false);
    ventana.PintarBuffer();
    const QRect zona(QPoint((1920 - 418) / 2, (1080 - 398) / 2), QSize(418, 398));
    {
        QPainter p(&captura);
        p.drawImage(zona.topLeft(), ventana.Buffer());
    }
    components::TBmpPoligonos piezas(captura, zona, 7, 6);
    piezas.Shuffle();
    piezas.Scatter(15);
    struct Inicio {
        int x, y, vy;
    };
    std::vector<Inicio> inicio;
    for (const auto& pieza : piezas.Pieces) inicio.push_back({pieza->X, pieza->Y, pieza->VY});
    for (auto _ : state) {
        {
            QPainter p(&pantalla);
            components::TileDraw(p, pantalla.rect(), contexto.c.Fondos[0], 0, 0);
            piezas.Draw(p);
            piezas.Step(pantalla.size());
        }
        state.PauseTiming();
        for (std::size_t i = 0; i < inicio.size(); ++i) {
            piezas.Pieces[i]->X = inicio[i].x;
            piezas.Pieces[i]->Y = inicio[i].y;
            piezas.Pieces[i]->VY = inicio[i].vy;
        }
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(pantalla.constBits());
}
BENCHMARK(BM_FrameDeRotura)->Unit(benchmark::kMicrosecond);

} // namespace
