// SPDX-License-Identifier: GPL-3.0-or-later
// One play frame of the main window at two window sizes, with a 20 x 20 board
// and 40 listed words, unfound and found but one; and start-up to the first
// frame.
#include "app/principal.h"
#include "app/sonda.h"
#include "bench/app/ventana_bench.h"
#include "data/azar.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using banco::Raton;
using banco::Teclear;

// The window with a round on screen at the given size, without the opening
// animation, played through its own input: F5, then, for "halladas", every
// listed word but the last found with the mouse.
std::unique_ptr<app::TfmPrincipal> VentanaEnJuego(int ancho, int alto, bool halladas) {
    data::RandSeed(11);
    auto w = std::make_unique<app::TfmPrincipal>(QStringList{QStringLiteral("Bench"), QStringLiteral("-s")});
    app::TSonda s(*w);
    s.AnimarEntradas(false);
    w->resize(ancho, alto);
    Teclear(*w, Qt::Key_F5);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    for (int i = 0; halladas && i + 1 < sopa.Colocadas; ++i) {
        const core::TPalab& p = *sopa.Palabras()[static_cast<std::size_t>(i)].Palab;
        Raton(*s.Tablero(), QEvent::MouseButtonPress, s.Tablero()->IndexRect(p.Celdas.front()).center());
        Raton(*s.Tablero(), QEvent::MouseButtonRelease, s.Tablero()->IndexRect(p.Celdas.back()).center());
    }
    return w;
}

void BM_DibujarJuego(benchmark::State& state) {
    banco::Carpeta carpeta;
    auto w = VentanaEnJuego(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    app::TSonda s(*w);
    state.counters["palabras"] = s.Ronda().Sopa()->Colocadas;
    state.counters["ancho"] = s.BackBuffer().width();
    for (auto _ : state) {
        s.DibujarJuego();
        benchmark::DoNotOptimize(s.BackBuffer().constBits());
    }
}
BENCHMARK(BM_DibujarJuego)
    ->ArgNames({"ancho", "alto", "halladas"})
    ->Args({623, 497, 0})
    ->Args({623, 497, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond);

// Construction (settings, topic set, container, bitmaps, layout) and the
// first title frame.
void BM_ArranqueHastaElPrimerCuadro(benchmark::State& state) {
    banco::Carpeta carpeta;
    for (auto _ : state) {
        app::TfmPrincipal w({QStringLiteral("Bench"), QStringLiteral("-s")});
        app::TSonda s(w);
        s.Tick();
        QApplication::processEvents();
        benchmark::DoNotOptimize(s.BackBuffer().constBits());
    }
}
BENCHMARK(BM_ArranqueHastaElPrimerCuadro)->Unit(benchmark::kMillisecond);

} // namespace
