// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/graficos_picture.h"

#include "data/traduccion.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

namespace components {

namespace {

std::uint32_t Le32(const QByteArray& d, int at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + at;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const QByteArray& d, int at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + at;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The reader fills the missing rows of a cut-short uncompressed bitmap with
// black and reports success, so the size is checked against the header first.
bool BmpCutShort(const QByteArray& d) {
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') return false;
    const std::uint32_t offBits = Le32(d, 10);
    const std::uint32_t headerSize = Le32(d, 14);
    long long width, height;
    std::uint32_t bits, compression = 0;
    if (headerSize == 12) {
        width = Le16(d, 18);
        height = Le16(d, 20);
        bits = Le16(d, 24);
    } else {
        if (d.size() < 34) return true;
        width = static_cast<std::int32_t>(Le32(d, 18));
        height = std::llabs(static_cast<std::int32_t>(Le32(d, 22)));
        bits = Le16(d, 28);
        compression = Le32(d, 30);
    }
    const bool packed = compression == 0 || compression == 3 || compression == 6;
    if (!packed || width <= 0) return false;
    // width < 2^31 and bits < 2^16 keep the stride well inside 64 bits; the
    // product with the height need not be, so it is compared by division.
    const long long stride = ((width * bits + 31) / 32) * 4;
    const long long datos = static_cast<long long>(d.size()) - static_cast<long long>(offBits);
    if (datos < 0) return true;
    return stride > 0 && height > datos / stride;
}

[[noreturn]] void Fail(const char* format, const QString& fileName, const QString& reason = {}) {
    QString text = QString::fromUtf8(format).arg(QFileInfo(fileName).fileName());
    if (!reason.isEmpty()) text += QStringLiteral(" (%1)").arg(reason);
    throw EPictureError(text.toStdString());
}

// Why a picture file cannot be read, in the game's language (the system's
// and Qt's own reasons are English).
QByteArray ReadWhole(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists()) Fail(_("No se encuentra la imagen \"%1\"."), fileName);
    if (info.isDir()) Fail(_("\"%1\" es una carpeta, no una imagen."), fileName);
    if (!info.isReadable()) Fail(_("No tiene permiso para leer la imagen \"%1\"."), fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) Fail(_("No se puede abrir la imagen \"%1\"."), fileName);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) Fail(_("No se puede leer la imagen \"%1\"."), fileName);
    return bytes;
}

} // namespace

QImage DecodeBmp(const QByteArray& bytes) {
    if (BmpCutShort(bytes)) throw EPictureError("");
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    QImage image = reader.read();
    // Qt's reason is English: the caller says the picture is damaged.
    if (image.isNull()) throw EPictureError("");
    if (image.depth() <= 8) image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

std::optional<QImage> LoadPicture(const QString& fileName, const TProgressHandler& progress) {
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QLatin1String("JPG") || extension == QLatin1String("JPEG")) {
        const QByteArray bytes = ReadWhole(fileName);
        try {
            return DecodeJpeg(bytes, progress);
        } catch (const EPictureError& e) {
            Fail(_("La imagen \"%1\" está dañada o incompleta."), fileName, QString::fromUtf8(e.what()));
        }
    }
    if (extension == QLatin1String("BMP")) {
        const QByteArray bytes = ReadWhole(fileName);
        try {
            return DecodeBmp(bytes);
        } catch (const EPictureError& e) {
            Fail(_("La imagen \"%1\" está dañada o incompleta."), fileName, QString::fromUtf8(e.what()));
        }
    }
    return std::nullopt;
}

} // namespace components
