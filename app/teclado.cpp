// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teclado.h"

#include <algorithm>

namespace app {

// Only these eight keys count as moves; Enter, Space, Tab and every other key return false and are
// handled by the caller.
bool EsTeclaDeMovimiento(components::TCodigoTecla tecla) {
    switch (tecla) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return true;
    default: return false;
    }
}

int MoverCursorTablero(int celda, components::TCodigoTecla tecla, int ancho, int alto) {
    // A board with no cells gives cell 0.
    if (ancho <= 0 || alto <= 0) return 0;
    // The cell is clamped into the board first, so a cursor beyond the last cell starts from that
    // last cell; on a 5 x 4 board, cell 13 is column 3, row 2.
    int columna = std::clamp(celda, 0, ancho * alto - 1) % ancho;
    int fila = std::clamp(celda, 0, ancho * alto - 1) / ancho;
    switch (tecla) {
    case VK_LEFT: columna = std::max(0, columna - 1); break;
    case VK_RIGHT: columna = std::min(ancho - 1, columna + 1); break;
    case VK_UP: fila = std::max(0, fila - 1); break;
    case VK_DOWN: fila = std::min(alto - 1, fila + 1); break;
    case VK_HOME: columna = 0; break;
    case VK_END: columna = ancho - 1; break;
    case VK_PRIOR: fila = 0; break;
    case VK_NEXT: fila = alto - 1; break;
    default: break;
    }
    // Example: on that 5 x 4 board, VK_DOWN from cell 13 reaches row 3, so 3 * 5 + 3 = 18.
    return fila * ancho + columna;
}

int MoverCursorLista(int fila, components::TCodigoTecla tecla, int n) {
    // With no rows there is no row to reach, so the result is -1.
    if (n <= 0) return -1;
    fila = std::clamp(fila, 0, n - 1);
    switch (tecla) {
    case VK_UP: return std::max(0, fila - 1);
    case VK_DOWN: return std::min(n - 1, fila + 1);
    case VK_HOME:
    case VK_PRIOR: return 0;
    case VK_END:
    case VK_NEXT: return n - 1;
    default: return fila;
    }
}

} // namespace app
