// SPDX-License-Identifier: GPL-3.0-or-later
// The modifier keys and mouse buttons held during an input event, as the
// components hand them to their event handlers.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

namespace components {

struct TShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
    // The press is the second of a double click, by the platform's own
    // double-click time and distance.
    bool Double = false;

    bool AnyButton() const {
        return Buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    }
};

// In a release the released button is no longer among the held ones.
inline TShiftState ShiftOf(const QMouseEvent& event) {
    return {event.modifiers(), event.buttons(), event.type() == QEvent::MouseButtonDblClick};
}

inline TShiftState ShiftOf(const QKeyEvent& event) {
    return {event.modifiers(), Qt::NoButton, false};
}

} // namespace components
