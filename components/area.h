// SPDX-License-Identifier: GPL-3.0-or-later
// A windowless paint area: a child widget that paints nothing of its own and
// never fills its background, so the parent's drawing shows through. It
// tracks whether the mouse pointer is over it.
#pragma once

#include <QWidget>

#include <functional>

namespace components {

class TArea : public QWidget {
    Q_OBJECT

public:
    explicit TArea(QWidget* parent = nullptr);

    bool MouseEncima() const { return mouseEncima_; }
    // Raised whenever MouseEncima changes, in either direction.
    std::function<void(TArea& sender)> OnMouseOver;

protected:
    virtual void DoMouseOver();
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool mouseEncima_ = false;
};

} // namespace components
