// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the picture and sound generator into a temporary folder and checks
// what the game relies on: every key present, the pictures' sizes and depths,
// the transparent key of the sprites, seamless tiles, smooth palette cycles,
// well-formed sounds and loops that join without a jump, the application
// icon at every size and as an SVG file.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "data/cifrado.h"
#include "data/textos_cifrados.h"

namespace {

// Sprite pixels are compared against this exact opaque ARGB value, so only pixels with red 255,
// green 0, blue 0 and full alpha count as the transparent key.
constexpr QRgb kRojo = 0xFFFF0000;

// Returns an empty array when the file cannot be opened, for example when Salida::Ruta found no
// key. The tests then see an empty file or a null image and fail on that.
QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Reads four bytes at i as a little-endian unsigned value; bytes 24 00 00 00 give 36. The top byte
// is widened before the shift by 24 so that a byte above 127 cannot reach the sign bit of an int.
// Callers keep i + 3 inside the array.
std::uint32_t U32(const QByteArray& b, int i) {
    return std::uint8_t(b[i]) | std::uint8_t(b[i + 1]) << 8 | std::uint8_t(b[i + 2]) << 16 |
           std::uint32_t(std::uint8_t(b[i + 3])) << 24;
}
// Little-endian 16-bit read at i; bytes 18 00 give 24, which is how BitsPorPixel reads a bitmap's
// bit count.
std::uint16_t U16(const QByteArray& b, int i) { return std::uint8_t(b[i]) | std::uint8_t(b[i + 1]) << 8; }

// Runs the generator with the folder as its only argument and waits up to two minutes. It succeeds
// only when the program finishes in that time, exits normally and returns 0.
bool Generar(const QString& carpeta) {
    QProcess p;
    p.start(SOPA_ARTE_EXE, {carpeta});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The generated files live in the temporary folder, which QTemporaryDir deletes together with this
// object.
struct Salida {
    QTemporaryDir dir;
    std::vector<std::pair<std::string, QString>> manifiesto;  // key, file, in order

    // Searches the manifest in order and takes the first entry with that key. An unknown key gives
    // an empty path.
    QString Ruta(const std::string& clave) const {
        for (const auto& [k, archivo] : manifiesto)
            if (k == clave) return dir.filePath(archivo);
        return {};
    }
};

// The generator runs once per suite, and every test reads that one output.
class Arte : public ::testing::Test {
protected:
    // The program key is set up first because the tests turn encrypted names into keys and file
    // names through data::Descifrado.
    static void SetUpTestSuite() {
        data::IniciarClavePrograma();
        salida_ = std::make_unique<Salida>();
        ASSERT_TRUE(Generar(salida_->dir.path()));
        // The manifest holds one "key=file" per line. Empty lines, including the one after a final
        // newline, are skipped.
        const QList<QByteArray> lineas = Leer(salida_->dir.filePath("manifest.txt")).split('\n');
        for (const QByteArray& linea : lineas) {
            if (linea.isEmpty()) continue;
            // The split is at the first '=', so "a=b=c" gives key "a" and file "b=c". A line with
            // no '=' or one that starts with '=' fails the assertion.
            const int igual = linea.indexOf('=');
            ASSERT_GT(igual, 0) << linea.toStdString();
            salida_->manifiesto.emplace_back(linea.left(igual).toStdString(), QString(linea.mid(igual + 1)));
        }
    }
    // Resetting the pointer deletes the folder and every generated file.
    static void TearDownTestSuite() { salida_.reset(); }

    // The data is decoded as BMP whatever the file's extension, so a file in another format comes
    // out as a null image.
    static QImage Imagen(const std::string& clave) { return QImage::fromData(Leer(salida_->Ruta(clave)), "BMP"); }
    // Reads the 16-bit field at byte 28 of the file, which is the bitmap's bits per pixel in its
    // info header (14 bytes into the header that follows the 14-byte file header). Files of 30
    // bytes or fewer give -1.
    static int BitsPorPixel(const std::string& clave) {
        const QByteArray b = Leer(salida_->Ruta(clave));
        return b.size() > 30 ? U16(b, 28) : -1;
    }

    static std::unique_ptr<Salida> salida_;
};
std::unique_ptr<Salida> Arte::salida_;

// Manifest keys for bitmaps carry the "B:" prefix, so the names of the two palette backgrounds get
// it as well.
std::string Presentacion() { return "B:" + data::Descifrado(data::Cifrado::FondoPresentacion); }
std::string Pausa() { return "B:" + data::Descifrado(data::Cifrado::FondoPausa); }

TEST_F(Arte, ManifestListsEveryKeyInPackOrderAndEveryFileExists) {
    // Comparing whole vectors means a missing, extra or reordered key fails. "B:" entries are
    // opened as bitmaps and "W:" entries as sounds by the tests below.
    const std::vector<std::string> esperadas = {
        "B:f0", "B:f1", "B:f2", Presentacion(), Pausa(), "B:gir", "B:b0", "B:b1", "B:b2", "B:b3", "B:b4",
        "B:e",  "B:bv", "B:x",  "B:adios",      "W:0",   "W:1",   "W:2",  "W:3",  "W:4",  "W:5",  "W:6",  "W:7"};
    std::vector<std::string> claves;
    for (const auto& [clave, archivo] : salida_->manifiesto) {
        claves.push_back(clave);
        EXPECT_FALSE(Leer(salida_->dir.filePath(archivo)).isEmpty()) << clave;
    }
    EXPECT_EQ(claves, esperadas);
}

TEST_F(Arte, DefaultBackgroundIsALightJpeg) {
    // The background is not a manifest entry. It is found under its decrypted file name in the
    // output folder.
    const QString nombre = QString::fromLatin1(data::Descifrado(data::Cifrado::NombreFondo));
    const QImage img = QImage::fromData(Leer(salida_->dir.filePath(nombre)), "JPEG");
    ASSERT_FALSE(img.isNull());
    EXPECT_GE(img.width(), 640);
    double luz = 0;
    // Samples every seventh pixel both ways to keep the loop short.
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7) luz += qGray(img.pixel(x, y));
    // Divides by the number of samples taken, which is ceil(height / 7) times ceil(width / 7). A
    // width of 640 gives (640 + 6) / 7 = 92 columns, at x = 0, 7, …, 637.
    EXPECT_GT(luz / (((img.height() + 6) / 7) * ((img.width() + 6) / 7)), 170.0);
}

// The board scrolls each tile with a period of 127 frames, so the step from
// the last column back to the first must look like a step between two
// neighbouring columns inside the tile, and likewise for the rows.
TEST_F(Arte, ModeTilesAre127SquareTrueColourAndSeamless) {
    constexpr int n = 127;
    for (const char* clave : {"B:f0", "B:f1", "B:f2"}) {
        SCOPED_TRACE(clave);
        const QImage img = Imagen(clave);
        ASSERT_EQ(img.size(), QSize(n, n));
        EXPECT_EQ(BitsPorPixel(clave), 24);
        // The difference between two pixels is their largest difference on any one channel.
        auto salto = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))});
        };
        // Total change between two columns, or two rows, over the whole tile.
        auto entreColumnas = [&](int a, int b) {
            int t = 0;
            for (int y = 0; y < n; ++y) t += salto(img.pixel(a, y), img.pixel(b, y));
            return t;
        };
        auto entreFilas = [&](int a, int b) {
            int t = 0;
            for (int x = 0; x < n; ++x) t += salto(img.pixel(x, a), img.pixel(x, b));
            return t;
        };
        // This is the roughest step between any two neighbouring columns, and separately rows,
        // inside the tile. The step that wraps around may be no rougher.
        int columnas = 0, filas = 0;
        for (int j = 0; j + 1 < n; ++j) {
            columnas = std::max(columnas, entreColumnas(j, j + 1));
            filas = std::max(filas, entreFilas(j, j + 1));
        }
        EXPECT_LE(entreColumnas(n - 1, 0), columnas);
        EXPECT_LE(entreFilas(n - 1, 0), filas);
        // Light enough for black letters on top.
        int oscuro = 255;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) oscuro = std::min(oscuro, qGray(img.pixel(x, y)));
        EXPECT_GT(oscuro, 150);
    }
}

