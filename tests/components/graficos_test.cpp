// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing unit: colours, sprites, pixel effects, text, rectangles, tiles,
// gradients and picture loading.
#include "components/graficos.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace components;

namespace {

// A filled RGB32 image used as canvas, tile or expected result.
QImage Solid(int w, int h, QRgb color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Smallest rectangle holding every pixel of the given colour.
QRect InkBox(const QImage& image, QRgb color) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// ---- Colours -------------------------------------------------------------

TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
    // Worked cases: 255 × 16 / 32 = 127.5 rounds to 128, and −127.5 to −128; 7 × −1 / 2 = −3.5
    // gives −4; 2000000000 × 3 exceeds 32 bits yet gives 1500000000, so the product is kept wide;
    // a zero divisor gives −1.
    struct Case { int p, q, r, expected; };
    const Case cases[] = {
        {255, 16, 32, 128}, {-255, 16, 32, -128}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {1, 1, 3, 0},
        {2, 1, 3, 1},       {600, 254, 255, 598}, {7, -1, 2, -4}, {2000000000, 3, 4, 1500000000}, {1, 1, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(MulDiv(c.p, c.q, c.r), c.expected) << c.p << "*" << c.q << "/" << c.r;
}

TEST(TColGrad, RedToYellowRoundsTheMiddleStepUp) {
    // The middle green is 255 × 16 / 32 = 127.5, rounded up to 128.
    const TColGrad gradient(clRed, clYellow, 32);
    EXPECT_EQ(gradient.ColorAt(0), clRed);
    EXPECT_EQ(gradient.ColorAt(16), RGB(255, 128, 0));
    EXPECT_EQ(gradient.ColorAt(32), clYellow);
    const TColGrad down(clWhite, clBlack, 4);
    EXPECT_EQ(down.ColorAt(1), RGB(191, 191, 191)); // 255 - 63.75
}

TEST(SplitColor, RedIsTheLowByteAndSystemColoursComeFromThePalette) {
    // The low byte is red and the high byte is the flag, as in the 0x00BBGGRR layout; system
    // colours resolve through the application palette's active Button colour.
    const TColorParts parts = SplitColor(0x00123456);
    EXPECT_EQ(parts.Red, 0x56);
    EXPECT_EQ(parts.Green, 0x34);
    EXPECT_EQ(parts.Blue, 0x12);
    EXPECT_EQ(parts.Flag, 0);

    const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(face.red(), face.green(), face.blue()));
    EXPECT_EQ(SplitColor(clBtnFace).Flag, 0);
    EXPECT_EQ(ToQColor(clBlue), QColor(0, 0, 255));
}

// ---- TMultiBitmap --------------------------------------------------------

TEST(TMultiBitmap, WhiteMaskLeavesTheTargetAndBlackMaskCopiesThePicture) {
    // A new sprite draws nothing over the target until its mask is made black.
    TMultiBitmap sprite(8, 6);
    sprite.Image().fill(qRgb(10, 200, 30));
    QImage target = Solid(20, 20, qRgb(90, 80, 70));
    {
        QPainter p(&target);
        sprite.DrawAt(p, 2, 3);
    }
    EXPECT_EQ(target, Solid(20, 20, qRgb(90, 80, 70)));

    sprite.Mask().fill(Qt::black);
    {
        QPainter p(&target);
        sprite.DrawAt(p, 2, 3);
    }
    // With a black mask the whole 8×6 picture lands at (2, 3) and nothing outside it.
    EXPECT_EQ(InkBox(target, qRgb(10, 200, 30)), QRect(2, 3, 8, 6));
    EXPECT_EQ(target.pixel(1, 3), qRgb(90, 80, 70));
    EXPECT_EQ(target.pixel(2, 3), qRgb(10, 200, 30));
}

// Only the two black mask pixels take the picture; the white ones keep the target's colour.
TEST(TMultiBitmap, MixedMaskKeepsTheBackgroundUnderWhite) {
    TMultiBitmap sprite(4, 1);
    sprite.Image().fill(qRgb(255, 255, 255));
    sprite.Mask().setPixel(1, 0, qRgb(0, 0, 0));
    sprite.Mask().setPixel(2, 0, qRgb(0, 0, 0));
    QImage target = Solid(4, 1, qRgb(1, 2, 3));
    QPainter p(&target);
    sprite.DrawAt(p, 0, 0);
    p.end();
    EXPECT_EQ(target.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(target.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(2, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(3, 0), qRgb(1, 2, 3));
}

// Two draws with nothing changed build the combined picture once.
TEST(TMultiBitmap, RebuildsTheCombinedPictureOnlyAfterAChange) {
    TMultiBitmap sprite(3, 3);
    sprite.Image().fill(qRgb(0, 0, 255));
    sprite.Mask().fill(Qt::black);
    QImage target = Solid(3, 3, qRgb(0, 0, 0));
    QPainter p(&target);
    sprite.DrawAt(p, 0, 0);
    sprite.DrawAt(p, 0, 0);
    EXPECT_EQ(sprite.Rebuilds(), 1);

    // Only the mask changes: the picture must show its new shape.
    {
        // The scope ends the mask painter before the next draw, so the mask is finished when the
        // sprite is drawn.
        QPainter m;
        sprite.PrepareMaskPainter(m);
        m.fillRect(0, 0, 3, 3, Qt::white);
        m.fillRect(1, 1, 1, 1, Qt::black);
    }
    // Clears the target, so only the new shape shows.
    p.fillRect(0, 0, 3, 3, Qt::black);
    sprite.DrawAt(p, 0, 0);
    // The mask change alone forces a second build, and only the black centre pixel is drawn.
    EXPECT_EQ(sprite.Rebuilds(), 2);
    p.end();
    EXPECT_EQ(target.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(TMultiBitmap, MaskFromColorMakesThatColourTransparent) {
    TMultiBitmap sprite(2, 1);
    sprite.Image().setPixel(0, 0, qRgb(255, 0, 255));
    sprite.Image().setPixel(1, 0, qRgb(1, 2, 3));
    // Pixels of the given colour get a white mask and the rest black.
    sprite.MaskFromColor(RGB(255, 0, 255));
    EXPECT_EQ(sprite.Mask().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(sprite.Mask().pixel(1, 0), qRgb(0, 0, 0));
}

TEST(TMultiBitmap, StretchesWhenSourceAndDestinationDiffer) {
    TMultiBitmap sprite(2, 2);
    sprite.Image().fill(qRgb(9, 9, 9));
    sprite.Mask().fill(Qt::black);
    QImage target = Solid(10, 10, qRgb(200, 200, 200));
    QPainter p(&target);
    // The whole 2×2 source drawn into a 6×4 destination is stretched to fill it exactly.
    sprite.DrawRect(p, sprite.Bounds(), QRect(0, 0, 6, 4));
    p.end();
    EXPECT_EQ(InkBox(target, qRgb(9, 9, 9)), QRect(0, 0, 6, 4));
}

// ---- TGamma --------------------------------------------------------------

TEST(TGamma, TintBlendsHalfWayInsideTheRectOnly) {
    // Each channel becomes half the pixel plus half the tint: white over black gives 127. The rect
    // (2, 2, 5, 4) covers columns 2–6 and rows 2–5.
    TGamma gamma;
    QImage canvas = Solid(10, 10, qRgb(255, 255, 255));
    gamma.Tint(canvas, QRect(2, 2, 5, 4), clBlack);
    EXPECT_EQ(canvas.pixel(2, 2), qRgb(127, 127, 127));
    EXPECT_EQ(canvas.pixel(6, 5), qRgb(127, 127, 127));
    EXPECT_EQ(canvas.pixel(7, 5), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(2, 6), qRgb(255, 255, 255));

    QImage colour = Solid(3, 3, qRgb(200, 101, 50));
    gamma.Tint(colour, colour.rect(), RGB(10, 21, 31));
    // 200/2 + 10/2 = 105, 101/2 + 21/2 = 60, 50/2 + 31/2 = 40, each half truncated.
    EXPECT_EQ(colour.pixel(1, 1), qRgb(100 + 5, 50 + 10, 25 + 15));
}

TEST(TGamma, TintClipsARectPartlyOutsideTheCanvas) {
    TGamma gamma;
    QImage canvas = Solid(4, 4, qRgb(255, 255, 255));
    // Columns −2 to 1 are clipped to 0–1, and rows 2–11 to 2–3.
    gamma.Tint(canvas, QRect(-2, 2, 4, 10), clBlack);
    EXPECT_EQ(canvas.pixel(1, 3), qRgb(127, 127, 127));
    EXPECT_EQ(canvas.pixel(2, 3), qRgb(255, 255, 255));
}

namespace {

constexpr QRgb kBase = 0xFF646464;  // grey 100
constexpr QRgb kLight = 0xFFB2B2B2; // 100 / 2 + 128
constexpr QRgb kDark = 0xFF323232;  // 100 / 2

} // namespace

TEST(TGamma, RaisedBevelSplitsTheCornersOnTheDiagonals) {
    TGamma gamma;
    QImage canvas = Solid(14, 14, kBase);
    gamma.Bevel(canvas, QRect(2, 2, 10, 10), 2, false);
    // Row and column are relative to the rect's corner at (2, 2).
    const auto at = [&](int row, int column) { return canvas.pixel(2 + column, 2 + row); };
    struct Case { int row, column; QRgb expected; };
    // Rows and columns run 0–9 for the 10×10 rect with a border 2 thick; the corner pixels split
    // along the diagonals between light and dark.
    const Case cases[] = {
        {0, 0, kLight}, {0, 8, kLight}, {0, 9, kBase},  // top row; the last column keeps its colour
        {1, 7, kLight}, {1, 8, kDark},                  // the top-right diagonal
        {5, 0, kLight}, {5, 1, kLight}, {5, 2, kBase},  // left border
        {5, 6, kBase},  {5, 7, kDark},  {5, 8, kDark},  // right border
        {8, 0, kLight}, {8, 1, kDark},                  // the bottom-left diagonal
        {9, 0, kDark},  {9, 8, kDark},  {9, 9, kBase},  // bottom row
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.row, c.column), c.expected) << c.row << "," << c.column;
    // The whole bottom row up to column 8 is dark.
    for (int column = 0; column <= 8; ++column) EXPECT_EQ(at(9, column), kDark) << column;
    // Outside the rect nothing changes.
    EXPECT_EQ(canvas.pixel(1, 1), kBase);
    EXPECT_EQ(canvas.pixel(12, 12), kBase);
}

TEST(TGamma, SunkenBevelSwapsTheBlendsAndCanTakeASource) {
    TGamma gamma;
    QImage canvas = Solid(10, 10, qRgb(0, 0, 0));
    const QImage source = Solid(20, 20, kBase);
    // Sunken swaps the corners: top-left dark, bottom-left light. The colours come from the
    // source, and the black canvas even takes the source's grey in the middle.
    gamma.Bevel(canvas, QRect(0, 0, 10, 10), 2, true, &source);
    EXPECT_EQ(canvas.pixel(0, 0), kDark);
    EXPECT_EQ(canvas.pixel(0, 9), kLight);
    EXPECT_EQ(canvas.pixel(5, 5), kBase);
}

// ---- Lighten and NewBitmap ----------------------------------------------

TEST(Lighten, BlendsEveryColourByteTowardWhite) {
    QImage image = Solid(2, 2, qRgb(255, 100, 0));
    // Each byte becomes c × (255 − a) / 256 + a: with a = 1, 255 gives 254, 100 stays 100 and 0
    // becomes 1.
    Lighten(image, 1);
    EXPECT_EQ(image.pixel(0, 0), qRgb(254, 100 * 254 / 256 + 1, 1));
    // An amount of 0 leaves the picture as it was.
    Lighten(image, 0);
    EXPECT_EQ(image.pixel(1, 1), qRgb(254, 100 * 254 / 256 + 1, 1));

    QImage half = Solid(1, 1, qRgb(100, 0, 255));
    // With a = 128: 100 gives 177, 0 gives 128, 255 gives 254.
    Lighten(half, 128);
    EXPECT_EQ(half.pixel(0, 0), qRgb(100 * 127 / 256 + 128, 128, 255 * 127 / 256 + 128));
}

TEST(Lighten, WorksThroughACopyForOtherFormats) {
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(0, 0, 0));
    // Black lightened by 200 reads 200 in each channel, and the image keeps its premultiplied
    // format.
    Lighten(image, 200);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.pixel(0, 0), qRgb(200, 200, 200));
}

TEST(NewBitmap, MapsDepthsToFormats) {
    struct Case { int bits; QImage::Format format; };
    // Depths 0 and 7 fall back to RGB32, as 32 does.
    const Case cases[] = {{0, QImage::Format_RGB32},  {1, QImage::Format_Mono},    {8, QImage::Format_Indexed8},
                          {16, QImage::Format_RGB16}, {24, QImage::Format_RGB888}, {32, QImage::Format_RGB32},
                          {7, QImage::Format_RGB32}};
    for (const Case& c : cases) {
        const QImage image = NewBitmap(5, 3, c.bits);
        EXPECT_EQ(image.format(), c.format) << c.bits;
        EXPECT_EQ(image.size(), QSize(5, 3));
    }
}

// ---- Rectangles, tiles and gradients ---------------------------------------

TEST(Rects, ArithmeticMovesTheSides) {
    QRect r(0, 0, 100, 50);
    // Centring 40×20 in 100×50 gives left (100 − 40) / 2 = 30 and top 15.
    CenterRect(r, 40, 20);
    EXPECT_EQ(r, QRect(QPoint(30, 15), QPoint(69, 34))); // (30, 15, 70, 35) with far edges exclusive
    // Inflating by 5 moves every side out: 30 − 5 = 25, width 40 + 10 = 50.
    InflateBy(r, 5);
    EXPECT_EQ(r, QRect(25, 10, 50, 30));
    DeflateBy(r, 10);
    EXPECT_EQ(r, QRect(35, 20, 30, 10));
    // Left +1, top +2, right +3, bottom +4: width 30 − 1 + 3 = 32, height 10 − 2 + 4 = 12.
    AdjustRect(r, 1, 2, 3, 4);
    EXPECT_EQ(r, QRect(36, 22, 32, 12));
    OffsetBy(r, -36, 8);
    EXPECT_EQ(r, QRect(0, 30, 32, 12));
}

TEST(TileDraw, StartsFromTheOffsetMovedBackToAtMostZero) {
    QImage tile = Solid(64, 64, qRgb(0, 0, 0));
    // The red pixel marks each tile's origin.
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    QImage canvas = Solid(200, 150, qRgb(0, 0, 255));
    QPainter p(&canvas);
    // The rect gives only the extent to fill: right edge 150, bottom 130.
    TileDraw(p, QRect(50, 50, 100, 80), tile, 70, 0);
    p.end();
    // 70 - 64 - 64 = -58: tiles at -58, 6, 70, 134 (to the right edge 150).
    for (int x : {6, 70, 134}) EXPECT_EQ(canvas.pixel(x, 0), qRgb(255, 0, 0)) << x;
    EXPECT_EQ(canvas.pixel(198, 0), qRgb(0, 0, 255)); // past the tile ending at 198
    EXPECT_EQ(canvas.pixel(6, 128), qRgb(255, 0, 0)); // rows 0, 64, 128 reach the bottom edge 130
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(0, 0, 0)); // rect's left and top are not used

    QImage negative = Solid(100, 10, qRgb(0, 0, 255));
    QPainter q(&negative);
    TileDraw(q, negative.rect(), tile, -10, 0);
    q.end();
    // An offset already at or below zero is used as it is: tiles at −10 and 54.
    EXPECT_EQ(negative.pixel(54, 0), qRgb(255, 0, 0)); // -10 + 64
}

// On a canvas of ratio 2 a picture of ratio 1 is tiled as the same picture
// drawn scaled would be: the same pixels, at any offset, under a clip, and a
// picture of a ratio that is not whole stays as it is.
TEST(TileDraw, AtTheCanvasRatioDrawsAsThePictureScaled) {
    QImage tile(37, 23, QImage::Format_RGB32);
    // Every pixel differs from its neighbours, so a shifted or misscaled tile would show.
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) tile.setPixel(x, y, qRgb(7 * x, 11 * y, (x * y) % 256));
    for (const int offset : {0, -5, -36, 13}) {
        QImage esperado(300, 200, QImage::Format_RGB32);
        // Ratio 2 makes the 300×200 image a 150×100 logical canvas.
        esperado.setDevicePixelRatio(2);
        esperado.fill(Qt::black);
        QImage dibujado = esperado.copy();
        {
            // The tiles laid by hand, each drawn scaled by the painter.
            QPainter p(&esperado);
            p.setClipRect(QRect(9, 4, 101, 77));
            // Starts one tile before the offset, so a positive offset still covers the left edge.
            for (int x = offset - 37; x < 150; x += 37)
                for (int y = offset - 23; y < 100; y += 23) p.drawImage(x, y, tile);
        }
        {
            QPainter p(&dibujado);
            p.setClipRect(QRect(9, 4, 101, 77));
            TileDraw(p, QRect(0, 0, 150, 100), tile, offset, offset);
        }
        EXPECT_EQ(dibujado, esperado) << offset;
    }
    // At a whole ratio the tile gets twice the pixels and that ratio; at 1.5 or 1 it keeps its
    // size.
    EXPECT_EQ(AtDeviceRatio(tile, 2).size(), QSize(74, 46));
    EXPECT_EQ(AtDeviceRatio(tile, 2).devicePixelRatio(), 2);
    EXPECT_EQ(AtDeviceRatio(tile, 1.5).size(), tile.size());
    EXPECT_EQ(AtDeviceRatio(tile, 1).size(), tile.size());
}

TEST(GradientFill, UsesAtMost255BandsEndingAtTheFarEdge) {
    QImage canvas = Solid(3, 600, qRgb(1, 1, 1));
    QPainter p(&canvas);
    GradientFill(p, QRect(0, 0, 3, 600), clBlack, clWhite, true);
    p.end();
    std::set<QRgb> colours;
    for (int y = 0; y < 600; ++y) colours.insert(canvas.pixel(1, y));
    // 600 rows share 255 bands, so there are exactly 255 colours.
    EXPECT_EQ(colours.size(), 255u);
    const TColGrad gradient(clBlack, clWhite, 255);
    // The first band already has step 1, so pure black never appears; the last row is white.
    EXPECT_EQ(canvas.pixel(0, 0), ToQRgb(gradient.ColorAt(1)));
    EXPECT_EQ(canvas.pixel(0, 599), qRgb(255, 255, 255));
}

TEST(GradientFill, NarrowHorizontalFillShowsSteps1ToN) {
    QImage canvas = Solid(6, 1, qRgb(1, 1, 1));
    QPainter p(&canvas);
    GradientFill(p, QRect(1, 0, 4, 1), clBlack, RGB(200, 100, 40), false);
    p.end();
    const TColGrad gradient(clBlack, RGB(200, 100, 40), 4);
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(1, 1, 1));
    // A fill four pixels wide shows steps 1 to 4, one per column, and touches nothing outside the
    // rect.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(canvas.pixel(k, 0), ToQRgb(gradient.ColorAt(k))) << k;
    EXPECT_EQ(canvas.pixel(5, 0), qRgb(1, 1, 1));
}

TEST(GradientBand, RunsFromTheEdgeToTheMiddleAndBack) {
    QImage canvas = Solid(1, 100, qRgb(1, 1, 1));
    QPainter p(&canvas);
    GradientBand(p, QRect(0, 0, 1, 100), clWhite, clBlack, true, 3);
    p.end();
    // Rows 0–29 are the first part, ending white; the second starts near the middle colour and
    // ends black at row 99.
    EXPECT_EQ(canvas.pixel(0, 29), qRgb(255, 255, 255)); // end of the first part
    EXPECT_LT(qRed(canvas.pixel(0, 0)), 20);
    EXPECT_GT(qRed(canvas.pixel(0, 30)), 240); // the second part starts at the middle colour
    EXPECT_EQ(canvas.pixel(0, 99), qRgb(0, 0, 0));
}

// ---- Text ----------------------------------------------------------------

class TextTest : public ::testing::Test {
protected:
    // Grey, so both white and black ink stand out.
    QImage canvas = Solid(200, 120, qRgb(128, 128, 128));
    QFont font = [] {
        QFont f(QStringLiteral("Liberation Sans"), 20);
        f.setStyleStrategy(QFont::NoAntialias); // exact colours at the edges
        return f;
    }();
};

TEST_F(TextTest, ExtrudedTextShadesFromTheStartColourBelowRight) {
    QPainter p(&canvas);
    p.setFont(font);
    TextExtruded(p, canvas.rect(), QStringLiteral("HOLA"), clWhite, clBlack, 4, 1, 1);
    p.end();
    // The start colour is the top copy and the end colour the lowest, bottom-right.
    const QRect top = InkBox(canvas, qRgb(255, 255, 255));
    const QRect bottom = InkBox(canvas, qRgb(0, 0, 0));
    ASSERT_FALSE(top.isEmpty());
    ASSERT_FALSE(bottom.isEmpty());
    // Each copy's centre moves half a pixel up and left: 1.5 pixels over 4 copies.
    EXPECT_EQ(bottom.right() - top.right(), 2);
    EXPECT_EQ(bottom.bottom() - top.bottom(), 2);
    EXPECT_EQ(bottom.left() - top.left(), 2);
}

TEST_F(TextTest, CenteredTextIsCentredInItsRect) {
    QPainter p(&canvas);
    p.setFont(font);
    p.setPen(Qt::white);
    TextCentered(p, QRect(0, 0, 200, 120), QStringLiteral("HOHOH"));
    p.end();
    const QRect ink = InkBox(canvas, qRgb(255, 255, 255));
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_NEAR(ink.center().y(), 60, 5);
}

TEST_F(TextTest, RotatedCenteredTextTurnsAroundTheRectCentre) {
    // Angles 900 and −900 stand the text on end, as the height check shows; 0 and 450 only have to
    // stay centred.
    for (int angle : {0, 900, 450, -900}) {
        canvas.fill(qRgb(128, 128, 128));
        QPainter p(&canvas);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font);
        p.setPen(Qt::white);
        TextRotatedCentered(p, QRect(0, 0, 200, 120), angle, QStringLiteral("HOHOHOH"));
        p.end();
        const QRect ink = InkBox(canvas, qRgb(255, 255, 255));
        ASSERT_FALSE(ink.isEmpty()) << angle;
        EXPECT_NEAR(ink.center().x(), 100, 4) << angle;
        EXPECT_NEAR(ink.center().y(), 60, 6) << angle;
        if (angle == 900 || angle == -900) {
            EXPECT_GT(ink.height(), ink.width()) << angle;
        }
    }
}

