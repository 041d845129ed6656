// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "data/cifrado.h"
#include "data/traduccion.h"
#include "generador.h"

int main(int argc, char** argv) {
    data::IniciarClavePrograma();
    data::IniciarCatalogo();
    std::ios::sync_with_stdio(false);
    // The arguments are argv[1] to argv[argc-1], with the program name left out; Ejecutar's result
    // becomes the process exit status.
    return sopagen::Ejecutar(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
