// SPDX-License-Identifier: GPL-3.0-or-later
// The default background picture of a topic set: a calm, light landscape that
// stays readable behind the letters. The board scrolls it sideways with a
// period of its width, so it repeats seamlessly from right to left.
#pragma once

#include <QImage>

namespace arte {

QImage Paisaje();

} // namespace arte
