// SPDX-License-Identifier: GPL-3.0-or-later
// Polygon pieces: the cut, the pieces' pictures and their flight.
#include "components/poligonos.h"

#include "data/azar.h"

#include <gtest/gtest.h>
#include <vector>

using namespace components;

namespace {

// A picture where every pixel's colour encodes its position.
QImage Numbered(int w, int h) {
    // Red holds x's low 8 bits and green holds y's; blue packs x's high bits in its low nibble and
    // y's high bits above them. The colours therefore stay distinct for sizes under 4096, so a
    // pixel copied from the wrong place is caught.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) | ((y >> 8) << 4)));
    return image;
}

} // namespace

// A 7 x 6 cut of 700 x 600 gives 100 x 100 cells. Quads are stored row by row, so 6 is top-right,
// 35 is bottom-left and 41 is the last. Corners run top-left, top-right, bottom-right,
// bottom-left, and the outer corners never move. An inner edge point jitters within half a cell,
// so the first top point lies at 100 ± 50, which is 50 to 149. Twenty seeds exercise the
// randomness.
TEST(Tessellate, EdgePointsStayOnTheEdgesWithinHalfACell) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        data::RandSeed(seed);
        const QRect rect(10, 20, 700, 600);
        const auto quads = Tessellate(rect, 7, 6);
        ASSERT_EQ(quads.size(), 42u);
        EXPECT_EQ(quads[0][0], QPoint(10, 20));
        EXPECT_EQ(quads[6][1], QPoint(710, 20));
        EXPECT_EQ(quads[41][2], QPoint(710, 620));
        EXPECT_EQ(quads[35][3], QPoint(10, 620));
        // The top edge's point for i = 1 lies at x = 50 ... 149 (+ left).
        const QPoint p = quads[0][1];
        EXPECT_EQ(p.y(), 20);
        EXPECT_GE(p.x(), 10 + 50);
        EXPECT_LE(p.x(), 10 + 149);
        // Neighbours share their corners.
        EXPECT_EQ(quads[0][2], quads[1][3]);
        EXPECT_EQ(quads[0][2], quads[7][1]);
        // Quad 8 is diagonal to quad 0 (one row of 7 down, one column across), so all four quads
        // meet at one point.
        EXPECT_EQ(quads[8][0], quads[0][2]);
    }
}

// Bounds run from min x -4 and min y 2 to max x 40 and max y 30, with width and height taken as
// max minus min, giving 44 x 28. Offsetting by (4, -2) moves the same box to the origin.
TEST(PointsBounds, SpansTheSmallestAndLargestCoordinates) {
    TQuad quad{QPoint(5, 9), QPoint(40, 2), QPoint(38, 30), QPoint(-4, 28)};
    EXPECT_EQ(PointsBounds(quad), QRect(-4, 2, 44, 28));
    OffsetPoints(quad, 4, -2);
    EXPECT_EQ(PointsBounds(quad), QRect(0, 0, 44, 28));
}

// Every pixel of the cut rectangle belongs to exactly one piece's mask, and the
// piece shows the canvas pixel that was there.
TEST(TBmpPoligonos, PiecesCoverTheRectangleWithoutGapsOrOverlaps) {
    // Two seeds give two different random cuts. Each piece's image is placed on the canvas at (X,
    // Y). The canvas is wider than the rectangle, so any hit outside the rectangle counts as a
    // spill.
    for (std::uint32_t seed : {3u, 77u}) {
        data::RandSeed(seed);
        const QImage canvas = Numbered(760, 640);
        const QRect rect(30, 20, 700, 600);
        const TBmpPoligonos set(canvas, rect, 7, 6);
        ASSERT_EQ(set.Pieces.size(), 42u);
        EXPECT_EQ(set.Width, 700);
        EXPECT_EQ(set.Height, 600);
        std::vector<int> hits(canvas.width() * canvas.height(), 0);
        int wrongPixels = 0;
        for (const auto& piece : set.Pieces) {
            const QImage& mask = piece->Picture.Mask();
            const QImage& image = piece->Picture.Image();
            for (int y = 0; y < mask.height(); ++y)
                for (int x = 0; x < mask.width(); ++x) {
                    // A mask pixel whose RGB part is not zero lies outside the piece; only black
                    // mask pixels belong to it.
                    if ((mask.pixel(x, y) & 0xFFFFFF) != 0) continue;
                    const int cx = piece->X + x, cy = piece->Y + y;
                    ASSERT_TRUE(canvas.rect().contains(cx, cy));
                    ++hits[cy * canvas.width() + cx];
                    if (image.pixel(x, y) != canvas.pixel(cx, cy)) ++wrongPixels;
                }
        }
        int gaps = 0, overlaps = 0, outside = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const int h = hits[y * canvas.width() + x];
                if (!rect.contains(x, y)) outside += h;
                else if (h == 0) ++gaps;
                else if (h > 1) ++overlaps;
            }
        EXPECT_EQ(gaps, 0) << seed;
        EXPECT_EQ(overlaps, 0) << seed;
        EXPECT_EQ(outside, 0) << seed;
        EXPECT_EQ(wrongPixels, 0) << seed;
    }
}

