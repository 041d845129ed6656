// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the current topic set as the bonus games draw them: a category
// at random, one of its lines at random, the text after the line's first "="
// (or the whole line, for the games that take lines as they are), in the topic
// set's letter case. Plain C++, no Qt.
#pragma once

#include "data/dalini.h"
#include "data/reloj.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bonus {

// A game found no suitable words; the text is the game's own message (UTF-8).
class ESinPalabras : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TPalabraElegida {
    std::string Original;  // as the line holds it, after the "="
    std::string Palabra;   // in the topic set's letter case
    std::string Categoria;
};

class TFuentePalabras {
public:
    using TFiltro = std::function<bool(const std::string& original)>;
    // A filter that also sees the word's category.
    using TFiltroEnCategoria = std::function<bool(const std::string& original, const std::string& categoria)>;

    // What a word of a line is.
    enum class TLectura : std::uint8_t { TrasIgual, LineaEntera };

    // Reads every category of the topic set once. Categories without a word
    // (empty, or holding only the placeholder line of a new category) are left
    // out, so a draw never lands on an empty list. convertir: the topic set's
    // letter-case option. reloj: what the time for drawing is measured with.
    TFuentePalabras(data::TDalIniFile& temario, std::uint8_t convertir, TLectura lectura = TLectura::TrasIgual,
                    data::TReloj reloj = data::RelojReal());
    // The topic set of that name in the program folder.
    TFuentePalabras(const std::string& temario, std::uint8_t convertir, TLectura lectura = TLectura::TrasIgual,
                    data::TReloj reloj = data::RelojReal());

    // Draws until a word passes filtro, which sees the word before its letter
    // case is applied. Nothing when no word of the topic set passes, or when
    // the second that word selection may take has run out.
    std::optional<TPalabraElegida> Sortear(const TFiltro& filtro) const;
    std::optional<TPalabraElegida> Sortear(const TFiltroEnCategoria& filtro) const;
    // The same within category number categoria only.
    std::optional<TPalabraElegida> SortearEn(int categoria, const TFiltro& filtro) const;

    int Categorias() const { return static_cast<int>(categorias_.size()); }
    // The words of category number categoria, counting those no filter takes.
    int Palabras(int categoria) const;
    // The numbers of the categories holding a word that passes filtro.
    std::vector<int> CategoriasCon(const TFiltro& filtro) const;

    // How long a game may look for its words, counted from the source's
    // creation, in milliseconds.
    static constexpr std::uint32_t kPlazo = 1000;

private:
    struct TCategoria {
        std::string Nombre;
        std::vector<std::string> Palabras;
    };
    void Leer(data::TDalIniFile& temario, TLectura lectura);
    bool Alguna(const TFiltroEnCategoria& filtro) const;
    TPalabraElegida Elegida(const TCategoria& categoria, const std::string& palabra) const;

    std::vector<TCategoria> categorias_;
    std::uint8_t convertir_;
    data::TReloj reloj_;
    std::uint32_t inicio_;
};

} // namespace bonus