TEST_F(TextTest, WrappedTextIsCentredAsABlock) {
    QPainter p(&canvas);
    p.setFont(font);
    p.setPen(Qt::white);
    // The CRLF splits the text into two lines, centred together.
    TextCenteredWrapped(p, QRect(0, 0, 200, 120), QStringLiteral("UNO\r\nDOS"));
    p.end();
    const QRect ink = InkBox(canvas, qRgb(255, 255, 255));
    EXPECT_GT(ink.height(), QFontMetrics(font).height()); // two lines
    EXPECT_NEAR(ink.center().y(), 60, 6);
    EXPECT_NEAR(ink.center().x(), 100, 4);
}

// ---- Pictures ------------------------------------------------------------

class LoadPictureTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A picture with a red left half and a blue right half.
    static QImage TwoColours() {
        QImage image = Solid(64, 48, qRgb(255, 0, 0));
        QPainter(&image).fillRect(32, 0, 32, 48, QColor(0, 0, 255));
        return image;
    }
    QByteArray Bytes(const QString& path) const {
        QFile f(path);
        // A file that fails to open gives an empty array.
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void Write(const QString& path, const QByteArray& bytes) const {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(LoadPictureTest, DecodesAJpegAndReportsProgress) {
    // The extension is matched whatever its case, and progress climbs strictly, in more than one
    // call, up to 100.
    ASSERT_TRUE(TwoColours().save(Path("fondo.JpEg"), "JPG", 95));
    int last = -1, calls = 0;
    const auto picture = LoadPicture(Path("fondo.JpEg"), [&](int percent) {
        EXPECT_GT(percent, last);
        last = percent;
        ++calls;
    });
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->size(), QSize(64, 48));
    EXPECT_EQ(picture->format(), QImage::Format_RGB32);
    const QColor left = picture->pixelColor(8, 24), right = picture->pixelColor(56, 24);
    EXPECT_GT(left.red(), 240);
    EXPECT_LT(left.blue(), 15);
    EXPECT_GT(right.blue(), 240);
    EXPECT_LT(right.red(), 15);
    EXPECT_EQ(last, 100);
    EXPECT_GT(calls, 1);
}

TEST_F(LoadPictureTest, DecodesAGreyJpeg) {
    ASSERT_TRUE(Solid(16, 16, qRgb(90, 90, 90)).convertToFormat(QImage::Format_Grayscale8).save(Path("g.jpg"), "JPG"));
    const auto picture = LoadPicture(Path("g.jpg"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_NEAR(qRed(picture->pixel(4, 4)), 90, 3);
    // A grey JPEG comes back with equal red and blue channels.
    EXPECT_EQ(qRed(picture->pixel(4, 4)), qBlue(picture->pixel(4, 4)));
}

TEST_F(LoadPictureTest, PaletteBmpIsRedrawnInTheDefaultFormat) {
    // An indexed BMP is returned as RGB32 with its colours kept.
    ASSERT_TRUE(TwoColours().convertToFormat(QImage::Format_Indexed8).save(Path("p.bmp"), "BMP"));
    const auto picture = LoadPicture(Path("p.bmp"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->format(), QImage::Format_RGB32);
    EXPECT_EQ(picture->pixel(56, 4), qRgb(0, 0, 255));
}

TEST_F(LoadPictureTest, OtherExtensionsGiveNoPicture) {
    ASSERT_TRUE(TwoColours().save(Path("fondo.png"), "PNG"));
    // A valid PNG still gives no picture, only because of its extension.
    EXPECT_FALSE(LoadPicture(Path("fondo.png")).has_value());
}

// The size in a picture's header is checked before any pixel memory is spent:
// a few hundred bytes that claim a giant picture are refused at once.
TEST_F(LoadPictureTest, GiantSizesInTheHeaderAreRefused) {
    // The frame header of a JPEG (baseline or progressive) holds height and width.
    auto agrandar = [](QByteArray jpeg, int lado) {
        // Looks for a baseline (0xFFC0) or progressive (0xFFC2) frame marker; height sits 5 bytes
        // after the marker's start and width 7, each two bytes big-endian.
        for (int i = 0; i + 8 < jpeg.size(); ++i) {
            if (uchar(jpeg[i]) == 0xFF && (uchar(jpeg[i + 1]) == 0xC0 || uchar(jpeg[i + 1]) == 0xC2)) {
                for (int k : {5, 7}) {
                    jpeg[i + k] = char(lado >> 8);
                    jpeg[i + k + 1] = char(lado & 0xFF);
                }
                return jpeg;
            }
        }
        ADD_FAILURE() << "no frame header";
        return jpeg;
    };
    ASSERT_TRUE(TwoColours().save(Path("base.jpg"), "JPG"));
    QImageWriter progresivo(Path("prog.jpg"), "JPG");
    progresivo.setProgressiveScanWrite(true);
    ASSERT_TRUE(progresivo.write(TwoColours()));
    // The side set is 30000 for the baseline file and 60000 for the progressive one.
    Write(Path("giant.jpg"), agrandar(Bytes(Path("base.jpg")), 30000));
    Write(Path("giantprog.jpg"), agrandar(Bytes(Path("prog.jpg")), 60000));

    // Width and height of 2^31 - 1 at 32 bits: their product overflows 64 bits.
    QByteArray bmp("BM", 2);
    auto le32 = [&](quint32 v) {
        for (int k = 0; k < 4; ++k) bmp.append(char(v >> (8 * k)));
    };
    // A BMP built by hand: 54 bytes of headers and 16 bytes of pixels.
    le32(54 + 16); le32(0); le32(54); // file size, reserved, pixel offset
    le32(40); le32(0x7FFFFFFF); le32(0x7FFFFFFF); // header size, width, height
    bmp.append(char(1)).append(char(0)).append(char(32)).append(char(0)); // planes, bits
    le32(0); le32(0); le32(2835); le32(2835); le32(0); le32(0);
    bmp.append(16, char(0x7F));
    Write(Path("giant.bmp"), bmp);

    for (const char* name : {"giant.jpg", "giantprog.jpg", "giant.bmp"}) {
        try {
            LoadPicture(Path(name));
            ADD_FAILURE() << name << " was accepted";
        } catch (const EPictureError& e) {
            // The message names the refused file.
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
    // The decoders refuse the same data given as bytes, and the JPEG decoder's message has no file
    // name.
    EXPECT_THROW(DecodeBmp(bmp), EPictureError);
    try {
        DecodeJpeg(Bytes(Path("giantprog.jpg")));
        ADD_FAILURE() << "giant progressive picture accepted";
    } catch (const EPictureError& e) {
        EXPECT_STREQ(e.what(), "la imagen es demasiado grande");
    }
}

TEST_F(LoadPictureTest, BadFilesThrowAClearError) {
    ASSERT_TRUE(TwoColours().save(Path("good.jpg"), "JPG"));
    ASSERT_TRUE(TwoColours().save(Path("good.bmp"), "BMP"));
    const QByteArray jpeg = Bytes(Path("good.jpg"));
    const QByteArray bmp = Bytes(Path("good.bmp"));
    QByteArray scrambled = jpeg;
    // Every seventh byte from 200 on becomes 0xFF, filling the data with stray marker bytes.
    for (int i = 200; i < scrambled.size() - 2; i += 7) scrambled[i] = char(0xFF);
    // Damaged picture data, with no stray markers.
    QByteArray garbled = jpeg;
    // Bytes that are 0xFF or follow one are left alone, so the existing markers stay intact.
    for (int i = jpeg.size() / 2; i < garbled.size() - 2; ++i)
        if (uchar(garbled[i]) != 0xFF && uchar(garbled[i - 1]) != 0xFF) garbled[i] = char(garbled[i] ^ 0x5A);
    Write(Path("cut.jpg"), jpeg.left(jpeg.size() / 2));
    Write(Path("header.jpg"), jpeg.left(100));
    Write(Path("noise.jpg"), QByteArray(500, 'x'));
    Write(Path("scrambled.jpg"), scrambled);
    Write(Path("garbled.jpg"), garbled);
    Write(Path("cut.bmp"), bmp.left(bmp.size() - 200));
    Write(Path("noise.bmp"), QByteArray(500, 'x'));
    Write(Path("empty.jpg"), QByteArray());

    // A folder with a picture's extension gets its own message.
    QDir().mkpath(Path("carpeta.bmp"));
    // Each says what is wrong in the game's language, with no reason in
    // English from the libraries.
    const std::string danada = "\" está dañada o incompleta.";
    const std::pair<const char*, std::string> casos[] = {
        {"cut.jpg", danada},           {"header.jpg", danada},   {"noise.jpg", danada},
        {"scrambled.jpg", danada},     {"garbled.jpg", danada},  {"cut.bmp", danada},
        {"noise.bmp", danada},         {"empty.jpg", danada},
        {"missing.jpg", "No se encuentra la imagen \"missing.jpg\"."},
        {"missing.bmp", "No se encuentra la imagen \"missing.bmp\"."},
        {"carpeta.bmp", "\"carpeta.bmp\" es una carpeta, no una imagen."},
    };
    for (const auto& [name, mensaje] : casos) {
        try {
            LoadPicture(Path(name));
            ADD_FAILURE() << name << " was accepted";
        } catch (const EPictureError& e) {
            const std::string texto = e.what();
            // Damaged files give "La imagen" plus the quoted name plus the shared ending; missing
            // files and folders give their whole message.
            if (mensaje == danada)
                EXPECT_EQ(texto, "La imagen \"" + std::string(name) + danada);
            else
                EXPECT_EQ(texto, mensaje);
        }
    }
}

// ---- Bitmaps at a device pixel ratio of 2 -------------------------------

TEST(Densidad, NewBitmapAtHoldsTheRatiosPixelsAndKeepsItsLogicalSize) {
    // A 30×20 logical bitmap at ratio 2 holds 60×40 pixels.
    const QImage b = NewBitmapAt(30, 20, 2);
    EXPECT_EQ(b.size(), QSize(60, 40));
    EXPECT_EQ(b.devicePixelRatio(), 2.0);
    EXPECT_EQ(LogicalRect(b), QRect(0, 0, 30, 20));
}

TEST(Densidad, GammaRectanglesAndThicknessAreLogicalPixels) {
    TGamma gamma;
    QImage canvas = NewBitmapAt(14, 14, 2);
    canvas.fill(kBase);
    // The logical rect starts at pixel 4, and a border of 1 is two pixels, columns 4 and 5.
    gamma.Bevel(canvas, QRect(2, 2, 10, 10), 1, false);
    // The logical border of 1 is 2 pixels thick and starts at pixel 4.
    EXPECT_EQ(canvas.pixel(3, 10), kBase);
    EXPECT_EQ(canvas.pixel(4, 10), kLight);
    EXPECT_EQ(canvas.pixel(5, 10), kLight);
    EXPECT_EQ(canvas.pixel(6, 10), kBase);
    // The right border, before the last column, which keeps its colour.
    EXPECT_EQ(canvas.pixel(20, 10), kBase);
    EXPECT_EQ(canvas.pixel(21, 10), kDark);
    EXPECT_EQ(canvas.pixel(22, 10), kDark);
    EXPECT_EQ(canvas.pixel(23, 10), kBase);

    QImage blanco = NewBitmapAt(4, 4, 2);
    blanco.fill(Qt::white);
    // The logical rect (1, 1, 2, 1) covers pixels (2, 2, 4, 2).
    gamma.Tint(blanco, QRect(1, 1, 2, 1), clBlack);
    EXPECT_EQ(InkBox(blanco, qRgb(127, 127, 127)), QRect(2, 2, 4, 2));
}

TEST(Densidad, ASpriteAtRatio2KeepsDetailFinerThanALogicalPixel) {
    // Width stays logical at 4 while the image holds 8×8 pixels.
    TMultiBitmap sprite(4, 4, 2);
    EXPECT_EQ(sprite.Width(), 4);
    EXPECT_EQ(sprite.Image().size(), QSize(8, 8));
    sprite.Image().fill(qRgb(10, 200, 30));
    {
        // Half a logical pixel wide: one column of the sprite's pixels.
        QPainter mascara;
        sprite.PrepareMaskPainter(mascara);
        // The logical span 1 to 1.5 is pixel column 2.
        mascara.fillRect(QRectF(1, 0, 0.5, 4), Qt::black);
    }
    QImage target = NewBitmapAt(10, 10, 2);
    target.fill(qRgb(90, 80, 70));
    {
        QPainter p(&target);
        sprite.DrawAt(p, 3, 2);
    }
    // Drawn at logical (3, 2), that column lands at pixel x 6 + 2 = 8, from y 4, 8 pixels tall.
    EXPECT_EQ(InkBox(target, qRgb(10, 200, 30)), QRect(8, 4, 1, 8));
}
