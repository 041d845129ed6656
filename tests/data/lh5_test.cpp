// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/lh5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Words are picked by a generator with fixed seed 7, so the text is the same each run; it is cut
// to exactly n bytes, possibly mid-word.
Bytes Texto(std::size_t n) {
    static const char* palabras[] = {"sopa ", "de ", "letras ", "CABALLO ", "perro ", "gato\r\n", "árbol ", "ñandú "};
    std::mt19937 azar(7);
    Bytes b;
    while (b.size() < n) {
        const std::string p = palabras[azar() % 8];
        b.insert(b.end(), p.begin(), p.end());
    }
    b.resize(n);
    return b;
}

// Each byte is the low 8 bits of one generator output, giving data with almost nothing to match.
Bytes Aleatorio(std::size_t n, unsigned semilla) {
    std::mt19937 azar(semilla);
    Bytes b(n);
    for (auto& x : b) x = std::uint8_t(azar());
    return b;
}

// A pattern that repeats just inside the window, so matches reach far back.
Bytes Lejano() {
    // Three copies of one 8000-byte block: the second and third copies can only be coded as
    // matches 8000 bytes back, just under the 8192-byte LH5 window.
    Bytes bloque = Aleatorio(8000, 3);
    Bytes b = bloque;
    b.insert(b.end(), bloque.begin(), bloque.end());
    b.insert(b.end(), bloque.begin(), bloque.end());
    return b;
}

// Bytes 0 to 255 once each, so every literal value appears.
Bytes TodosLosBytes() {
    Bytes b;
    for (int v = 0; v < 256; ++v) b.push_back(std::uint8_t(v));
    return b;
}

// n is the stated output size; the decoder stops there rather than at the end of the stream.
Bytes Descomprimir(const Bytes& c, std::size_t n) { return data::Lh5Descomprimir(c.data(), c.size(), n); }

