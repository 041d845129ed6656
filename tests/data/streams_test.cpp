// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/streams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "data/blowfish.h"
#include "data/dalini.h"
#include "data/lh5.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using data::EArchivoIncorrecto;
using data::TEntrada;
using data::TMemoryStream;
using data::TStreams;

const Bytes kFirma{0x4D, 0x5A, 0xFE, 0x00, 0x21, 0x0B, 0x0F, 0x80};

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

void PonerI32(Bytes& b, std::int64_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(std::uint8_t(std::uint64_t(v) >> (8 * k)));
}

class Streams : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number in the folder name gives each run its own folder, and TearDown removes
        // the whole folder.
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("sopa-streams-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(carpeta_);
        // Counts OnError calls and checks that the handler is handed the fixture's own container,
        // not some other TStreams.
        streams.OnError = [this](TStreams& sender) {
            EXPECT_EQ(&sender, &streams);
            ++errores;
        };
    }
    void TearDown() override { std::filesystem::remove_all(carpeta_); }

    std::string Escribir(const Bytes& contenido) {
        // Every call writes to the same "sopa.res", so each write replaces the bytes of the one
        // before.
        const std::string ruta = (carpeta_ / "sopa.res").string();
        std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(contenido.data()),
                                                    std::streamsize(contenido.size()));
        return ruta;
    }
    void Cargar(const Bytes& contenido) { streams.LoadFromFile(Escribir(contenido)); }

    // Loading must fail with the format error, after OnError.
    void EsperarArchivoIncorrecto(const Bytes& contenido, const std::string& caso) {
        // Resets the count so each call sees only its own load: exactly one OnError call must come
        // before the EArchivoIncorrecto.
        errores = 0;
        try {
            Cargar(contenido);
            ADD_FAILURE() << caso << ": loaded";
        } catch (const EArchivoIncorrecto& e) {
            EXPECT_STREQ(e.what(), "Archivo incorrecto") << caso;
            EXPECT_EQ(errores, 1) << caso;
        }
    }

    Bytes Contenido(int i) const { return streams.Data(i); }

    TStreams streams;
    int errores = 0;

private:
    std::filesystem::path carpeta_;
};

// Holds an empty entry and two keys, "B:x" and "b:X", that differ only in case, so lookups can
// show which of the two wins.
const std::vector<TEntrada> kEntradas{
    {"B:f0", B("BM picture")}, {"W:1", B("RIFF sound")}, {"B:vacia", {}}, {"B:x", B("first")}, {"b:X", B("second")}};

TEST_F(Streams, EmptyUncompressedContainerLoads) {
    // The smallest container that loads: two zero marks (neither compressed nor enciphered), the
    // signature and a count of 0.
    Bytes c{0, 0};
    c.insert(c.end(), kFirma.begin(), kFirma.end());
    PonerI32(c, 0);
    Cargar(c);
    EXPECT_EQ(streams.Count(), 0);
    EXPECT_FALSE(streams.Comprimido);
    EXPECT_FALSE(streams.Cifrado);
    EXPECT_EQ(errores, 0);
}

TEST_F(Streams, CompressedContainerRoundTrip) {
    const std::string ruta = Escribir(data::ImagenContenedor(kEntradas));
    streams.LoadFromFile(ruta);
    EXPECT_TRUE(streams.Comprimido);
    EXPECT_FALSE(streams.Cifrado);
    EXPECT_EQ(streams.FileName, ruta);
    ASSERT_EQ(streams.Count(), int(kEntradas.size()));
    for (int i = 0; i < streams.Count(); ++i) {
        EXPECT_EQ(streams.Key(i), kEntradas[i].clave);
        EXPECT_EQ(Contenido(i), kEntradas[i].datos);
    }
}

