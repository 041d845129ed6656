// SPDX-License-Identifier: GPL-3.0-or-later
// sopa-hojas: worksheets of puzzles with their answer keys, as a PDF file.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace sopahojas {

// Exit status as sopa-gen's: 0 done, 1 a file that cannot be read or written,
// 2 a bad argument. 'alDibujar' runs once the puzzles are built, before the
// first page is drawn: the program starts Qt there, so that --help, --version
// and a wrong argument or file do without it.
int Ejecutar(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::function<void()>& alDibujar = {});

// The --help text, in the catalog's language.
std::string Uso();

} // namespace sopahojas
