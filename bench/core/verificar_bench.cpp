// SPDX-License-Identifier: GPL-3.0-or-later
// What a selection costs to check when it is no word: on a generated board of
// each mode, and at most, on the worst board for tracing.
#include <benchmark/benchmark.h>

#include "core/sopa.h"
#include "core/trazado.h"
#include "data/azar.h"

#include <string>

namespace {

const char* const kPalabras[] = {"APUNTES", "CARTULINA", "CUADERNO", "LECCION", "PINCEL",  "REGLA",
                                 "TIJERA",  "GOMA",      "LAPIZ",    "MOCHILA", "PIZARRA", "ESCUELA",
                                 "MAESTRA", "RECREO",    "CUENTO",   "DIBUJO",  "PEGAMENTO", "ESTUCHE"};

// A miss from the first cell to the last, every word tried along the way.
void BM_VerificarUnFallo(benchmark::State& state) {
    data::RandSeed(3);
    core::TSopa s(20);
    for (const char* p : kPalabras) s.Agregar(p);
    s.Modo = static_cast<std::int8_t>(state.range(0));
    s.Generar();
    for (auto _ : state) benchmark::DoNotOptimize(s.Verificar(0, 399));
}
BENCHMARK(BM_VerificarUnFallo)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The worst board for tracing: every cell an 'A' but a 'B' in the corner,
// walled off, and a word of 49 A's and a B: every snake of A's is a candidate
// and none can end, so only the budget, shared by all the words one
// selection tries, ends the search. This is the most a selection can cost.
void BM_TrazarPeorTablero(benchmark::State& state) {
    std::string letras(400, 'A');
    letras[399] = 'B';
    letras[398] = letras[379] = letras[378] = 'X';
    const std::string palabra = std::string(49, 'A') + "B";
    for (auto _ : state) {
        std::int64_t presupuesto = core::kPresupuestoTrazado;
        benchmark::DoNotOptimize(core::Trazar({letras, 20, 20}, 0, 399, palabra, core::TForma::Gusano, false,
                                              presupuesto));
    }
}
BENCHMARK(BM_TrazarPeorTablero)->Unit(benchmark::kMillisecond);

} // namespace
