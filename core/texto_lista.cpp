// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/texto_lista.h"

namespace core {

// Texts under two bytes, the empty one too, come back unchanged; so does a two-byte text, whose
// middle loop never runs ("AB" stays "AB").
std::string Enmascarar(std::string_view texto) {
    if (texto.size() < 2) return std::string(texto);
    std::string mascara(1, texto.front());
    for (std::size_t k = 1; k + 1 < texto.size(); ++k)
        mascara += texto[k] == ' ' ? ' ' : '-';
    mascara += texto.back();
    return mascara;
}

std::string TextoLista(const TEntrada& entrada, bool listaOculta) {
    // An entry with no placement counts as unfound, so a masked list keeps it masked.
    const bool encontrada = entrada.Palab && entrada.Palab->Encontrada;
    return listaOculta && !encontrada ? Enmascarar(entrada.Texto) : entrada.Texto;
}

} // namespace core
