// SPDX-License-Identifier: GPL-3.0-or-later
// The switches that only inform: "--help" (-h) and "--version" (-V) print their
// text and end the program before any window opens, so they work without a
// display. A "--" option the game does not know ends it too, with status 2.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// argumentos: the command line without the program's name. When it holds
// help or version, prints the text to salida and returns 0; an unknown "--"
// option is reported on errores and returns 2; otherwise returns nothing and
// prints nothing.
std::optional<int> AtenderInformativos(const std::vector<std::string>& argumentos, std::ostream& salida,
                                       std::ostream& errores);

} // namespace app
