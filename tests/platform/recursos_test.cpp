// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/recursos.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/reproductor.h"
#include "platform/riff.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Bmp(const QImage& imagen) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(imagen.save(&buffer, "BMP"));
    return Bytes(bytes.begin(), bytes.end());
}

void Poner32(Bytes& b, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(std::uint8_t(v >> (8 * k)));
}
void Poner16(Bytes& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Texto(Bytes& b, const char* t) {
    for (int k = 0; k < 4; ++k) b.push_back(std::uint8_t(t[k]));
}

// A RIFF WAVE image; the samples' chunk may claim more than it holds.
Bytes Wave(int canales, int hz, int bits, std::size_t bytes, std::uint32_t declarado = 0, bool conFormato = true) {
    Bytes b;
    Texto(b, "RIFF");
    Poner32(b, 0);
    Texto(b, "WAVE");
    Texto(b, "LIST"); // a chunk to skip, of odd size
    Poner32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});
    if (conFormato) {
        Texto(b, "fmt ");
        Poner32(b, 16);
        Poner16(b, 1);
        Poner16(b, std::uint16_t(canales));
        Poner32(b, std::uint32_t(hz));
        Poner32(b, std::uint32_t(hz * canales * bits / 8));
        Poner16(b, std::uint16_t(canales * bits / 8));
        Poner16(b, std::uint16_t(bits));
    }
    Texto(b, "data");
    Poner32(b, declarado ? declarado : std::uint32_t(bytes));
    for (std::size_t i = 0; i < bytes; ++i) b.push_back(std::uint8_t(128 + 60 * ((i / 20) % 2)));
    const std::uint32_t riff = std::uint32_t(b.size() - 8);
    for (int k = 0; k < 4; ++k) b[4 + k] = std::uint8_t(riff >> (8 * k));
    return b;
}

class Recursos : public ::testing::Test {
protected:
    void Cargar(const std::vector<data::TEntrada>& entradas) {
        const auto ruta = std::filesystem::temp_directory_path() / ("sopa-recursos-" + std::to_string(std::random_device{}()));
        const Bytes imagen = data::ImagenContenedor(entradas);
        std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(imagen.data()), std::streamsize(imagen.size()));
        streams.LoadFromFile(ruta.string());
        std::filesystem::remove(ruta);
    }
    data::TStreams streams;
};

TEST_F(Recursos, GetBitmapDecodesTheEntry) {
    QImage color(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) color.setPixel(x, y, qRgb(x * 50, y * 100, 255 - x * 10));
    QImage paleta(4, 2, QImage::Format_Indexed8);
    paleta.setColorCount(256);
    for (int i = 0; i < 256; ++i) paleta.setColor(i, qRgb(i, 255 - i, i / 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) paleta.setPixel(x, y, uint(6 + x + 10 * y));
    Cargar({{"B:color", Bmp(color)}, {"B:paleta", Bmp(paleta)}, {"B:roto", {'B', 'M', 1, 2}}});

    const auto leida = platform::GetBitmap(streams, "b:COLOR");
    ASSERT_EQ(leida->size(), color.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(leida->pixel(x, y), color.pixel(x, y)) << x << "," << y;

    // Palette pictures keep their indexes, which the screens rotate.
    const auto indexada = platform::GetBitmap(streams, "B:paleta");
    ASSERT_EQ(indexada->format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexada->pixelIndex(3, 1), 19);
    EXPECT_EQ(indexada->color(19), qRgb(19, 236, 9));

    EXPECT_TRUE(platform::GetBitmap(streams, "B:nada")->isNull());
    EXPECT_TRUE(platform::GetBitmap(streams, "B:roto")->isNull());
}

TEST_F(Recursos, GetWaveHoldsTheWholeImage) {
    const Bytes wave = Wave(1, 11025, 8, 400);
    Cargar({{"W:1", wave}});
    EXPECT_EQ(platform::GetWave(streams, "w:1")->Datos, wave);
    EXPECT_TRUE(platform::GetWave(streams, "W:9")->Datos.empty());
}

TEST(Riff, ReadsTheFormatAndFindsTheSamples) {
    const Bytes w = Wave(2, 22050, 16, 1000);
    const auto f = platform::LeerFormatoWave(w.data(), w.size());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->canales, 2);
    EXPECT_EQ(f->muestrasPorSegundo, 22050);
    EXPECT_EQ(f->bitsPorMuestra, 16);
    EXPECT_EQ(f->inicioDatos, w.size() - 1000); // after the padded odd chunk
    EXPECT_EQ(f->bytesDatos, 1000u);
}

TEST(Riff, RejectsOrTrimsDamagedImages) {
    // Samples claimed past the end play only what is there, in whole frames.
    const Bytes corto = Wave(2, 22050, 16, 1001, 5000);
    const auto f = platform::LeerFormatoWave(corto.data(), corto.size());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->bytesDatos, 1000u);

    const Bytes entero = Wave(1, 11025, 8, 10);
    const struct {
        const char* caso;
        Bytes imagen;
    } malos[] = {
        {"empty", {}},
        {"not RIFF", Bytes(64, 'x')},
        {"no format chunk", Wave(1, 11025, 8, 10, 0, false)},
        {"24-bit samples", Wave(1, 11025, 24, 30)},
        {"no channels", Wave(0, 11025, 8, 10)},
        {"cut inside the format chunk", Bytes(entero.begin(), entero.begin() + 30)},
    };
    for (const auto& m : malos) EXPECT_FALSE(platform::LeerFormatoWave(m.imagen.data(), m.imagen.size())) << m.caso;
}

// Without an audio device (as on a build machine) every way of playing returns
// at once and silently; with one, the sounds simply play. A loop never ends by
// itself, so a play that waited for its sound would never come back from
// PlayLoop: the test would hang until the test runner's time-out.
TEST(TWave, PlayingNeverBlocks) {
    platform::TWave wave;
    const Bytes w = Wave(1, 8000, 8, 8000); // one second
    wave.Write(w.data(), w.size());
    platform::TWave vacio;
    const platform::Reproductor& reproductor = platform::Reproductor::Instancia();
    wave.Play(platform::kSndAsync);
    wave.Play(platform::kSndAsync | platform::kSndNoStop);
    wave.PlayLoop();
    QCoreApplication::processEvents(); // the player's state changes are handled
    vacio.Play(platform::kSndAsync); // only stops the loop
    EXPECT_FALSE(reproductor.Sonando());
    wave.Play(platform::kSndAsync | platform::kSndLoop);
    wave.Play(platform::kSndAsync);
    vacio.Play(platform::kSndAsync);
    EXPECT_FALSE(reproductor.Sonando());
}

} // namespace
