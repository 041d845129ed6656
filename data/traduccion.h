// Every user-visible text goes through the message catalog. Source texts are
// Spanish in UTF-8; without a catalog they show unchanged.
#pragma once

namespace data {

inline constexpr const char* kDominioTextos = "sopa";

// Binds the text domain to the catalog folder (data/rutas.h), with UTF-8 output.
void IniciarCatalogo();
const char* Traducir(const char* texto);

} // namespace data

#ifndef _
#define _(texto) ::data::Traducir(texto)
#endif
