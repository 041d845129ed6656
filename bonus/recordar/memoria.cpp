// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/recordar/memoria.h"

#include "data/azar.h"
#include "data/cp1252.h"
#include "data/textos.h"
#include "data/traduccion.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace bonus {

// Runs the remember-the-list rules as a phase machine. Accion moves from the introduction to
// memorising; PasoReloj counts the seconds down and shuffles when they run out; Arrastrar swaps
// words while ordering; Accion then hands the list in, and Entregar scores it. lista_ starts as a
// copy of correcta_ and is compared with it word by word. Elegir picks the words before
// construction.
TMemoria::TMemoria(const TLista& correcta, std::uint16_t premio, TAvisos avisos)
    : correcta_(correcta), lista_(correcta), premio_(premio), avisos_(std::move(avisos)) {}

void TMemoria::Accion() {
    avisos_.Sonido(kSonidoFallo);
    switch (fase_) {
    case kIntroduccion: fase_ = kMemorizando; break;
    case kMemorizando:
        // The stake is 16 bits wide, as the window shows it.
        premio_ = static_cast<std::uint16_t>(premio_ + segundos_ * premio_ / 10);
        // With segundos_ set to 1, PasoReloj takes it to 0, ending memorising the same way the
        // clock does.
        segundos_ = 1;
        PasoReloj();
        break;
    case kOrdenando:
        fase_ = kResultado;
        Entregar();
        break;
    case kResultado: break;
    }
}

void TMemoria::PasoReloj() {
    if (fase_ != kMemorizando) return;
    --segundos_;
    avisos_.Sonido(kSonidoClic);
    if (segundos_ > 0) return;
    fase_ = kOrdenando;
    Barajar();
    avisos_.Sonido(kSonidoFallo);
}

void TMemoria::Barajar() {
    // 41 swaps: i % kPalabras walks every index twice and index 0 a third time, each swapped with
    // a random place.
    for (int i = 0; i <= 40; ++i)
        std::swap(lista_[static_cast<std::size_t>(i % kPalabras)],
                  lista_[static_cast<std::size_t>(data::Random(kPalabras))]);
}

void TMemoria::Arrastrar(std::uint16_t& primera, std::uint16_t ultima) {
    if (fase_ != kOrdenando || primera >= kPalabras || ultima >= kPalabras) return;
    if (ultima != primera) avisos_.Sonido(kSonidoClic);
    std::swap(lista_[primera], lista_[ultima]);
    // primera follows the dragged word, so a drag made of several steps keeps moving the same
    // word.
    primera = ultima;
}

void TMemoria::Entregar() {
    avisos_.Sonido(kSonidoFanfarria, true);
    // The k-th word in place pays k stakes, wherever the misses fall.
    std::int32_t racha = 0;
    // Each word in place raises racha by premio_, and total_ adds racha. Example, premio 100,
    // matches at 0, 3 and 7: labels 100, 200 and 300, total 600.
    for (std::size_t i = 0; i < kPalabras; ++i) {
        if (lista_[i] == correcta_[i]) {
            racha += premio_;
            char etiqueta[32];
            std::snprintf(etiqueta, sizeof etiqueta, _("%d Pts."), racha);
            lista_[i] = data::Utf8ToCp1252(etiqueta);
            etiqueta_[i] = true;
            total_ += racha;
        } else {
            lista_[i] = correcta_[i];
        }
    }
    avisos_.Puntos(total_);
}

TMemoria::TLista TMemoria::Elegir(const TFuentePalabras& fuente) {
    TLista lista;
    std::vector<std::string> elegidas; // as the topic set holds them
    for (std::string& palabra : lista) {
        // Words that differ only in letter case would look alike, or the same
        // once the letter case is applied.
        auto nueva = [&](const std::string& w) {
            // Words with blanks are refused. elegidas keeps each word as the topic set holds it,
            // so the comparison is made before any letter case is applied.
            if (w.find(' ') != std::string::npos) return false;
            for (const std::string& e : elegidas)
                if (data::AnsiMismoTexto(e, w)) return false;
            return true;
        };
        auto elegida = fuente.Sortear(nueva);
        if (!elegida) throw ESinPalabras(_("No se encuentran suficientes palabras para recordar"));
        elegidas.push_back(elegida->Original);
        palabra = std::move(elegida->Palabra);
    }
    return lista;
}

} // namespace bonus
