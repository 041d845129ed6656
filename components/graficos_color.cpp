// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/graficos_color.h"

#include <QGuiApplication>
#include <QPalette>
#include <cstdlib>

namespace components {

namespace {

// Maps a system-colour index to a palette role, in the Active group except for the two grey-text
// indexes, which read the Disabled group. Any index not listed, including 25 to 255, falls to the
// Button role.
QPalette::ColorRole RoleFor(std::uint8_t index, QPalette::ColorGroup& group) {
    group = QPalette::Active;
    switch (index) {
    case kWindow: case kInfoBk: return QPalette::Base;
    case kWindowText: case kMenuText: case kInfoText: return QPalette::WindowText;
    case kWindowFrame: case k3DDkShadow: return QPalette::Shadow;
    case kHighlight: case kActiveCaption: return QPalette::Highlight;
    case kHighlightText: case kCaptionText: return QPalette::HighlightedText;
    case kBtnShadow: case kInactiveCaption: return QPalette::Dark;
    case kBtnHighlight: return QPalette::Light;
    case k3DLight: return QPalette::Midlight;
    case kBtnText: return QPalette::ButtonText;
    case kGrayText: case kInactiveCaptionText:
        group = QPalette::Disabled;
        return QPalette::WindowText;
    case kAppWorkSpace: case kBackground: return QPalette::Mid;
    default: return QPalette::Button; // face colours: button, menu, borders, scroll bar
    }
}

} // namespace

TColor ColorToRGB(TColor color) {
    // Only a zero high byte counts as plain red-green-blue. Any other high byte, not just 0xFF, is
    // read as a system colour: 0x01000005 resolves index 5 like clWindow does.
    if ((color & 0xFF000000u) == 0) return color;
    // Before the application object exists, qGuiApp is null, so a default-constructed palette
    // supplies the colours.
    const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
    QPalette::ColorGroup group;
    const QPalette::ColorRole role = RoleFor(static_cast<std::uint8_t>(color & 0xFF), group);
    return FromQColor(palette.color(group, role));
}

TColorParts SplitColor(TColor color) {
    const TColor c = ColorToRGB(color);
    return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
            static_cast<std::uint8_t>((c >> 16) & 0xFF), static_cast<std::uint8_t>(c >> 24)};
}

QColor ToQColor(TColor color) {
    const TColorParts p = SplitColor(color);
    return QColor(p.Red, p.Green, p.Blue);
}

QRgb ToQRgb(TColor color) {
    const TColorParts p = SplitColor(color);
    return qRgb(p.Red, p.Green, p.Blue);
}

TColor FromQColor(const QColor& color) {
    const QColor c = color.toRgb();
    return RGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue()));
}

int MulDiv(int p, int q, int r) {
    if (r == 0) return -1;
    const long long num = static_cast<long long>(p) * q;
    // The sign comes from the product and the divisor separately, so the rounding below works on
    // magnitudes only.
    const bool negative = (num < 0) != (r < 0);
    const unsigned long long n = static_cast<unsigned long long>(std::llabs(num));
    const unsigned long long d = static_cast<unsigned long long>(std::llabs(static_cast<long long>(r)));
    // (2n + d) / (2d) is n / d plus one half, truncated, so halves round up in magnitude: 7 / 2
    // gives (14 + 2) / 4 = 4, and -7 / 2 gives -4 after the sign is applied.
    const long long magnitude = static_cast<long long>((2 * n + d) / (2 * d));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

TColGrad::TColGrad(TColor start, TColor end, std::uint16_t steps) : Steps(steps) {
    const TColorParts s = SplitColor(start);
    const TColorParts e = SplitColor(end);
    StartRed = s.Red; StartGreen = s.Green; StartBlue = s.Blue;
    EndRed = e.Red; EndGreen = e.Green; EndBlue = e.Blue;
    // Differences are signed and range from -255 to 255, so a gradient can run darker as well as
    // lighter.
    DiffRed = EndRed - StartRed;
    DiffGreen = EndGreen - StartGreen;
    DiffBlue = EndBlue - StartBlue;
}

TColor TColGrad::ColorAt(int step) const {
    // With no steps, every step gives the end colour.
    if (Steps == 0) return RGB(EndRed, EndGreen, EndBlue);
    const auto channel = [&](std::uint8_t start, std::int32_t diff) {
        // Example: start 0, diff 255, Steps 2, step 1 gives MulDiv(255, 1, 2) = (510 + 2) / 4 =
        // 128. Only the low byte of the sum is kept.
        return static_cast<std::uint8_t>(start + MulDiv(diff, step, Steps));
    };
    return RGB(channel(StartRed, DiffRed), channel(StartGreen, DiffGreen),
               channel(StartBlue, DiffBlue));
}

} // namespace components
