// SPDX-License-Identifier: GPL-3.0-or-later
// The 8-bit pictures whose screens rotate palette indexes 6 to 255 every
// frame. Each palette is one smooth cycle over those 250 indexes and each
// picture a flowing field of indexes, so the rotation reads as motion. The
// pictures are tiled, so they also repeat seamlessly.
#pragma once

#include <QImage>

namespace arte {

QImage FondoPresentacion(); // title and high-score screens: deep blues and violets
QImage FondoPausa();        // inside the big letters: a bright rainbow
QImage FondoGiro();         // second pause layer: spinning pinwheels

} // namespace arte
