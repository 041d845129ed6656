// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/colorbtn.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace components {

TColorBtn::TColorBtn(QWidget* parent) : QPushButton(parent) {}

TColorBtn::TColorBtn(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

// A repaint is requested only when the colour actually changes; SetFrame3D does the same.
void TColorBtn::SetButtonColor(TColor color) {
    if (buttonColor_ == color) return;
    buttonColor_ = color;
    update();
}

void TColorBtn::SetFrame3D(bool on) {
    if (frame3D_ == on) return;
    frame3D_ = on;
    update();
}

// An auto-default button that has focus looks like the dialog's default.
bool TColorBtn::DefaultStyle() const { return isDefault() || (autoDefault() && hasFocus()); }

void TColorBtn::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TColorBtn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const bool pressed = isDown() || isChecked();
    const bool focused = hasFocus();
    const bool defaultStyle = DefaultStyle();
    const QRect client = rect();
    QRect r = client;

    // Rectangles here are drawn over whole pixels: an outline of r covers
    // its first and last rows and columns.
    const auto outline = [&](const QRect& box, const QColor& color) {
        p.setPen(color);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    };

    // A default or focused button gets a one-pixel shadow outline, and everything drawn after it
    // moves in by one pixel.
    if (defaultStyle || focused) {
        outline(r, pal.color(QPalette::Shadow));
        r.adjust(1, 1, -1, -1);
    }
    // A raised frame takes two pixels on each side. A pressed button takes a one-pixel dark
    // outline instead and, with Frame3D, a sunken two-pixel frame inside it.
    if (!pressed) {
        QPalette framePalette = pal;
        if (!isEnabled()) framePalette.setCurrentColorGroup(QPalette::Disabled);
        qDrawWinButton(&p, r, framePalette, false);
        r.adjust(2, 2, -2, -2);
    } else {
        outline(r, pal.color(QPalette::Dark));
        r.adjust(1, 1, -1, -1);
        if (frame3D_) {
            qDrawWinButton(&p, r, pal, true);
            r.adjust(2, 2, -2, -2);
        }
    }
    p.fillRect(r, ToQColor(buttonColor_));
    // The text box grows back by one pixel over the frame. A default button instead centres its
    // caption in the whole client less one pixel, whatever the frame. Pressed, the caption shifts
    // one pixel down and right.
    r.adjust(-1, -1, 1, 1);
    if (defaultStyle) r = client.adjusted(1, 1, -1, -1);
    if (pressed) r.translate(1, 1);

    const QString caption = text();
    p.setFont(font());
    const QFontMetrics metrics(font());
    const QRect size = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, caption);
    // The +1 puts an odd leftover pixel on the left or top side. For example, r 70 wide with text
    // 41 wide: (70 - 41 + 1) / 2 = 15, so the text starts at r.left() + 15.
    const QRect textRect(r.left() + (r.width() - size.width() + 1) / 2,
                         r.top() + (r.height() - size.height() + 1) / 2, size.width(), size.height());
    const int flags = Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;
    if (!isEnabled()) {
        // Embossed: highlight below-right, shadow on top.
        p.setPen(pal.color(QPalette::Light));
        p.drawText(textRect.translated(1, 1), flags, caption);
        p.setPen(pal.color(QPalette::Dark));
        p.drawText(textRect, flags, caption);
    } else {
        p.setPen(pal.color(QPalette::ButtonText));
        p.drawText(textRect, flags, caption);
    }

    // The focus rectangle is drawn only when the button is both default-looking and focused, inset
    // four pixels from the client edge.
    if (defaultStyle && focused) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = client.adjusted(4, 4, -4, -4);
        focus.backgroundColor = ToQColor(buttonColor_);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace components
