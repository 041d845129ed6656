// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/teclas.h"

#include <algorithm>
#include <array>
#include <utility>

namespace components {

namespace {

// Keys whose code is not their own character. Letters and digits are not
// listed: Qt numbers them with their upper-case character, as the codes do.
constexpr std::array<std::pair<int, TCodigoTecla>, 32> kTablaTeclas{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},       {Qt::Key_Alt, 0x12},
    {Qt::Key_Pause, VK_PAUSE},     {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, 0x21},        {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},           {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},          {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},         {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},         {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},        {Qt::Key_Meta, 0x5B},
    {Qt::Key_Menu, 0x5D},          {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},    {Qt::Key_Asterisk, 0x6A},
    {Qt::Key_Plus, 0xBB},          {Qt::Key_Minus, 0xBD},
    {Qt::Key_Comma, 0xBC},         {Qt::Key_Period, 0xBE},
}};

} // namespace

TCodigoTecla CodigoTecla(const QKeyEvent& event) {
    const int key = event.key();
    // F1 to F24 are consecutive in both numberings: F3 gives VK_F1 + 2, which is VK_F3.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<TCodigoTecla>(VK_F1 + (key - Qt::Key_F1));
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        // Digits of the numeric keypad have codes of their own.
        if (key <= Qt::Key_9 && (event.modifiers() & Qt::KeypadModifier))
            return static_cast<TCodigoTecla>(0x60 + (key - Qt::Key_0));
        // Qt numbers letters and digits by their upper-case character, so Key_A is returned as
        // 'A'.
        return static_cast<TCodigoTecla>(key);
    }
    // Linear search of the table; Tab and Backtab both give VK_TAB, and a key not listed gives 0.
    const auto it = std::find_if(kTablaTeclas.begin(), kTablaTeclas.end(),
                                 [key](const auto& par) { return par.first == key; });
    return it != kTablaTeclas.end() ? it->second : 0;
}

TCodigoTecla CodigoBoton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return VK_LBUTTON;
    case Qt::RightButton: return VK_RBUTTON;
    case Qt::MiddleButton: return VK_MBUTTON;
    default: return 0;
    }
}

} // namespace components