TEST(Lh5, RoundTrip) {
    const struct {
        const char* nombre;
        Bytes datos;
    } casos[] = {
        {"empty", {}},
        {"one byte", {'x'}},
        {"every byte value once", TodosLosBytes()},
        {"run of zeros (several blocks)", Bytes(5'000'000, 0)},
        {"random", Aleatorio(70'000, 1)},
        {"text", Texto(400'000)},
        {"repeats 8000 bytes back", Lejano()},
    };
    for (const auto& c : casos) {
        const Bytes comprimido = data::Lh5Comprimir(c.datos.data(), c.datos.size());
        // The empty case checks that zero bytes compress and come back as zero bytes.
        EXPECT_EQ(Descomprimir(comprimido, c.datos.size()), c.datos) << c.nombre;
    }
}

// Real matches, not literals only: text and far repeats shrink well.
TEST(Lh5, CompressesRepetitiveData) {
    const Bytes texto = Texto(400'000);
    EXPECT_LT(data::Lh5Comprimir(texto.data(), texto.size()).size(), texto.size() / 4);
    const Bytes lejano = Lejano();
    // The three copies total 24000 bytes; the first 8000 cannot shrink, so the result stays under
    // 10000 only if the repeats are coded as long matches.
    EXPECT_LT(data::Lh5Comprimir(lejano.data(), lejano.size()).size(), 8000 + 8000 / 4);
    const Bytes ceros(1'000'000, 0);
    EXPECT_LT(data::Lh5Comprimir(ceros.data(), ceros.size()).size(), 1000u);
}

TEST(Lh5, StopsAtTheStatedSize) {
    const Bytes texto = Texto(50'000);
    const Bytes comprimido = data::Lh5Comprimir(texto.data(), texto.size());
    // 8191 and 8192 sit either side of the first 8 KiB chunk, and 30001 ends mid-stream.
    for (std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(8191), std::size_t(8192), std::size_t(30'001)})
        EXPECT_EQ(Descomprimir(comprimido, n), Bytes(texto.begin(), texto.begin() + std::ptrdiff_t(n)));
}

TEST(Lh5, TruncatedStreamIsCorrupt) {
    const Bytes texto = Texto(50'000);
    const Bytes comprimido = data::Lh5Comprimir(texto.data(), texto.size());
    // Cuts at 0, 3, half and one byte short must each raise ELh5Corrupto rather than return short
    // output.
    for (std::size_t corte : {std::size_t(0), std::size_t(3), comprimido.size() / 2, comprimido.size() - 1}) {
        const Bytes cortado(comprimido.begin(), comprimido.begin() + std::ptrdiff_t(corte));
        EXPECT_THROW(Descomprimir(cortado, texto.size()), data::ELh5Corrupto) << corte;
    }
}

// Builds streams bit by bit, most significant first.
class Bits {
public:
    // Appends the low n bits of v, most significant first, starting a new zero byte every 8 bits;
    // for example (5, 4) adds 00100.
    Bits& operator()(int n, unsigned v) {
        for (int i = n - 1; i >= 0; --i) {
            if (cuenta_ % 8 == 0) bytes.push_back(0);
            if ((v >> i) & 1) bytes.back() |= std::uint8_t(0x80 >> (cuenta_ % 8));
            ++cuenta_;
        }
        return *this;
    }
    Bytes bytes;

private:
    int cuenta_ = 0;
};

// A block of one literal 'A' coded in zero bits: every table a single symbol.
TEST(Lh5, SingleSymbolTablesUseNoBits) {
    Bits b;
    // Fields in order: 3 codes in the block, code-length count 0 then its single symbol 0,
    // literal/length count 0 then the single symbol 'A', position count 0 then its single symbol
    // 0. With one symbol per table each code needs no bits, so three 'A's follow from no further
    // input.
    b(16, 3)(5, 0)(5, 0)(9, 0)(9, 'A')(4, 0)(4, 0);
    EXPECT_EQ(Descomprimir(b.bytes, 3), (Bytes{'A', 'A', 'A'}));
}

TEST(Lh5, CorruptTablesAreRejected) {
    const struct {
        const char* nombre;
        Bytes datos;
    } casos[] = {
        {"block of zero codes", Bits()(16, 0)(5, 0)(5, 0)(9, 0)(9, 'A')(4, 0)(4, 0).bytes},
        // One code-length-code symbol of length 1: half a code.
        {"incomplete code-length code", Bits()(16, 1)(5, 1)(3, 1)(8, 0).bytes},
        // Two symbols of length 1 and one more of length 2: over-full.
        {"over-full code-length code", Bits()(16, 1)(5, 4)(3, 1)(3, 1)(3, 2)(2, 0)(3, 0).bytes},
        {"code-length count above 19", Bits()(16, 1)(5, 20).bytes},
        {"single code-length symbol above 18", Bits()(16, 1)(5, 0)(5, 25).bytes},
        {"literal/length count above 510", Bits()(16, 1)(5, 0)(5, 3)(9, 511).bytes},
        {"single literal/length symbol above 509", Bits()(16, 1)(5, 0)(5, 0)(9, 0)(9, 510).bytes},
        {"single position symbol above 13", Bits()(16, 1)(5, 0)(5, 0)(9, 0)(9, 'A')(4, 0)(4, 14).bytes},
        {"code length above 16", Bits()(16, 1)(5, 1)(16, 0xFFFF).bytes},
        // Code-length code: 0 and 1 of length 1. A run of 20 zeros overruns a count of 5.
        {"zero run past the count", Bits()(16, 1)(5, 2)(3, 1)(3, 1)(9, 5)(1, 1)(4, 15).bytes},
        {"literal/length lengths all zero", Bits()(16, 1)(5, 0)(5, 0)(9, 3).bytes},
    };
    // Each stream is decoded with a stated size of 100 and must be refused.
    for (const auto& c : casos) EXPECT_THROW(Descomprimir(c.datos, 100), data::ELh5Corrupto) << c.nombre;
}

// Random streams end in an error or in exactly the stated size; nothing else.
TEST(Lh5, RandomInputNeverMisbehaves) {
    for (unsigned semilla = 0; semilla < 300; ++semilla) {
        // Lengths run from 1 to 3000 bytes, since the modulo binds before the addition.
        const Bytes basura = Aleatorio(1 + semilla * 7 % 3000, semilla);
        try {
            // Any exception other than ELh5Corrupto escapes the catch and fails the test.
            EXPECT_EQ(Descomprimir(basura, 100'000).size(), 100'000u);
        } catch (const data::ELh5Corrupto&) {
        }
    }
}

// The caller sees the first 8 KiB chunk before the rest is decoded, and can
// stop there.
TEST(Lh5, TheFirstChunkIsShownBeforeTheRest) {
    const Bytes claro = Aleatorio(100000, 9);
    const Bytes c = data::Lh5Comprimir(claro.data(), claro.size());
    std::vector<std::size_t> vistos;
    auto revisar = [&](const Bytes& salida) {
        vistos.push_back(salida.size());
        EXPECT_TRUE(std::equal(salida.begin(), salida.end(), claro.begin()));
        return true;
    };
    EXPECT_EQ(data::Lh5Descomprimir(c.data(), c.size(), claro.size(), revisar), claro);
    // Only one call is made, with the first 8192 bytes, even though 100000 are decoded.
    EXPECT_EQ(vistos, std::vector<std::size_t>{8192});

    vistos.clear();
    auto rechazar = [&](const Bytes& salida) {
        vistos.push_back(salida.size());
        return false;
    };
    // A callback returning false stops decoding, and the decoder reports this as ELh5Corrupto.
    EXPECT_THROW(data::Lh5Descomprimir(c.data(), c.size(), claro.size(), rechazar), data::ELh5Corrupto);
    EXPECT_EQ(vistos, std::vector<std::size_t>{8192});
    // Output shorter than one chunk is shown whole.
    vistos.clear();
    // With n of 100, below one chunk, the callback sees all 100 bytes at once.
    EXPECT_EQ(data::Lh5Descomprimir(c.data(), c.size(), 100, revisar), Bytes(claro.begin(), claro.begin() + 100));
    EXPECT_EQ(vistos, std::vector<std::size_t>{100});
}

} // namespace
