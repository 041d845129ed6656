// SPDX-License-Identifier: GPL-3.0-or-later
// Text drawing of the drawing unit: centred, wrapped, extruded and rotated
// text. Text takes the painter's font and pen colour, with no background.
#pragma once

#include "components/graficos_color.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace components {

// One line whose top-left is at rect's left + (rect width - text width) div 2,
// rect's top + (rect height - text height) div 2.
void TextCentered(QPainter& canvas, const QRect& rect, const QString& text);
// Word-wrapped, each line centred; the block is centred vertically in rect.
void TextCenteredWrapped(QPainter& canvas, const QRect& rect, const QString& text);
// count copies of the text, each one pixel (dx, dy) up and left of the last,
// shaded from startColor (first, lowest) to endColor (last, on top). The pen
// is left at endColor.
void TextExtruded(QPainter& canvas, const QRect& rect, const QString& text, TColor endColor,
                  TColor startColor, int count, int dx, int dy);

// A font to write at an angle: tenths of a degree, counter-clockwise.
struct TRotatedFont {
    QFont Font;
    int Angle = 0;
};
// A copy of font turned by angle (tenths of a degree), antialiased.
TRotatedFont CreateRotatedFont(const QFont& font, int angle);

// Text whose unrotated top-left corner is at (x, y), turned around that point.
void TextRotated(QPainter& canvas, int x, int y, const QString& text, int angle);
// Rotated text whose centre falls on rect's centre.
void TextRotatedCentered(QPainter& canvas, const QRect& rect, int angle, const QString& text);

} // namespace components
