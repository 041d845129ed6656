// SPDX-License-Identifier: GPL-3.0-or-later
// Shattering a picture: a rectangle is cut into a grid of irregular
// quadrilaterals, each piece becomes a small transparent sprite, and the set
// moves them frame by frame, with gravity, until all have gone; the owner
// draws the frames it shows and may step over the ones it has no time for.
#pragma once

#include "components/graficos_bitmap.h"
#include "components/graficos_color.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace components {

// Corners of a grid cell's piece: top-left, top-right, bottom-right, bottom-left.
using TQuad = std::array<QPoint, 4>;

// Cuts rect into columns x rows quadrilaterals, numbered i + j * columns. The
// inner corners are moved at random by up to half a cell; the pieces tile the
// rectangle exactly. rect's far edges are left + width and top + height.
std::vector<TQuad> Tessellate(const QRect& rect, int columns, int rows);
// Smallest rectangle holding the points: left/top the smallest x/y, width and
// height up to the largest x/y.
QRect PointsBounds(const TQuad& points);
void OffsetPoints(TQuad& points, int dx, int dy);

// One piece: the canvas pixels under its bounding box, masked to its shape.
class TBmpPoligono {
public:
    // outlineWidth > 0 draws the quadrilateral's outline on the piece.
    TBmpPoligono(const QImage& canvas, const TQuad& points, int outlineWidth = 0,
                 TColor outlineColor = clBlack);

    int X = 0, Y = 0;   // top-left on the target canvas
    int VX = 0, VY = 0; // displacement per frame
    TMultiBitmap Picture;
};

class TBmpPoligonos {
public:
    TBmpPoligonos(const QImage& canvas, const QRect& rect, std::uint8_t columns, std::uint8_t rows,
                  std::uint8_t outlineWidth = 0, TColor outlineColor = clBlack);

    // Random drawing order.
    void Shuffle();
    // Velocities away from the centre of the cut rectangle, whose top-left was
    // at (ox, oy) on the canvas; pieces farther out move faster.
    void Explode(std::uint8_t speed, int ox, int oy);
    // Random velocities from -a to a on both axes.
    void Scatter(std::uint8_t a);
    // The pieces in sight on the canvas, where they are now; nothing moves.
    void Draw(QPainter& canvas) const;
    // One frame on, drawn or not: the pieces in sight on a canvas of that size
    // (in its own pixels) are pulled down, and every piece moves. Returns Done.
    bool Step(const QSize& canvas);

    std::vector<std::unique_ptr<TBmpPoligono>> Pieces;
    int Width = 0, Height = 0;
    // No piece is in sight any more after the last Step.
    bool Done = false;
};

} // namespace components
