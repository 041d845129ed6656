// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a player's selection spells a word: a path of the round's shape
// from the press cell to the release cell whose letters, first to last, are
// the word's. A word found this way need not lie on the cells it was laid on:
// a snake board repeats its letters so often that a word can be traced between
// other copies of its first and last letter. Plain C++, no Qt.
#pragma once

#include "core/palab.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace core {

struct TTablero {
    std::string_view Letras; // ancho x alto letter bytes, row by row
    std::uint8_t Ancho;
    std::uint8_t Alto;
};

// The shapes a path may take, as the round's mode lays words.
enum class TForma : std::uint8_t {
    Recta,   // one straight line
    Doblada, // two straight segments (a straight line too)
    Gusano,  // neighbouring cells, none used twice
};

// The cells of a path of that shape from inicio to fin spelling palabra
// (letters compared without regard to case), or nothing. facilitado: straight
// lines only run right, down-right or down. The search charges every cell it
// looks at to presupuesto and gives up once that is spent, so that no board
// (one letter repeated everywhere, say) can make a selection slow.
std::optional<std::vector<TCelda>> Trazar(const TTablero& tablero, TCelda inicio, TCelda fin, std::string_view palabra,
                                          TForma forma, bool facilitado, std::int64_t& presupuesto);

// What one selection may look at, all its words together: far more than any
// real board needs, and some 15 ms on this machine at the very worst (a board
// of one letter, see bench/core/verificar_bench.cpp).
inline constexpr std::int64_t kPresupuestoTrazado = 400'000;

} // namespace core