// Their screens rotate indexes 6-255 every frame: the 250 colours must form
// a smooth cycle, and the picture must spread over them.
TEST_F(Arte, PalettePicturesAre8BitWithASmoothRotatingCycle) {
    for (const std::string& clave : {Presentacion(), Pausa(), std::string("B:gir")}) {
        SCOPED_TRACE(clave);
        const QImage img = Imagen(clave);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(BitsPorPixel(clave), 8);
        ASSERT_EQ(img.format(), QImage::Format_Indexed8);
        ASSERT_EQ(img.colorCount(), 256);
        EXPECT_GE(img.width(), 200);
        EXPECT_GE(img.height(), 200);
        // Index 255 is paired with 6, so the wrap point of the rotation is checked as well.
        // Indexes 0 to 5 are outside the cycle and are not checked.
        for (int i = 6; i < 256; ++i) {
            const QRgb a = img.color(i), b = img.color(i == 255 ? 6 : i + 1);
            EXPECT_LE(std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))}),
                      20)
                << "between index " << i << " and the next";
        }
        // More than 200 of the 250 rotating indexes must appear in the picture. Uses of indexes 0
        // to 5 do not count.
        std::vector<bool> usado(256);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) usado[img.pixelIndex(x, y)] = true;
        EXPECT_GT(std::count(usado.begin() + 6, usado.end(), true), 200);
    }
}

