// Writes the fuzzer's seed corpus: small containers of every kind.
#include <fstream>
#include <string>

#include "data/streams.h"

int main(int argc, char** argv) {
    // Needs exactly one argument, the corpus folder; any other count returns 2 before anything is
    // written.
    if (argc != 2) return 2;
    const std::string carpeta = argv[1];
    // The payloads differ in shape: a 300-byte run of one letter, a RIFF header ending in WAVE, an
    // empty one and a repeated phrase.
    const std::vector<data::TEntrada> entradas{
        {"B:f0", std::vector<std::uint8_t>(300, 'a')},
        {"W:1", {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E'}},
        {"B:x", {}},
        {"b:X", {'s', 'o', 'p', 'a', ' ', 's', 'o', 'p', 'a', ' ', 's', 'o', 'p', 'a'}},
    };
    // The same entries compressed by default, stored plain, and enciphered with "clave", the key
    // the fuzzer sets, plus an empty container.
    const struct {
        const char* nombre;
        std::vector<std::uint8_t> imagen;
    } semillas[] = {
        {"comprimido", data::ImagenContenedor(entradas)},
        {"plano", data::ImagenContenedor(entradas, false)},
        {"cifrado", data::ImagenContenedor(entradas, true, "clave")},
        {"vacio", data::ImagenContenedor({})},
    };
    // One file per seed, named after it; a failed open or write returns 1 and leaves later seeds
    // unwritten.
    for (const auto& s : semillas) {
        std::ofstream out(carpeta + "/" + s.nombre, std::ios::binary);
        out.write(reinterpret_cast<const char*>(s.imagen.data()), std::streamsize(s.imagen.size()));
        if (!out) return 1;
    }
    return 0;
}
