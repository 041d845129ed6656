// The command line of sopa-gen.
#pragma once

#include <cstdint>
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

// Parses argv[1..]; on a bad argument returns nothing and fills error.
std::optional<TArgumentos> LeerArgumentos(const std::vector<std::string>& args, std::string& error);

extern const char* const kUso;

} // namespace sopagen
