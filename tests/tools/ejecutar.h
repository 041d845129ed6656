// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a command line through the shell in a folder of its own and collects
// its exit status and output.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The folder is the temp path plus "sopa-tools-" and a random number; it is removed with all its
// contents on destruction, and a failed removal is swallowed rather than thrown.
class Carpeta {
public:
    Carpeta() : ruta_(std::filesystem::temp_directory_path() / ("sopa-tools-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(ruta_);
    }
    ~Carpeta() {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;

    std::string Ruta(const std::string& nombre) const { return (ruta_ / nombre).string(); }
    std::string Raiz() const { return ruta_.string(); }

    // The bytes are written exactly as given, replacing any earlier file.
    void Escribir(const std::string& nombre, const std::vector<std::uint8_t>& datos) const {
        std::ofstream(Ruta(nombre), std::ios::binary)
            .write(reinterpret_cast<const char*>(datos.data()), std::streamsize(datos.size()));
    }
    std::vector<std::uint8_t> Leer(const std::string& nombre) const {
        std::ifstream in(Ruta(nombre), std::ios::binary);
        // Each char read becomes one uint8_t; a missing file gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Existe(const std::string& nombre) const { return std::filesystem::exists(Ruta(nombre)); }

private:
    std::filesystem::path ruta_;
};

// estado stays -1 when the shell did not exit normally, such as when it was killed by a signal.
struct Resultado {
    int estado = -1;
    std::string salida;
    std::string errores;
};

// The command runs with the folder as its working directory.
inline Resultado Ejecutar(const Carpeta& carpeta, const std::string& orden) {
    const std::string salida = carpeta.Ruta(".stdout"), errores = carpeta.Ruta(".stderr");
    // The folder paths are single-quoted so spaces in them survive, while orden is left bare so it
    // may use shell syntax. Input comes from /dev/null, so a command that reads gets end of file
    // instead of waiting. The capture files sit in the same folder.
    const std::string linea = "cd '" + carpeta.Raiz() + "' && " + orden + " >'" + salida + "' 2>'" + errores + "' </dev/null";
    const int estado = std::system(linea.c_str());
    Resultado r;
    // WEXITSTATUS gives the command's own code, so "exit 3" yields 3.
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    auto leer = [](const std::string& ruta) {
        std::ifstream in(ruta, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Both files are read only after system returns, so the output they hold is complete.
    r.salida = leer(salida);
    r.errores = leer(errores);
    return r;
}
