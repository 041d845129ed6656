// SPDX-License-Identifier: GPL-3.0-or-later
// What the command-line tools share: options read by glibc's getopt_long, as
// every GNU program reads them, and the hint after a wrong argument. The texts
// of --version and of the end of --help are data/acerca's, which the game
// shares.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace linea {

// Exit status of a wrong command line, as in every GNU program.
inline constexpr int kErrorUso = 2;

// A long option: its name without the dashes, whether it takes a value, and
// the letter of its short form ('\0' for none).
struct TOpcion {
    const char* Nombre;
    bool ConValor = false;
    char Corta = '\0';
};

// Called with the index in the table of each option read and its value ("" for
// an option without one); false stops the reading.
using TLeerOpcion = std::function<bool(std::size_t indice, const std::string& valor)>;

// Reads args (the command line without the program's name): "--opt value",
// "--opt=value", an unambiguous prefix of a long option, short options, "--"
// before operands that start with a dash, options and operands in any order.
// Returns the operands in order; nothing when 'leer' stopped, or when glibc
// found an option that is not in the table, one without its value or one with
// a value it does not take, which glibc reports on standard error behind the
// program's name.
std::optional<std::vector<std::string>> LeerOpciones(const std::string& programa,
                                                     const std::vector<std::string>& args,
                                                     const std::vector<TOpcion>& opciones,
                                                     const TLeerOpcion& leer);

// A wrong command line: writes the error behind the program's name, unless it
// is empty (glibc has said it), then the hint "Pruebe «programa --help» para
// más información."; returns kErrorUso.
int ErrorDeUso(std::ostream& err, const std::string& programa, const std::string& error);

} // namespace linea
