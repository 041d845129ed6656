// SPDX-License-Identifier: GPL-3.0-or-later
// Where a frame must be drawn again. The frame is described as pieces: each
// one the part of the window it covers and a key of everything its pixels
// depend on. Comparing the pieces of the frame due with those of the frame on
// screen gives the zone that changed: the old and the new place of every
// piece whose place or key differs. What no changed piece covers stays as it
// was drawn.
#pragma once

#include <QRegion>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace app {

struct TPieza {
    QRegion Zona;
    std::vector<std::int64_t> Clave;
};

class TPiezasCuadro {
public:
    // The pieces of the frame about to be drawn, in a fixed order; returns
    // where it differs from the last one. The first frame, and the first
    // after Olvidar, differs everywhere its pieces cover.
    QRegion Cambios(std::vector<TPieza> piezas);
    // The screen no longer shows the last frame: the next one differs
    // everywhere.
    void Olvidar() { anteriores_.clear(); }

private:
    std::vector<TPieza> anteriores_;
};

} // namespace app