// The exit window shows it above its two texts, across the window's width.
TEST_F(Arte, ExitPictureSpansTheExitWindowInTrueColour) {
    const QImage img = Imagen("B:adios");
    ASSERT_EQ(img.size(), QSize(350, 330));
    EXPECT_EQ(BitsPorPixel("B:adios"), 24);
    // A picture, not a flat fill: many distinct colours.
    std::set<QRgb> colores;
    // Every third pixel both ways is sampled, and the sample must hold more than 500 distinct
    // colours.
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) colores.insert(img.pixel(x, y));
    EXPECT_GT(colores.size(), 500u);
}

TEST_F(Arte, SpritesUsePureRedOnlyAsTheirTransparentKey) {
    struct Caso {
        const char* clave;
        QSize tamano;
        bool conTransparencia;
    };
    // Sprites marked true need the key colour. The last two must not contain it at all.
    const Caso casos[] = {
        {"B:b0", {24, 25}, true}, {"B:b1", {24, 25}, true}, {"B:b2", {24, 25}, true},
        {"B:b3", {24, 25}, true}, {"B:b4", {24, 25}, true}, {"B:e", {16, 16}, true},
        {"B:bv", {25, 25}, false}, {"B:x", {25, 25}, false},
    };
    std::map<QByteArray, std::string> vistos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        const QImage img = Imagen(c.clave);
        ASSERT_EQ(img.size(), c.tamano);
        EXPECT_EQ(BitsPorPixel(c.clave), 24);
        int rojos = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) rojos += img.pixel(x, y) == kRojo;
        const int total = img.width() * img.height();
        if (c.conTransparencia) {
            // The top-left corner must be key-coloured.
            EXPECT_EQ(img.pixel(0, 0), kRojo);
            EXPECT_GT(rojos, 0);
            // The key may cover less than three quarters of the sprite; for 24 x 25 = 600 pixels,
            // that is fewer than 450.
            EXPECT_LT(rojos, total * 3 / 4) << "the sprite shows little but its key";
        } else {
            EXPECT_EQ(rojos, 0);
        }
        // The whole file bytes are compared. If two keys share the same file content, emplace
        // fails and vistos names the key seen first.
        const QByteArray bytes = Leer(salida_->Ruta(c.clave));
        EXPECT_TRUE(vistos.emplace(bytes, c.clave).second) << "same picture as " << vistos[bytes];
    }
}

// The format fields come from the "fmt " chunk. The samples are the "data" chunk read as signed
// 16-bit little-endian values.
struct Sonido {
    int canales = 0, bits = 0, frecuencia = 0, formato = 0;
    std::vector<std::int16_t> muestras;
};

