// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangle arithmetic, tiled backgrounds and gradient fills of the drawing
// unit. Rectangles are QRect; "right" and "bottom" below are the exclusive far
// edges, left + width and top + height.
#pragma once

#include "components/graficos_color.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace components {

// Every side moves outward (InflateBy) or inward (DeflateBy) by n.
void InflateBy(QRect& rect, int n);
void DeflateBy(QRect& rect, int n);
void AdjustRect(QRect& rect, int dLeft, int dTop, int dRight, int dBottom);
void OffsetBy(QRect& rect, int dx, int dy);
// Shrinks rect to w x h around its centre; w and h must not exceed its size.
void CenterRect(QRect& rect, int w, int h);

// Tiles picture from the offset (moved back to at most 0) until the tiles pass
// rect's right and bottom edges. Rect's left and top are not used. Offsets
// and steps are logical pixels; a picture of ratio 1 is first made for the
// canvas's ratio (AtDeviceRatio), which leaves the pixels as they were.
void TileDraw(QPainter& canvas, const QRect& rect, const QImage& picture, int ox, int oy);

// Bands from start to end colour across rect, top to bottom (vertical) or left
// to right; at most 255 bands, the last one ending at the far edge.
void GradientFill(QPainter& canvas, const QRect& rect, TColor start, TColor end, bool vertical);
// Edge colour to middle colour up to tenths/10 of the way, then back.
void GradientBand(QPainter& canvas, const QRect& rect, TColor middle, TColor edge, bool vertical,
                  int tenths);

} // namespace components
