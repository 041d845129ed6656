// SPDX-License-Identifier: GPL-3.0-or-later
// Colour values of the drawing unit: 32-bit, red in the low byte, then green,
// then blue. A value whose high byte is not 0 names a system colour (its low
// byte is the system-colour index) and is resolved through the palette.
#pragma once

#include <QColor>
#include <QRgb>
#include <cstdint>

namespace components {

using TColor = std::uint32_t;

inline constexpr TColor kSystemColor = 0xFF000000u;

// System-colour indexes, in the classic desktop numbering.
enum TSystemColorIndex : std::uint8_t {
    kScrollBar = 0, kBackground = 1, kActiveCaption = 2, kInactiveCaption = 3,
    kMenu = 4, kWindow = 5, kWindowFrame = 6, kMenuText = 7, kWindowText = 8,
    kCaptionText = 9, kActiveBorder = 10, kInactiveBorder = 11, kAppWorkSpace = 12,
    kHighlight = 13, kHighlightText = 14, kBtnFace = 15, kBtnShadow = 16,
    kGrayText = 17, kBtnText = 18, kInactiveCaptionText = 19, kBtnHighlight = 20,
    k3DDkShadow = 21, k3DLight = 22, kInfoText = 23, kInfoBk = 24,
};

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBtnFace = kSystemColor | kBtnFace;
inline constexpr TColor clBtnShadow = kSystemColor | kBtnShadow;
inline constexpr TColor clBtnHighlight = kSystemColor | kBtnHighlight;
inline constexpr TColor clWindow = kSystemColor | kWindow;
inline constexpr TColor clWindowFrame = kSystemColor | kWindowFrame;
inline constexpr TColor clWindowText = kSystemColor | kWindowText;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

// A colour's parts. Flag is the high byte of the resolved value (0 for every
// system colour, as those are resolved first).
struct TColorParts {
    std::uint8_t Red, Green, Blue, Flag;
};

// The plain red-green-blue value: system colours come from the application's
// palette (or the default palette when there is no application yet).
TColor ColorToRGB(TColor color);
TColorParts SplitColor(TColor color);

QColor ToQColor(TColor color);
// Opaque 0xAARRGGBB pixel value for QImage.
QRgb ToQRgb(TColor color);
TColor FromQColor(const QColor& color);

// p * q / r through 64 bits, rounded to the nearest integer, halves away from
// zero; r = 0 gives -1.
int MulDiv(int p, int q, int r);

// A linear run of colours from a start colour (step 0) to an end colour (step
// Steps).
class TColGrad {
public:
    TColGrad(TColor start, TColor end, std::uint16_t steps);
    TColor ColorAt(int step) const;

    std::uint8_t StartRed, StartGreen, StartBlue;
    std::uint8_t EndRed, EndGreen, EndBlue;
    std::int32_t DiffRed, DiffGreen, DiffBlue;
    std::uint16_t Steps;
};

} // namespace components
