#include "lista.h"

#include <sstream>

#include "data/cp1252.h"

namespace sopagen {

data::TLineas PartirLista(std::string texto) {
    if (data::PareceUtf8(texto)) texto = data::Utf8ToCp1252(texto);
    data::TLineas palabras;
    std::istringstream lineas(texto);
    for (std::string l; std::getline(lineas, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) palabras.push_back(l.substr(0, data::kMaxLinea));
    }
    return palabras;
}

} // namespace sopagen
