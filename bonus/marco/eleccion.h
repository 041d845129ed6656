// SPDX-License-Identifier: GPL-3.0-or-later
// Which bonus game opens. Plain C++, no Qt.
#pragma once

#include <functional>

namespace bonus {

// The five games by number; bit n of the topic set's "Bonus" enables game n.
enum TSubjuego : int {
    kAdivinar = 0, // guess the word
    kOrdenar = 1,  // order the letters
    kRecordar = 2, // remember the list
    kPares = 3,    // find the pairs
    kArmar = 4,    // build the puzzle
};

// The game to open, or -1 for none. Only the five low bits of bonus count.
// With one game enabled, that game; with more, a random one other than
// ultimo, which then becomes ultimo. Since ultimo starts at 0, the first
// random choice is never guess the word.
int ElegirSubjuego(int bonus, int& ultimo);

// The same draw among the enabled games the topic set can feed: alimentar
// readies the drawn game (draws its words) and says whether it could. A game
// it refuses is left out and the draw goes on among the rest, so a set too
// small for one game still opens another; ultimo becomes only the game that
// opens. -1 when none is enabled or none can be fed.
int ElegirSubjuego(int bonus, int& ultimo, const std::function<bool(int juego)>& alimentar);

} // namespace bonus
