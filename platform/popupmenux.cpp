// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/popupmenux.h"

namespace platform {

TMenuItemX::TMenuItemX(const QString& texto, QObject* parent) : QAction(texto, parent) {
    // OnClick is read at click time, so a handler lent by the menu after the item was made is
    // still the one called.
    connect(this, &QAction::triggered, this, [this] {
        if (OnClick) OnClick(this);
    });
}

TPopupMenuX::TPopupMenuX(QWidget* parent) : QMenu(parent) {
    connect(this, &QMenu::aboutToShow, this, &TPopupMenuX::PrestarManejadores);
}

TMenuItemX* TPopupMenuX::AgregarItem(const QString& texto, TMenuClick onClick, QMenu* menu) {
    auto* item = new TMenuItemX(texto, this);
    item->OnClick = std::move(onClick);
    (menu ? menu : this)->addAction(item);
    return item;
}

void TPopupMenuX::PrestarManejadores() {
    // Nothing is lent while the menu has no OnClick; an item that already received a lent copy no
    // longer counts as lacking one, so a later change to the menu's OnClick does not reach it.
    if (OnClick) Prestar(*this);
}

void TPopupMenuX::Prestar(QMenu& menu) {
    for (QAction* accion : menu.actions()) {
        if (QMenu* sub = accion->menu()) {
            // An item that opens a sub-menu is never clicked itself.
            Prestar(*sub);
        } else if (auto* item = qobject_cast<TMenuItemX*>(accion); item && !item->OnClick) {
            item->OnClick = OnClick;
        }
    }
}

} // namespace platform
