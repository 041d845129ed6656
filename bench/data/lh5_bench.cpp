// SPDX-License-Identifier: GPL-3.0-or-later
// lh5 decompression throughput, in bytes of output per second: a large text,
// and the program's own container when the build has made it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "data/lh5.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds about 8 MB of text from 20 words picked by a fixed-seed generator, so every run
// compresses the same bytes. Roughly one word in twelve is followed by a newline instead of a
// space. The loop stops at the first word that reaches 8,000,000 bytes, so the result runs a
// little past that size.
Bytes TextoGrande() {
    static const char* palabras[] = {"sopa",  "de",     "letras", "caballo", "murciélago", "pingüino", "ñandú",
                                     "perro", "gato",   "árbol",  "montaña", "río",        "y",        "la",
                                     "el",    "juego",  "tiempo", "palabra", "escondida",  "puntos"};
    std::mt19937 azar(1);
    Bytes t;
    while (t.size() < 8'000'000) {
        const std::string p = palabras[azar() % 20];
        t.insert(t.end(), p.begin(), p.end());
        t.push_back(azar() % 12 == 0 ? '\n' : ' ');
    }
    return t;
}

// Each iteration decompresses the whole stream, given its known plain size. Bytes processed count
// output bytes, so throughput is plain bytes per second. The ratio counter is plain size over
// compressed size: 8 MB from 2 MB gives 4.
void Medir(benchmark::State& state, const Bytes& comprimido, std::size_t tamano) {
    for (auto _ : state) {
        Bytes claro = data::Lh5Descomprimir(comprimido.data(), comprimido.size(), tamano);
        benchmark::DoNotOptimize(claro.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(tamano));
    state.counters["ratio"] = double(tamano) / double(comprimido.size());
}

void BM_Lh5Texto(benchmark::State& state) {
    // Both statics are built once, before timing, and are shared by every repetition.
    static const Bytes texto = TextoGrande();
    static const Bytes comprimido = data::Lh5Comprimir(texto.data(), texto.size());
    Medir(state, comprimido, texto.size());
}
BENCHMARK(BM_Lh5Texto)->Unit(benchmark::kMillisecond);

// The container's payload: 2 marks, the 4-byte size, then the lh5 stream.
void BM_Lh5Contenedor(benchmark::State& state) {
    std::ifstream in(SOPA_CONTENEDOR, std::ios::binary);
    const Bytes archivo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Six bytes are needed to read both marks and the size: '&' first, then a zero byte.
    if (archivo.size() < 6 || archivo[0] != '&' || archivo[1] != 0) {
        state.SkipWithError("no compressed container beside the program; build the target 'contenedor'");
        return;
    }
    // The size is little-endian in bytes 2 to 5: 0x10 0x27 0 0 gives 10000. Byte 5 is widened to
    // size_t before the 24-bit shift, so it does not shift into an int's sign bit.
    const std::size_t tamano = archivo[2] | archivo[3] << 8 | archivo[4] << 16 | std::size_t(archivo[5]) << 24;
    Medir(state, Bytes(archivo.begin() + 6, archivo.end()), tamano);
}
BENCHMARK(BM_Lh5Contenedor)->Unit(benchmark::kMillisecond);

} // namespace
