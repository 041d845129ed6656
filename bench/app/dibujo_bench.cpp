// One play frame of the main window at two window sizes, with a 20 x 20 board
// and 40 listed words, unfound and found; and start-up to the first frame.
#include "app/principal.h"
#include "data/azar.h"
#include "data/globales.h"
#include "data/textos.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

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
        tsl << "[_Opciones]\r\nTamanoSopa=20\r\nMinPal=41\r\nMaxPal=40\r\nOcultarPal=1\r\nUsaTmp=1\r\n[PALABRAS]\r\n";
        const char* silabas[] = {"CA", "LO", "MI", "TE", "RU", "SA", "PE", "NO"};
        for (int i = 0; i < 60; ++i)
            tsl << silabas[i % 8] << silabas[(i / 8) % 8] << silabas[(i * 3 + 1) % 8] << "\r\n";
        data::FijarCarpetaPrograma(ruta_.string() + "/");
    }
    ~Carpeta() { std::filesystem::remove_all(ruta_); }

private:
    std::filesystem::path ruta_;
};

// The window with a round laid out at the given size, without the opening
// animation.
std::unique_ptr<app::TfmPrincipal> VentanaEnJuego(int ancho, int alto, bool halladas) {
    data::RandSeed(11);
    auto w = std::make_unique<app::TfmPrincipal>(QStringList{QStringLiteral("Bench")});
    w->Sonido = false;
    w->jgSopa->SetActivo(false);
    w->resize(ancho, alto);
    w->TamanoTablero = 20;
    w->pg->SetColCount(20);
    w->pg->SetRowCount(20);
    w->NuevaSopa();
    w->Tiempo = 100;
    w->jgSopa->SetEstado(components::tejJugar);
    w->Maquetar();
    for (auto& e : w->Sopa->Palabras())
        if (e.Palab) e.Palab->Encontrada = halladas;
    return w;
}

void BM_DibujarJuego(benchmark::State& state) {
    Carpeta carpeta;
    auto w = VentanaEnJuego(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    state.counters["palabras"] = w->Sopa->Colocadas;
    state.counters["ancho"] = w->BackBuffer.width();
    for (auto _ : state) {
        w->DibujarJuego();
        benchmark::DoNotOptimize(w->BackBuffer.constBits());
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
        app::TfmPrincipal w({QStringLiteral("Bench")});
        w.jgSopa->Bucle();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.BackBuffer.constBits());
    }
}
BENCHMARK(BM_ArranqueHastaElPrimerCuadro)->Unit(benchmark::kMillisecond);

} // namespace
