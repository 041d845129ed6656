// SPDX-License-Identifier: GPL-3.0-or-later
// How sopa-gen prints a puzzle: plain text for paper, or one JSON line.
#pragma once

#include <ostream>

#include "core/sopa.h"

namespace sopagen {

// The rows, letters apart, then the listed words. UTF-8.
void EscribirTexto(std::ostream& out, const core::TSopa& sopa);
// {"size":..,"mode":..,"rows":[..],"words":[{"text":..,"cells":[..]},..],
//  "hidden":{..} or null,"filler":".."} on one line. UTF-8.
void EscribirJson(std::ostream& out, const core::TSopa& sopa);

} // namespace sopagen
