// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "data/streams.h"
#include "ejecutar.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the string's characters as bytes, so the sizes that list reports are these byte counts:
// "BM first picture" is 16 and "RIFF a sound" is 12.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Only the tool's path is single-quoted for the shell. The arguments are appended as they are, so
// the shell splits them, and '' becomes one empty argument.
std::string Res(const std::string& argumentos) { return std::string("'") + SOPA_RES + "' " + argumentos; }

class SopaRes : public ::testing::Test {
protected:
    // Three inputs are written into the fixture's own folder before each test: two with content
    // and one empty file.
    void SetUp() override {
        carpeta.Escribir("f0.bmp", B("BM first picture"));
        carpeta.Escribir("w1.wav", B("RIFF a sound"));
        carpeta.Escribir("vacio", {});
    }
    Carpeta carpeta;
};

// Packs four entries: one from an empty file, and w1.wav twice under different keys. List gives
// them back in the order given, as key, tab and byte size.
TEST_F(SopaRes, PackListExtract) {
    const Resultado pack = Ejecutar(carpeta, Res("pack c.res B:f0=f0.bmp W:1=w1.wav B:vacia=vacio B:x=w1.wav"));
    ASSERT_EQ(pack.estado, 0) << pack.errores;

    const Resultado list = Ejecutar(carpeta, Res("list c.res"));
    ASSERT_EQ(list.estado, 0) << list.errores;
    EXPECT_EQ(list.salida, "B:f0\t16\nW:1\t12\nB:vacia\t0\nB:x\t12\n");

    // The key is given as b:F0 and the B:f0 bytes come out, so the lookup tested here does not
    // depend on letter case.
    ASSERT_EQ(Ejecutar(carpeta, Res("extract c.res b:F0 sacado.bmp")).estado, 0);
    EXPECT_EQ(carpeta.Leer("sacado.bmp"), B("BM first picture"));
    // An empty entry extracts to an empty file, with status 0.
    ASSERT_EQ(Ejecutar(carpeta, Res("extract c.res B:vacia sacado.bin")).estado, 0);
    EXPECT_TRUE(carpeta.Leer("sacado.bin").empty());

    // The program reads what the tool packed, compressed and not enciphered.
    data::TStreams streams;
    // The game's own reader opens the container. A Count of 4 shows that the same data under two
    // keys stays as two entries.
    streams.LoadFromFile(carpeta.Ruta("c.res"));
    EXPECT_TRUE(streams.Comprimido);
    EXPECT_FALSE(streams.Cifrado);
    EXPECT_EQ(streams.Count(), 4);
}

// Every case runs with LANGUAGE=es, so the messages are the Spanish ones. Wrong command lines end
// with 2 and the hint; failed reads and writes end with 1. Neither writes to standard output.
TEST_F(SopaRes, Errors) {
    carpeta.Escribir("roto.res", B("&\x00garbage that is no container"));
    // c.res must exist so that the unknown-key and empty-key cases reach the lookup rather than
    // failing to open the file.
    ASSERT_EQ(Ejecutar(carpeta, Res("pack c.res B:f0=f0.bmp")).estado, 0);
    const std::string pista = "Pruebe «sopa-res --help» para más información.\n";
    const struct {
        const char* caso;
        std::string orden;
        int estado;
        std::string mensaje;
    } casos[] = {
        {"no command", Res(""), 2, "sopa-res: falta la orden: list, extract o pack\n" + pista},
        {"unknown command", Res("show c.res"), 2, "sopa-res: orden desconocida: show\n" + pista},
        {"list without its file", Res("list"), 2, "«sopa-res list ARCHIVO»\n" + pista},
        {"extract without its output", Res("extract c.res B:f0"), 2,
         "«sopa-res extract ARCHIVO CLAVE SALIDA»\n" + pista},
        {"pack without its output", Res("pack"), 2,
         "«sopa-res pack SALIDA CLAVE=ARCHIVO...»\n" + pista},
        {"unknown option", Res("--frobnicate list c.res"), 2, pista},
        {"unknown option after the command", Res("list c.res -x"), 2, pista},
        {"damaged container", Res("list roto.res"), 1, "sopa-res: Archivo incorrecto"},
        {"damaged container, extract", Res("extract roto.res B:f0 x"), 1, "Archivo incorrecto"},
        {"missing container", Res("list nada.res"), 1, "sopa-res: No se puede leer"},
        {"unknown key", Res("extract c.res B:nada x"), 1, "B:nada"},
        {"empty key", Res("extract c.res '' x"), 1, "No hay ninguna entrada"},
        {"pair without '='", Res("pack d.res B:f0"), 1, "CLAVE=ARCHIVO"},
        {"missing input file", Res("pack d.res B:f0=nada.bmp"), 1, "nada.bmp"},
        {"unwritable output", Res("pack /nonexistent/d.res B:f0=f0.bmp"), 1,
         "No se puede escribir"},
    };
    // The expected message is looked for as a substring. A case that expects only the hint
    // therefore passes whatever glibc printed before it.
    for (const auto& c : casos) {
        const Resultado r = Ejecutar(carpeta, "LANGUAGE=es " + c.orden);
        EXPECT_EQ(r.estado, c.estado) << c.caso;
        EXPECT_NE(r.errores.find(c.mensaje), std::string::npos) << c.caso << ": " << r.errores;
        EXPECT_TRUE(r.salida.empty()) << c.caso;
    }
    // None of the failed pack or extract cases may leave its output file behind.
    EXPECT_FALSE(carpeta.Existe("d.res"));
    EXPECT_FALSE(carpeta.Existe("x"));
}

// A file whose name starts with a dash comes after "--".
TEST_F(SopaRes, ADashedFileNameFollowsTwoDashes) {
    // "--" ends option reading, so "-c.res" is an operand; without it getopt_long would take the
    // name for short options.
    ASSERT_EQ(Ejecutar(carpeta, Res("pack -- -c.res B:f0=f0.bmp")).estado, 0);
    const Resultado list = Ejecutar(carpeta, Res("list -- -c.res"));
    EXPECT_EQ(list.estado, 0) << list.errores;
    EXPECT_EQ(list.salida, "B:f0\t16\n");
}

#ifdef SOPA_CONTENEDOR
// The container the build made holds every picture and sound the game asks for.
TEST(Contenedor, ListsEveryEntryTheGameNames) {
    // The folder serves only as the working directory; nothing is written into it.
    Carpeta carpeta;
    const Resultado r = Ejecutar(carpeta, Res(std::string("list '") + SOPA_CONTENEDOR + "'"));
    ASSERT_EQ(r.estado, 0) << r.errores;
    std::istringstream lineas(r.salida);
    std::vector<std::string> claves;
    // Each line must be a key, a tab and a size, and every entry must hold at least one byte.
    for (std::string linea; std::getline(lineas, linea);) {
        const std::size_t tab = linea.find('\t');
        ASSERT_NE(tab, std::string::npos);
        EXPECT_GT(std::stol(linea.substr(tab + 1)), 0) << linea;
        claves.push_back(linea.substr(0, tab));
    }
    // Only the presence of each key is checked; their order and any extra entries are not.
    for (const char* clave : {"B:f0", "B:f1", "B:f2", "B:pres", "B:pausa", "B:gir", "B:b0", "B:b1", "B:b2", "B:b3",
                              "B:b4", "B:e", "B:bv", "B:x", "W:0", "W:1", "W:2", "W:3", "W:4", "W:5", "W:6", "W:7"})
        EXPECT_NE(std::find(claves.begin(), claves.end(), clave), claves.end()) << clave;
}
#endif

} // namespace
