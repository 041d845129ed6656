// SPDX-License-Identifier: GPL-3.0-or-later
// The board backgrounds of the three modes: tiles of 127 x 127 pixels that
// repeat seamlessly in both directions, since the board scrolls them
// diagonally with a period of 127 frames.
#pragma once

#include <QImage>

namespace arte {

constexpr int kLadoMosaico = 127;

QImage MosaicoLineal();  // straight mode: blues, diagonal bands and letter tiles
QImage MosaicoDoblado(); // bent mode: greens, zigzag stripes
QImage MosaicoGusano();  // snake mode: peach, wavy stripes and dots

} // namespace arte
