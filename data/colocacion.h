// SPDX-License-Identifier: GPL-3.0-or-later
// Where a top-level window was and how big, kept between runs in a section
// "Pos" + the window's name of an initialisation file.
#pragma once

#include <string>

namespace data {

struct TColocacion {
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;
    int Show = 0; // 0 normal, 2 maximised
};

inline constexpr int kVentanaNormal = 0;
inline constexpr int kVentanaMaximizada = 2;

// Stores the placement; a minimised window is stored as normal.
void GuardarColocacion(const std::string& archivo, const std::string& nombre, TColocacion c,
                       bool minimizada);

// Reads a stored placement over the window's current one. Returns true when
// none was stored yet: the caller then applies its default position and the
// placement is left as it was. The stored size is kept within a screen of
// the given size, and a window in the normal state is pulled back onto it
// whole.
bool LeerColocacion(const std::string& archivo, const std::string& nombre, TColocacion& c,
                    int anchoPantalla, int altoPantalla);

} // namespace data
