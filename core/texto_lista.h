// SPDX-License-Identifier: GPL-3.0-or-later
// The text the word list shows for an entry, on screen and on paper: while
// the round lists its words masked, an unfound entry keeps only its first and
// last letters.
#pragma once

#include <string>
#include <string_view>

#include "core/sopa.h"

namespace core {

// CABALLO -> C-----O, ARCO IRIS -> A--- ---S; a one-letter word stays as it is.
// Windows-1252 bytes.
std::string Enmascarar(std::string_view texto);

// The entry's text, masked while the list is masked and the entry is unfound.
std::string TextoLista(const TEntrada& entrada, bool listaOculta);

} // namespace core
