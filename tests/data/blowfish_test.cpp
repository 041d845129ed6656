// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/blowfish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using data::TBlowfish;

// One test vector: a key, the plain halves and the halves expected after enciphering.
struct Vector {
    std::string clave;
    std::uint32_t l, r;         // plain halves
    std::uint32_t cl, cr;       // enciphered halves
};

// Published Blowfish test vectors (halves as big-endian words).
TEST(Blowfish, PublishedVectors) {
    const Vector casos[] = {
        {std::string(8, '\0'), 0, 0, 0x4EF99745, 0x6198DD78},
        {std::string(8, '\xFF'), 0xFFFFFFFF, 0xFFFFFFFF, 0x51866FD5, 0xB85ECB8A},
        {std::string(8, '\x11'), 0x11111111, 0x11111111, 0x2466DD87, 0x8B963C9D},
    };
    // A fresh instance per vector. Each vector is checked both ways: enciphering must give the
    // listed halves, and deciphering must restore the plain ones.
    for (const Vector& v : casos) {
        TBlowfish bf;
        ASSERT_TRUE(bf.Iniciar(v.clave));
        std::uint32_t l = v.l, r = v.r;
        bf.Cifrar(l, r);
        EXPECT_EQ(l, v.cl);
        EXPECT_EQ(r, v.cr);
        bf.Descifrar(l, r);
        EXPECT_EQ(l, v.l);
        EXPECT_EQ(r, v.r);
    }
}

// Seven zero bytes plus the fill count 0 make one zero block, whose halves are
// stored little-endian, the left one first.
TEST(Blowfish, PayloadBlocksAreLittleEndianHalves) {
    std::vector<std::uint8_t> carga(7, 0);
    ASSERT_TRUE(data::CifrarCarga(carga, std::string(8, '\0')));
    // These are the first vector's cipher halves 0x4EF99745 and 0x6198DD78, each written low byte
    // first.
    const std::vector<std::uint8_t> esperado{0x45, 0x97, 0xF9, 0x4E, 0x78, 0xDD, 0x98, 0x61};
    EXPECT_EQ(carga, esperado);
    ASSERT_TRUE(data::DescifrarCarga(carga, std::string(8, '\0')));
    EXPECT_EQ(carga, std::vector<std::uint8_t>(7, 0));
}

// Lengths from 0 to 19 cover every remainder modulo 8. Even an empty payload gains the count byte,
// so the ciphered payload always differs from the plain one and is a whole number of blocks.
TEST(Blowfish, FillBytesRoundTripForEveryLength) {
    for (std::size_t n = 0; n < 20; ++n) {
        std::vector<std::uint8_t> claro(n);
        for (std::size_t i = 0; i < n; ++i) claro[i] = std::uint8_t(i * 37 + 1);
        std::vector<std::uint8_t> carga = claro;
        ASSERT_TRUE(data::CifrarCarga(carga, "clave"));
        EXPECT_EQ(carga.size() % 8, 0u);
        EXPECT_NE(carga, claro);
        ASSERT_TRUE(data::DescifrarCarga(carga, "clave")) << n;
        EXPECT_EQ(carga, claro) << n;
    }
}

// Bytes after the last whole block stay as they are; the last of them is
// still the fill count.
TEST(Blowfish, OnlyWholeBlocksAreDeciphered) {
    // The block is built by hand: halves 0x03020100 and 0x07060504 deciphered and written low byte
    // first give the bytes 0 to 7. Two trailing bytes follow outside any whole block, and the
    // count 1 removes 0xAA and itself, leaving eight bytes.
    std::vector<std::uint8_t> bloque(8, 0);
    TBlowfish bf;
    ASSERT_TRUE(bf.Iniciar("k"));
    std::uint32_t l = 0x03020100, r = 0x07060504;
    bf.Cifrar(l, r);
    std::vector<std::uint8_t> carga;
    for (std::uint32_t w : {l, r})
        for (int k = 0; k < 4; ++k) carga.push_back(std::uint8_t(w >> (8 * k)));
    carga.push_back(0xAA);
    carga.push_back(1); // drops itself and 0xAA
    ASSERT_TRUE(data::DescifrarCarga(carga, "k"));
    EXPECT_EQ(carga, (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Each refusal must return false and leave the payload byte for byte as it was.
TEST(Blowfish, RefusedKeysAndBadFillLeaveThePayloadUnchanged) {
    const std::vector<std::uint8_t> original{1, 2, 3, 4, 5, 6, 7, 200};
    struct Caso {
        const char* nombre;
        std::string clave;
    } casos[] = {
        {"empty key", ""},
        {"key over 255 bytes", std::string(256, 'a')},
        {"weak key: two equal entries in an S-box", "k69185"},
        {"fill count beyond the payload", "clave"},
    };
    for (const Caso& c : casos) {
        std::vector<std::uint8_t> carga = original;
        if (c.clave == "clave") {
            // A block whose last deciphered byte claims 200 fill bytes.
            TBlowfish bf;
            ASSERT_TRUE(bf.Iniciar(c.clave));
            // The high byte of r is written last, so the deciphered block ends in 0xC8, which is
            // 200, more than the eight bytes present.
            std::uint32_t l = 0, r = 0xC8000000;
            bf.Cifrar(l, r);
            carga.clear();
            for (std::uint32_t w : {l, r})
                for (int k = 0; k < 4; ++k) carga.push_back(std::uint8_t(w >> (8 * k)));
        }
        const std::vector<std::uint8_t> antes = carga;
        EXPECT_FALSE(data::DescifrarCarga(carga, c.clave)) << c.nombre;
        EXPECT_EQ(carga, antes) << c.nombre;
    }
}

TEST(Blowfish, LongKeysUpTo255BytesAreAccepted) {
    TBlowfish bf;
    // Together with the 256-byte refusal above, this fixes 255 bytes as the longest accepted key.
    EXPECT_TRUE(bf.Iniciar(std::string(255, 'z')));
}

} // namespace
