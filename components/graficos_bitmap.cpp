// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/graficos_bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace components {

namespace {

// Alpha byte all ones.
constexpr QRgb kOpaque = 0xFF000000u;

bool Is32Bit(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

// A rectangle in a canvas's logical pixels, in its own pixels.
QRect InPixels(const QImage& canvas, const QRect& rect) {
    // For example, a ratio of 1.5 turns (10, 10, 20, 20) into (15, 15, 30, 30).
    const qreal d = canvas.devicePixelRatio();
    if (d == 1) return rect;
    return QRect(qRound(rect.x() * d), qRound(rect.y() * d), qRound(rect.width() * d), qRound(rect.height() * d));
}

// Shifting right halves each channel; the 0x7F7F7F mask clears the bit that slides in from the
// channel above, and alpha is forced opaque. Light adds 128 to each halved channel, which never
// carries. For example, 0xFF204060 gives Dark 0xFF102030 and Light 0xFF90A0B0.
inline QRgb Dark(QRgb p) { return ((p >> 1) & 0x7F7F7Fu) | kOpaque; }
inline QRgb Light(QRgb p) { return Dark(p) + 0x808080u; }

// Applies blend to columns [from, to] of a row, clamped to the row.
template <typename Blend>
inline void BlendRun(QRgb* row, int from, int to, int width, Blend blend) {
    // A run with to below from, after clamping, changes nothing.
    from = std::max(from, 0);
    to = std::min(to, width - 1);
    for (int x = from; x <= to; ++x) row[x] = blend(row[x]);
}

} // namespace

// ---- TMultiBitmap --------------------------------------------------------

TMultiBitmap::TMultiBitmap(int width, int height, qreal ratio) : ratio_(ratio) { Resize(width, height); }

void TMultiBitmap::SetWidth(int width) { Resize(width, height_); }
void TMultiBitmap::SetHeight(int height) { Resize(width_, height); }

// Negative sizes become 0. All three images are the logical size times the ratio. The picture
// starts black and the mask white, while combined is left unfilled until stale_ forces a rebuild
// at the next draw.
void TMultiBitmap::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const int w = qRound(width_ * ratio_), h = qRound(height_ * ratio_);
    image_ = QImage(w, h, kDefaultFormat);
    image_.fill(Qt::black);
    mask_ = QImage(w, h, kDefaultFormat);
    mask_.fill(Qt::white);
    combined_ = QImage(w, h, kDefaultFormat);
    for (QImage* i : {&image_, &mask_, &combined_}) i->setDevicePixelRatio(ratio_);
    stale_ = true;
}

// The caller paints on the mask and ends the painter. The mask's changed cache key is what makes
// RebuildIfChanged notice the edit.
void TMultiBitmap::PrepareMaskPainter(QPainter& painter) {
    painter.begin(&mask_);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
}

// Combined is NOT mask AND picture: black where the mask is white, the picture's pixel where the
// mask is black. It is rebuilt only after Resize or when either image's cache key has moved;
// rebuilds_ counts the rebuilds.
void TMultiBitmap::RebuildIfChanged() {
    if (!stale_ && image_.cacheKey() == imageKey_ && mask_.cacheKey() == maskKey_) return;
    {
        QPainter p(&combined_);
        p.setCompositionMode(QPainter::RasterOp_NotSource);
        p.drawImage(0, 0, mask_);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(0, 0, image_);
    }
    imageKey_ = image_.cacheKey();
    maskKey_ = mask_.cacheKey();
    stale_ = false;
    ++rebuilds_;
}

// This is a two-pass transparent blit. AND with the mask keeps the destination under white and
// clears it under black. OR with combined then puts the picture's pixels into the cleared places.
// A zero-size bitmap draws nothing.
void TMultiBitmap::DrawRect(QPainter& canvas, const QRect& src, const QRect& dst) {
    if (width_ == 0 || height_ == 0) return;
    RebuildIfChanged();
    const QPainter::CompositionMode previous = canvas.compositionMode();
    canvas.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // The source rectangle is in the pictures' own pixels.
    const QRectF pixels(src.x() * ratio_, src.y() * ratio_, src.width() * ratio_, src.height() * ratio_);
    canvas.drawImage(QRectF(dst), mask_, pixels);
    canvas.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    canvas.drawImage(QRectF(dst), combined_, pixels);
    canvas.setCompositionMode(previous);
}

void TMultiBitmap::DrawAt(QPainter& canvas, int x, int y) {
    DrawRect(canvas, Bounds(), QRect(x, y, width_, height_));
}

