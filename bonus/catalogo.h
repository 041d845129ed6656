// SPDX-License-Identifier: GPL-3.0-or-later
// The five bonus games: their stakes, and how each is made.
#pragma once

#include "bonus/marco/contexto.h"
#include "bonus/marco/eleccion.h"
#include "bonus/marco/subjuego.h"

#include <memory>

namespace bonus {

// The game's window with the launcher's stake: reduced when it opens a round
// (apertura). Throws ESinPalabras, with the game's message, when the topic set
// lacks the words the game needs; no window is made then.
std::unique_ptr<TfmSubjuego> CrearSubjuego(int juego, const TContextoSubjuego& contexto, bool apertura);

} // namespace bonus
