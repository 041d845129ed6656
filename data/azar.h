// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one source of randomness. The game reseeds it from the clock;
// tests and tools fix a seed to get the same puzzles again.
#pragma once

#include <cstdint>

namespace data {

// Reseeds from the clock, unless a fixed seed was set with RandSeed.
void Randomize();
// Fixes the sequence that follows; later Randomize calls keep it.
void RandSeed(std::uint32_t seed);
// A uniform integer in 0 .. n-1; Random(0) and negative n give 0.
int Random(int n);

} // namespace data
