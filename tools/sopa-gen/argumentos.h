// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of sopa-gen, whose options every tool built on the
// generator takes (sopa-hojas adds its own on top).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "linea.h"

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
    bool Ayuda = false;   // -h, --help
    bool Version = false; // -V, --version
};

// Exit status of the tools: 1 an unreadable file or a topic set without
// categories, 2 a bad argument.
inline constexpr int kErrorArchivo = 1;
inline constexpr int kErrorArgumentos = linea::kErrorUso;

// A tool's own option beside the generator's: its name and whether it takes a
// value, and how it reads the value ("" without one); false with the error
// set for a bad value.
struct TOpcionPropia {
    linea::TOpcion Opcion;
    std::function<bool(const std::string& valor, std::string& error)> Leer;
};

// Parses argv[1..] of the program 'programa' with the generator's options,
// -h/--help, -V/--version and the tool's own. On a bad argument returns
// nothing, with error filled, or left empty when glibc has already said what
// was wrong on standard error.
std::optional<TArgumentos> LeerArgumentos(const std::string& programa, const std::vector<std::string>& args,
                                          std::string& error, const std::vector<TOpcionPropia>& propias = {});

// The generator's options with their descriptions, -h and -V included, for
// every tool's --help, in the catalog's language.
std::string OpcionesGenerador();
// sopa-gen's whole --help text, ending with where to report problems.
std::string Uso();

} // namespace sopagen
