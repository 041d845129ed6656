// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps of the drawing unit: the transparent sprite TMultiBitmap, the pixel
// effects of TGamma (half-way tint, bevelled border), bitmap creation and
// lightening. Off-screen bitmaps are QImage in Format_RGB32 (blue, green, red
// and an opaque padding byte per pixel).
#pragma once

#include "components/graficos_color.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdint>

namespace components {

// The format every off-screen bitmap uses unless told otherwise.
inline constexpr QImage::Format kDefaultFormat = QImage::Format_RGB32;

// A picture with a transparency mask: white mask pixels are transparent, black
// ones opaque. Drawing ANDs the mask onto the target, then ORs a cached copy of
// Image AND NOT Mask; the cache is rebuilt only after Image or Mask changed.
// Sizes and rectangles are logical pixels; with a device pixel ratio above 1
// the pictures hold that many more pixels, for text drawn sharp on a
// high-density screen.
class TMultiBitmap {
public:
    TMultiBitmap(int width, int height, qreal ratio = 1);

    QImage& Image() { return image_; }
    QImage& Mask() { return mask_; }
    const QImage& Image() const { return image_; }
    const QImage& Mask() const { return mask_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int width);
    void SetHeight(int height);
    QRect Bounds() const { return QRect(0, 0, width_, height_); }

    // A painter on Mask set up so that the default pen, font and brush mark
    // what they touch as opaque: black pen and text over a white brush.
    void PrepareMaskPainter(QPainter& painter);

    void DrawRect(QPainter& canvas, const QRect& src, const QRect& dst);
    void DrawAt(QPainter& canvas, int x, int y);

    // Mask white where Image has this colour, black everywhere else.
    void MaskFromColor(TColor color);

    // How many times the combined picture was rebuilt (for tests and tuning).
    int Rebuilds() const { return rebuilds_; }

private:
    void Resize(int width, int height);
    void RebuildIfChanged();

    QImage image_, mask_, combined_;
    int width_ = 0, height_ = 0;
    qreal ratio_ = 1;
    qint64 imageKey_ = 0, maskKey_ = 0;
    bool stale_ = true;
    int rebuilds_ = 0;
};

// Pixel effects on rectangles of an off-screen bitmap. Rectangles and
// thicknesses are in the bitmap's logical pixels: on a bitmap drawn at a
// device pixel ratio of 2 they cover twice as many pixels each way.
class TGamma {
public:
    TGamma();

    // 50 % blend of every pixel of rect toward colour.
    void Tint(QImage& canvas, const QRect& rect, TColor color);
    // Bevelled border of the given thickness, corners split on the diagonals.
    // With a source, its area (0, 0, W, H) is bevelled into rect instead of the
    // canvas's own pixels.
    void Bevel(QImage& canvas, const QRect& rect, std::uint16_t thickness, bool sunken,
               const QImage* source = nullptr);

private:
    // Loads the work bitmap with a w x h area of from, at (x, y).
    void Load(const QImage& from, int x, int y, int w, int h);
    void Store(QImage& canvas, const QRect& rect) const;

    QImage work_;
};

// A new bitmap: 0 bits gives the default format, 1, 8, 15, 16, 24 and 32 give
// that depth (4 bits is held in 8), anything else the default format.
QImage NewBitmap(int width, int height, int bits);

// An off-screen bitmap of the default format for a logical size, drawn at a
// device pixel ratio: it holds size x ratio pixels, and a painter on it works
// in logical pixels.
QImage NewBitmapAt(int width, int height, qreal ratio);
// The logical rectangle of a bitmap: (0, 0) and its pixel size over its ratio.
QRect LogicalRect(const QImage& bitmap);
// A picture of ratio 1 made for a canvas of a whole ratio above 1: each pixel
// repeated ratio x ratio times. It draws exactly as the picture itself drawn
// scaled, without the scaling at every draw. Any other picture, or ratio,
// comes back as it is.
QImage AtDeviceRatio(const QImage& picture, qreal ratio);

// Blends every colour byte toward white: byte * (255 - a) / 256 + a.
void Lighten(QImage& bitmap, std::uint8_t amount);

} // namespace components
