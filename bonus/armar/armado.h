// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "build the puzzle": words from a queue of a hundred placed one
// by one on an empty 12 x 8 grid, in any of eight directions, where every
// cell is free or holds the same letter and some letter is new. Crossing a
// letter and the seven marked cells multiply what a letter pays; the game ends
// when the next word fits nowhere. Plain C++, no Qt.
#pragma once

#include "bonus/marco/avisos.h"
#include "bonus/marco/fuente_palabras.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bonus {

class TArmado {
public:
    static constexpr int kColumnas = 12;
    static constexpr int kFilas = 8;
    static constexpr int kCola = 100;
    static constexpr int kEspeciales = 7;
    static constexpr int kRumbos = 8;
    static constexpr std::size_t kLargoMaximo = 11;
    static constexpr char kLibre = ' ';
    // What the stake per letter grows by with every word placed.
    static constexpr std::int32_t kAumento = 50;
    static constexpr int kPorCruce = 5;    // a letter already there
    static constexpr int kPorEspecial = 3; // a marked cell

    struct TCelda {
        int Columna = 0;
        int Fila = 0;
        bool operator==(const TCelda&) const = default;
    };
    using TEspeciales = std::array<TCelda, kEspeciales>;

    // Where the preview stands before the pointer first crosses the grid.
    static constexpr TCelda kFuera{100, 100};

    // cola: the words in the topic set's letter case, at most eleven
    // characters each; they come round again after the last. premio: the
    // points per letter of the first word.
    TArmado(std::vector<std::string> cola, const TEspeciales& especiales, std::int32_t premio, TAvisos avisos);

    // The pointer is over this cell: the preview is centred on it. True when
    // the preview moved.
    bool Apuntar(int columna, int fila);
    // A mouse button on this cell turns the preview one step, clockwise or
    // not, and centres it there.
    void Girar(bool horario, int columna, int fila);
    // The space bar: places the word at the preview if Acepta. True if placed.
    bool Colocar();
    // Leaving: Total goes to the round's score, once.
    void Entregar();

    // The word fits at the preview: every letter on the grid, on a free cell
    // or one holding the same letter, and some letter new.
    bool Acepta() const { return Acepta(actual_, ancla_, rumbo_); }
    // The cell of the preview's letter i; it may be off the grid.
    TCelda Letra(int i) const;
    static bool Dentro(TCelda c) { return c.Columna >= 0 && c.Columna < kColumnas && c.Fila >= 0 && c.Fila < kFilas; }
    char Celda(int columna, int fila) const { return grilla_[Idx(columna)][Idx(fila)]; }
    bool Especial(TCelda c) const;
    const TEspeciales& Especiales() const { return especiales_; }
    const std::string& Actual() const { return actual_; }
    // The word that comes after the current one and the n - 1 after it.
    std::vector<std::string> Siguientes(int n) const;
    int Rumbo() const { return rumbo_; }
    TCelda Ancla() const { return ancla_; }
    std::int32_t Total() const { return total_; }
    std::int32_t Premio() const { return premio_; }
    // The current word fits nowhere.
    bool Fin() const { return fin_; }

    // A hundred lines of at most eleven characters without blanks; throws
    // ESinPalabras when the topic set has none. The source must read whole
    // lines.
    static std::vector<std::string> Elegir(const TFuentePalabras& fuente);
    // Seven different cells drawn at random.
    static TEspeciales SortearEspeciales();

private:
    static std::size_t Idx(int i) { return static_cast<std::size_t>(i); }
    bool Acepta(const std::string& palabra, TCelda ancla, int rumbo) const;
    // Some place and direction takes the current word.
    bool HayLugar() const;
    void Siguiente();
    void Centrar();

    std::array<std::array<char, kFilas>, kColumnas> grilla_;
    std::vector<std::string> cola_;
    std::string actual_;
    TEspeciales especiales_;
    int rumbo_ = 2; // right
    TCelda ancla_ = kFuera;
    // The cell the preview is centred on, once the pointer has been there.
    std::optional<TCelda> centro_;
    std::int32_t total_ = 0;
    std::int32_t premio_;
    bool fin_ = false;
    bool entregado_ = false;
    TAvisos avisos_;
};

} // namespace bonus
