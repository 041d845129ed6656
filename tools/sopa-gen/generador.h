// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's work for the command-line tools: read the topic set or word
// list the arguments name and build the puzzles; and sopa-gen itself.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "argumentos.h"
#include "core/sopa.h"
#include "data/temario.h"

namespace sopagen {

// Seeds the random source from the arguments, reads what they name and builds
// a.Cantidad puzzles in turn, handing each to 'cada' with its category
// (Windows-1252; a word list's file name without its extension). 'opciones'
// receives the topic set's options (the defaults with a word list alone).
// Returns 0, or an exit status after writing the reason to err behind
// "programa: ".
using TCadaSopa = std::function<void(std::unique_ptr<core::TSopa> sopa, const std::string& categoria)>;
int GenerarSopas(const TArgumentos& a, const std::string& programa, std::ostream& err,
                 data::TOpciones& opciones, const TCadaSopa& cada);

// sopa-gen: the puzzles as text or JSON on out, or its --help or --version.
// Exit status as above.
int Ejecutar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace sopagen
