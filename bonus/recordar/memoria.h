// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "remember the list": twenty words to memorise for fifteen
// seconds, then shuffled, to be put back in their order. Plain C++, no Qt.
#pragma once

#include "bonus/marco/avisos.h"
#include "bonus/marco/fuente_palabras.h"

#include <array>
#include <cstdint>
#include <string>

namespace bonus {

class TMemoria {
public:
    static constexpr int kPalabras = 20;
    static constexpr int kSegundos = 15;
    using TLista = std::array<std::string, kPalabras>;
    enum TFase : std::uint8_t { kIntroduccion = 0, kMemorizando = 1, kOrdenando = 2, kResultado = 3 };

    // correcta: the list to remember, already in the topic set's letter case.
    // premio: the points step per word in place.
    TMemoria(const TLista& correcta, std::uint16_t premio, TAvisos avisos);

    // The action button: "Empezar", "Ya está" (memorising ends early and the
    // stake grows a tenth for every second left), "Listo" (hands the list in).
    void Accion();
    // One second of the memorising; the last one shuffles the list.
    void PasoReloj();
    // The word at primera moves to ultima, the one there takes its place; the
    // dragged word then is at ultima. Only while ordering.
    void Arrastrar(std::uint16_t& primera, std::uint16_t ultima);

    TFase Fase() const { return fase_; }
    int Segundos() const { return segundos_; }
    std::uint16_t Premio() const { return premio_; }
    std::int32_t Total() const { return total_; }
    const TLista& Correcta() const { return correcta_; }
    // As shown: the shuffled and rearranged list; after handing in, the points
    // label of every word in place and the right word everywhere else.
    const TLista& Lista() const { return lista_; }
    bool EsEtiqueta(int i) const { return etiqueta_[static_cast<std::size_t>(i)]; }
    bool Terminado() const { return fase_ == kResultado; }
    // The result's title: "¡¡EXCELENTE!!" above 10000 points, "LO SIENTO" up to.
    bool Excelente() const { return total_ > 10000; }

    // Twenty different words without blanks; throws ESinPalabras otherwise.
    static TLista Elegir(const TFuentePalabras& fuente);

private:
    void Barajar();
    void Entregar();

    TLista correcta_;
    TLista lista_;
    std::array<bool, kPalabras> etiqueta_{};
    TFase fase_ = kIntroduccion;
    int segundos_ = kSegundos;
    std::uint16_t premio_;
    std::int32_t total_ = 0;
    TAvisos avisos_;
};

} // namespace bonus
