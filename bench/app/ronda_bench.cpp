// SPDX-License-Identifier: GPL-3.0-or-later
// What a round costs the machine, shown in a window as the player sees it
// (drawn and painted, offscreen): the ticks of a round where only the clock
// runs, and the frames of each animation, at 623 x 497 (the default window),
// 1920 x 1080 and 1920 x 1080 on the screen of device pixel ratio 2 (3840 x
// 2160 pixels). The window's clock moves by hand, as the timer would move it.
//
// Counters: "nucleo_%" is the share of one core a quiet round takes at the
// window's 55 ms tick; "ms_cuadro" the CPU time of one frame; "MB" the
// process's resident memory with the window in its round. Measure memory one
// size per run (--benchmark_filter), since the process keeps what earlier
// benchmarks touched.
#include "app/principal.h"
#include "app/sonda.h"
#include "bench/app/ventana_bench.h"
#include "data/azar.h"

#include <QApplication>
#include <QScreen>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

using banco::Raton;
using banco::Teclear;

constexpr std::uint32_t kTick = 55;     // the engine's tick
constexpr std::uint32_t kEntrada = 45;  // a frame of the opening

double SegundosDeCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The window in its program folder, shown at the benchmark's logical size
// (its arguments: width, height, ratio) on the screen of that ratio, its
// clock moved by hand, and a round on screen (its opening animated or not),
// or the title screen.
class Ventana {
public:
    Ventana(const benchmark::State& state, bool animarEntrada, bool jugar = true) {
        const int ancho = static_cast<int>(state.range(0)), alto = static_cast<int>(state.range(1));
        const int ratio = static_cast<int>(state.range(2));
        data::RandSeed(11);
        w_ = std::make_unique<app::TfmPrincipal>(QStringList{QStringLiteral("Bench"), QStringLiteral("-s")},
                                                 [this] { return ahora_; });
        const QList<QScreen*> pantallas = QGuiApplication::screens();
        QScreen* pantalla = pantallas.at(ratio == 2 && pantallas.size() > 1 ? 1 : 0);
        w_->setScreen(pantalla);
        w_->move(pantalla->geometry().topLeft());
        w_->resize(ancho, alto);
        w_->show();
        QApplication::processEvents();
        app::TSonda s(*w_);
        s.AnimarEntradas(animarEntrada);
        if (jugar) Teclear(*w_, Qt::Key_F5);
        QApplication::processEvents();
    }
    ~Ventana() { w_->hide(); }

    app::TfmPrincipal& operator*() { return *w_; }
    app::TSonda Sonda() { return app::TSonda(*w_); }
    // One tick of the engine, ms later, and its paint.
    void Tick(std::uint32_t ms = kTick) {
        ahora_ += ms;
        Sonda().Tick();
        QApplication::processEvents();
    }
    // The animation looks at the clock ms later, and its frame is painted.
    void Paso(std::uint32_t ms) {
        ahora_ += ms;
        Sonda().PasoAnimacion();
        QApplication::processEvents();
    }
    // The word at index i found with the mouse, or a selection that is no word.
    void Seleccionar(const core::TPalab* palabra) {
        app::TSonda s = Sonda();
        const QPoint desde = s.Tablero()->IndexRect(palabra ? palabra->Celdas.front() : 0).center();
        const QPoint hasta = s.Tablero()->IndexRect(palabra ? palabra->Celdas.back() : 1).center();
        Raton(*s.Tablero(), QEvent::MouseButtonPress, desde);
        Raton(*s.Tablero(), QEvent::MouseButtonRelease, hasta);
    }

private:
    banco::Carpeta carpeta_;
    std::uint32_t ahora_ = 0x10000;
    std::unique_ptr<app::TfmPrincipal> w_;
};

// CPU time per iteration of cuerpo, as counters.
template <typename F> void Medir(benchmark::State& state, F&& cuerpo, std::uint32_t periodo) {
    const double antes = SegundosDeCpu();
    for (auto _ : state) cuerpo();
    const double porCuadro = (SegundosDeCpu() - antes) / static_cast<double>(state.iterations());
    state.counters["ms_cuadro"] = porCuadro * 1e3;
    state.counters["nucleo_%"] = porCuadro * 1e3 / periodo * 100.0;
    state.counters["MB"] = banco::MegasResidentes();
}

// The screens a ratio asks for are there (see qt_bench_main.cpp).
bool HayPantalla(benchmark::State& state) {
    if (state.range(2) == 1 || QGuiApplication::screens().size() > 1) return true;
    state.SkipWithError("no screen of ratio 2 on this platform");
    return false;
}

void Tamanos(benchmark::internal::Benchmark* b) {
    b->ArgNames({"ancho", "alto", "ratio"})
        ->Args({623, 497, 1})
        ->Args({1920, 1080, 1})
        ->Args({1920, 1080, 2})
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
}

// A round where only the clock runs: the gauge, the status line.
void BM_RondaQuieta(benchmark::State& state) {
    if (!HayPantalla(state)) return;
    Ventana v(state, false);
    Medir(state, [&] { v.Tick(); }, kTick);
}
BENCHMARK(BM_RondaQuieta)->Apply(Tamanos)->Iterations(300);

// The opening: the letters flying in, then the list sliding in.
void BM_CuadroLetrasEntrando(benchmark::State& state) {
    if (!HayPantalla(state)) return;
    Ventana v(state, true);
    Medir(state, [&] { v.Paso(kEntrada); }, kEntrada);
}
BENCHMARK(BM_CuadroLetrasEntrando)->Apply(Tamanos)->Iterations(18);

void BM_CuadroListaEntrando(benchmark::State& state) {
    if (!HayPantalla(state)) return;
    Ventana v(state, true);
    // Every letter has landed after at most 39 frames.
    v.Paso(40 * kEntrada);
    Medir(state, [&] { v.Paso(kEntrada); }, kEntrada);
}
BENCHMARK(BM_CuadroListaEntrando)->Apply(Tamanos)->Iterations(8);

// A found word's letters flying to the list, and the question marks of a miss
// flying away: ticks while they are on their way (20 frames at least).
void BM_CuadroVuelo(benchmark::State& state, bool fallo) {
    if (!HayPantalla(state)) return;
    Ventana v(state, false);
    v.Seleccionar(fallo ? nullptr : v.Sonda().Ronda().Sopa()->Palabras().front().Palab.get());
    Medir(state, [&] { v.Tick(); }, kTick);
}
BENCHMARK_CAPTURE(BM_CuadroVuelo, palabra, false)->Apply(Tamanos)->Iterations(18);
BENCHMARK_CAPTURE(BM_CuadroVuelo, fallo, true)->Apply(Tamanos)->Iterations(18);

// The title screen, tick by tick.
void BM_CuadroPresentacion(benchmark::State& state) {
    if (!HayPantalla(state)) return;
    Ventana v(state, false, false);
    Medir(state, [&] { v.Tick(); }, kTick);
}
BENCHMARK(BM_CuadroPresentacion)->Apply(Tamanos)->Iterations(100);

// The pause screen, tick by tick.
void BM_CuadroPausa(benchmark::State& state) {
    if (!HayPantalla(state)) return;
    Ventana v(state, false);
    Teclear(*v, Qt::Key_Pause);
    Medir(state, [&] { v.Tick(); }, kTick);
}
BENCHMARK(BM_CuadroPausa)->Apply(Tamanos)->Iterations(100);

} // namespace
