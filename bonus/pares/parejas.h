// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "find the pairs": a 4 x 7 board of face-down tiles holding 14
// pairs of words of one category. Uncovering costs, a pair found pays and
// leaves the board, the tiles above it dropping down their column. Plain
// C++, no Qt.
#pragma once

#include "bonus/marco/avisos.h"
#include "bonus/marco/fuente_palabras.h"

#include <array>
#include <cstdint>
#include <string>

namespace bonus {

class TParejas {
public:
    static constexpr int kColumnas = 4;
    static constexpr int kFilas = 7;
    static constexpr int kPares = kColumnas * kFilas / 2;
    static constexpr std::size_t kLargoMaximo = 10;
    // By column, then row from the top; an empty text is an empty place.
    using TTablero = std::array<std::array<std::string, kFilas>, kColumnas>;

    struct TCasilla {
        int Columna = -1;
        int Fila = -1;
        bool Vacia() const { return Columna < 0; }
        bool operator==(const TCasilla&) const = default;
    };
    // What a press did.
    enum TJugada : std::uint8_t { kNada, kDestapada, kPar };

    // premio: the starting score. apertura: the game opens a round, and
    // uncovering costs and pairs pay half.
    TParejas(const TTablero& tablero, std::string categoria, std::int32_t premio, bool apertura, TAvisos avisos);

    // A press on a tile. kPar: it completes a pair with the uncovered tile;
    // both stay shown until Retirar. Nothing happens once the game is over,
    // while a pair is shown, or on the uncovered tile or an empty place.
    TJugada Pulsar(int columna, int fila);
    // The pair shown leaves the board; the tiles above each of its places
    // drop one row, the uncovered tile with them.
    void Retirar();

    const TTablero& Tablero() const { return tablero_; }
    const std::string& Palabra(int columna, int fila) const { return tablero_[Col(columna)][Fil(fila)]; }
    const std::string& Categoria() const { return categoria_; }
    // The uncovered tile, and the tile that completed a pair while it is shown.
    TCasilla Primera() const { return primera_; }
    TCasilla Segunda() const { return segunda_; }
    bool Destapada(int columna, int fila) const;
    int Pares() const { return pares_; }
    std::int32_t Premio() const { return premio_; }
    // Won (every pair found) or lost (the score ran out).
    bool Fin() const { return fin_; }
    // The running score is paid only when the last pair is found: leaving
    // before the end throws it away.
    std::int32_t PerdidosAlSalir() const { return fin_ ? 0 : premio_; }

    // One category, preferring one of ten words or more, and fourteen of its
    // lines of at most ten characters, each on two tiles, shuffled. Throws
    // ESinPalabras when no category has such lines. The source must read
    // whole lines.
    struct TEleccion {
        TTablero Tablero;
        std::string Categoria;
    };
    static TEleccion Elegir(const TFuentePalabras& fuente);

private:
    static std::size_t Col(int c) { return static_cast<std::size_t>(c); }
    static std::size_t Fil(int f) { return static_cast<std::size_t>(f); }
    std::string& En(TCasilla c) { return tablero_[Col(c.Columna)][Fil(c.Fila)]; }
    // The place c has been emptied: what is above it drops one row.
    void Caer(TCasilla c);

    TTablero tablero_;
    std::string categoria_;
    TCasilla primera_;
    TCasilla segunda_;
    int pares_ = kPares;
    bool fin_ = false;
    std::int32_t premio_;
    std::int32_t costo_;
    std::int32_t pago_;
    TAvisos avisos_;
};

} // namespace bonus