// A second load replaces what the first one read.
TEST_F(Streams, LoadingAgainDropsTheOldEntries) {
    Cargar(data::ImagenContenedor(kEntradas));
    // The second image is plain, so Comprimido must also go back to false, not just the entries.
    Cargar(data::ImagenContenedor({{"W:0", B("x")}}, false));
    ASSERT_EQ(streams.Count(), 1);
    EXPECT_EQ(streams.Key(0), "W:0");
    EXPECT_FALSE(streams.Comprimido);
}

TEST_F(Streams, GetStreamLookups) {
    Cargar(data::ImagenContenedor(kEntradas));
    const struct {
        const char* clave;
        Bytes esperado;
    } casos[] = {
        {"B:X", B("first")},   // case-insensitive, the first of two equal keys
        {"w:1", B("RIFF sound")},
        {"B:vacia", {}},        // a size of 0 gives an empty stream
        {"B:nada", {}},         // an unknown key gives nothing
    };
    for (const auto& c : casos) {
        // A fresh target for each case, so an unknown key must leave it empty rather than keep the
        // last case's bytes.
        TMemoryStream destino;
        streams.GetStream(c.clave, destino);
        EXPECT_EQ(destino.Datos, c.esperado) << c.clave;
        EXPECT_EQ(destino.Position, 0u) << c.clave;
    }
}

TEST_F(Streams, GetStreamWritesAtThePositionAndRewinds) {
    Cargar(data::ImagenContenedor(kEntradas));
    TMemoryStream destino;
    destino.Datos = B("0123456789");
    // Writing starts at the position, not at the end: "first" replaces "89", giving
    // "01234567first", and the position then goes back to 0.
    destino.Position = 8;
    streams.GetStream("B:x", destino);
    EXPECT_EQ(destino.Datos, B("01234567first"));
    EXPECT_EQ(destino.Position, 0u);
}

TEST_F(Streams, GetStreamWithAnEmptyKeyLeavesTheTargetUntouched) {
    // An entry stored under an empty key, to show that asking for "" neither writes to the target
    // nor moves it.
    Cargar(data::ImagenContenedor({{"", B("nameless")}}));
    TMemoryStream destino;
    destino.Datos = B("abc");
    destino.Position = 2;
    streams.GetStream("", destino);
    EXPECT_EQ(destino.Datos, B("abc"));
    EXPECT_EQ(destino.Position, 2u);
}

TEST_F(Streams, EncipheredContainers) {
    // Compressed and enciphered with "secreto". Without a key, and then with the wrong one, the
    // load must be a format error with one OnError.
    const Bytes cifrado = data::ImagenContenedor(kEntradas, true, "secreto");
    EsperarArchivoIncorrecto(cifrado, "no key");

    streams.Clave = "otra";
    EsperarArchivoIncorrecto(cifrado, "wrong key");

    streams.Clave = "secreto";
    Cargar(cifrado);
    EXPECT_TRUE(streams.Cifrado);
    EXPECT_EQ(streams.Count(), int(kEntradas.size()));

    TStreams conEvento;
    // With Clave empty, OnClave supplies the key during the load, and the key it gave is kept in
    // Clave afterwards.
    conEvento.OnClave = [](TStreams&, std::string& clave) { clave = "secreto"; };
    conEvento.LoadFromFile(Escribir(data::ImagenContenedor(kEntradas, false, "secreto")));
    EXPECT_EQ(conEvento.Clave, "secreto");
    EXPECT_FALSE(conEvento.Comprimido);
    EXPECT_EQ(conEvento.Count(), int(kEntradas.size()));
}

TEST_F(Streams, WeakKeyFailsTheSignatureCheck) {
    Bytes c{0, '*'};
    c.insert(c.end(), kFirma.begin(), kFirma.end());
    PonerI32(c, 0);
    streams.Clave = "k69185";
    EsperarArchivoIncorrecto(c, "weak key");
}

TEST_F(Streams, MissingFileIsAnOpenErrorNotAFormatError) {
    // A file that cannot be opened throws EInOutError instead, and OnError is not called.
    EXPECT_THROW(streams.LoadFromFile("/nonexistent/sopa.res"), data::EInOutError);
    EXPECT_EQ(errores, 0);
}