// Walks the RIFF chunks; an empty result means a malformed file.
bool LeerWav(const QByteArray& b, Sonido& s) {
    // The RIFF size must equal the file size minus 8 exactly, so a truncated file or one with
    // trailing bytes is rejected.
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE" || U32(b, 4) != std::uint32_t(b.size() - 8))
        return false;
    bool conFormato = false, conDatos = false;
    // The loop runs while a full 8-byte chunk header fits in what is left.
    for (int i = 12; i + 8 <= b.size();) {
        const QByteArray id = b.mid(i, 4);
        const std::uint32_t largo = U32(b, i + 4);
        // A chunk that claims more bytes than remain makes the whole file malformed.
        if (largo > std::uint32_t(b.size() - i - 8)) return false;
        if (id == "fmt ") {
            // Format tag at +8, channels at +10, sample rate at +12 and bits per sample at +22,
            // after the byte rate and block align fields.
            if (largo < 16) return false;
            s.formato = U16(b, i + 8);
            s.canales = U16(b, i + 10);
            s.frecuencia = int(U32(b, i + 12));
            s.bits = U16(b, i + 22);
            conFormato = true;
        } else if (id == "data") {
            // Samples are read in pairs of bytes whatever the bits field says; the test checks
            // that it says 16. An odd last byte is dropped, and a second data chunk would be
            // appended.
            for (std::uint32_t k = 0; k + 1 < largo; k += 2) s.muestras.push_back(std::int16_t(U16(b, i + 8 + k)));
            conDatos = true;
        }
        // Chunks are padded to an even length: a chunk of length 5 moves i forward by 8 + 5 + 1 =
        // 14.
        i += 8 + int(largo) + int(largo & 1);
    }
    // Both chunks are required, in either order.
    return conFormato && conDatos;
}

