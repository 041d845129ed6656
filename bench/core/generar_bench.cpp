// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle generation runs between two frames of the 55 ms tick: every case here
// must stay well inside one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/sopa.h"
#include "data/azar.h"

namespace {

// Spanish words of 3 to 11 letters, like a topic set's category.
const char* const kPalabras[] = {
    "CABALLO",  "PERRO",    "GATO",      "VACA",     "OVEJA",      "CONEJO",    "TIGRE",
    "LEON",     "JIRAFA",   "CEBRA",     "ELEFANTE", "RINOCERONTE", "OSO POLAR", "PATO",
    "GALLINA",  "CERDO",    "ZORRO",     "LOBO",     "BURRO",      "CABRA",     "CAMELLO",
    "CANGURO",  "DELFIN",   "BALLENA",   "TORTUGA",  "SERPIENTE",  "COCODRILO", "MONO",
    "GORILA",   "PANTERA",  "LEOPARDO",  "HIENA",    "ARDILLA",    "RATON",     "TOPO",
    "MURCIELAGO", "ERIZO",  "CASTOR",    "NUTRIA",   "FOCA",       "MORSA",     "PINGUINO",
    "AGUILA",   "HALCON",   "BUHO",      "LORO",     "PALOMA",     "GAVIOTA",   "CIGUENA",
    "FLAMENCO", "AVESTRUZ", "PAVO",      "CISNE",    "GANSO",      "CUERVO",    "GORRION",
    "ALCE",     "CIERVO",   "BISONTE",   "YAK",      "LLAMA",
};

void Generar(benchmark::State& state, int lado, int modo, int palabras, int minPal) {
    data::RandSeed(1234);
    std::int64_t colocadas = 0;
    for (auto _ : state) {
        core::TSopa s(static_cast<std::uint8_t>(lado));
        s.Modo = static_cast<std::int8_t>(modo);
        s.Opciones.MinPal = static_cast<std::uint8_t>(minPal);
        for (int i = 0; i < palabras; ++i) s.Agregar(kPalabras[i % std::size(kPalabras)]);
        s.Generar();
        colocadas += s.Colocadas;
        benchmark::DoNotOptimize(s.Tablero.data());
    }
    state.counters["words"] = benchmark::Counter(static_cast<double>(colocadas),
                                                 benchmark::Counter::kAvgIterations);
}

void BM_Generar(benchmark::State& state) {
    Generar(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
            static_cast<int>(state.range(2)), 1);
}
BENCHMARK(BM_Generar)
    ->ArgNames({"size", "mode", "words"})
    ->ArgsProduct({{12, 20}, {0, 1, 2}, {15, 30, 61}})
    ->Unit(benchmark::kMicrosecond);

// Worst cases: MinPal above what can be laid, so all eleven attempts run, with
// many words that do not fit the board (snake mode tries 201 snakes for each).
void BM_GenerarPeorCaso(benchmark::State& state) {
    const int lado = static_cast<int>(state.range(0));
    const int modo = static_cast<int>(state.range(1));
    data::RandSeed(99);
    std::int64_t trabajo = 0;
    for (auto _ : state) {
        core::TSopa s(static_cast<std::uint8_t>(lado));
        s.Modo = static_cast<std::int8_t>(modo);
        s.Opciones.MinPal = 255;
        for (int i = 0; i < 61; ++i) s.Agregar(kPalabras[i % std::size(kPalabras)]);
        // Long words that fit nowhere on a full board.
        for (int i = 0; i < 10; ++i) s.Agregar("ABCDEFGHIJKLMNOPQRSTU");
        s.Generar();
        trabajo += s.Trabajo;
        benchmark::DoNotOptimize(s.Tablero.data());
    }
    state.counters["work"] = benchmark::Counter(static_cast<double>(trabajo), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerarPeorCaso)
    ->ArgNames({"size", "mode"})
    ->ArgsProduct({{12, 20}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Hostile topic sets: long elements in snake mode (a random snake of a
// hundred letters and more almost never fits, and used to be retried 201
// times from every cell), and a category of thousands of elements.
void BM_GenerarElementosLargos(benchmark::State& state) {
    const int lado = static_cast<int>(state.range(0));
    data::RandSeed(5);
    std::vector<std::string> largos;
    for (int i = 0; i < 10; ++i) {
        std::string e;
        for (int k = 0; k < 90 + 16 * i; ++k) e += static_cast<char>('A' + data::Random(4));
        largos.push_back(e);
    }
    std::int64_t trabajo = 0;
    for (auto _ : state) {
        core::TSopa s(static_cast<std::uint8_t>(lado));
        s.Modo = core::kGusano;
        for (const std::string& e : largos) s.Agregar(e);
        s.Generar();
        trabajo += s.Trabajo;
        benchmark::DoNotOptimize(s.Tablero.data());
    }
    state.counters["work"] = benchmark::Counter(static_cast<double>(trabajo), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerarElementosLargos)->ArgName("size")->Arg(12)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_GenerarMilesDeElementos(benchmark::State& state) {
    const int elementos = static_cast<int>(state.range(0));
    const int modo = static_cast<int>(state.range(1));
    data::RandSeed(6);
    std::int64_t trabajo = 0;
    for (auto _ : state) {
        core::TSopa s(20);
        s.Modo = static_cast<std::int8_t>(modo);
        s.Opciones.MinPal = 255;
        for (int i = 0; i < elementos; ++i) s.Agregar(kPalabras[i % std::size(kPalabras)]);
        s.Generar();
        trabajo += s.Trabajo;
        benchmark::DoNotOptimize(s.Tablero.data());
    }
    state.counters["work"] = benchmark::Counter(static_cast<double>(trabajo), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerarMilesDeElementos)
    ->ArgNames({"words", "mode"})
    ->ArgsProduct({{5000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace
