// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the scrambled form of a text as a C++ string literal, ready for the
// table of scrambled texts. Usage: sopa-cifrar 1|2|3 TEXT...
#include <cstdio>
#include <iostream>
#include <string>

#include "data/cifrado.h"
#include "data/cp1252.h"

int main(int argc, char** argv) {
    if (argc < 3 || std::string(argv[1]).size() != 1 || argv[1][0] < '1' || argv[1][0] > '3') {
        std::cerr << "uso: sopa-cifrar 1|2|3 TEXTO...\n";
        return 2;
    }
    data::IniciarClavePrograma();
    const char variante = argv[1][0];
    for (int i = 2; i < argc; ++i) {
        const std::string plano = data::Utf8ToCp1252(argv[i]);
        std::string cifrado;
        switch (variante) {
        case '1': cifrado = data::Descifrar1(plano); break;
        case '2': cifrado = data::Descifrar2(plano, data::ClavePrograma()); break;
        default: cifrado = data::Cifrar3(plano, data::ClavePrograma()); break;
        }
        std::string literal = "\"";
        for (unsigned char c : cifrado) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            literal += buf;
        }
        std::cout << literal << "\",  // " << argv[i] << '\n';
    }
    return 0;
}
