// "¡ORDENA LAS LETRAS!": the window of the order-the-letters game.
#pragma once

#include "bonus/marco/subjuego.h"
#include "bonus/ordenar/anagrama.h"
#include "components/graficos_bitmap.h"

#include <array>
#include <memory>

namespace bonus {

class TfmAnag : public TfmSubjuego {
    Q_OBJECT

public:
    // Chooses the words first: throws ESinPalabras when the topic set has not
    // got them, before any window exists. premio: what each word pays until
    // a hint lowers it.
    static std::unique_ptr<TfmSubjuego> Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool apertura);

    TfmAnag(const TContextoSubjuego& contexto, const TAnagrama::TPalabras& palabras, std::int32_t premio,
            bool apertura);

    const TAnagrama& Juego() const { return juego_; }
    bool Terminado() const override { return juego_.Terminado(); }

protected:
    void Dibujar(QImage& buffer) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The controls follow the game: solved rows and the hint button at the
    // end take no more clicks.
    void Actualizar();
    void DibujarFila(QPainter& p, int w);
    void DibujarJugando(QPainter& p);
    void DibujarFinal(QPainter& p);
    QString TextoPista() const;

    TAnagrama juego_;
    bool apertura_;
    std::array<components::TPaintGrid*, TAnagrama::kPalabras> filas_{};
    components::TPaintGrid* pista_ = nullptr;
    // The letter under the pointer: its row (-1 for none) and cell.
    int filaActiva_ = -1;
    int celdaActiva_ = 0;
    bool arrastrando_ = false;
    components::TGamma gamma_;
};

} // namespace bonus
