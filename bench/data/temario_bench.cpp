// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of reading a topic set, as the game loads one: its file, its
// categories counted, their order; for many categories, and for many
// different characters Windows-1252 cannot hold (each listed once). The cost
// should grow in proportion to the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/azar.h"
#include "data/cifrado.h"
#include "data/rutas.h"
#include "data/temario.h"
#include "data/textos.h"

namespace {

namespace fs = std::filesystem;

// A program folder holding one topic set, written by the caller.
class Carpeta {
public:
    Carpeta() {
        ruta_ = fs::temp_directory_path() / "sopa-bench-temario";
        fs::remove_all(ruta_);
        fs::create_directories(ruta_);
        data::IniciarClavePrograma();
        data::FijarCarpetaPrograma(ruta_.string() + "/");
        // Messages about characters that cannot be kept go nowhere.
        data::FijarPresentadorMensajes([](const std::string&, unsigned) { return data::kBotonOk; });
    }
    ~Carpeta() {
        data::FijarPresentadorMensajes({});
        fs::remove_all(ruta_);
    }
    void Escribir(const std::string& contenido) const {
        std::ofstream(ruta_ / "Bench.tsl", std::ios::binary) << contenido;
    }

private:
    fs::path ruta_;
};

void Cargar(benchmark::State& state, const Carpeta&, std::size_t bytes) {
    data::RandSeed(1);
    for (auto _ : state) {
        data::TTemarioAbierto t = data::AbrirTemario("Bench");
        const int elementos = data::ContarElementos(*t.Ini, t.Categorias);
        const auto orden = data::OrdenCategorias(static_cast<int>(t.Categorias.size()));
        benchmark::DoNotOptimize(elementos);
        benchmark::DoNotOptimize(orden.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetComplexityN(state.range(0));
}

// n categories of one element each.
void BM_TemarioConMuchasCategorias(benchmark::State& state) {
    Carpeta carpeta;
    std::string t = "[_Opciones]\r\nTamanoSopa=12\r\n";
    for (int i = 0; i < state.range(0); ++i) t += "[CATEGORIA " + std::to_string(i) + "]\r\nPALABRA\r\n";
    carpeta.Escribir(t);
    Cargar(state, carpeta, t.size());
}
BENCHMARK(BM_TemarioConMuchasCategorias)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

// n different characters outside Windows-1252 (CJK and beyond), as a UTF-8
// file holds them, one category of lines of 100.
void BM_TemarioConMuchosCaracteresAjenos(benchmark::State& state) {
    Carpeta carpeta;
    std::string t = "[_Opciones]\r\nTamanoSopa=12\r\n[LETRAS]\r\n";
    for (int i = 0; i < state.range(0); ++i) {
        const char32_t cp = 0x20000 + static_cast<char32_t>(i);
        t += static_cast<char>(0xF0 | (cp >> 18));
        t += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (cp & 0x3F));
        if (i % 100 == 99) t += "\r\n";
    }
    carpeta.Escribir(t);
    Cargar(state, carpeta, t.size());
}
BENCHMARK(BM_TemarioConMuchosCaracteresAjenos)->RangeMultiplier(10)->Range(2000, 200000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
