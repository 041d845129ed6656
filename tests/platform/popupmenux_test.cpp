// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/popupmenux.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

namespace {

using platform::TMenuItemX;
using platform::TPopupMenuX;

// Pops the menu up and closes it again, as a click on the word list would.
void Desplegar(TPopupMenuX& menu) {
    // processEvents lets the pop-up actually show before it is closed. Handlers are lent only when
    // the menu shows.
    menu.popup(QPoint(10, 10));
    QApplication::processEvents();
    menu.close();
}

// The fixture's menu records each click it handles as "menu:" plus the item's text. It holds an
// item without a handler, one with its own handler that records "propio", an item carrying a
// sub-menu, and an item placed inside that sub-menu. The sub-menu and its item are both parented
// to the menu.
struct Menu {
    Menu() {
        menu.OnClick = [this](TMenuItemX* item) { clics.push_back("menu:" + item->text().toStdString()); };
        sinManejador = menu.AgregarItem(QStringLiteral("Wikipedia"));
        conManejador = menu.AgregarItem(QStringLiteral("Google"), [this](TMenuItemX*) { clics.push_back("propio"); });
        sub = new QMenu(QStringLiteral("Más"), &menu);
        conSubmenu = new TMenuItemX(QStringLiteral("Más"), &menu);
        conSubmenu->setMenu(sub);
        menu.addAction(conSubmenu);
        enSubmenu = menu.AgregarItem(QStringLiteral("Diccionario RAE"), {}, sub);
    }
    TPopupMenuX menu;
    std::vector<std::string> clics;
    TMenuItemX* sinManejador;
    TMenuItemX* conManejador;
    TMenuItemX* conSubmenu;
    TMenuItemX* enSubmenu;
    QMenu* sub;
};

TEST(TPopupMenuX, PoppingUpLendsTheMenuHandlerToItemsWithoutOneAlsoInSubMenus) {
    Menu m;
    // An empty handler converts to false, so this checks that nothing has been assigned yet.
    EXPECT_FALSE(m.sinManejador->OnClick); // nothing is lent before the menu shows
    Desplegar(m.menu);
    m.sinManejador->trigger();
    // An item with a handler of its own keeps that handler and is not given the menu's.
    m.conManejador->trigger();
    m.enSubmenu->trigger();
    const std::vector<std::string> esperado = {"menu:Wikipedia", "propio", "menu:Diccionario RAE"};
    EXPECT_EQ(m.clics, esperado);
    // Items that open a sub-menu are skipped when handlers are lent, although the items inside the
    // sub-menu still get one.
    EXPECT_FALSE(m.conSubmenu->OnClick) << "an item with a sub-menu got the click handler";
}

TEST(TPopupMenuX, ItemsAddedLaterGetTheHandlerAtTheNextPopUp) {
    Menu m;
    Desplegar(m.menu);
    // This item is added after the first pop-up, so it has no handler until the menu shows again.
    TMenuItemX* nuevo = m.menu.AgregarItem(QStringLiteral("Otro"));
    EXPECT_FALSE(nuevo->OnClick);
    Desplegar(m.menu);
    nuevo->trigger();
    EXPECT_EQ(m.clics, std::vector<std::string>{"menu:Otro"});
}

// With the menu's OnClick left empty there is nothing to lend, and triggering the item must simply
// do nothing.
TEST(TPopupMenuX, AMenuWithoutHandlerLendsNothing) {
    TPopupMenuX menu;
    TMenuItemX* item = menu.AgregarItem(QStringLiteral("Wikipedia"));
    Desplegar(menu);
    EXPECT_FALSE(item->OnClick);
    item->trigger(); // no handler: nothing happens
}

} // namespace
