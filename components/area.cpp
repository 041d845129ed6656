// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/area.h"

namespace components {

TArea::TArea(QWidget* parent) : QWidget(parent) {
    // Not opaque: Qt paints the parent under it first.
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

void TArea::DoMouseOver() {
    if (OnMouseOver) OnMouseOver(*this);
}

void TArea::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (mouseEncima_) return;
    mouseEncima_ = true;
    DoMouseOver();
}

void TArea::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!mouseEncima_) return;
    mouseEncima_ = false;
    DoMouseOver();
}

} // namespace components
