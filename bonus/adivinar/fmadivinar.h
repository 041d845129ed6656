// SPDX-License-Identifier: GPL-3.0-or-later
// "¡ADIVINA LA PALABRA!": the window of the guess-the-word game.
#pragma once

#include "bonus/adivinar/adivinanza.h"
#include "bonus/marco/subjuego.h"

#include <array>
#include <memory>

namespace bonus {

class TfmAdi : public TfmSubjuego {
    Q_OBJECT

public:
    // Chooses the word first: throws ESinPalabras when the topic set has none,
    // before any window exists. premio: points per unused try; the game has no
    // opening flag, a stake below 20000 means it opens a round.
    static std::unique_ptr<TfmSubjuego> Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool apertura);

    TfmAdi(const TContextoSubjuego& contexto, const TPalabraElegida& palabra, std::int32_t premio);

    const TAdivinanza& Juego() const { return juego_; }
    bool Terminado() const override { return juego_.Terminado(); }

protected:
    void Dibujar(QImage& buffer) override;
    bool Tecla(const QKeyEvent& event) override;
    TCursor Cursor() const override;

private:
    void Jugar(int posicion);
    void Actualizar();
    void DibujarJugando(QPainter& p);
    void DibujarFinal(QPainter& p);
    void DibujarTeclado(QPainter& p);

    TAdivinanza juego_;
    std::array<components::TPaintGrid*, 3> filas_{};
    // The keys' cursor: a keyboard position from 0.
    int cursor_ = 0;
};

} // namespace bonus
