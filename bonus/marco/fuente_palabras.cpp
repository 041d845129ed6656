#include "bonus/marco/fuente_palabras.h"

#include "core/sopa.h"
#include "data/azar.h"
#include "data/temario.h"
#include "data/textos.h"

namespace bonus {

TFuentePalabras::TFuentePalabras(data::TDalIniFile& temario, std::uint8_t convertir)
    : convertir_(convertir), inicio_(data::Tick()) {
    Leer(temario);
}

TFuentePalabras::TFuentePalabras(const std::string& temario, std::uint8_t convertir)
    : convertir_(convertir), inicio_(data::Tick()) {
    data::TTemarioAbierto abierto = data::AbrirTemario(temario);
    Leer(*abierto.Ini);
}

void TFuentePalabras::Leer(data::TDalIniFile& temario) {
    for (const std::string& nombre : data::Categorias(temario)) {
        data::TLineas lineas;
        temario.ReadSectionValues(nombre, lineas);
        TCategoria categoria{nombre, {}};
        for (const std::string& linea : lineas) {
            if (linea == data::kLineaProvisional) continue;
            std::string palabra = data::TrasIgual(linea);
            if (!palabra.empty()) categoria.Palabras.push_back(std::move(palabra));
        }
        if (!categoria.Palabras.empty()) categorias_.push_back(std::move(categoria));
    }
}

bool TFuentePalabras::Alguna(const TFiltro& filtro) const {
    for (const TCategoria& c : categorias_)
        for (const std::string& p : c.Palabras)
            if (filtro(p)) return true;
    return false;
}

std::optional<TPalabraElegida> TFuentePalabras::Sortear(const TFiltro& filtro) const {
    // Drawing only while some word passes keeps the draw from running in vain;
    // the deadline still bounds a topic set where such words are very rare.
    if (!Alguna(filtro)) return std::nullopt;
    while (data::Tick() - inicio_ <= kPlazo) {
        const TCategoria& c = categorias_[static_cast<std::size_t>(data::Random(Categorias()))];
        const std::string& p = c.Palabras[static_cast<std::size_t>(data::Random(static_cast<int>(c.Palabras.size())))];
        if (filtro(p)) return TPalabraElegida{p, core::ConvertirTexto(p, convertir_), c.Nombre};
    }
    return std::nullopt;
}

} // namespace bonus
