// SPDX-License-Identifier: GPL-3.0-or-later
// "¡ENCONTRA LOS PARES!": the window of the find-the-pairs game.
#pragma once

#include "bonus/marco/subjuego.h"
#include "bonus/pares/parejas.h"
#include "components/graficos_bitmap.h"

#include <cstdint>
#include <memory>

namespace bonus {

class TfmPares : public TfmSubjuego {
    Q_OBJECT

public:
    // How long a pair found stays shown, the board taking no press.
    static constexpr std::uint32_t kPausaPar = 500;

    // Builds the board first: throws ESinPalabras when the topic set has no
    // category to fill it, before any window exists. premio: the starting
    // score.
    static std::unique_ptr<TfmSubjuego> Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool apertura);

    TfmPares(const TContextoSubjuego& contexto, const TParejas::TEleccion& eleccion, std::int32_t premio,
             bool apertura);

    const TParejas& Juego() const { return juego_; }
    bool Terminado() const override { return juego_.Fin(); }

protected:
    void Dibujar(QImage& buffer) override;
    bool Tecla(const QKeyEvent& event) override;
    TCursor Cursor() const override;
    std::int32_t PuntosAlSalir() const override { return juego_.PerdidosAlSalir(); }

private:
    void Pulsar(int columna, int fila);
    // The result, once the game is over.
    void AnunciarFin();
    void DibujarFichas(QImage& buffer);
    void DibujarPanel(QPainter& p);

    TParejas juego_;
    components::TPaintGrid* pg_ = nullptr;
    int celdaCursor_ = 0; // the keys' cursor, numbered row by row
    components::TGamma gamma_;
};

} // namespace bonus
