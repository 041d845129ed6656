// SPDX-License-Identifier: GPL-3.0-or-later
// The name a player types for a new record: at most 20 characters, followed
// by the size of the board the record was made on.
#pragma once

#include "components/highscore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::size_t kMaxNombre = 20;

// For every key going down while a name is typed: a text longer than 20
// characters is cut to its first 20, and true says the key does nothing else.
bool RecortarNombre(std::string& texto);

// The name stored in the table: the typed text (at most 20 characters) and
// the board size, in the program's stored format. Windows-1252.
std::string NombreRecord(std::string_view tecleado, int tamanoTablero);

// Adds the record to the table with the round's mode as its level. Throws
// data::EInOutError when the table's file cannot be written.
void AnotarRecord(components::THighScore& tabla, std::string_view tecleado, int tamanoTablero,
                  std::int32_t puntos, int modo);

} // namespace app