// An archive image (signature, count, entries) built by hand.
Bytes Archivo(std::int64_t cuenta, const std::vector<std::pair<std::string, std::int64_t>>& entradas,
              std::size_t datosReales) {
    Bytes a = kFirma;
    PonerI32(a, cuenta);
    for (const auto& [clave, tamano] : entradas) {
        // The key length takes two bytes, low byte first, and is cut to 16 bits.
        a.push_back(std::uint8_t(clave.size()));
        a.push_back(std::uint8_t(clave.size() >> 8));
        a.insert(a.end(), clave.begin(), clave.end());
        // The declared size may be negative or past the data: it is written as given, while
        // datosReales bytes of 'd' always follow.
        PonerI32(a, tamano);
        a.insert(a.end(), datosReales, 'd');
    }
    return a;
}

Bytes Plano(const Bytes& archivo) {
    // Two zero marks in front: the plain, unenciphered form.
    Bytes c{0, 0};
    c.insert(c.end(), archivo.begin(), archivo.end());
    return c;
}

Bytes Comprimido(const Bytes& archivo, std::int64_t tamano) {
    Bytes c{'&', 0};
    // The stated decompressed size is the caller's and may be false; the LH5 data follows it.
    PonerI32(c, tamano);
    const Bytes lh5 = data::Lh5Comprimir(archivo.data(), archivo.size());
    c.insert(c.end(), lh5.begin(), lh5.end());
    return c;
}

