// SPDX-License-Identifier: GPL-3.0-or-later
// Key and mouse-button codes of the game's input events: the classic
// virtual-key numbering, so that keys and buttons share one range of codes.
#pragma once

#include <QKeyEvent>
#include <cstdint>

namespace components {

using TCodigoTecla = std::uint16_t;

// Mouse buttons.
inline constexpr TCodigoTecla VK_LBUTTON = 0x01;
inline constexpr TCodigoTecla VK_RBUTTON = 0x02;
inline constexpr TCodigoTecla VK_MBUTTON = 0x04;
// Keys the game reacts to. Letters are 'A'..'Z' and digits '0'..'9'.
inline constexpr TCodigoTecla VK_BACK = 0x08;
inline constexpr TCodigoTecla VK_TAB = 0x09;
inline constexpr TCodigoTecla VK_RETURN = 0x0D;
inline constexpr TCodigoTecla VK_PAUSE = 0x13;
inline constexpr TCodigoTecla VK_ESCAPE = 0x1B;
inline constexpr TCodigoTecla VK_SPACE = 0x20;
inline constexpr TCodigoTecla VK_F1 = 0x70;
inline constexpr TCodigoTecla VK_F3 = 0x72;
inline constexpr TCodigoTecla VK_F5 = 0x74;
inline constexpr TCodigoTecla VK_F9 = 0x78;
inline constexpr TCodigoTecla VK_F11 = 0x7A;

// The code of a key event's key; 0 for a key with no code.
TCodigoTecla CodigoTecla(const QKeyEvent& event);
// Left 1, right 2, middle 4, any other button 0.
TCodigoTecla CodigoBoton(Qt::MouseButton button);

} // namespace components
