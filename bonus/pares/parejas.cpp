// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/pares/parejas.h"

#include "data/azar.h"
#include "data/traduccion.h"

#include <utility>

namespace bonus {

namespace {

// Carries out the pairs game's rules. Elegir builds a shuffled board from a word source before any
// game exists; the constructor stores it with the score rates; Pulsar handles each press; Retirar
// removes a found pair. primera_ and segunda_ are the shared state: segunda_ is set only by a
// matching press, and while it is set Pulsar ignores presses until Retirar clears both. The score
// falls by costo_ for each uncover that does not match and rises by pago_ for each pair. The game
// ends when the score reaches zero or pares_ does.
constexpr int kIntentosCategoria = 10;
constexpr int kPalabrasDeseadas = 10;

// A line fits a tile when it is not empty and is at most kLargoMaximo bytes of the string long.
bool Cabe(const std::string& linea) { return !linea.empty() && linea.size() <= TParejas::kLargoMaximo; }

} // namespace

TParejas::TParejas(const TTablero& tablero, std::string categoria, std::int32_t premio, bool apertura,
                   TAvisos avisos)
    : tablero_(tablero), categoria_(std::move(categoria)), premio_(premio), costo_(apertura ? 500 : 1000),
      pago_(apertura ? 5000 : 10000), avisos_(std::move(avisos)) {}

bool TParejas::Destapada(int columna, int fila) const {
    const TCasilla c{columna, fila};
    return c == primera_ || c == segunda_;
}

TParejas::TJugada TParejas::Pulsar(int columna, int fila) {
    if (fin_ || !segunda_.Vacia()) return kNada;
    if (columna < 0 || columna >= kColumnas || fila < 0 || fila >= kFilas) return kNada;
    const TCasilla c{columna, fila};
    if (c == primera_ || En(c).empty()) return kNada;
    // A press that matches the uncovered word costs nothing; it only marks the pair to be shown.
    if (!primera_.Vacia() && En(c) == En(primera_)) {
        segunda_ = c;
        return kPar;
    }
    // Every tile uncovered without completing a pair costs, and becomes the
    // one to match; the one before is covered again.
    avisos_.Sonido(kSonidoClic);
    primera_ = c;
    // Example, no apertura, premio 3000: three presses that do not match bring it to 0, and the
    // game is lost.
    premio_ -= costo_;
    if (premio_ <= 0) {
        premio_ = 0;
        fin_ = true;
    }
    return kDestapada;
}

void TParejas::Caer(TCasilla c) {
    auto& columna = tablero_[Col(c.Columna)];
    // Each place from c.Fila up to row 1 takes the text of the row above it, and row 0 is cleared.
    // Example, c.Fila 3: rows 3, 2 and 1 take rows 2, 1 and 0.
    for (int f = c.Fila; f > 0; --f) columna[Fil(f)] = std::move(columna[Fil(f - 1)]);
    columna[0].clear();
}

void TParejas::Retirar() {
    if (segunda_.Vacia()) return;
    En(primera_).clear();
    En(segunda_).clear();
    // The second place drops first. If the first lies above it in the same column, its emptied
    // place has moved down one row, and it is dropped from there. Example: first (1,2), second
    // (1,5): after the drop at row 5, the first is at (1,3).
    const TCasilla segunda = std::exchange(segunda_, TCasilla{});
    Caer(segunda);
    // The uncovered tile above the second one dropped with the others.
    if (primera_.Columna == segunda.Columna && primera_.Fila < segunda.Fila) ++primera_.Fila;
    Caer(std::exchange(primera_, TCasilla{}));
    avisos_.Sonido(kSonidoFallo);
    premio_ += pago_;
    // The score is reported only when the last pair leaves the board.
    if (--pares_ > 0) return;
    avisos_.Puntos(premio_);
    fin_ = true;
    avisos_.Sonido(kSonidoRecords, true);
}

TParejas::TEleccion TParejas::Elegir(const TFuentePalabras& fuente) {
    const std::vector<int> utiles = fuente.CategoriasCon(&Cabe);
    const char* sinPalabras = _("No se encuentran palabras apropiadas para formar pares");
    if (utiles.empty()) throw ESinPalabras(sinPalabras);
    // A category of ten words or more if a few draws find one: fewer words
    // would repeat on the board.
    int categoria = 0;
    for (int intento = 1;; ++intento) {
        // Draws a useful category. The loop stops when that category has kPalabrasDeseadas words
        // or more, or after more than kIntentosCategoria draws, keeping the last category drawn
        // either way.
        categoria = utiles[static_cast<std::size_t>(data::Random(static_cast<int>(utiles.size())))];
        if (intento > kIntentosCategoria || fuente.Palabras(categoria) >= kPalabrasDeseadas) break;
    }
    TEleccion eleccion;
    for (int c = 0; c < kColumnas / 2; ++c) {
        for (int f = 0; f < kFilas; ++f) {
            auto palabra = fuente.SortearEn(categoria, &Cabe);
            if (!palabra) throw ESinPalabras(sinPalabras);
            // Column c and column c + 2 get the same word in the same row, so the two left columns
            // hold the 14 words and the two right ones their copies. Categoria ends up as the last
            // word's category.
            eleccion.Tablero[Col(c + kColumnas / 2)][Fil(f)] = palabra->Palabra;
            eleccion.Tablero[Col(c)][Fil(f)] = std::move(palabra->Palabra);
            eleccion.Categoria = std::move(palabra->Categoria);
        }
    }
    // kPares swaps of two random places; the words on the board stay the same, so every word still
    // appears on exactly two tiles.
    for (int i = 0; i < kPares; ++i)
        std::swap(eleccion.Tablero[Col(data::Random(kColumnas))][Fil(data::Random(kFilas))],
                  eleccion.Tablero[Col(data::Random(kColumnas))][Fil(data::Random(kFilas))]);
    return eleccion;
}

} // namespace bonus
