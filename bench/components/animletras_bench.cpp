// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of letter animation runs inside one 55 ms tick of the game
// engine, together with the rest of the frame: it must take a small part of it.
#include <benchmark/benchmark.h>

#include "components/animletras.h"
#include "data/azar.h"

#include <QImage>
#include <QPainter>

namespace {

// The opening animation of the largest board: one letter drifting into each
// of 20 x 20 cells of a full-HD frame.
void LlenarTablero(components::TAnimLetras& set, QPainter& p, const QImage& img) {
    const int ancho = img.width() / 20;
    const int alto = img.height() / 20;
    components::SetFontSize(p, 30);
    for (int fila = 0; fila < 20; ++fila)
        for (int col = 0; col < 20; ++col)
            set.AddCentered(p, QString(QChar('A' + (fila + col) % 26)), 30,
                            QRect(col * ancho, fila * alto, ancho, alto));
}

// Letters on their way: a new set every 40 frames, so sizes keep changing.
void BM_DrawEnCamino(benchmark::State& state) {
    data::RandSeed(7);
    QImage img(1920, 1080, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    components::TAnimLetras set(400);
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 40 == 0) {
            state.PauseTiming();
            set.Clear();
            LlenarTablero(set, p, img);
            state.ResumeTiming();
        }
        set.Draw(p);
    }
    state.counters["letters"] = set.Count();
}
BENCHMARK(BM_DrawEnCamino)->Unit(benchmark::kMillisecond);

// All letters arrived, drawn every frame at their cells.
void BM_DrawLlegadas(benchmark::State& state) {
    data::RandSeed(7);
    QImage img(1920, 1080, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    components::TAnimLetras set(400);
    LlenarTablero(set, p, img);
    while (!set.Done) set.Draw(p);
    for (auto _ : state) set.Draw(p);
}
BENCHMARK(BM_DrawLlegadas)->Unit(benchmark::kMillisecond);

} // namespace