TEST_F(Arte, SoundsArePcmWavesThatStartAndEndQuietlyOrLoopSeamlessly) {
    struct Caso {
        const char* clave;
        double minimo, maximo;  // seconds
        bool bucle;
    };
    const Caso casos[] = {
        {"W:0", 0.1, 1.0, false}, {"W:1", 0.2, 1.5, false}, {"W:2", 0.005, 0.1, false},
        {"W:3", 2.0, 8.0, true},  {"W:4", 2.0, 8.0, true},  {"W:5", 0.5, 2.0, false},
        {"W:6", 0.3, 2.0, false}, {"W:7", 0.3, 2.5, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        Sonido s;
        ASSERT_TRUE(LeerWav(Leer(salida_->Ruta(c.clave)), s));
        EXPECT_EQ(s.formato, 1);
        EXPECT_EQ(s.canales, 1);
        EXPECT_EQ(s.bits, 16);
        ASSERT_GT(s.frecuencia, 0);
        // This is the duration of a mono sound: sample count over sample rate. 44100 samples at
        // 44100 Hz is one second.
        const double segundos = double(s.muestras.size()) / s.frecuencia;
        EXPECT_GE(segundos, c.minimo);
        EXPECT_LE(segundos, c.maximo);
        ASSERT_GT(s.muestras.size(), 2u);
        int pico = 0, saltoInterior = 0;
        for (std::size_t i = 0; i < s.muestras.size(); ++i) {
            pico = std::max(pico, std::abs(int(s.muestras[i])));
            // int16_t operands are promoted to int before the subtraction, so a full-range jump
            // such as -32768 to 32767 gives 65535 without overflow.
            if (i > 0) saltoInterior = std::max(saltoInterior, std::abs(s.muestras[i] - s.muestras[i - 1]));
        }
        EXPECT_GT(pico, 8000) << "audible";
        if (c.bucle) {
            // A loop joins without a click when the jump from the last sample back to the first is
            // no larger than the largest jump inside the sound.
            EXPECT_LE(std::abs(s.muestras.front() - s.muestras.back()), saltoInterior);
        } else {
            // One-shot sounds must start and end within 300 of silence, out of a range of 32767.
            EXPECT_LT(std::abs(int(s.muestras.front())), 300);
            EXPECT_LT(std::abs(int(s.muestras.back())), 300);
        }
    }
}

// The desktop picks the icon size nearest to what it shows: every size of the
// theme is there, square, on a transparent ground, the sheet opaque inside.
TEST_F(Arte, ApplicationIconInEveryThemeSize) {
    for (int lado : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        // arg replaces both %1 markers, so a side of 48 gives "iconos/48x48/apps/…".
        const QString ruta = salida_->dir.filePath(QStringLiteral("iconos/%1x%1/apps/" SOPA_APP_ID ".png").arg(lado));
        const QImage img = QImage::fromData(Leer(ruta), "PNG");
        ASSERT_FALSE(img.isNull()) << lado;
        EXPECT_EQ(img.size(), QSize(lado, lado));
        EXPECT_TRUE(img.hasAlphaChannel()) << lado;
        // The corner must be fully transparent and the centre fully opaque.
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << lado;
        EXPECT_EQ(qAlpha(img.pixel(lado / 2, lado / 2)), 255) << lado;
    }
}

// The scalable icon is a well-formed SVG document, sized by its view box, and
// shows the same picture as the bitmap sizes.
TEST_F(Arte, ScalableIconIsAnSvgOfTheSamePicture) {
    const QByteArray svg = Leer(salida_->dir.filePath(QStringLiteral("iconos/scalable/apps/" SOPA_APP_ID ".svg")));
    QXmlStreamReader xml(svg);
    // The first element must be the SVG root, in the SVG namespace, with a 256-unit view box.
    ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    // Letters as outlines: nothing depends on the fonts of the machine that shows it.
    EXPECT_FALSE(svg.contains("<text"));

    // The renderer scales the 256-unit view box onto the 128-pixel image.
    QSvgRenderer dibujo(svg);
    ASSERT_TRUE(dibujo.isValid());
    constexpr int lado = 128;
    QImage vista(lado, lado, QImage::Format_ARGB32);
    vista.fill(Qt::transparent);
    {
        // The painter is closed before any pixel is read, so the drawing is finished.
        QPainter p(&vista);
        dibujo.render(&p);
    }
    // The PNG is converted to ARGB32 so its pixels compare in the same form as the rendered image.
    const QImage png = QImage::fromData(
        Leer(salida_->dir.filePath(QStringLiteral("iconos/%1x%1/apps/" SOPA_APP_ID ".png").arg(lado))), "PNG")
                           .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), vista.size());
    // Antialiased edges may differ by a little; the picture may not.
    long diferencia = 0;
    int distintos = 0;
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            const QRgb a = vista.pixel(x, y), b = png.pixel(x, y);
            // The difference includes alpha, so a shape drawn over transparent ground in one image
            // and missing from the other counts.
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            diferencia += d;
            if (d > 48) ++distintos;
        }
    // The mean difference must stay under 2, and fewer than 1% of pixels (under 163 of 16384) may
    // differ by more than 48.
    EXPECT_LT(double(diferencia) / (lado * lado), 2.0);
    EXPECT_LT(distintos, lado * lado / 100);
}

// Generating again in a second folder must give the same file names and identical bytes.
TEST_F(Arte, SecondRunWritesTheSameBytes) {
    QTemporaryDir otra;
    ASSERT_TRUE(Generar(otra.path()));
    const QDir primera(salida_->dir.path());
    QStringList archivos = primera.entryList(QDir::Files);
    EXPECT_EQ(archivos, QDir(otra.path()).entryList(QDir::Files));
    // entryList with QDir::Files lists only the top-level folder, so one bitmap icon and the SVG
    // from the subfolders are added to the comparison.
    archivos << QStringLiteral("iconos/48x48/apps/" SOPA_APP_ID ".png")
             << QStringLiteral("iconos/scalable/apps/" SOPA_APP_ID ".svg");
    for (const QString& a : archivos)
        EXPECT_EQ(Leer(primera.filePath(a)), Leer(QDir(otra.path()).filePath(a))) << a.toStdString();
}

} // namespace
