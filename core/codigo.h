// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle's code: sixteen symbols, read aloud or typed without confusion,
// that carry everything a board depends on, so that another copy of the game
// builds the same board from the same topic set.
//
// The symbols are Crockford's base 32 (digits and capitals without I, L, O
// and U), written in four groups of four: "7K2M-Q0ZD-84RC-1HXW". Reading
// takes small letters, I and L as 1, O as 0, and ignores dashes and blanks.
// The 80 bits are, from the first symbol's highest bit on:
//
//   version 3 | topic set 8 | category 14 | seed 18 | size 4 | mode 2 |
//   letter case 3 | blanks 1 | hidden word 1 | fewest words 8 | most words 8 |
//   check 10
//
// Every later version keeps the version first and the check last, so a code
// of a later version is told apart from a mistyped one. The check (CRC-10)
// catches any one symbol changed and any two neighbours swapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

inline constexpr std::uint8_t kVersionCodigo = 1;
inline constexpr int kSimbolosCodigo = 16;
// The seed a code holds: the random source's sequence for the board.
inline constexpr std::uint32_t kSemillasCodigo = 1u << 18;

struct TCodigo {
    std::uint8_t Temario = 0;    // HuellaTemario of the topic set's name
    std::uint16_t Categoria = 0; // HuellaCategoria of the category
    std::uint32_t Semilla = 0;   // below kSemillasCodigo
    std::uint8_t Tamano = 12;    // 6 to 20 cells a side
    std::int8_t Modo = 0;        // 0 straight, 1 bent, 2 snake
    bool Facilitado = false;     // straight words only run right, down-right or down
    std::uint8_t Convertir = 0;  // letter case, 0 to 5
    bool Espacios = false;       // blanks kept inside words
    bool OcultarPal = true;      // one word hidden, not listed
    std::uint8_t MinPal = 1;
    std::uint8_t MaxPal = 60;

    friend bool operator==(const TCodigo&, const TCodigo&) = default;
};

enum class TFalloCodigo {
    kNinguno,
    kCaracter, // a character that is not a symbol
    kLargo,    // not sixteen symbols
    kCheck,    // mistyped: the check does not match
    kVersion,  // made by a later version of the game
    kCampo,    // a value no board has (a size of 21, say)
};

struct TLecturaCodigo {
    std::optional<TCodigo> Codigo; // set when Fallo is kNinguno
    TFalloCodigo Fallo = TFalloCodigo::kNinguno;
};

// The code of those fields in this version, in four groups of four. A field
// out of its range is an error of the caller: it throws std::invalid_argument.
std::string EscribirCodigo(const TCodigo& codigo);
TLecturaCodigo LeerCodigo(std::string_view texto);

// Fingerprints of what the board is built from, in the topic set's own bytes
// (Windows-1252): the set's name, and the category's name with its elements
// in their order. An edited category gets another fingerprint.
std::uint8_t HuellaTemario(std::string_view nombre);
std::uint16_t HuellaCategoria(std::string_view categoria, const std::vector<std::string>& elementos);

} // namespace core
