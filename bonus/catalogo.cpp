// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/catalogo.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/armar/fmarmar.h"
#include "bonus/ordenar/fmordenar.h"
#include "bonus/pares/fmpares.h"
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

// Guess the word pays per unused try, order the letters per word, remember
// the list is the step per word in place, find the pairs starts its running
// score there, build the puzzle pays per letter.
constexpr TEntrada kCatalogo[] = {
    {kAdivinar, 20000, 10101, &TfmAdi::Crear},  {kOrdenar, 100000, 50000, &TfmAnag::Crear},
    {kRecordar, 3000, 1500, &TfmMem::Crear},    {kPares, 150000, 75000, &TfmPares::Crear},
    {kArmar, 1000, 500, &TfmArmar::Crear},
};

} // namespace

std::unique_ptr<TfmSubjuego> CrearSubjuego(int juego, const TContextoSubjuego& contexto, bool apertura) {
    for (const TEntrada& e : kCatalogo)
        if (e.Juego == juego) return e.Crear(contexto, apertura ? e.PremioApertura : e.Premio, apertura);
    throw std::invalid_argument("bonus game " + std::to_string(juego) + " does not exist");
}

} // namespace bonus
