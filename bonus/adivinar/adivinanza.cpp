// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/adivinar/adivinanza.h"

#include "data/textos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"

#include <algorithm>

namespace bonus {

// Three blanks follow the decrypted keyboard so that teclas_ spans the positions Jugar accepts. An
// empty word leaves the mask empty.
TAdivinanza::TAdivinanza(std::string palabra, std::string categoria, std::int32_t premio, TAvisos avisos)
    : teclas_(data::Descifrado(data::Cifrado::TecladoAdivinar) + "   "), palabra_(std::move(palabra)),
      categoria_(std::move(categoria)), premio_(premio), avisos_(std::move(avisos)) {
    // The first letter is always shown.
    if (!palabra_.empty()) mascara_ = palabra_.substr(0, 1) + std::string(palabra_.size() - 1, '-');
}

// Decrypts again instead of reading teclas_, so a key already turned into a blank or "*" still
// names its letter. Out of range gives a blank.
char TAdivinanza::LetraTeclado(int posicion) const {
    const std::string letras = data::Descifrado(data::Cifrado::TecladoAdivinar);
    if (posicion < 1 || posicion > static_cast<int>(letras.size())) return ' ';
    return letras[static_cast<std::size_t>(posicion - 1)];
}

void TAdivinanza::Jugar(int posicion) {
    // Nothing plays once the game is won or lost.
    if (resultado_ != kJugando || posicion < 1 || posicion > kPosiciones) return;
    char& tecla = teclas_[static_cast<std::size_t>(posicion - 1)];
    const char letra = tecla;
    // Keys already played, and the padding blanks, are ignored, so no miss is counted twice.
    if (letra == ' ' || letra == '*') return;

    bool hallada = false;
    // Walks down from the last index and stops before index 0, which the mask shows from the
    // start. Comparing upper case lets lowercase letters in the word match the keys. The click
    // sounds once per occurrence.
    for (std::size_t i = palabra_.size(); i-- > 1;) {
        if (data::AnsiMayuscula(palabra_[i]) != letra) continue;
        mascara_[i] = palabra_[i]; // in the word's own case
        tecla = ' ';
        hallada = true;
        avisos_.Sonido(kSonidoClic);
    }
    // A letter only at the front of the word is a miss too.
    if (!hallada) {
        tecla = '*';
        ++errores_;
        avisos_.Sonido(kSonidoFallo);
    }
    // Win is checked case-insensitively. Only a miss adds an error, and a miss cannot complete the
    // mask, so a win and a loss never come from the same key.
    if (data::AnsiMayusculas(palabra_) == data::AnsiMayusculas(mascara_)) {
        resultado_ = kGanado;
        // With premio 100 and two errors this pays 100 * (7 - 2) = 500.
        avisos_.Puntos(PremioActual());
        avisos_.Sonido(kSonidoFanfarria, true);
    } else if (errores_ >= kIntentos) {
        resultado_ = kPerdido;
    }
}

void TAdivinanza::Teclear(char caracter) {
    // The first key holding the upper-cased character is played.
    const std::size_t p = teclas_.find(data::AnsiMayuscula(caracter));
    // Blanks and "*" only find played or unused keys, which play nothing.
    if (p != std::string::npos) Jugar(static_cast<int>(p) + 1);
}

bool TAdivinanza::Adivinable(const std::string& palabra) {
    // Only 6 to 13 ASCII letters.
    if (palabra.size() < 6 || palabra.size() > 13) return false;
    return std::all_of(palabra.begin(), palabra.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

TPalabraElegida TAdivinanza::Elegir(const TFuentePalabras& fuente) {
    // The source draws a word passing Adivinable; with none, the error is thrown instead.
    if (auto elegida = fuente.Sortear(&Adivinable)) return *std::move(elegida);
    throw ESinPalabras(_("No se encuentran palabras apropiadas para adivinar"));
}

} // namespace bonus
