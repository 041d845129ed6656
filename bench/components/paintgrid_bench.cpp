// SPDX-License-Identifier: GPL-3.0-or-later
// The windows hit-test and ask for cell rectangles many times in every frame
// of the 55 ms tick; both are pure integer arithmetic.
#include <benchmark/benchmark.h>

#include "components/paintgrid.h"

namespace {

// The largest board: 20 x 20 cells over 600 x 560 pixels.
void Preparar(components::TPaintGrid& g) {
    g.resize(600, 560);
    g.move(40, 30);
    g.SetColCount(20);
    g.SetRowCount(20);
}

// Every pixel of the board, one hit test each.
void BM_CellFromPoint(benchmark::State& state) {
    components::TPaintGrid g;
    Preparar(g);
    for (auto _ : state) {
        int suma = 0;
        for (int y = 0; y < 560; ++y)
            for (int x = 0; x < 600; ++x) {
                const components::TGridCoord c = g.CellFromPoint(x, y);
                suma += g.CellIndex(c.Col, c.Row);
            }
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * 600 * 560);
}
BENCHMARK(BM_CellFromPoint)->Unit(benchmark::kMicrosecond);

// Every cell's rectangle in window coordinates, as a frame of the board asks.
void BM_CellBounds(benchmark::State& state) {
    components::TPaintGrid g;
    Preparar(g);
    for (auto _ : state) {
        int suma = 0;
        for (std::uint16_t cell = 0; cell < g.CellCount(); ++cell) suma += g.CellBounds(cell).right();
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_CellBounds)->Unit(benchmark::kMicrosecond);

} // namespace
