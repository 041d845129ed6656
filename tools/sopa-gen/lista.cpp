// SPDX-License-Identifier: GPL-3.0-or-later
#include "lista.h"

#include <sstream>

#include "data/cp1252.h"

namespace sopagen {

data::TLineas PartirLista(const std::string& texto, std::vector<std::string>* faltantes) {
    data::TLineas palabras;
    std::istringstream lineas(data::TextoDeArchivo(texto, faltantes));
    for (std::string l; std::getline(lineas, l);) {
        // A CR left by a CR LF ending is dropped before the blank test, so a line holding only CR
        // is skipped; each kept line is then cut to kMaxLinea.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) palabras.push_back(l.substr(0, data::kMaxLinea));
    }
    return palabras;
}

} // namespace sopagen
