// SPDX-License-Identifier: GPL-3.0-or-later
// "ARMA LA SOPA": the window of the build-the-puzzle game.
#pragma once

#include "bonus/armar/armado.h"
#include "bonus/marco/subjuego.h"
#include "components/graficos_bitmap.h"

#include <memory>

namespace bonus {

class TfmArmar : public TfmSubjuego {
    Q_OBJECT

public:
    // Fills the queue first: throws ESinPalabras when the topic set has no
    // word to place, before any window exists. premio: the points per letter
    // of the first word. The game has no opening flag.
    static std::unique_ptr<TfmSubjuego> Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool apertura);

    TfmArmar(const TContextoSubjuego& contexto, std::vector<std::string> cola, const TArmado::TEspeciales& especiales,
             std::int32_t premio);

    const TArmado& Juego() const { return juego_; }
    bool Terminado() const override { return juego_.Fin(); }

    // Leaving, however the window is left, credits the points.
    void accept() override;

protected:
    void Dibujar(QImage& buffer) override;
    // Space is this game's own key wherever the keys are, also on a button
    // Tab framed: it places the word, as it always has. Enter presses the
    // framed button.
    void keyPressEvent(QKeyEvent* event) override;
    bool Tecla(const QKeyEvent& event) override;
    TCursor Cursor() const override;

private:
    // Places the word where its preview is, if it fits there.
    void Colocar();
    // The background with the grid's cells, the marked cells and the texts
    // that never change.
    void DibujarBase();
    // The base with every letter placed so far.
    void DibujarLetras();
    void DibujarVista(QPainter& p);

    TArmado juego_;
    components::TPaintGrid* pg_ = nullptr;
    // The keys' cursor: the cell the word is centred on, in the middle of the
    // grid until a key moves it.
    int columnaCursor_ = TArmado::kColumnas / 2;
    int filaCursor_ = TArmado::kFilas / 2;
    QImage base_;
    QImage fondoArmar_;
    components::TGamma gamma_;
};

} // namespace bonus
