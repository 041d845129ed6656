// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/marco/fuente_palabras.h"

#include "core/sopa.h"
#include "data/azar.h"
#include "data/temario.h"
#include "data/textos.h"

#include <algorithm>
#include <utility>

namespace bonus {

TFuentePalabras::TFuentePalabras(data::TDalIniFile& temario, std::uint8_t convertir, TLectura lectura,
                                 data::TReloj reloj)
    : convertir_(convertir), reloj_(std::move(reloj)), inicio_(reloj_()) {
    Leer(temario, lectura);
}

TFuentePalabras::TFuentePalabras(const std::string& temario, std::uint8_t convertir, TLectura lectura,
                                 data::TReloj reloj)
    : convertir_(convertir), reloj_(std::move(reloj)), inicio_(reloj_()) {
    // The topic set is opened by its name only for the reading.
    data::TTemarioAbierto abierto = data::AbrirTemario(temario);
    Leer(*abierto.Ini, lectura);
}

void TFuentePalabras::Leer(data::TDalIniFile& temario, TLectura lectura) {
    for (const std::string& nombre : data::Categorias(temario)) {
        TCategoria categoria{nombre, {}};
        for (const std::string& linea : data::LineasDeCategoria(temario, nombre)) {
            // The provisional line is skipped and empty words are dropped. A category left with no
            // word is not kept, so every kept category has a word to draw.
            if (linea == data::kLineaProvisional) continue;
            // TrasIgual keeps only what follows '=', LineaEntera the whole line.
            std::string palabra = lectura == TLectura::TrasIgual ? data::TrasIgual(linea) : linea;
            if (!palabra.empty()) categoria.Palabras.push_back(std::move(palabra));
        }
        if (!categoria.Palabras.empty()) categorias_.push_back(std::move(categoria));
    }
}

int TFuentePalabras::Palabras(int categoria) const {
    // at throws std::out_of_range for a category index outside the list.
    return static_cast<int>(categorias_.at(static_cast<std::size_t>(categoria)).Palabras.size());
}

std::vector<int> TFuentePalabras::CategoriasCon(const TFiltro& filtro) const {
    std::vector<int> con;
    // Indices of the categories holding at least one word the filter passes.
    for (std::size_t c = 0; c < categorias_.size(); ++c)
        if (std::any_of(categorias_[c].Palabras.begin(), categorias_[c].Palabras.end(), filtro))
            con.push_back(static_cast<int>(c));
    return con;
}

bool TFuentePalabras::Alguna(const TFiltroEnCategoria& filtro) const {
    for (const TCategoria& c : categorias_)
        for (const std::string& p : c.Palabras)
            if (filtro(p, c.Nombre)) return true;
    return false;
}

TPalabraElegida TFuentePalabras::Elegida(const TCategoria& categoria, const std::string& palabra) const {
    return TPalabraElegida{palabra, core::ConvertirTexto(palabra, convertir_), categoria.Nombre};
}

std::optional<TPalabraElegida> TFuentePalabras::Sortear(const TFiltro& filtro) const {
    // Adapts a word-only filter by ignoring the category name.
    return Sortear([&filtro](const std::string& palabra, const std::string&) { return filtro(palabra); });
}

std::optional<TPalabraElegida> TFuentePalabras::Sortear(const TFiltroEnCategoria& filtro) const {
    // Drawing only while some word passes keeps the draw from running in vain;
    // the deadline still bounds a topic set where such words are very rare.
    if (!Alguna(filtro)) return std::nullopt;
    while (reloj_() - inicio_ <= kPlazo) {
        // A category is drawn first and then a word in it, so words in small categories come up
        // more often than those in large ones.
        const TCategoria& c = categorias_[static_cast<std::size_t>(data::Random(Categorias()))];
        const std::string& p = c.Palabras[static_cast<std::size_t>(data::Random(static_cast<int>(c.Palabras.size())))];
        // Elegida adds the text converted with the topic set's convertir option and the category's
        // name.
        if (filtro(p, c.Nombre)) return Elegida(c, p);
    }
    return std::nullopt;
}

std::optional<TPalabraElegida> TFuentePalabras::SortearEn(int categoria, const TFiltro& filtro) const {
    // A category index out of range gives nothing.
    if (categoria < 0 || categoria >= Categorias()) return std::nullopt;
    const TCategoria& c = categorias_[static_cast<std::size_t>(categoria)];
    // Nothing is drawn when no word of the category passes.
    if (std::none_of(c.Palabras.begin(), c.Palabras.end(), filtro)) return std::nullopt;
    while (reloj_() - inicio_ <= kPlazo) {
        const std::string& p = c.Palabras[static_cast<std::size_t>(data::Random(static_cast<int>(c.Palabras.size())))];
        if (filtro(p)) return Elegida(c, p);
    }
    return std::nullopt;
}

} // namespace bonus
