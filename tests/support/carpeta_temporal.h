// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::random_device rd;
        // The folder is the system temp path plus "sopa-test-" and one decimal draw from
        // std::random_device; create_directories also makes any missing parents.
        ruta_ = std::filesystem::temp_directory_path() / ("sopa-test-" + std::to_string(rd()));
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor, so
        // the files left behind stay where they are.
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    // The trailing slash lets a file name be appended by plain string concatenation; Ruta joins
    // with the path operator instead.
    std::string Carpeta() const { return ruta_.string() + "/"; }
    std::string Ruta(const std::string& nombre) const { return (ruta_ / nombre).string(); }

    void Escribir(const std::string& nombre, const std::string& contenido) const {
        EscribirEn(Ruta(nombre), contenido);
    }
    static void EscribirEn(const std::string& ruta, const std::string& contenido) {
        // The temporary stream truncates any existing file and is flushed and closed at the end of
        // this statement, so the file is complete when the call returns.
        std::ofstream(ruta, std::ios::binary) << contenido;
    }
    std::string Leer(const std::string& nombre) const {
        std::ifstream in(Ruta(nombre), std::ios::binary);
        // The whole file is read byte for byte; a missing file gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path ruta_;
};
