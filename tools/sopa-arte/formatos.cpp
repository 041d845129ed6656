// SPDX-License-Identifier: GPL-3.0-or-later
#include "formatos.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace arte {
namespace {

// Encodes into memory. A negative calidad leaves the writer's own quality, and a failed write
// throws with the format and Qt's reason.
QByteArray Escribir(const QImage& imagen, const char* formato, int calidad) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato);
    if (calidad >= 0) escritor.setQuality(calidad);
    if (!escritor.write(imagen))
        throw std::runtime_error("no se pudo codificar una imagen " + std::string(formato) + ": " +
                                 escritor.errorString().toStdString());
    return bytes;
}

// Little-endian, low byte first, as RIFF requires.
void Agregar16(QByteArray& b, std::uint16_t v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

void Agregar32(QByteArray& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

} // namespace

QByteArray ImagenBmp(const QImage& imagen) {
    // The BMP writer keeps 8-bit pictures indexed and writes every other
    // format as 24-bit.
    const QImage lista = imagen.format() == QImage::Format_Indexed8
                             ? imagen
                             : imagen.convertToFormat(QImage::Format_RGB32);
    return Escribir(lista, "BMP", -1);
}

QByteArray ImagenJpeg(const QImage& imagen, int calidad) {
    return Escribir(imagen.convertToFormat(QImage::Format_RGB32), "JPEG", calidad);
}

QByteArray ImagenWav(const std::vector<float>& muestras) {
    // Two bytes per sample. One second of 22050 samples gives 44100 data bytes and a RIFF size of
    // 36 + 44100 = 44136, which counts everything after the first 8 bytes of the 44-byte header.
    const std::uint32_t datos = std::uint32_t(muestras.size() * 2);
    QByteArray b;
    b.reserve(int(44 + datos));
    b.append("RIFF", 4);
    Agregar32(b, 36 + datos);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    Agregar32(b, 16);
    Agregar16(b, 1);  // PCM
    Agregar16(b, 1);  // mono
    Agregar32(b, kFrecuenciaMuestreo);
    Agregar32(b, kFrecuenciaMuestreo * 2);  // bytes per second
    Agregar16(b, 2);  // bytes per sample frame
    Agregar16(b, 16); // bits per sample
    b.append("data", 4);
    Agregar32(b, datos);
    for (float m : muestras) {
        const float c = std::clamp(m, -1.0f, 1.0f);
        // Clamping then scaling by 32767 maps 1 to 32767 and -1 to -32767. The cast through
        // int16_t keeps the two's-complement bits for the little-endian write.
        Agregar16(b, std::uint16_t(std::int16_t(std::lround(c * 32767.0f))));
    }
    return b;
}

} // namespace arte
