// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways of laying a word on the grid: straight, bent once, or snaking
// cell by cell. Each shape does its whole search in its constructor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

using TCelda = std::uint16_t;
constexpr TCelda SinCelda = 0xFFFF;
// The byte that marks an empty cell while a puzzle is being built.
constexpr char kCeldaVacia = 1;

// Direction codes 0..7 clockwise from up. Diagonals appear three times each,
// so a random entry favours them three to one.
constexpr std::array<std::uint8_t, 16> Direcciones = {5, 3, 7, 5, 1, 7, 1, 3,
                                                      0, 4, 2, 6, 3, 1, 5, 7};

// One step from cell c in direction d (low three bits) on an ancho x alto grid;
// SinCelda when the step leaves the grid.
TCelda Paso(TCelda c, std::uint8_t d, std::uint8_t ancho, std::uint8_t alto);

// Whether valor is among the cells.
bool YaUsada(const std::vector<TCelda>& celdas, TCelda valor);

// Every cell's eight neighbours and the length of its straight runs, worked
// out once per grid size: the shapes look them up millions of times.
class TVecindad {
public:
    TVecindad(std::uint8_t ancho, std::uint8_t alto);
    TCelda Paso(TCelda c, std::uint8_t d) const { return vecinos_[std::size_t(c) * 8 + (d & 7)]; }
    // Cells in the straight run from c in direction d, c included.
    std::size_t Alcance(TCelda c, std::uint8_t d) const { return alcance_[std::size_t(c) * 8 + (d & 7)]; }

private:
    std::vector<TCelda> vecinos_;
    std::vector<std::uint8_t> alcance_;
};

// The grid a shape lays its word on.
struct TRejilla {
    std::string& celdas; // ancho x alto letter bytes, row by row
    std::uint8_t ancho;
    std::uint8_t alto;
    // "Lineal facilitado": straight words only run right, down-right or down.
    bool linealFacilitado = false;
    // The work the puzzle has left, in cells looked at, shared by every shape
    // and attempt; null for no limit. A shape that runs it out gives up as if
    // its word fit nowhere, so no input can make one puzzle take long.
    std::int64_t* trabajo = nullptr;
    // The grid's neighbour table; without one, steps are worked out each time.
    const TVecindad* vecindad = nullptr;

    int Total() const { return ancho * alto; }
    // Charges n cells of work; true once the work has run out.
    bool Gastar(std::int64_t n) const { return trabajo && (*trabajo -= n) < 0; }
    bool Agotado() const { return trabajo && *trabajo < 0; }
    TCelda Paso(TCelda c, std::uint8_t d) const {
        return vecindad ? vecindad->Paso(c, d) : core::Paso(c, d, ancho, alto);
    }
    std::size_t Alcance(TCelda c, std::uint8_t d) const;
    // A letter fits a cell that is empty, or that holds the same letter when the
    // letter need not start on an empty cell.
    bool Acepta(TCelda c, char letra, bool exigeVacia) const;
};

class TPalab {
public:
    virtual ~TPalab() = default;
    std::vector<TCelda> Celdas; // one per letter, first letter first
    bool Encontrada = false;
    bool Colocada = false;

protected:
    TPalab() = default;
    void Escribir(TRejilla& rejilla, std::string_view palabra);
};

class TPalabLin : public TPalab {
public:
    TPalabLin(TRejilla& rejilla, std::string_view palabra);
};

class TPalabDob : public TPalab {
public:
    TPalabDob(TRejilla& rejilla, std::string_view palabra);
};

class TPalabGus : public TPalab {
public:
    TPalabGus(TRejilla& rejilla, std::string_view palabra);
};

// Whether any snake at all could lay the word, searched exhaustively within a
// budget of visited cells. False only when no snake can: then retrying random
// snakes is pointless. Runs out of budget as "maybe" (true).
bool SerpientePosible(const TRejilla& rejilla, std::string_view palabra, int presupuesto = 20000);

} // namespace core
