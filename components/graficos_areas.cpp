// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/graficos_areas.h"

#include "components/graficos_bitmap.h"

#include <algorithm>

namespace components {

void InflateBy(QRect& rect, int n) { rect.adjust(-n, -n, n, n); }
void DeflateBy(QRect& rect, int n) { rect.adjust(n, n, -n, -n); }

void AdjustRect(QRect& rect, int dLeft, int dTop, int dRight, int dBottom) {
    rect.adjust(dLeft, dTop, dRight, dBottom);
}

void OffsetBy(QRect& rect, int dx, int dy) { rect.translate(dx, dy); }

// dx and dy are halved with integer division and taken off both sides, so an odd difference leaves
// one extra pixel. For example, width 11 and w 4 give dx 3 and a final width of 5.
void CenterRect(QRect& rect, int w, int h) {
    const int dx = (rect.width() - w) / 2;
    const int dy = (rect.height() - h) / 2;
    rect.adjust(dx, dy, -dx, -dy);
}

void TileDraw(QPainter& canvas, const QRect& rect, const QImage& original, int ox, int oy) {
    // Without a paint device, the picture is used as given.
    const QImage picture = canvas.device() ? AtDeviceRatio(original, canvas.device()->devicePixelRatio()) : original;
    const QSize logical = picture.deviceIndependentSize().toSize();
    const int w = logical.width(), h = logical.height();
    // An empty picture draws nothing; the stepping loops below could not move with a zero step.
    if (w <= 0 || h <= 0) return;
    while (ox > 0) ox -= w;
    while (oy > 0) oy -= h;
    // The loops use <=, so a tile that starts exactly at the far edge is still drawn.
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    const QPainter::CompositionMode previous = canvas.compositionMode();
    // An opaque picture is copied straight in Source mode. The previous mode is restored
    // afterwards.
    if (!picture.hasAlphaChannel()) canvas.setCompositionMode(QPainter::CompositionMode_Source);
    for (int x = ox; x <= right; x += w)
        for (int y = oy; y <= bottom; y += h) canvas.drawImage(x, y, picture);
    canvas.setCompositionMode(previous);
}

void GradientFill(QPainter& canvas, const QRect& rect, TColor start, TColor end, bool vertical) {
    const int size = vertical ? rect.height() : rect.width();
    if (size <= 0) return;
    // There are at most 255 bands, so wide rectangles get bands several pixels thick. For example,
    // size 510 gives n 255 and bands 2 pixels each, while size 100 gives 100 one-pixel bands.
    const int n = std::min(size, 255);
    const TColGrad gradient(start, end, static_cast<std::uint16_t>(n));
    const int origin = vertical ? rect.top() : rect.left();
    int from = origin;
    for (int k = 0; k <= n; ++k) {
        const int to = origin + MulDiv(k, size, n);
        // The pass with k = 0 only sets from. Each later pass fills from the previous boundary to
        // this one in the colour for step k.
        if (to > from) {
            const QColor color = ToQColor(gradient.ColorAt(k));
            if (vertical)
                canvas.fillRect(QRect(rect.left(), from, rect.width(), to - from), color);
            else
                canvas.fillRect(QRect(from, rect.top(), to - from, rect.height()), color);
        }
        from = to;
    }
}

void GradientBand(QPainter& canvas, const QRect& rect, TColor middle, TColor edge, bool vertical,
                  int tenths) {
    if (vertical) {
        // For example, height 200 with tenths 3 splits at top + 60: 60 rows run from edge to
        // middle, then 140 rows from middle back to edge.
        const int split = rect.top() + MulDiv(rect.height(), tenths, 10);
        GradientFill(canvas, QRect(rect.left(), rect.top(), rect.width(), split - rect.top()), edge, middle, true);
        GradientFill(canvas, QRect(rect.left(), split, rect.width(), rect.top() + rect.height() - split), middle,
                     edge, true);
    } else {
        const int split = rect.left() + MulDiv(rect.width(), tenths, 10);
        GradientFill(canvas, QRect(rect.left(), rect.top(), split - rect.left(), rect.height()), edge, middle, false);
        GradientFill(canvas, QRect(split, rect.top(), rect.left() + rect.width() - split, rect.height()), middle,
                     edge, false);
    }
}

} // namespace components
