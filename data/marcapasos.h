// SPDX-License-Identifier: GPL-3.0-or-later
// Paces timed steps on a clock without ever waiting: the frames of an
// animation, the clock a bonus game's player races. A look at it tells how
// many steps have come due since the last look, so a look that comes late
// gets all it missed at once. It counts only the time the player can see:
// while something covers the animation or the game (a question, a dialog,
// the pause, the help) the time stands, and it goes on from where it stood.
// Plain C++, no Qt.
#pragma once

#include "data/reloj.h"

#include <cstdint>

namespace data {

class TMarcapasos {
public:
    explicit TMarcapasos(TReloj reloj);

    // Something covers what is paced, or stops covering it. Coverings nest:
    // the time goes on when the last one is gone.
    void Tapar();
    void Destapar();
    bool Tapado() const { return tapas_ > 0; }

    // Steps of intervalo milliseconds of play, counted from now.
    void Arrancar(std::uint32_t intervalo);
    void Detener();
    bool Arrancado() const { return intervalo_ != 0; }
    // The steps come due since the last call, each counted once; none while
    // stopped.
    int Vencidos();
    // Milliseconds of play until the next step; 0 when one is due.
    std::uint32_t HastaElProximo() const;

private:
    // Milliseconds of play since Arrancar.
    std::uint32_t Jugado() const;

    TReloj reloj_;
    int tapas_ = 0;
    std::uint32_t intervalo_ = 0; // 0: stopped
    std::uint32_t acumulado_ = 0; // play before the last time it went on
    std::uint32_t desde_ = 0;     // the clock's reading when it last went on
    std::uint32_t dados_ = 0;     // steps already reported
};

} // namespace data
