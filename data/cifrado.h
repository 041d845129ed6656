// SPDX-License-Identifier: GPL-3.0-or-later
// Unscrambling of the fixed texts that the program keeps scrambled. This only
// keeps those texts out of plain sight in the binary; it protects nothing.
#pragma once

#include <string>
#include <string_view>

namespace data {

// The key of the routines below. Built once at start-up (IniciarClavePrograma)
// before any other text is unscrambled.
const std::string& ClavePrograma();
void IniciarClavePrograma();

// Variant 1, with ClavePrograma or with the given key. Its own inverse on texts
// free of control characters and apostrophes.
std::string Descifrar1(std::string_view texto);
std::string Descifrar1(std::string_view texto, std::string_view clave);
// Variant 2. Also its own inverse on such texts.
std::string Descifrar2(std::string_view texto, std::string_view clave);
// Variant 3 and the scrambler that inverts it.
std::string Descifrar3(std::string_view texto);
std::string Descifrar3(std::string_view texto, std::string_view clave);
std::string Cifrar3(std::string_view texto, std::string_view clave);

} // namespace data
