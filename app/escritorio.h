// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop knows the game by: the id of its desktop entry
// (SOPA_APP_ID, which names the menu entry, the icon and the AppStream
// metadata) and its icon, on every window of the game.
#pragma once

#include <QIcon>

namespace app {

// The icon theme's icon of that id when the desktop has one (the game
// installed), otherwise the icon files of the program folder's icons/
// (data::CarpetaIconos), so that a build or a portable copy shows it too.
QIcon IconoAplicacion();

// Names the desktop entry to the desktop (which then groups the windows
// under the menu entry's name and icon) and gives every window the icon.
void PresentarAlEscritorio();

} // namespace app
