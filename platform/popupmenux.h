// SPDX-License-Identifier: GPL-3.0-or-later
// TPopupMenuX: a pop-up menu that lends its click handler to its items.
// Every time the menu pops up, each item of it or of its sub-menus that has no
// OnClick of its own and no sub-menu receives the menu's OnClick. Qt menus are
// drawn by the style, so there are no drawing or measuring events to lend.
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>

namespace platform {

class TMenuItemX;

using TMenuClick = std::function<void(TMenuItemX* sender)>;

// A menu item whose click handler is a plain property, as the menu needs to
// know whether an item has one.
class TMenuItemX : public QAction {
    Q_OBJECT
public:
    explicit TMenuItemX(const QString& texto, QObject* parent = nullptr);

    TMenuClick OnClick;
};

class TPopupMenuX : public QMenu {
    Q_OBJECT
public:
    explicit TPopupMenuX(QWidget* parent = nullptr);

    // The handler lent to the items that have none.
    TMenuClick OnClick;

    // Appends an item (owned by this menu) to menu, this one by default.
    TMenuItemX* AgregarItem(const QString& texto, TMenuClick onClick = {}, QMenu* menu = nullptr);

    // Lends OnClick to the items without a handler; runs before every pop-up.
    void PrestarManejadores();

private:
    void Prestar(QMenu& menu);
};

} // namespace platform
