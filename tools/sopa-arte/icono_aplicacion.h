// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon the desktop shows in its menus and task bar: a sheet
// of letters with a found word traced over it, as on the game's board.
#pragma once

#include <QByteArray>
#include <QImage>
#include <array>

namespace arte {

// The sizes of the hicolor icon theme the package installs.
inline constexpr std::array<int, 9> kLadosIconoAplicacion = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon, lado pixels square, with alpha. Small sizes draw fewer, bolder
// cells so that the picture still reads.
QImage IconoAplicacion(int lado);

// The same drawing as the large sizes, as a complete SVG file for the
// theme's scalable folder. Its letters are outlines, so it looks the same
// without the font it was drawn with.
QByteArray IconoAplicacionSvg();

// A complete PNG file.
QByteArray ImagenPng(const QImage& imagen);

} // namespace arte
