// SPDX-License-Identifier: GPL-3.0-or-later
// One play frame of the main window at two window sizes, with a 20 x 20 board
// and 40 listed words, unfound and found but one; and start-up to the first
// frame.
#include "app/principal.h"
#include "app/sonda.h"
#include "data/azar.h"
#include "data/textos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Input as the platform delivers it.
void Teclear(QWidget& w, Qt::Key tecla) {
    QKeyEvent abajo(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(&w, &abajo);
    QKeyEvent arriba(QEvent::KeyRelease, tecla, Qt::NoModifier);
    QApplication::sendEvent(&w, &arriba);
}
void Raton(QWidget& w, QEvent::Type tipo, QPoint donde) {
    const Qt::MouseButtons botones = tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(tipo, donde, w.mapToGlobal(donde), Qt::LeftButton, botones, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// A program folder with the build's container and a topic set of one category
// of 60 words, so that 40 of them are listed on a 20 x 20 board.
class Carpeta {
public:
    Carpeta() {
        ruta_ = std::filesystem::temp_directory_path() / "sopa-bench-app";
        std::filesystem::remove_all(ruta_);
        std::filesystem::create_directories(ruta_);
        for (const char* archivo : {"sopa.res", "fondo.jpg"})
            std::filesystem::copy_file(std::string(SOPA_CARPETA_BUILD) + archivo, ruta_ / archivo);
        std::ofstream tsl(ruta_ / "Bench.tsl", std::ios::binary);
        tsl << "[_Opciones]\r\nTamanoSopa=20\r\nMinPal=41\r\nMaxPal=40\r\nOcultarPal=1\r\nUsaTmp=1\r\nBonus=0\r\n"
               "[PALABRAS]\r\n";
        const char* silabas[] = {"CA", "LO", "MI", "TE", "RU", "SA", "PE", "NO"};
        for (int i = 0; i < 60; ++i)
            tsl << silabas[i % 8] << silabas[(i / 8) % 8] << silabas[(i * 3 + 1) % 8] << "\r\n";
        data::FijarCarpetaPrograma(ruta_.string() + "/");
    }
    ~Carpeta() { std::filesystem::remove_all(ruta_); }

private:
    std::filesystem::path ruta_;
};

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
    Carpeta carpeta;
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
    Carpeta carpeta;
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
