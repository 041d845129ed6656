// SPDX-License-Identifier: GPL-3.0-or-later
// File images of the generated pictures and sounds.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace arte {

// A complete BMP file: 24-bit for colour pictures, 8-bit with its palette for
// indexed ones.
QByteArray ImagenBmp(const QImage& imagen);

// A complete JPEG file.
QByteArray ImagenJpeg(const QImage& imagen, int calidad);

// A complete RIFF WAVE file, PCM 16-bit mono at kFrecuenciaMuestreo. Samples
// run from -1 to 1; anything beyond is clipped.
constexpr int kFrecuenciaMuestreo = 22050;
QByteArray ImagenWav(const std::vector<float>& muestras);

} // namespace arte
