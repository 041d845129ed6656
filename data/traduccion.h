// SPDX-License-Identifier: GPL-3.0-or-later
// Every user-visible text goes through the message catalog. Source texts are
// Spanish in UTF-8; without a catalog they show unchanged.
//
// The language follows the environment as in every gettext program
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG); Spanish is the default and the
// fallback.
#pragma once

#include <string>

namespace data {

inline constexpr const char* kDominioTextos = "sopa";

// Sets the locale from the environment and binds the text domain to the
// catalog folder (data/rutas.h), with UTF-8 output. Call it again after
// changing the environment: the next texts follow.
void IniciarCatalogo();
const char* Traducir(const char* texto);

// The language the texts are shown in: the code of the first language asked
// for that has a catalog ("en"), or "es" when the texts stay Spanish.
std::string IdiomaTextos();

} // namespace data

#ifndef _
#define _(texto) ::data::Traducir(texto)
#endif
// Marks a text for the catalog where it is only stored; it is translated
// where it is shown.
#ifndef N_
#define N_(texto) texto
#endif
