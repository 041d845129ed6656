// SPDX-License-Identifier: GPL-3.0-or-later
// "¡ORDENA LAS LETRAS!": the window of the order-the-letters game.
#pragma once

#include "bonus/marco/subjuego.h"
#include "bonus/ordenar/anagrama.h"
#include "components/graficos_bitmap.h"

#include <array>
#include <memory>
#include <vector>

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
    bool Tecla(const QKeyEvent& event) override;
    TCursor Cursor() const override;

private:
    // The keys' cursor: a letter picked up goes along its row with it and is
    // dropped as a release of the mouse would drop it.
    void MoverCursor(int fila, int celda, bool conFlecha = false);
    void Llevar(int paso);
    void Soltar();
    // Esc while carrying: the letter goes back the way it came.
    void Devolver();
    // The first row not solved from w on, going by paso; -1 if none.
    int FilaLibre(int w, int paso) const;
    // What the game's state says to assistive technology: the hint button's
    // text, each row's name, and the words solved since the last look.
    void Describir();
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
    // The keys' cursor, and the cells a letter carried by keys went through.
    int filaCursor_ = 0;
    int celdaCursor_ = 0;
    std::vector<int> camino_;
    // Told to assistive technology already.
    std::array<bool, TAnagrama::kPalabras> dichas_{};
    bool finDicho_ = false;
    components::TGamma gamma_;
};

} // namespace bonus