// Alpha is ignored in the comparison. Pixels of the key colour become white, which DrawRect leaves
// transparent; every other pixel becomes opaque black. Only the overlap of picture and mask is
// visited.
void TMultiBitmap::MaskFromColor(TColor color) {
    const QRgb key = ToQRgb(color) & 0xFFFFFFu;
    const QImage picture = image_.format() == kDefaultFormat ? image_
                                                             : image_.convertToFormat(kDefaultFormat);
    const int w = std::min(picture.width(), mask_.width()), h = std::min(picture.height(), mask_.height());
    for (int y = 0; y < h; ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(mask_.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = (in[x] & 0xFFFFFFu) == key ? 0xFFFFFFFFu : kOpaque;
    }
}

// ---- TGamma -------------------------------------------------------------

TGamma::TGamma() : work_(16, 16, kDefaultFormat) {}

// work_ is reallocated only when the size differs. 32-bit sources are copied row by row, four
// bytes a pixel, while other formats go through a painter in Source mode. For example, x = -2 and
// w = 10 copy source columns 0 to 7 into work columns 2 to 9 and leave columns 0 and 1 black.
void TGamma::Load(const QImage& from, int x, int y, int w, int h) {
    if (work_.width() != w || work_.height() != h) work_ = QImage(w, h, kDefaultFormat);
    const QRect inside = QRect(x, y, w, h) & from.rect();
    if (inside != QRect(x, y, w, h)) work_.fill(Qt::black); // area outside the source
    if (inside.isEmpty()) return;
    if (!Is32Bit(from)) {
        QPainter p(&work_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(inside.topLeft() - QPoint(x, y), from, inside);
        return;
    }
    const int bytes = inside.width() * 4;
    for (int row = inside.top(); row <= inside.bottom(); ++row)
        std::memcpy(work_.scanLine(row - y) + (inside.left() - x) * 4,
                    from.constScanLine(row) + inside.left() * 4, bytes);
}

// work_'s top-left maps to rect's top-left, and only the part of rect on the canvas is written.
void TGamma::Store(QImage& canvas, const QRect& rect) const {
    const QRect inside = rect & canvas.rect();
    if (inside.isEmpty()) return;
    if (!Is32Bit(canvas)) {
        QPainter p(&canvas);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(inside.topLeft(), work_, inside.translated(-rect.topLeft()));
        return;
    }
    const int bytes = inside.width() * 4;
    for (int row = inside.top(); row <= inside.bottom(); ++row)
        std::memcpy(canvas.scanLine(row) + inside.left() * 4,
                    work_.constScanLine(row - rect.top()) + (inside.left() - rect.left()) * 4, bytes);
}

// Each pixel becomes half itself plus half the colour. For example, 0x204060 tinted with (200, 0,
// 0) becomes (16 + 100, 32, 48) = (116, 32, 48). Both halves are at most 127, so no channel
// overflows.
void TGamma::Tint(QImage& canvas, const QRect& logical, TColor color) {
    const QRect rect = InPixels(canvas, logical);
    if (rect.width() <= 0 || rect.height() <= 0) return;
    Load(canvas, rect.x(), rect.y(), rect.width(), rect.height());
    const TColorParts c = SplitColor(color);
    // Dropping alpha keeps the opaque alpha that Dark supplies.
    const QRgb half = qRgb(c.Red / 2, c.Green / 2, c.Blue / 2) & 0xFFFFFFu;
    const int w = work_.width();
    for (int y = 0; y < work_.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(work_.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = Dark(row[x]) + half;
    }
    Store(canvas, rect);
}

void TGamma::Bevel(QImage& canvas, const QRect& logical, std::uint16_t thickness, bool sunken,
                   const QImage* source) {
    const QRect rect = InPixels(canvas, logical);
    // The thickness is in logical pixels; for example, thickness 2 at ratio 2 gives N = 4.
    const int W = rect.width(), H = rect.height(), N = qRound(thickness * canvas.devicePixelRatio());
    if (W <= 0 || H <= 0) return;
    // With a source, pixels are read from its top-left but still stored into rect.
    if (source)
        Load(*source, 0, 0, W, H);
    else
        Load(canvas, rect.x(), rect.y(), W, H);
    // Sunken darkens the top and left and lightens the bottom and right; raised does the reverse.
    const auto topLeft = sunken ? Dark : Light;
    const auto bottomRight = sunken ? Light : Dark;
    // Each row is split into a top/left run [0, split - 1] and a bottom/right
    // run [split, end]; the last column keeps its colour.
    for (int r = 0; r < H; ++r) {
        QRgb* row = reinterpret_cast<QRgb*>(work_.scanLine(r));
        int tlEnd, brStart;
        // For example, with W = H = 10 and N = 2: row 0 shades columns 0 to 8 as top; row 1 shades
        // 0 to 7 as top and 8 as bottom; rows 2 to 7 shade 0 to 1 and 7 to 8; row 8 shades 0 and 1
        // to 8; row 9 shades 0 to 8 as bottom. The runs meet on diagonals at the corners.
        if (r < N) {
            tlEnd = W - 2 - r;
            brStart = W - 1 - r;
        } else if (r <= H - 1 - N) {
            tlEnd = N - 1;
            // Taking the maximum with N keeps the two runs from overlapping when the rectangle is
            // narrower than twice the thickness.
            brStart = std::max(W - 1 - N, N);
        } else {
            const int k = H - 1 - r;
            tlEnd = k - 1;
            brStart = k;
        }
        BlendRun(row, 0, tlEnd, W, topLeft);
        BlendRun(row, brStart, W - 2, W, bottomRight);
    }
    Store(canvas, rect);
}

// ---- Free functions -----------------------------------------------------

QImage NewBitmap(int width, int height, int bits) {
    // 4 and 8 bits both give an 8-bit indexed image with a 256-step grey table, and Mono gets
    // black at 0 and white at 1. Any other count, 0 and 32 included, gives kDefaultFormat.
    QImage::Format format;
    switch (bits) {
    case 1: format = QImage::Format_Mono; break;
    case 4: case 8: format = QImage::Format_Indexed8; break;
    case 15: format = QImage::Format_RGB555; break;
    case 16: format = QImage::Format_RGB16; break;
    case 24: format = QImage::Format_RGB888; break;
    default: format = kDefaultFormat; break;
    }
    QImage image(std::max(width, 0), std::max(height, 0), format);
    if (format == QImage::Format_Mono) {
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    } else if (format == QImage::Format_Indexed8) {
        QList<QRgb> grays(256);
        for (int i = 0; i < 256; ++i) grays[i] = qRgb(i, i, i);
        image.setColorTable(grays);
    }
    return image;
}

QImage NewBitmapAt(int width, int height, qreal ratio) {
    // Each side is at least one logical pixel. For example, 10 x 5 at ratio 1.5 gives 15 x 8
    // pixels, since qRound(7.5) is 8.
    QImage image = NewBitmap(qRound(std::max(width, 1) * ratio), qRound(std::max(height, 1) * ratio), 0);
    image.setDevicePixelRatio(ratio);
    return image;
}

QRect LogicalRect(const QImage& bitmap) { return QRect(QPoint(0, 0), bitmap.deviceIndependentSize().toSize()); }

// Only a ratio-1 picture and a whole ratio of 2 or more are scaled; anything else, 1.5 for
// example, comes back unchanged. Each pixel is repeated without smoothing, so 16 x 16 at ratio 2
// becomes 32 x 32 at ratio 2 with the same logical size.
QImage AtDeviceRatio(const QImage& picture, qreal ratio) {
    const int entero = qRound(ratio);
    if (picture.isNull() || picture.devicePixelRatio() != 1 || entero < 2 || ratio != entero) return picture;
    QImage repetida = picture.scaled(picture.size() * entero, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    repetida.setDevicePixelRatio(entero);
    return repetida;
}

void Lighten(QImage& bitmap, std::uint8_t amount) {
    if (amount == 0 || bitmap.isNull()) return;
    std::array<std::uint8_t, 256> table;
    // Each channel moves toward white. For example, amount 64 maps 0 to 64 and 255 to 255 * 191 /
    // 256 + 64 = 254.
    for (int b = 0; b < 256; ++b) table[b] = static_cast<std::uint8_t>((b * (255 - amount)) / 256 + amount);

    // RGB32 and RGB888 are edited in place; other formats are converted to RGB32, edited and
    // converted back. Only the first three bytes of each pixel change, and the same table serves
    // every channel whatever their order.
    const bool direct = bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_RGB888;
    QImage copy = direct ? QImage() : bitmap.convertToFormat(QImage::Format_RGB32);
    QImage& work = direct ? bitmap : copy;
    const int pixels = work.width();
    const int step = work.format() == QImage::Format_RGB888 ? 3 : 4;
    for (int y = 0; y < work.height(); ++y) {
        std::uint8_t* p = work.scanLine(y);
        for (int x = 0; x < pixels; ++x, p += step) {
            p[0] = table[p[0]];
            p[1] = table[p[1]];
            p[2] = table[p[2]];
        }
    }
    if (!direct) bitmap = copy.convertToFormat(bitmap.format());
}

} // namespace components
