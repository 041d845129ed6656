// SPDX-License-Identifier: GPL-3.0-or-later
// The eight sounds of the game, synthesised. Each returns mono samples at
// kFrecuenciaMuestreo in -1..1.
#pragma once

#include <vector>

namespace arte {

std::vector<float> SonidoFallo();          // W:0: a miss, a result without record
std::vector<float> SonidoPalabra();        // W:1: a word found, a bonus game opening
std::vector<float> SonidoClic();           // W:2: clicks and count-down ticks
std::vector<float> MusicaRecords();        // W:3: the high-score table, looping
std::vector<float> MusicaPresentacion();   // W:4: the title screen, looping; hidden word; first place
std::vector<float> SonidoLetras();         // W:5: the letters of a new puzzle flying in
std::vector<float> SonidoFanfarria();      // W:6: a record below first place
std::vector<float> SonidoRotura();         // W:7: the bonus picture breaking up

} // namespace arte
