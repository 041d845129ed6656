// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/poligonos.h"

#include "data/azar.h"

#include <QPaintDevice>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <utility>

namespace components {

namespace {

// Random from -a to a.
int Spread(int a) { return data::Random(2 * a + 1) - a; }

// A piece above the top edge still counts: it falls back into sight.
bool EnVista(const TBmpPoligono& piece, const QSize& canvas) {
    // A piece has left horizontally once its right edge is at or left of 0 (X <= -width); there is
    // no lower bound on Y.
    return piece.Y < canvas.height() && -piece.Picture.Width() < piece.X && piece.X < canvas.width();
}

QPolygon ToPolygon(const TQuad& points) {
    return QPolygon({points[0], points[1], points[2], points[3]});
}

} // namespace

// With rect width 103 and 4 columns, dx is 25; the far corners sit at left + 103, so the last
// column takes the 3 leftover pixels.
std::vector<TQuad> Tessellate(const QRect& rect, int columns, int rows) {
    std::vector<TQuad> quads;
    if (columns <= 0 || rows <= 0) return quads;
    const int left = rect.left(), top = rect.top();
    const int right = left + rect.width(), bottom = top + rect.height();
    const int dx = rect.width() / columns;
    const int dy = rect.height() / rows;
    // Each call draws a new random offset, so the points of one column line (i fixed) get
    // different x values and the cuts are not straight.
    const auto jitterX = [&](int i) { return left + i * dx - dx / 2 + data::Random(dx); };
    const auto jitterY = [&](int j) { return top + j * dy - dy / 2 + data::Random(dy); };

    // Corners are indexed [column][row]; each is stored once and shared by up to four neighbouring
    // quads, which is why the pieces tile without gaps.
    std::vector<std::vector<QPoint>> g(columns + 1, std::vector<QPoint>(rows + 1));
    // The four outer corners are fixed, and edge points move only along their edge, so the outline
    // stays the rectangle.
    g[0][0] = {left, top};
    g[columns][0] = {right, top};
    g[0][rows] = {left, bottom};
    g[columns][rows] = {right, bottom};
    for (int i = 1; i < columns; ++i) {
        g[i][0] = {jitterX(i), top};
        g[i][rows] = {jitterX(i), bottom};
    }
    for (int j = 1; j < rows; ++j) {
        g[0][j] = {left, jitterY(j)};
        g[columns][j] = {right, jitterY(j)};
    }
    for (int i = 1; i < columns; ++i)
        for (int j = 1; j < rows; ++j) {
            // The y is drawn before the x, fixing the order of the random draws for each inner
            // corner.
            const int y = jitterY(j);
            g[i][j] = {jitterX(i), y};
        }

    quads.reserve(static_cast<std::size_t>(columns) * rows);
    // Row by row, so quad i + j * columns has corners in the order the TQuad type sets.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            quads.push_back({g[i][j], g[i + 1][j], g[i + 1][j + 1], g[i][j + 1]});
    return quads;
}

QRect PointsBounds(const TQuad& points) {
    int minX = points[0].x(), maxX = minX, minY = points[0].y(), maxY = minY;
    for (const QPoint& p : points) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    // Width and height are differences, not counts: points from x 10 to 40 give width 30.
    return QRect(minX, minY, maxX - minX, maxY - minY);
}

void OffsetPoints(TQuad& points, int dx, int dy) {
    for (QPoint& p : points) p += QPoint(dx, dy);
}

TBmpPoligono::TBmpPoligono(const QImage& canvas, const TQuad& points, int outlineWidth,
                           TColor outlineColor)
    : Picture(PointsBounds(points).width(), PointsBounds(points).height()) {
    const QRect bounds = PointsBounds(points);
    X = bounds.left();
    Y = bounds.top();
    TQuad local = points;
    OffsetPoints(local, -X, -Y);
    const QPolygon shape = ToPolygon(local);
    {
        QPainter image(&Picture.Image());
        // Source mode copies the canvas pixels as they are, alpha included, instead of blending
        // them over the new image.
        image.setCompositionMode(QPainter::CompositionMode_Source);
        // Copies the canvas area under the bounds to the picture's origin, since the local points
        // were shifted by -X, -Y.
        image.drawImage(QPoint(0, 0), canvas, bounds);
        if (outlineWidth > 0) {
            image.setPen(QPen(ToQColor(outlineColor), outlineWidth));
            image.setBrush(Qt::NoBrush);
            image.drawPolygon(shape);
        }
    }
    QPainter mask(&Picture.Mask());
    // The outline, when there is one, must be opaque too.
    if (outlineWidth > 0)
        mask.setPen(QPen(Qt::black, outlineWidth));
    else
        mask.setPen(Qt::NoPen);
    // The polygon is filled in black on the mask, marking the pixels of the piece's shape.
    mask.setBrush(Qt::black);
    mask.drawPolygon(shape);
}

TBmpPoligonos::TBmpPoligonos(const QImage& canvas, const QRect& rect, std::uint8_t columns,
                             std::uint8_t rows, std::uint8_t outlineWidth, TColor outlineColor)
    : Width(rect.width()), Height(rect.height()) {
    for (const TQuad& quad : Tessellate(rect, columns, rows))
        Pieces.push_back(std::make_unique<TBmpPoligono>(canvas, quad, outlineWidth, outlineColor));
}

void TBmpPoligonos::Shuffle() {
    const int last = static_cast<int>(Pieces.size()) - 1;
    // Swaps each piece with one picked by data::Random(last), which changes only the drawing
    // order.
    for (int i = 0; i <= last; ++i) std::swap(Pieces[i], Pieces[data::Random(last)]);
}

void TBmpPoligonos::Explode(std::uint8_t speed, int ox, int oy) {
    const int divisor = std::max<int>(speed, 1); // a speed of 0 would divide by zero
    for (auto& piece : Pieces) {
        // The piece centre's offset from the rectangle's centre: with X 150, width 20, Width 200
        // and ox 50, dx is 150 + 10 - 100 - 50 = 10.
        const int dx = piece->X + piece->Picture.Width() / 2 - Width / 2 - ox;
        const int dy = piece->Y + piece->Picture.Height() / 2 - Height / 2 - oy;
        const int d = static_cast<int>(std::nearbyint(std::sqrt(double(dx) * dx + double(dy) * dy)));
        // Velocity is the offset divided by d / speed: speed 4, dx 30, dy 40 gives d 50, k 12, VX
        // 2 and VY 3 before the random spread.
        const int k = d / divisor;
        // A piece within speed pixels of the centre (k of 0) keeps its previous VX and VY and only
        // gets the vertical spread.
        if (k > 0) {
            piece->VX = dx / k + Spread(2);
            piece->VY = dy / k;
        }
        piece->VY += Spread(2);
    }
}

void TBmpPoligonos::Scatter(std::uint8_t a) {
    for (auto& piece : Pieces) {
        piece->VX = Spread(a);
        piece->VY = Spread(a);
    }
}

void TBmpPoligonos::Draw(QPainter& canvas) const {
    // The canvas in its own pixels, or its clip when it has one.
    QSize area;
    if (canvas.hasClipping())
        area = canvas.clipBoundingRect().toAlignedRect().size();
    else if (canvas.device())
        area = QSize(canvas.device()->width(), canvas.device()->height());
    for (const auto& piece : Pieces)
        if (EnVista(*piece, area)) piece->Picture.DrawAt(canvas, piece->X, piece->Y);
}

bool TBmpPoligonos::Step(const QSize& canvas) {
    bool enVista = false;
    for (const auto& piece : Pieces) {
        // Gravity is added before moving, so a piece in sight accelerates by one pixel per frame
        // each frame.
        if (EnVista(*piece, canvas)) ++piece->VY; // gravity pulls only while the piece is in sight
        piece->X += piece->VX;
        piece->Y += piece->VY;
        enVista = enVista || EnVista(*piece, canvas);
    }
    // Done is true only once no piece is in sight after moving.
    Done = !enVista;
    return Done;
}

} // namespace components
