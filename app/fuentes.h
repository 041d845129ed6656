// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts of the main window. Sizes in points are for a 96-dpi canvas, the
// screen the pixel layout is made for; a font sized to a cell fills the cell's
// height with its ascent and descent.
#pragma once

#include "components/ansi.h"
#include "components/graficos_color.h"

#include <QFont>
#include <algorithm>
#include <string>

namespace app {

inline QFont FuentePuntos(const QString& familia, int puntos, bool negrita = false) {
    QFont f(familia);
    f.setPixelSize(std::max(1, components::MulDiv(puntos, 96, 72)));
    f.setBold(negrita);
    return f;
}

inline QFont FuentePuntos(const std::string& familia, int puntos, bool negrita = false) {
    return FuentePuntos(components::DeAnsi(familia), puntos, negrita);
}

// A font whose characters fill a cell of the given height.
inline QFont FuenteCelda(const std::string& familia, int altoCelda, bool negrita) {
    QFont f(components::DeAnsi(familia));
    f.setPixelSize(std::max(1, altoCelda * 7 / 8));
    f.setBold(negrita);
    return f;
}

// The largest size from maximo down to minimo at which cabe(size) holds, or
// minimo when none does: texts shrink to fit their place on small windows.
template <typename Cabe> int MayorTamanoQueCabe(int maximo, int minimo, Cabe cabe) {
    for (int t = maximo; t > minimo; --t)
        if (cabe(t)) return t;
    return minimo;
}

// The size in points of a font FuenteCelda makes.
inline int PuntosCelda(int altoCelda) { return std::max(1, components::MulDiv(altoCelda * 7 / 8, 72, 96)); }

} // namespace app
