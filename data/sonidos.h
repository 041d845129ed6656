// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds of the resource container, "W:0" to "W:7", by what they mean.
// The main window and the bonus games play them; the container names them by
// number. Plain C++, no Qt.
#pragma once

namespace data {

enum TSonido : int {
    kSonidoFallo = 0,     // a miss, a result without a record; in the bonus games a
                          // miss, the shuffled list, a hint, a pair found
    kSonidoAcierto = 1,   // a word found, a bonus game starts, the next word to place
    kSonidoClic = 2,      // a cell pressed, dialogs, count-down ticks, a letter or word moved
    kSonidoRecords = 3,   // the high-score table, every pair found (looping)
    kSonidoFanfarria = 4, // the title screen, the hidden word, first place, a bonus game won
    kSonidoEntrada = 5,   // the letters of a new puzzle fly in
    kSonidoRecord = 6,    // a record below first place, a word put in order
    kSonidoRotura = 7,    // a bonus picture breaking up
    kCantidadSonidos = 8,
};

} // namespace data
