// SPDX-License-Identifier: GPL-3.0-or-later
// The switches that only inform: "--help" and "--version" print their text and
// end the program before any window opens, so they work without a display.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// argumentos: the command line without the program's name. When it holds
// "--help" or "--version", prints the text to salida and returns the exit
// code; otherwise returns nothing and prints nothing.
std::optional<int> AtenderInformativos(const std::vector<std::string>& argumentos, std::ostream& salida);

} // namespace app
