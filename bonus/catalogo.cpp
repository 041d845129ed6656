#include "bonus/catalogo.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/recordar/fmrecordar.h"

#include <stdexcept>
#include <string>

namespace bonus {

namespace {

using TFabrica = std::unique_ptr<TfmSubjuego> (*)(const TContextoSubjuego&, std::int32_t premio, bool apertura);

struct TEntrada {
    int Juego;
    std::int32_t Premio;         // rewarding the hidden word
    std::int32_t PremioApertura; // opening a round
    TFabrica Crear;
};

// Guess the word pays per unused try, remember the list is the step per word
// in place.
constexpr TEntrada kCatalogo[] = {
    {kAdivinar, 20000, 10101, &TfmAdi::Crear},
    {kRecordar, 3000, 1500, &TfmMem::Crear},
};

} // namespace

int SubjuegosDisponibles() {
    int bits = 0;
    for (const TEntrada& e : kCatalogo) bits |= 1 << e.Juego;
    return bits;
}

std::unique_ptr<TfmSubjuego> CrearSubjuego(int juego, const TContextoSubjuego& contexto, bool apertura) {
    for (const TEntrada& e : kCatalogo)
        if (e.Juego == juego) return e.Crear(contexto, apertura ? e.PremioApertura : e.Premio, apertura);
    throw std::invalid_argument("bonus game " + std::to_string(juego) + " does not exist");
}

} // namespace bonus
