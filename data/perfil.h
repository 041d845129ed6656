// SPDX-License-Identifier: GPL-3.0-or-later
// One key of an initialisation file read or written on its own, leaving every
// other line of the file as it is. Used for the window placement in "sopa.ini",
// which the settings-file class otherwise owns whole.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace data {

// The key's value with blanks trimmed, or def when the file, section or key is missing.
std::string LeerPerfil(const std::string& archivo, std::string_view seccion, std::string_view clave,
                       std::string_view def);
// The value read as an integer ("0x" for hexadecimal), or def when it is none.
int LeerPerfilEntero(const std::string& archivo, std::string_view seccion, std::string_view clave,
                     int def);
// Sets the keys of one section in a single rewrite: existing keys keep their
// place, new ones go at the end of the section, a new section at the end of the
// file. Written through a temporary file; throws EInOutError on failure.
void EscribirPerfil(const std::string& archivo, std::string_view seccion,
                    const std::vector<std::pair<std::string, std::string>>& claves);

} // namespace data
