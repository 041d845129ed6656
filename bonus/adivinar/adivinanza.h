// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "guess the word": a hidden word shown as its first letter and
// dashes, an on-screen keyboard of 27 letters, seven tries. Plain C++, no Qt.
#pragma once

#include "bonus/marco/avisos.h"
#include "bonus/marco/fuente_palabras.h"

#include <cstdint>
#include <string>

namespace bonus {

class TAdivinanza {
public:
    enum TResultado : std::uint8_t { kJugando = 0, kGanado = 1, kPerdido = 2 };
    static constexpr int kPosiciones = 30; // 27 letters and three blanks
    static constexpr int kIntentos = 7;

    // palabra: already in the topic set's letter case. premio: the points each
    // unused try is worth.
    TAdivinanza(std::string palabra, std::string categoria, std::int32_t premio, TAvisos avisos);

    // Plays keyboard position 1 to 30. A played letter becomes a blank on the
    // keyboard when the word holds it after its first letter, "*" otherwise.
    void Jugar(int posicion);
    // A typed character (Windows-1252), of either case.
    void Teclear(char caracter);

    const std::string& Teclas() const { return teclas_; }
    // The letter of keyboard position 1 to 27, also once it has been played.
    char LetraTeclado(int posicion) const;
    const std::string& Palabra() const { return palabra_; }
    const std::string& Mascara() const { return mascara_; }
    const std::string& Categoria() const { return categoria_; }
    int Errores() const { return errores_; }
    TResultado Resultado() const { return resultado_; }
    bool Terminado() const { return resultado_ == kGanado; }
    std::int32_t Premio() const { return premio_; }
    // What finishing now would pay.
    std::int32_t PremioActual() const { return premio_ * (kIntentos - errores_); }
    bool MostrarCategoria() const { return errores_ > 4; }
    // The end invites to look for the hidden word only when the game opens a
    // round, which its stake tells: a game for the hidden word pays 20000.
    bool Invitar() const { return premio_ < 20000; }

    // A word of 6 to 13 letters A to Z, without accents, blanks or others.
    static bool Adivinable(const std::string& palabra);
    // The word to guess; throws ESinPalabras when the topic set has none.
    static TPalabraElegida Elegir(const TFuentePalabras& fuente);

private:
    std::string teclas_;
    std::string palabra_;
    std::string mascara_;
    std::string categoria_;
    int errores_ = 0;
    TResultado resultado_ = kJugando;
    std::int32_t premio_;
    TAvisos avisos_;
};

} // namespace bonus
