// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/nombre_record.h"

#include "data/cifrado.h"
#include "data/textos_cifrados.h"

#include <cstdio>

namespace app {

bool RecortarNombre(std::string& texto) {
    if (texto.size() <= kMaxNombre) return false;
    texto.resize(kMaxNombre);
    return true;
}

std::string NombreRecord(std::string_view tecleado, int tamanoTablero) {
    // The typed text may still hold a 21st character when Enter ends the
    // entry without a key going down first.
    std::string nombre(tecleado.substr(0, kMaxNombre));
    const std::string formato = data::Descifrado(data::Cifrado::FormatoSufijo);
    char sufijo[64];
    std::snprintf(sufijo, sizeof sufijo, formato.c_str(), tamanoTablero, tamanoTablero);
    return nombre + sufijo;
}

void AnotarRecord(components::THighScore& tabla, std::string_view tecleado, int tamanoTablero,
                  std::int32_t puntos, int modo) {
    tabla.AddScore(NombreRecord(tecleado, tamanoTablero), puntos, modo);
}

} // namespace app
