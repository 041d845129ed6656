// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of a shattering window: 42 pieces over a 1920 x 1080 window.
#include "components/poligonos.h"

#include "data/azar.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace components;

namespace {

void BM_DrawAndStep42(benchmark::State& state) {
    data::RandSeed(1);
    QImage source(1920, 1080, kDefaultFormat);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 128));
    QImage canvas(1920, 1080, kDefaultFormat);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    // A 700 x 600 bonus-game window cut 7 x 6, scattered; the pieces are put
    // back after each frame so every frame draws all 42.
    TBmpPoligonos set(source, QRect(610, 240, 700, 600), 7, 6);
    set.Scatter(15);
    struct Start { int x, y, vy; };
    std::vector<Start> start;
    for (const auto& piece : set.Pieces) start.push_back({piece->X, piece->Y, piece->VY});
    for (auto _ : state) {
        set.Draw(p);
        set.Step(canvas.size());
        state.PauseTiming();
        for (std::size_t i = 0; i < start.size(); ++i) {
            set.Pieces[i]->X = start[i].x;
            set.Pieces[i]->Y = start[i].y;
            set.Pieces[i]->VY = start[i].vy;
        }
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(canvas.constBits());
}
BENCHMARK(BM_DrawAndStep42)->Unit(benchmark::kMicrosecond);

void BM_CutIntoPieces(benchmark::State& state) {
    data::RandSeed(1);
    QImage source(1920, 1080, kDefaultFormat);
    source.fill(qRgb(10, 20, 30));
    for (auto _ : state) {
        TBmpPoligonos set(source, QRect(610, 240, 700, 600), 7, 6);
        benchmark::DoNotOptimize(set.Pieces.data());
    }
}
BENCHMARK(BM_CutIntoPieces)->Unit(benchmark::kMicrosecond);

} // namespace
