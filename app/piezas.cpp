// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/piezas.h"

namespace app {

QRegion TPiezasCuadro::Cambios(std::vector<TPieza> piezas) {
    QRegion cambios;
    // Pieces are paired by index, so a different count (the first frame, or the first after
    // Olvidar) makes every new piece's zone count as changed.
    const bool comparables = anteriores_.size() == piezas.size();
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        const TPieza& nueva = piezas[i];
        if (!comparables) {
            cambios += nueva.Zona;
            continue;
        }
        const TPieza& vieja = anteriores_[i];
        // The old zone joins the new one so that the area a moved piece left behind is redrawn
        // too.
        if (vieja.Zona != nueva.Zona || vieja.Clave != nueva.Clave) cambios += vieja.Zona + nueva.Zona;
    }
    // The pieces become the frame on screen for the next call.
    anteriores_ = std::move(piezas);
    return cambios;
}

} // namespace app
