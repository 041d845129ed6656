// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/marco/tiempo_juego.h"

#include <utility>

namespace bonus {

TTiempoJuego::TTiempoJuego(data::TReloj reloj) : reloj_(std::move(reloj)) {}

std::uint32_t TTiempoJuego::Jugado() const {
    // Unsigned differences: the tick counter may wrap meanwhile.
    return Tapado() ? acumulado_ : acumulado_ + (reloj_() - desde_);
}

void TTiempoJuego::Tapar() {
    // Only the first of nested covers banks the play time since desde_; further covers just count.
    // So after Tapar, Tapar, Destapar the time still stands.
    if (tapas_++ == 0) acumulado_ = acumulado_ + (reloj_() - desde_);
}

void TTiempoJuego::Destapar() {
    if (tapas_ == 0) return;
    // An unmatched Destapar is ignored. Only the last one restarts desde_, so covered time never
    // enters Jugado.
    if (--tapas_ == 0) desde_ = reloj_();
}

void TTiempoJuego::Arrancar(std::uint32_t intervalo) {
    intervalo_ = intervalo;
    acumulado_ = 0;
    dados_ = 0;
    desde_ = reloj_();
}

void TTiempoJuego::Detener() {
    intervalo_ = 0;
}

int TTiempoJuego::Vencidos() {
    if (!Arrancado()) return 0;
    // This returns the whole intervals played minus those already reported. With intervalo 100,
    // 350 ms played and dados_ 1, it returns 2 and sets dados_ to 3.
    const std::uint32_t vencidos = Jugado() / intervalo_;
    const auto nuevos = static_cast<int>(vencidos - dados_);
    dados_ = vencidos;
    return nuevos;
}

std::uint32_t TTiempoJuego::HastaElProximo() const {
    if (!Arrancado()) return 0;
    const std::uint32_t jugado = Jugado();
    // A step that is due but not yet taken gives 0. With dados_ 3, intervalo 100 and 350 played,
    // it gives 400 - 350 = 50.
    if (jugado / intervalo_ > dados_) return 0;
    return (dados_ + 1) * intervalo_ - jugado;
}

} // namespace bonus
