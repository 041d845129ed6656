// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: a cursor cell on the board moved by keys, Enter or
// Space on the first and on the last letter of a word, and a cursor row on
// the word list for its helps. The moves are plain functions so that each
// rule can be checked on its own; the window wires them to its keys.
#pragma once

#include "components/teclas.h"

namespace app {

inline constexpr components::TCodigoTecla VK_PRIOR = 0x21; // Page Up
inline constexpr components::TCodigoTecla VK_NEXT = 0x22;  // Page Down
inline constexpr components::TCodigoTecla VK_END = 0x23;
inline constexpr components::TCodigoTecla VK_HOME = 0x24;
inline constexpr components::TCodigoTecla VK_LEFT = 0x25;
inline constexpr components::TCodigoTecla VK_UP = 0x26;
inline constexpr components::TCodigoTecla VK_RIGHT = 0x27;
inline constexpr components::TCodigoTecla VK_DOWN = 0x28;
inline constexpr components::TCodigoTecla VK_APPS = 0x5D; // the context-menu key

// Whether the key moves a cursor.
bool EsTeclaDeMovimiento(components::TCodigoTecla tecla);

// The board cell the cursor reaches from celda (numbered row by row on a
// board of ancho x alto) with a movement key: arrows one cell, stopping at the
// edges; Home and End the row's first and last cell; Page Up and Page Down the
// column's top and bottom cell. Any other key leaves it where it is.
int MoverCursorTablero(int celda, components::TCodigoTecla tecla, int ancho, int alto);

// The list row the cursor reaches among n rows: Up and Down one row, Home and
// Page Up the first, End and Page Down the last.
int MoverCursorLista(int fila, components::TCodigoTecla tecla, int n);

} // namespace app
