// SPDX-License-Identifier: GPL-3.0-or-later
// A push button painted by hand in a chosen face colour.
#pragma once

#include "components/graficos_color.h"

#include <QPushButton>

namespace components {

class TColorBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TColorBtn(QWidget* parent = nullptr);
    explicit TColorBtn(const QString& caption, QWidget* parent = nullptr);

    TColor ButtonColor() const { return buttonColor_; }
    void SetButtonColor(TColor color);
    // While pressed, draw the raised frame inside the pressed outline.
    bool Frame3D() const { return frame3D_; }
    void SetFrame3D(bool on);
    // The button is the dialog's default (or the focused one acting as such).
    bool DefaultStyle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A double click is a second press, so quick repeated clicks all count.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TColor buttonColor_ = clBtnFace;
    bool frame3D_ = false;
};

} // namespace components
