// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/elementos.h"

#include <algorithm>

#include "data/temario.h"
#include "data/textos.h"
#include "data/validacion.h"

namespace data {
namespace {

// The stored lines of a category without the placeholder.
TLineas LineasReales(TDalIniFile& temario, std::string_view categoria) {
    TLineas lineas;
    temario.ReadSectionValues(categoria, lineas);
    // Only lines exactly equal to the placeholder are dropped; blank lines stay for the caller.
    std::erase(lineas, kMarcadorCategoria);
    return lineas;
}

} // namespace

void OrdenAlfabetico(TLineas& nombres) {
    std::stable_sort(nombres.begin(), nombres.end(),
                     [](const std::string& a, const std::string& b) { return AnsiCompararTexto(a, b) < 0; });
}

void OrdenarElementos(TLineas& lineas) {
    std::erase_if(lineas, [](const std::string& l) { return LineaVacia(l); });
    // The sort is stable: of equal lines the first typed stays first and is kept.
    OrdenAlfabetico(lineas);
    // After the case-insensitive sort, case variants sit side by side and unique keeps the first
    // of each run: ["b", "B", "a"] becomes ["a", "b", "B"], then ["a", "b"].
    const auto fin = std::unique(lineas.begin(), lineas.end(),
                                 [](const std::string& a, const std::string& b) { return AnsiMismoTexto(a, b); });
    lineas.erase(fin, lineas.end());
}

void CrearCategoria(TDalIniFile& temario, std::string_view categoria) {
    // Split at the '=' so WriteString gets key " " and value "1", which a key=value line joins
    // back into " =1".
    const std::string_view marcador = kMarcadorCategoria;
    const auto igual = marcador.find('=');
    temario.WriteString(categoria, marcador.substr(0, igual), marcador.substr(igual + 1));
}

TLineas ElementosDe(TDalIniFile& temario, std::string_view categoria) {
    TLineas lineas = LineasReales(temario, categoria);
    OrdenarElementos(lineas);
    return lineas;
}

bool GuardarElementos(TDalIniFile& temario, std::string_view categoria, TLineas lineas) {
    // Sorting first drops blank lines, so an all-blank list counts as empty.
    OrdenarElementos(lineas);
    if (lineas.empty()) return false;
    temario.WriteSection(categoria, lineas);
    return true;
}

TLineas CategoriasImportables(TDalIniFile& origen) {
    TLineas categorias = Categorias(origen);
    std::erase_if(categorias,
                  [](const std::string& c) { return FaltaEnNombreCategoria(c) != Falta::kNinguna; });
    return categorias;
}

int ImportarCategorias(TDalIniFile& destino, TDalIniFile& origen, const TLineas& categorias,
                       bool soloTrasIgual) {
    int omitidas = 0;
    for (const std::string& categoria : categorias) {
        TLineas lineas;
        // Only a topic set has placeholders; elsewhere " =1" is a line like any other.
        TLineas leidas = soloTrasIgual ? TLineas() : LineasReales(origen, categoria);
        if (soloTrasIgual) origen.ReadSectionValues(categoria, leidas);
        for (const std::string& l : leidas) {
            std::string texto = soloTrasIgual ? TrasIgual(l) : l;
            // Blank texts are skipped uncounted; only FaltaEnElemento rejections add to omitidas.
            if (LineaVacia(texto)) continue;
            if (FaltaEnElemento(texto) != Falta::kNinguna) {
                ++omitidas;
                continue;
            }
            lineas.push_back(std::move(texto));
        }
        const TLineas existentes = LineasReales(destino, categoria);
        // Imported lines come first, so of two lines differing only in case the imported spelling
        // survives: "Casa" imported over a stored "casa" is kept.
        lineas.insert(lineas.end(), existentes.begin(), existentes.end());
        // With nothing to store, an existing category stays untouched and a missing one is created
        // with the placeholder.
        if (!GuardarElementos(destino, categoria, std::move(lineas)) && !destino.SectionExists(categoria))
            CrearCategoria(destino, categoria);
    }
    return omitidas;
}

} // namespace data
