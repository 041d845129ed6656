// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle: a grid of letter bytes, the listed words with their cells, an
// optional hidden word, and the generator that builds them from a word list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/palab.h"

namespace core {

// The options of the topic set that the generator reads.
struct TOpcionesSopa {
    int Modos = 7;          // only bit 8, "Lineal facilitado", matters here
    bool Espacios = false;  // keep blanks inside words
    std::uint8_t Convertir = 0; // letter case, 0..5
    bool OcultarPal = true; // hide one extra word
    std::uint8_t MinPal = 1;
    std::uint8_t MaxPal = 60;
};

// One word of the list, with its placement once laid.
struct TEntrada {
    std::string Texto;
    std::unique_ptr<TPalab> Palab;
};
using TPalabras = std::vector<TEntrada>;

enum TModo : std::int8_t { kLineal = 0, kDoblado = 1, kGusano = 2 };

class TSopa {
public:
    // Reseeds the random source. Without a list the puzzle makes its own.
    TSopa(std::uint8_t ancho, TPalabras* lista, std::uint8_t alto);
    explicit TSopa(std::uint8_t tamano) : TSopa(tamano, nullptr, tamano) {}
    TSopa(const TSopa&) = delete;
    TSopa& operator=(const TSopa&) = delete;

    // Appends one word to the list.
    void Agregar(std::string texto);

    // Builds the puzzle from Palabras, which must hold at least one word.
    void Generar();
    // 1000 for the hidden word, the list index of the listed word that the
    // selection completes, or -1. A selection completes a word when it runs
    // from the word's first letter to its last along the cells it was laid
    // on, or along any other path of the mode's shape that spells it (see
    // Trazar); the word's cells become that path.
    int Verificar(TCelda inicio, TCelda fin);
    // The letter at the cell; 0 outside the grid.
    char Letra(int celda) const;
    // Lays one word with the current mode; null when it fits nowhere.
    std::unique_ptr<TPalab> Colocar(std::string palabra);

    TPalabras& Palabras() { return *palabras_; }
    const TPalabras& Palabras() const { return *palabras_; }
    bool ListaPropia() const { return propia_ != nullptr; }

    std::uint8_t Ancho;
    std::uint8_t Alto;
    std::string Tablero;
    bool Generada = false;
    int Colocadas = 0;
    int Intentos = 0; // attempts the last Generar made, 1 to 11
    // Work the last Generar did, in cells looked at; it stops laying words
    // once it has done kTrabajoMaximo, and the attempt it is in stands.
    std::int64_t Trabajo = 0;
    // Twice what the shipped topic set's hardest settings need; some 15 ms here.
    static constexpr std::int64_t kTrabajoMaximo = 6'000'000;
    // Of a longer list, this many entries drawn at random take part.
    static constexpr std::size_t kMaxEntradas = 1000;
    std::string Relleno;
    int Encontradas = 0;
    std::int8_t Modo = kLineal;
    std::string Oculta;
    std::unique_ptr<TPalab> OcultaPalab;
    bool OcultaEncontrada = false;
    TOpcionesSopa Opciones;
    // Raised once when the hidden word is found.
    std::function<void(TSopa&)> OnOculta;

private:
    void Barajar();
    void Recortar();

    std::int64_t trabajo_ = kTrabajoMaximo; // left to the Generar under way
    std::unique_ptr<TVecindad> vecindad_; // of the grid size it was made for
    std::uint8_t vecindadAncho_ = 0;
    std::uint8_t vecindadAlto_ = 0;
    std::unique_ptr<TPalabras> propia_;
    TPalabras* palabras_;
};

// The letter case of an element by the topic set's option "Convertir": 0 as
// it is, 1 small, 2 capitals, 3 proper-name case, 4 capitals with every other
// character small from the first, 5 each character small or capital at random.
// Any other value leaves the text.
std::string ConvertirTexto(const std::string& texto, std::uint8_t convertir);

// Draws a mode among those whose bit (1 straight, 2 bent, 4 snake) is set in
// modos; straight when none is.
std::int8_t SortearModo(int modos);
// The mode's name as the player reads it, "Lineal", "Doblado" or "Gusano",
// through the catalog (UTF-8).
const char* NombreModo(int modo);

// Spanish capitals used as filler when no word at all could be laid.
inline constexpr const char* kRellenoMinimo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xD1";

} // namespace core
