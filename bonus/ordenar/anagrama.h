// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "order the letters": three words from three categories, their
// letters shuffled, to be put back in order by dragging letters within each
// row; hints cost a fifth of the stake for the words still to solve. Plain
// C++, no Qt.
#pragma once

#include "bonus/marco/avisos.h"
#include "bonus/marco/fuente_palabras.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

namespace bonus {

class TAnagrama {
public:
    static constexpr int kPalabras = 3;
    static constexpr std::size_t kLargoMinimo = 8;
    static constexpr std::size_t kLargoMaximo = 14;
    static constexpr int kLetrasPista = 3;
    using TPalabras = std::array<TPalabraElegida, kPalabras>;

    // The hint kinds, in the order the hint search walks them.
    enum TTipoPista : std::uint8_t { kSinPista = 0, kCategoria = 1, kPrincipio = 2, kFinal = 3, kAgotadas = 4 };
    // The last hint given.
    struct TPista {
        TTipoPista Tipo = kSinPista;
        int Palabra = 0; // the row it is about
        // More than one word was left to solve: the hint says "one of the words".
        bool Varias = true;
        std::string Letras;    // kPrincipio, kFinal: the first or last three letters
        std::string Categoria; // kCategoria
    };

    // palabras: in the topic set's letter case, from three categories.
    // premio: what the first word solved pays. Each row is shuffled so that
    // it never starts in order.
    TAnagrama(const TPalabras& palabras, std::int32_t premio, TAvisos avisos);

    // A drag on row w from the letter at primera to the cell ultima, suelta
    // when the button was released there. The letter travels with the mouse:
    // it swaps with the letter of each cell it enters, and primera follows
    // it. A row counts as solved only when a release finds it in order.
    void Arrastrar(int w, std::uint16_t& primera, std::uint16_t ultima, bool suelta);
    // The hint button: a hint on an unsolved word, or "no more hints", or,
    // once none is left, giving up, which ends the game.
    void PedirPista();

    const std::string& Palabra(int w) const { return palabras_[Indice(w)].Palabra; }
    const std::string& Categoria(int w) const { return palabras_[Indice(w)].Categoria; }
    // The row as it is now.
    const std::string& Orden(int w) const { return orden_[Indice(w)]; }
    bool Resuelta(int w) const { return resuelta_[Indice(w)]; }
    // What the word earned: 0 until the player solves it, and 0 if given up.
    std::int32_t PuntosPalabra(int w) const { return puntosPalabra_[Indice(w)]; }
    int Resueltas() const { return resueltas_; }
    bool SinPistas() const { return sinPistas_; }
    const TPista& Pista() const { return pista_; }
    // What the next word solved pays.
    std::int32_t Premio() const { return premio_; }
    std::int32_t Total() const;
    bool Terminado() const { return resueltas_ >= kPalabras; }
    // The end's title: "¡¡EXCELENTE!!" above 10000 points, "LO SIENTO" up to.
    bool Excelente() const { return Total() > 10000; }

    // 8 to 14 characters without a blank, not all the same letter (such a
    // word could not be shuffled out of order).
    static bool Ordenable(const std::string& palabra);
    // Three different words of three different categories; throws
    // ESinPalabras when the topic set has not got them.
    static TPalabras Elegir(const TFuentePalabras& fuente);

private:
    static std::size_t Indice(int w) { return static_cast<std::size_t>(w); }
    bool EnOrden(int w) const;
    void Barajar(int w);
    void Resolver(int w);

    TPalabras palabras_;
    std::array<std::string, kPalabras> orden_;
    std::array<std::bitset<4>, kPalabras> pistas_{}; // bit k: hint kind k given
    std::array<bool, kPalabras> resuelta_{};
    std::array<std::int32_t, kPalabras> puntosPalabra_{};
    int resueltas_ = 0;
    bool sinPistas_ = false;
    TPista pista_;
    std::int32_t premio_;
    TAvisos avisos_;
};

} // namespace bonus
