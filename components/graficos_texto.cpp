// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/graficos_texto.h"

#include <QFontMetrics>
#include <cmath>

namespace components {

namespace {

// Line breaks may come as CR LF from the data files.
QString NormalizedBreaks(const QString& text) {
    // CR LF is replaced before lone CR; in the other order each CR LF would become two breaks.
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

// The same flags serve measuring and drawing, so the measured height matches the drawn layout.
constexpr int kWrapFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

void DrawTopLeft(QPainter& canvas, int x, int y, const QString& text) {
    // drawText at a point places the baseline there, so adding the ascent makes y the top of the
    // text.
    canvas.drawText(x, y + canvas.fontMetrics().ascent(), text);
}

} // namespace

void TextCentered(QPainter& canvas, const QRect& rect, const QString& text) {
    const QFontMetrics metrics = canvas.fontMetrics();
    // Integer halving: a 100-wide rect and 41-wide text put the text 29 pixels in.
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    DrawTopLeft(canvas, rect.left() + (rect.width() - w) / 2, rect.top() + (rect.height() - h) / 2, text);
}

void TextCenteredWrapped(QPainter& canvas, const QRect& rect, const QString& text) {
    const QString lines = NormalizedBreaks(text);
    // A zero-height rectangle of rect's width makes boundingRect report the height the wrapped
    // block needs.
    const QRect measured =
        canvas.fontMetrics().boundingRect(QRect(rect.left(), rect.top(), rect.width(), 0), kWrapFlags, lines);
    const int h = measured.height();
    // Both sides exclusive, as the rectangle's far edges are.
    const int t = (rect.top() + rect.top() + rect.height() - h) / 2;
    canvas.drawText(QRect(rect.left(), t, rect.width(), h), kWrapFlags, lines);
}

void TextExtruded(QPainter& canvas, const QRect& rect, const QString& text, TColor endColor,
                  TColor startColor, int count, int dx, int dy) {
    if (count <= 0) return;
    QRect r = rect;
    // The left edge moves in by half the total offset: dx 2 and count 5 move it 5 pixels.
    if (dx > 0) r.setLeft(r.left() + (dx * count) / 2);
    if (dy > 0) r.setTop(r.top() + (dy * count) / 2);
    // Steps is count - 1, so the last copy gets exactly endColor; a single copy gets the end
    // colour alone.
    const TColGrad gradient(startColor, endColor, static_cast<std::uint16_t>(count - 1));
    // Any CR or LF selects the wrapped layout.
    const bool wrapped = text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    canvas.setBackgroundMode(Qt::TransparentMode);
    for (int i = 0; i < count; ++i) {
        canvas.setPen(ToQColor(gradient.ColorAt(i)));
        if (wrapped)
            TextCenteredWrapped(canvas, r, text);
        else
            TextCentered(canvas, r, text);
        // Only the left and top edges move, so the rectangle grows and its centre, where the text
        // lands, shifts by half of dx and dy per copy.
        r.setLeft(r.left() - dx);
        r.setTop(r.top() - dy);
    }
}

TRotatedFont CreateRotatedFont(const QFont& font, int angle) {
    QFont rotated = font;
    // QFont holds no angle, so the angle travels beside it and the painter is rotated at draw
    // time.
    rotated.setStyleStrategy(QFont::PreferAntialias);
    return {rotated, angle};
}

void TextRotated(QPainter& canvas, int x, int y, const QString& text, int angle) {
    const TRotatedFont font = CreateRotatedFont(canvas.font(), angle);
    canvas.save();
    canvas.setFont(font.Font);
    canvas.translate(x, y);
    // Angles are tenths of a degree counter-clockwise, while rotate takes clockwise degrees on a
    // y-down canvas: 900 becomes -90.
    canvas.rotate(-font.Angle / 10.0);
    DrawTopLeft(canvas, 0, 0, text);
    canvas.restore();
}

void TextRotatedCentered(QPainter& canvas, const QRect& rect, int angle, const QString& text) {
    const TRotatedFont font = CreateRotatedFont(canvas.font(), angle);
    const QFontMetrics metrics(font.Font);
    const int hw = metrics.horizontalAdvance(text) / 2;
    const int hh = metrics.height() / 2;
    // The text's top-left sits at (-hw, -hh) from its centre; radius and theta give that offset in
    // polar form, turned by the angle in radians (tenths × π / 1800).
    const double radius = std::sqrt(double(hw) * hw + double(hh) * hh);
    const double theta = std::atan2(-double(hh), -double(hw)) - angle * M_PI / 1800.0;
    // Rounding to nearest, halves to even.
    const int x = rect.left() + rect.width() / 2 + static_cast<int>(std::nearbyint(radius * std::cos(theta)));
    const int y = rect.top() + rect.height() / 2 + static_cast<int>(std::nearbyint(radius * std::sin(theta)));
    TextRotated(canvas, x, y, text, angle);
}

} // namespace components