// The canvas is pure blue, so any red pixel must come from the outline. A width of 0 draws none.
TEST(TBmpPoligonos, OutlineIsDrawnOnlyWithAWidth) {
    data::RandSeed(5);
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(qRgb(0, 0, 255));
    const auto countRed = [](const TBmpPoligonos& set) {
        int red = 0;
        for (const auto& piece : set.Pieces) {
            const QImage& image = piece->Picture.Image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) red += image.pixel(x, y) == qRgb(255, 0, 0);
        }
        return red;
    };
    EXPECT_EQ(countRed(TBmpPoligonos(canvas, canvas.rect(), 2, 2, 0, clRed)), 0);
    EXPECT_GT(countRed(TBmpPoligonos(canvas, canvas.rect(), 2, 2, 2, clRed)), 100);
}

// Every velocity component must stay within ±15. At least one of magnitude 12 or more shows that
// the full range is actually used.
TEST(TBmpPoligonos, ScatterKeepsVelocitiesWithinTheAmount) {
    data::RandSeed(11);
    const QImage canvas = Numbered(140, 120);
    TBmpPoligonos set(canvas, canvas.rect(), 7, 6);
    set.Scatter(15);
    bool sawExtreme = false;
    for (const auto& piece : set.Pieces) {
        EXPECT_GE(piece->VX, -15);
        EXPECT_LE(piece->VX, 15);
        EXPECT_GE(piece->VY, -15);
        EXPECT_LE(piece->VY, 15);
        sawExtreme |= std::abs(piece->VX) >= 12 || std::abs(piece->VY) >= 12;
    }
    EXPECT_TRUE(sawExtreme);
}

// 350 is half the canvas width. Only pieces more than 150 pixels from it are checked, and each
// must move away from the centre at a speed of at least 3.
TEST(TBmpPoligonos, ExplodeSendsPiecesAwayFromTheCentre) {
    data::RandSeed(2);
    const QImage canvas = Numbered(700, 600);
    TBmpPoligonos set(canvas, canvas.rect(), 7, 6);
    set.Explode(11, 0, 0);
    for (const auto& piece : set.Pieces) {
        const int dx = piece->X + piece->Picture.Width() / 2 - 350;
        if (std::abs(dx) > 150) {
            EXPECT_EQ(piece->VX > 0, dx > 0) << dx << " " << piece->VX;
            EXPECT_GE(std::abs(piece->VX), 3);
        }
    }
}

// Shuffle must change the order of the owned pieces while keeping exactly the same set; sorting
// the pointers compares them as sets.
TEST(TBmpPoligonos, ShuffleKeepsEveryPiece) {
    data::RandSeed(9);
    const QImage canvas = Numbered(70, 60);
    TBmpPoligonos set(canvas, canvas.rect(), 7, 6);
    std::vector<TBmpPoligono*> before;
    for (const auto& p : set.Pieces) before.push_back(p.get());
    set.Shuffle();
    std::vector<TBmpPoligono*> after;
    for (const auto& p : set.Pieces) after.push_back(p.get());
    EXPECT_NE(before, after);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
}

// A 2 x 2 cut of 40 x 40 gives four 20 x 20 pieces; piece 0 is top-left.
TEST(TBmpPoligonos, StepPullsPiecesInSightUntilAllHaveFallenOut) {
    data::RandSeed(4);
    QImage source(40, 40, QImage::Format_RGB32);
    source.fill(qRgb(255, 255, 0));
    TBmpPoligonos set(source, source.rect(), 2, 2);
    // One piece launched upward, one to the left out of sight.
    set.Pieces[0]->VY = -30;
    set.Pieces[1]->X = -500;

    QImage canvas(40, 40, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        set.Draw(p);
    }
    EXPECT_EQ(canvas.pixel(30, 30), qRgb(255, 255, 0)); // the bottom-right piece was drawn
    EXPECT_EQ(set.Pieces[0]->VY, -30);                  // drawing moves nothing
    // Step applies gravity of +1 per frame only to pieces in sight, and returns true once every
    // piece has left. A piece that starts at -30 rises and then falls below y = 40, which takes
    // more than 50 frames; 500 frames caps the loop.
    EXPECT_FALSE(set.Step(canvas.size()));
    EXPECT_EQ(set.Pieces[0]->VY, -29); // gravity on a piece in sight
    EXPECT_EQ(set.Pieces[1]->VY, 0);   // none on a hidden one

    // The piece above the top edge still counts until it falls out below.
    int frames = 1;
    while (!set.Step(canvas.size()) && frames < 500) ++frames;
    EXPECT_TRUE(set.Done);
    EXPECT_GT(set.Pieces[0]->Y, 40);
    EXPECT_GT(frames, 50);
    // Nothing left in sight: a frame draws nothing.
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        set.Draw(p);
    }
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) ASSERT_EQ(canvas.pixel(x, y), qRgb(0, 0, 0));
}
