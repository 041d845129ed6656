// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/marcapasos.h"

#include <utility>

namespace data {

TMarcapasos::TMarcapasos(TReloj reloj) : reloj_(std::move(reloj)) {}

std::uint32_t TMarcapasos::Jugado() const {
    // Unsigned differences: the tick counter may wrap meanwhile.
    return Tapado() ? acumulado_ : acumulado_ + (reloj_() - desde_);
}

void TMarcapasos::Tapar() {
    // Only the first covering adds the play so far to acumulado_. Nested ones add nothing, and
    // while covered Jugado returns acumulado_ unchanged.
    if (tapas_++ == 0) acumulado_ = acumulado_ + (reloj_() - desde_);
}

void TMarcapasos::Destapar() {
    if (tapas_ == 0) return;
    // Restarting desde_ at the last uncovering leaves the covered time out of the count. An
    // unmatched Destapar is ignored.
    if (--tapas_ == 0) desde_ = reloj_();
}

void TMarcapasos::Arrancar(std::uint32_t intervalo) {
    intervalo_ = intervalo;
    acumulado_ = 0;
    dados_ = 0;
    desde_ = reloj_();
}

void TMarcapasos::Detener() {
    intervalo_ = 0;
}

int TMarcapasos::Vencidos() {
    if (!Arrancado()) return 0;
    const std::uint32_t vencidos = Jugado() / intervalo_;
    // With intervalo 100, play 350 and dados_ 1, this reports 3 - 1 = 2 steps.
    const auto nuevos = static_cast<int>(vencidos - dados_);
    dados_ = vencidos;
    return nuevos;
}

std::uint32_t TMarcapasos::HastaElProximo() const {
    if (!Arrancado()) return 0;
    const std::uint32_t jugado = Jugado();
    if (jugado / intervalo_ > dados_) return 0;
    // With dados_ 2, intervalo 100 and play 230, this gives 300 - 230 = 70.
    return (dados_ + 1) * intervalo_ - jugado;
}

} // namespace data
