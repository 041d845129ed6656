// Program-wide values shared by the main window, the bonus games and the
// dialogs: the options of the current topic set and the score of the game.
#pragma once

#include <cstdint>

#include "data/temario.h"

namespace data {

// Loaded by the main window each time it opens the current topic set; the
// options dialog and "Azar" change them until the next load.
inline TOpciones Opciones;
// The score of the current game: reset at the start of a round, raised by found
// words, the hidden word, time left over and the bonus games.
inline std::int32_t Puntos = 0;

} // namespace data
