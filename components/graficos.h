// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing unit: colours and gradients, transparent sprites, pixel effects,
// text, rectangles, tiles and picture loading.
#pragma once

#include "components/graficos_areas.h"
#include "components/graficos_bitmap.h"
#include "components/graficos_color.h"
#include "components/graficos_picture.h"
#include "components/graficos_texto.h"
