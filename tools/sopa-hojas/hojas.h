// SPDX-License-Identifier: GPL-3.0-or-later
// sopa-hojas: worksheets of puzzles with their answer keys, as a PDF file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace sopahojas {

// Exit status as sopa-gen's: 0 done, 1 a file that cannot be read or written,
// 2 a bad argument.
int Ejecutar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The --help text, in the catalog's language.
std::string Uso();

} // namespace sopahojas
