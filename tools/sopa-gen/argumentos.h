// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of sopa-gen, whose options every tool built on the
// generator takes (sopa-hojas adds its own on top).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sopagen {

struct TArgumentos {
    std::optional<std::string> Temario;   // path of a .tsl file
    std::optional<std::string> Categoria; // UTF-8, as typed
    std::optional<std::string> Palabras;  // path of a word list
    std::optional<int> Tamano;
    std::optional<int> Modo;
    bool Facil = false;
    std::optional<int> Convertir;
    bool Espacios = false;
    std::optional<bool> Oculta;
    std::optional<int> MinPal;
    std::optional<int> MaxPal;
    int Cantidad = 1;
    std::optional<std::uint32_t> Semilla;
    bool Json = false;
    bool Ayuda = false;
};

// Exit status of the tools: 1 an unreadable file or a topic set without
// categories, 2 a bad argument.
inline constexpr int kErrorArchivo = 1;
inline constexpr int kErrorArgumentos = 2;

// A tool's own options. Given an option the generator does not know, it
// answers kDesconocida, or reads it (taking its value through 'valor', which
// fails with the error set when the value is missing) and answers kLeida, or
// kMal with the error set.
enum class TLectura { kDesconocida, kLeida, kMal };
using TValor = std::function<bool(std::string& valor)>;
using TOpcionPropia =
    std::function<TLectura(const std::string& opcion, const TValor& valor, std::string& error)>;

// Parses argv[1..]; on a bad argument returns nothing and fills error.
std::optional<TArgumentos> LeerArgumentos(const std::vector<std::string>& args, std::string& error,
                                          const TOpcionPropia& propia = {});

// The generator's options with their descriptions, for every tool's --help,
// in the catalog's language.
std::string OpcionesGenerador();
// sopa-gen's whole --help text.
std::string Uso();

} // namespace sopagen
