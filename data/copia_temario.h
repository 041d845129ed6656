// SPDX-License-Identifier: GPL-3.0-or-later
// Making a topic set from another one, and whether a name is already taken.
#pragma once

#include <string>
#include <string_view>

namespace data {

// The listed topic set whose name equals nombre, ignoring letter case (a
// name that differs from a listed one only in case would look the same in the
// list); empty when none.
std::string TemarioExistente(std::string_view nombre);

// Copies the topic set origen, byte for byte, to a new topic set destino
// among the player's own (RutaTemarioParaGuardar). Never replaces a file:
// throws EInOutError when origen has no file or destino's file exists.
void DuplicarTemario(std::string_view origen, std::string_view destino);

} // namespace data
