// SPDX-License-Identifier: GPL-3.0-or-later
// "¡RECORDA LA LISTA!": the window of the remember-the-list game.
#pragma once

#include "bonus/marco/subjuego.h"
#include "bonus/recordar/memoria.h"
#include "components/graficos_bitmap.h"

#include <memory>
#include <vector>

namespace bonus {

class TfmMem : public TfmSubjuego {
    Q_OBJECT

public:
    // The stake and opening flag of a window opened without the launcher.
    static constexpr std::uint16_t kPremioPropio = 1000;

    // Chooses the words first: throws ESinPalabras when the topic set has not
    // enough of them, before any window exists.
    static std::unique_ptr<TfmSubjuego> Crear(const TContextoSubjuego& contexto, std::int32_t premio = kPremioPropio,
                                              bool apertura = true);

    TfmMem(const TContextoSubjuego& contexto, const TMemoria::TLista& palabras, std::uint16_t premio, bool apertura);

    const TMemoria& Juego() const { return juego_; }
    // One second of the memorising clock: what the frame's clock runs every
    // second of play. The clock runs only while memorising.
    void PasoReloj();
    bool Apertura() const { return apertura_; }
    bool Terminado() const override { return juego_.Terminado(); }

protected:
    void Dibujar(QImage& buffer) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool Tecla(const QKeyEvent& event) override;
    TCursor Cursor() const override;

private:
    // The keys' cursor on the list; a word picked up goes with it, swapping
    // places as a dragged word does, until Space or Enter drops it.
    void MoverCursor(int celda, bool conFlecha = false);
    // The pointer is on the word of celda: it is the one lit.
    void SeguirPuntero(int celda);
    void Llevar(int hasta);
    // Esc while carrying: the word goes back the way it came.
    void Devolver();
    void Accion();
    // The controls follow the phase: the list takes drags only while
    // ordering, the clock runs only while memorising.
    void Sincronizar();
    void DibujarLista(QPainter& p, const TMemoria::TLista& lista);
    void DibujarCuentaAtras(QPainter& p);

    TMemoria juego_;
    bool apertura_;
    components::TPaintGrid* pg_ = nullptr;
    components::TPaintGrid* btn_ = nullptr;
    int celdaActiva_;
    bool arrastrando_ = false;
    // The release that ends a double click on the action button is no click.
    bool dobleClic_ = false;
    int celdaCursor_ = 0;
    std::vector<int> camino_; // the cells a word carried by keys went through
    int faseDicha_ = 0;       // the last phase told to assistive technology
    components::TGamma gamma_;
};

} // namespace bonus
