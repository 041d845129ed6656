// SPDX-License-Identifier: GPL-3.0-or-later
// The element lists of a topic set's categories as the editor and the import
// keep them: sorted, without repeats, with the placeholder line of a new
// category out of sight.
#pragma once

#include <string_view>

#include "data/dalini.h"

namespace data {

// The one line of a category that has no elements yet: a blank key and "1".
inline constexpr std::string_view kMarcadorCategoria = " =1";

// Sorted case-insensitively in dictionary order, as every list of names is
// shown; equal names keep their order.
void OrdenAlfabetico(TLineas& nombres);

// Sorted as OrdenAlfabetico does; blank lines are dropped and
// of lines equal but for letter case only the first is kept.
void OrdenarElementos(TLineas& lineas);

// A new category holding the placeholder line.
void CrearCategoria(TDalIniFile& temario, std::string_view categoria);

// The elements of a category, sorted; a category holding only the
// placeholder has none.
TLineas ElementosDe(TDalIniFile& temario, std::string_view categoria);

// Stores the category's elements, sorted and without repeats. An empty list
// leaves the stored elements alone (a category is removed by deleting it):
// false then.
bool GuardarElementos(TDalIniFile& temario, std::string_view categoria, TLineas lineas);

// The categories of another file that can be imported: its sections minus
// the reserved ones and those whose names a category cannot have.
TLineas CategoriasImportables(TDalIniFile& origen);

// Merges the chosen categories of origen into destino: new categories are
// added, same-named ones become the sorted union of both lists; nothing is
// removed. soloTrasIgual takes the text after each line's first '=' (files
// that are not topic sets). Lines that cannot be elements (see
// FaltaEnElemento) and the placeholder are left out; returns how many.
int ImportarCategorias(TDalIniFile& destino, TDalIniFile& origen, const TLineas& categorias,
                       bool soloTrasIgual);

} // namespace data
