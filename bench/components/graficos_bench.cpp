// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing work done in every 55 ms frame, on a 1920 x 1080 window.
#include "components/graficos.h"

#include <benchmark/benchmark.h>

using namespace components;

namespace {

// The 1920 x 1080 size shared by every canvas and by the window-sized layer below.
constexpr int kWidth = 1920, kHeight = 1080;

QImage Window() {
    QImage image(kWidth, kHeight, kDefaultFormat);
    image.fill(qRgb(90, 120, 150));
    return image;
}

// Builds a varied image pixel by pixel. qRgb keeps only the low 8 bits of each channel, so at x =
// 200 red is 400 & 0xFF = 144, and the pattern repeats every 128 pixels across and down.
QImage Pattern(int w, int h) {
    QImage image(w, h, kDefaultFormat);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 2, y * 2, (x + y) & 0xFF));
    return image;
}

void BM_TileDraw127(benchmark::State& state) {
    QImage canvas = Window();
    const QImage tile = Pattern(127, 127);
    QPainter p(&canvas);
    int offset = 0;
    for (auto _ : state) {
        // Both offsets run from 0 to 126 and then wrap (offset 130 gives 3), so successive
        // iterations pass a different offset pair instead of repeating one call.
        TileDraw(p, canvas.rect(), tile, offset % 127, offset % 127);
        ++offset;
    }
    // Reading the canvas bits after the loop keeps the compiler from discarding the drawing as
    // unused.
    benchmark::DoNotOptimize(canvas.constBits());
}
BENCHMARK(BM_TileDraw127)->Unit(benchmark::kMicrosecond);

// The AND copy of a window-sized mask layer.
void BM_AndCopyFullWindow(benchmark::State& state) {
    QImage canvas = Window();
    const QImage layer = Pattern(kWidth, kHeight);
    QPainter p(&canvas);
    // With this mode each drawn pixel becomes the bitwise AND of the layer pixel and the canvas
    // pixel.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    for (auto _ : state) p.drawImage(0, 0, layer);
    benchmark::DoNotOptimize(canvas.constBits());
}
BENCHMARK(BM_AndCopyFullWindow)->Unit(benchmark::kMicrosecond);

void BM_MultiBitmapDrawAt(benchmark::State& state) {
    QImage canvas = Window();
    TMultiBitmap sprite(300, 160);
    sprite.Image() = Pattern(300, 160);
    {
        QPainter m;
        sprite.PrepareMaskPainter(m);
        m.setBrush(Qt::black);
        m.drawEllipse(0, 0, 300, 160);
    }
    QPainter p(&canvas);
    int x = 0;
    for (auto _ : state) {
        // x cycles from 0 to 999, so the position passed moves from 100 to 1099 and then starts
        // again at 100.
        sprite.DrawAt(p, 100 + (x++ % 1000), 300);
    }
    benchmark::DoNotOptimize(canvas.constBits());
}
BENCHMARK(BM_MultiBitmapDrawAt)->Unit(benchmark::kMicrosecond);

void BM_Bevel40(benchmark::State& state) {
    QImage canvas = Window();
    TGamma gamma;
    for (auto _ : state) gamma.Bevel(canvas, QRect(500, 300, 40, 40), 3, false);
    benchmark::DoNotOptimize(canvas.constBits());
}
BENCHMARK(BM_Bevel40)->Unit(benchmark::kMicrosecond);

void BM_Tint200x60(benchmark::State& state) {
    QImage canvas = Window();
    TGamma gamma;
    for (auto _ : state) gamma.Tint(canvas, QRect(800, 500, 200, 60), RGB(255, 255, 0));
    benchmark::DoNotOptimize(canvas.constBits());
}
BENCHMARK(BM_Tint200x60)->Unit(benchmark::kMicrosecond);

void BM_LightenFullWindow(benchmark::State& state) {
    QImage canvas = Window();
    // The canvas is never reset, so each iteration works on the image the previous one left.
    for (auto _ : state) Lighten(canvas, 40);
    benchmark::DoNotOptimize(canvas.constBits());
}
BENCHMARK(BM_LightenFullWindow)->Unit(benchmark::kMicrosecond);

void BM_GradientFillFullWindow(benchmark::State& state) {
    QImage canvas = Window();
    QPainter p(&canvas);
    for (auto _ : state) GradientFill(p, canvas.rect(), RGB(0, 0, 80), RGB(120, 160, 255), true);
    benchmark::DoNotOptimize(canvas.constBits());
}
BENCHMARK(BM_GradientFillFullWindow)->Unit(benchmark::kMicrosecond);

} // namespace
