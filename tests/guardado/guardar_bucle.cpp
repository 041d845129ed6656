// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the three files of a session over and over, each round a newer
// version, until it is killed: guardar_bucle FOLDER FIRST_VERSION.
#include <cstdlib>
#include <string>

#include "versiones.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string carpeta = argv[1];
    for (auto v = std::uint32_t(std::strtoul(argv[2], nullptr, 10));; ++v) {
        guardado::GuardarIni(carpeta, v);
        guardado::GuardarTemario(carpeta, v);
        guardado::GuardarRecords(carpeta, v);
    }
}
