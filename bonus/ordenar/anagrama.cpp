// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/ordenar/anagrama.h"

#include "data/azar.h"
#include "data/textos.h"
#include "data/traduccion.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace bonus {

namespace {

// This is the number of random swaps in one shuffle pass; Barajar repeats passes while the row is
// still in order.
constexpr int kCambiosBarajado = 21;
constexpr int kPasosPista = 10; // enough to visit all nine (word, kind) pairs

// Two of its letters differ, whatever their case: it can be shuffled out of
// order.
bool Barajable(const std::string& palabra) {
    // If every letter is the same regardless of case, no other order exists, so such a word counts
    // as unshuffleable. An empty word also gives false.
    const std::string mayusculas = data::AnsiMayusculas(palabra);
    return !mayusculas.empty() && mayusculas.find_first_not_of(mayusculas[0]) != std::string::npos;
}

} // namespace

TAnagrama::TAnagrama(const TPalabras& palabras, std::int32_t premio, TAvisos avisos)
    : palabras_(palabras), premio_(premio), avisos_(std::move(avisos)) {
    // Each row starts from its own word's letters, so the rows hold exactly the letters the player
    // must put back in order.
    for (int w = 0; w < kPalabras; ++w) {
        orden_[Indice(w)] = palabras_[Indice(w)].Palabra;
        Barajar(w);
    }
}

void TAnagrama::Barajar(int w) {
    std::string& orden = orden_[Indice(w)];
    const int largo = static_cast<int>(orden.size());
    // A row left in order would look solved without counting as solved.
    do {
        for (int i = 0; i < kCambiosBarajado; ++i)
            std::swap(orden[static_cast<std::size_t>(data::Random(largo))],
                      orden[static_cast<std::size_t>(data::Random(largo))]);
    } while (Barajable(orden) && EnOrden(w));
}

bool TAnagrama::EnOrden(int w) const {
    // The comparison is in upper case, so a row that differs from the word only in letter case
    // counts as solved.
    return data::AnsiMayusculas(orden_[Indice(w)]) == data::AnsiMayusculas(palabras_[Indice(w)].Palabra);
}

// primera follows the dragged letter: dragging from cell 0 over 2 then 4 swaps 0↔2 and then 2↔4,
// leaving the letter at 4. Only the drop checks whether the row is solved.
void TAnagrama::Arrastrar(int w, std::uint16_t& primera, std::uint16_t ultima, bool suelta) {
    if (w < 0 || w >= kPalabras || resuelta_[Indice(w)]) return;
    std::string& orden = orden_[Indice(w)];
    if (primera >= orden.size() || ultima >= orden.size()) return;
    // During a drag, staying on the same cell changes nothing, but a drop there still checks the
    // row.
    if (!suelta && ultima == primera) return;
    std::swap(orden[primera], orden[ultima]);
    avisos_.Sonido(kSonidoClic);
    if (suelta && EnOrden(w)) {
        Resolver(w);
        // The row pays the current premio_, which every hint has already lowered.
        puntosPalabra_[Indice(w)] = premio_;
        avisos_.Puntos(premio_);
        avisos_.Sonido(Terminado() ? kSonidoFanfarria : kSonidoRecord, Terminado());
    }
    primera = ultima;
}

void TAnagrama::Resolver(int w) {
    resuelta_[Indice(w)] = true;
    ++resueltas_;
}

void TAnagrama::PedirPista() {
    if (Terminado()) return;
    if (sinPistas_) {
        // "Me Rindo": the words left are shown, and pay nothing.
        for (int w = 0; w < kPalabras; ++w)
            if (!resuelta_[Indice(w)]) Resolver(w);
        return;
    }
    avisos_.Sonido(kSonidoFallo);
    // The hint kind is drawn from 1 to 3. The loop then walks the kinds up to kFinal and moves on
    // to the next word.
    int tipo = data::Random(3) + 1;
    int w = data::Random(kPalabras);
    for (int paso = 0; paso < kPasosPista; ++paso) {
        if (!resuelta_[Indice(w)] && !pistas_[Indice(w)][static_cast<std::size_t>(tipo)]) {
            // Four fifths, to the nearest point.
            premio_ = static_cast<std::int32_t>((static_cast<std::int64_t>(premio_) * 8 + 5) / 10);
            pistas_[Indice(w)].set(static_cast<std::size_t>(tipo));
            const std::string& palabra = palabras_[Indice(w)].Palabra;
            pista_ = TPista{static_cast<TTipoPista>(tipo), w, resueltas_ < 2, {}, {}};
            if (tipo == kCategoria)
                pista_.Categoria = palabras_[Indice(w)].Categoria;
            else if (tipo == kPrincipio)
                pista_.Letras = palabra.substr(0, kLetrasPista);
            else
                pista_.Letras = palabra.substr(palabra.size() - std::min<std::size_t>(kLetrasPista, palabra.size()));
            return;
        }
        if (++tipo > kFinal) {
            tipo = kCategoria;
            w = (w + 1) % kPalabras;
        }
    }
    // When ten steps find no unused hint, the next request solves every remaining row for no
    // points.
    pista_ = TPista{kAgotadas, 0, resueltas_ < 2, {}, {}};
    sinPistas_ = true;
}

std::int32_t TAnagrama::Total() const {
    std::int32_t total = 0;
    // Rows solved by "Me Rindo" keep 0 points, so only rows the player ordered count toward the
    // total.
    for (std::int32_t p : puntosPalabra_) total += p;
    return total;
}

bool TAnagrama::Ordenable(const std::string& palabra) {
    if (palabra.size() < kLargoMinimo || palabra.size() > kLargoMaximo) return false;
    return palabra.find(' ') == std::string::npos && Barajable(palabra);
}

TAnagrama::TPalabras TAnagrama::Elegir(const TFuentePalabras& fuente) {
    TPalabras elegidas;
    std::vector<std::string> originales, categorias;
    // The filter rejects any word or category already drawn, so each word comes from a different
    // category. A failed draw throws.
    for (TPalabraElegida& elegida : elegidas) {
        auto nueva = [&](const std::string& palabra, const std::string& categoria) {
            return Ordenable(palabra) && std::find(originales.begin(), originales.end(), palabra) == originales.end() &&
                   std::find(categorias.begin(), categorias.end(), categoria) == categorias.end();
        };
        auto palabra = fuente.Sortear(nueva);
        if (!palabra) throw ESinPalabras(_("No se encuentran palabras apropiadas para ordenar"));
        originales.push_back(palabra->Original);
        categorias.push_back(palabra->Categoria);
        elegida = *std::move(palabra);
    }
    return elegidas;
}

} // namespace bonus
