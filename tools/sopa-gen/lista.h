// SPDX-License-Identifier: GPL-3.0-or-later
// The plain word lists sopa-gen reads: one word a line.
#pragma once

#include <string>
#include <vector>

#include "data/dalini.h"

namespace sopagen {

// Splits a word list's text into its words: UTF-8 text is turned into
// Windows-1252 first (characters it cannot hold are listed in faltantes),
// CR LF or LF end a line, blank lines are skipped and lines are cut to 255
// characters.
data::TLineas PartirLista(const std::string& texto, std::vector<std::string>* faltantes = nullptr);

} // namespace sopagen
