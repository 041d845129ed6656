// SPDX-License-Identifier: GPL-3.0-or-later
// What every program of the project says of itself: the text of --version
// and the last line of --help.
#pragma once

#include <string>

namespace data {

// "programa 2.51", then the licence and the absence of warranty.
std::string TextoVersion(const std::string& programa);
// A blank line and where to report problems.
std::string FinDeAyuda();

} // namespace data
