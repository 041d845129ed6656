#include <iostream>

#include "data/textos.h"
#include "data/traduccion.h"
#include "generador.h"

int main(int argc, char** argv) {
    data::IniciarCatalogo(data::CarpetaPrograma());
    std::ios::sync_with_stdio(false);
    return sopagen::Ejecutar(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
