// SPDX-License-Identifier: GPL-3.0-or-later
// Our lh5 coder against two independent LHA programs: jlha compresses and we
// decode, we compress and lhasa checks. Each is called by its own name: both
// packages also offer "lha", and which one that is depends on install order.
#include <gtest/gtest.h>

#include <random>

#include "data/lh5.h"
#include "ejecutar.h"
#include "lzh.h"

namespace {

using lzh::Bytes;

// Text, then binary with runs, repeats far back and noise: several blocks.
Bytes Muestra(std::size_t n) {
    std::mt19937 azar(5);
    static const char* palabras[] = {"sopa ", "de ", "letras ", "murciélago ", "PINGÜINO ", "ñu\r\n"};
    Bytes b;
    while (b.size() < n / 2) {
        const std::string p = palabras[azar() % 6];
        b.insert(b.end(), p.begin(), p.end());
    }
    while (b.size() < n) {
        switch (azar() % 3) {
        case 0: b.insert(b.end(), 1 + azar() % 300, std::uint8_t(azar())); break;
        case 1: {
            const std::size_t desde = b.size() - 1 - azar() % std::min<std::size_t>(b.size(), 8191);
            const std::size_t largo = 3 + azar() % 300;
            for (std::size_t k = 0; k < largo; ++k) b.push_back(b[desde + k]);
            break;
        }
        default:
            for (int k = azar() % 50; k >= 0; --k) b.push_back(std::uint8_t(azar()));
        }
    }
    b.resize(n);
    return b;
}

struct Entrada {
    const char* nombre;
    Bytes datos;
};

std::vector<Entrada> Entradas() {
    return {{"mixed", Muestra(300'000)}, {"zeros", Bytes(200'000, 0)}, {"short", Bytes{'h', 'o', 'l', 'a'}}};
}

TEST(Lha, WeDecodeWhatJlhaCompressed) {
    int decodificados = 0;
    for (const Entrada& e : Entradas()) {
        for (int nivel : {0, 1, 2}) {
            Carpeta carpeta;
            carpeta.Escribir("datos.bin", e.datos);
            const Resultado r = Ejecutar(carpeta, "jlha a" + std::to_string(nivel) + " a.lzh datos.bin");
            ASSERT_EQ(r.estado, 0) << r.salida << r.errores;
            const auto m = lzh::PrimerMiembro(carpeta.Leer("a.lzh"));
            ASSERT_TRUE(m) << e.nombre << " level " << nivel;
            EXPECT_EQ(m->nivel, nivel);
            if (m->metodo == "-lh0-") continue; // jlha stores data that does not shrink
            ASSERT_EQ(m->metodo, "-lh5-") << e.nombre;
            ASSERT_EQ(m->original, e.datos.size());
            const Bytes claro = data::Lh5Descomprimir(m->comprimido.data(), m->comprimido.size(), m->original);
            EXPECT_EQ(claro, e.datos) << e.nombre << " level " << nivel;
            EXPECT_EQ(lzh::Crc16(claro), m->crc);
            ++decodificados;
        }
    }
    EXPECT_GE(decodificados, 6); // the mixed data and the zeros, at every level
}

TEST(Lha, LhasaAcceptsWhatWeCompressed) {
    std::vector<Entrada> entradas = Entradas();
    std::mt19937 azar(9);
    Bytes ruido(50'000);
    for (auto& x : ruido) x = std::uint8_t(azar());
    entradas.push_back({"noise", ruido});
    for (const Entrada& e : entradas) {
        const Bytes comprimido = data::Lh5Comprimir(e.datos.data(), e.datos.size());
        for (int nivel : {0, 1, 2}) {
            Carpeta carpeta;
            carpeta.Escribir("a.lzh", lzh::Archivo(nivel, "datos.bin", e.datos, comprimido));
            const Resultado t = Ejecutar(carpeta, "lhasa t a.lzh");
            EXPECT_EQ(t.estado, 0) << e.nombre << " level " << nivel << ": " << t.salida << t.errores;
            EXPECT_NE(t.salida.find("Tested"), std::string::npos) << t.salida;
            const Resultado p = Ejecutar(carpeta, "lhasa pq a.lzh");
            EXPECT_EQ(p.estado, 0);
            EXPECT_TRUE(p.salida == std::string(e.datos.begin(), e.datos.end())) << e.nombre << " level " << nivel;
        }
    }
}

// The wrapper itself is checked: a damaged stream must fail lhasa's test.
TEST(Lha, LhasaRejectsADamagedStream) {
    const Bytes datos = Muestra(20'000);
    Bytes comprimido = data::Lh5Comprimir(datos.data(), datos.size());
    comprimido[comprimido.size() / 2] ^= 0x10;
    Carpeta carpeta;
    carpeta.Escribir("a.lzh", lzh::Archivo(0, "datos.bin", datos, comprimido));
    EXPECT_NE(Ejecutar(carpeta, "lhasa t a.lzh").estado, 0);
}

} // namespace