TEST_F(Streams, DamagedContainers) {
    Bytes firmaMala = Archivo(0, {}, 0);
    // Flips the low bit of the signature's last byte and leaves the rest whole.
    firmaMala[7] ^= 1;
    const Bytes bueno = Archivo(1, {{"B:a", 4}}, 4);
    const struct {
        const char* caso;
        Bytes contenido;
    } casos[] = {
        {"empty file", {}},
        {"marks only", {'&', 0}},
        {"signature differs in its last byte", Plano(firmaMala)},
        {"signature differs after decompression", Comprimido(firmaMala, std::int64_t(firmaMala.size()))},
        {"count one too many", Plano(Archivo(2, {{"B:a", 4}}, 4))},
        {"negative count", Plano(Archivo(-1, {}, 0))},
        {"count of 2 000 000 000", Plano(Archivo(2'000'000'000, {{"B:a", 4}}, 4))},
        {"negative size", Plano(Archivo(1, {{"B:a", -4}}, 4))},
        {"size past the end", Plano(Archivo(1, {{"B:a", 5}}, 4))},
        {"size of 2^31 - 1", Plano(Archivo(1, {{"B:a", 0x7FFFFFFF}}, 4))},
        {"key past the end", Bytes{0, 0, 0x4D, 0x5A, 0xFE, 0x00, 0x21, 0x0B, 0x0F, 0x80, 1, 0, 0, 0, 9, 0, 'B'}},
        {"compressed size shorter than the archive", Comprimido(bueno, std::int64_t(bueno.size()) - 3)},
        {"negative decompressed size", Comprimido(bueno, -1)},
        {"decompressed size of 2 000 000 000", Comprimido(bueno, 2'000'000'000)},
        {"compressed size field cut short", Bytes{'&', 0, 1, 0}},
    };
    for (const auto& c : casos) EsperarArchivoIncorrecto(c.contenido, c.caso);
}

// A few KiB that expand to a huge archive: refused before the memory is spent.
// Only the archive's start is decoded when it is not an archive; a well-formed
// archive is decoded up to the 64 MiB ceiling, and no further.
TEST_F(Streams, HugeArchivesAreRefusedAtTheCeiling) {
    // 64 MiB = 67 108 864 bytes.
    const std::int64_t techo = std::int64_t(64) << 20;
    // A true archive of one zero-filled entry, and its compressed padding.
    auto bomba = [](std::int64_t datos, std::int64_t declarado, std::size_t relleno) {
        Bytes archivo = Archivo(1, {{"B:a", datos}}, 0);
        // Archivo wrote no data bytes, so this adds the entry's datos bytes as zeros, which
        // compress to very little.
        archivo.resize(archivo.size() + std::size_t(datos), 0);
        Bytes c = Comprimido(archivo, declarado);
        c.resize(c.size() + relleno, 0); // so the stated size passes the ratio check
        return c;
    };
    // Signature 8 + count 4 + key length 2 + "B:a" 3 + size 4 = 21 bytes.
    const std::int64_t cabecera = std::int64_t(Archivo(1, {{"B:a", 0}}, 0).size());
    // The archive is techo + 21 bytes, which is 21 bytes past the ceiling and is stated truly, so
    // the size alone must trip the limit.
    EsperarArchivoIncorrecto(bomba(techo, techo + cabecera, 20000), "an archive past the ceiling");
    // The archive is only 1 021 bytes, but the stated size is 2 000 000 000.
    EsperarArchivoIncorrecto(bomba(1000, 2'000'000'000, 250000), "a claim of 2 000 000 000 bytes");

    // Right at the ceiling it still loads.
    const std::int64_t justo = techo - cabecera;
    // The header plus techo - 21 data bytes come to exactly techo, which must still load.
    Cargar(bomba(justo, techo, 20000));
    ASSERT_EQ(streams.Count(), 1);
    EXPECT_EQ(streams.Data(0).size(), std::size_t(justo));
}

TEST_F(Streams, EveryTruncationIsRejected) {
    for (bool comprimir : {true, false}) {
        const Bytes entero = data::ImagenContenedor(kEntradas, comprimir);
        // Every cut from 0 to size - 1 bytes, in both forms, must fail; a cut at 0 is the empty
        // file.
        for (std::size_t n = 0; n < entero.size(); ++n)
            EsperarArchivoIncorrecto(Bytes(entero.begin(), entero.begin() + std::ptrdiff_t(n)),
                                     (comprimir ? "compressed, cut at " : "plain, cut at ") + std::to_string(n));
    }
}

// A block whose code-length code is half a code.
TEST_F(Streams, CorruptHuffmanTableIsAFormatError) {
    Bytes c{'&', 0};
    // States 100 decompressed bytes, so only the broken table can cause the failure.
    PonerI32(c, 100);
    for (std::uint8_t b : {0x00, 0x01, 0x0C, 0x80, 0x00}) c.push_back(b); // 16-bit count 1, 5-bit count 1, length 1
    EsperarArchivoIncorrecto(c, "incomplete code");
}

// Random files and random damage to a good one: an error or a load, never a
// crash (the sanitizer builds watch memory).
TEST_F(Streams, RandomBytesAndBitFlips) {
    // A fixed seed makes every run produce the same files, so a failure can be repeated.
    std::mt19937 azar(11);
    for (int i = 0; i < 200; ++i) {
        // Sizes run from 2 to 401 bytes, so there are always at least the two marks.
        Bytes basura(2 + azar() % 400);
        for (auto& b : basura) b = std::uint8_t(azar());
        // Odd rounds start with '&', which sends them down the decompression path.
        if (i % 2) basura[0] = '&';
        EsperarArchivoIncorrecto(basura, "random " + std::to_string(i));
    }
    const Bytes bueno = data::ImagenContenedor(kEntradas);
    for (int i = 0; i < 300; ++i) {
        Bytes danado = bueno;
        // Flips one bit at index 2 or later, so the marks stay as they were. A load or
        // EArchivoIncorrecto are both accepted; any other exception fails the test.
        danado[2 + azar() % (danado.size() - 2)] ^= std::uint8_t(1 << (azar() % 8));
        try {
            Cargar(danado);
        } catch (const EArchivoIncorrecto&) {
        }
    }
}

} // namespace
