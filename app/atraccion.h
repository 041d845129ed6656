// SPDX-License-Identifier: GPL-3.0-or-later
// The screens that run without a round in play: the animated title screen,
// the high-score table and the pause screen. Each has a setup, called when the
// screen begins, and a frame, drawn into the back buffer on every tick. The
// window keeps the engine's side (states, tick, buttons) and plays the sounds
// these screens ask for.
#pragma once

#include "components/animletras.h"
#include "components/graficos.h"
#include "components/highscore.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace app {

// round(255 x sin(360 degrees x a / 256)), and the same a quarter turn later.
int Seno(std::uint8_t a);
int Coseno(std::uint8_t a);

// Turns the colours of an 8-bit picture: every pixel of palette index 6 or more
// moves k places along indexes 6..255, wrapping from 255 back to 6; indexes 0
// to 5 stay. A negative k turns the other way. Pictures of any other format
// are left as they are.
void CiclarColores(QImage& imagen, int k);

class TPantallas {
public:
    // The pictures are the window's and must outlive this object; the 8-bit
    // ones are colour-cycled in place, frame after frame.
    TPantallas(QImage& fondoPresentacion, QImage& fondoPausa, QImage& capaPausa,
               components::TMultiBitmap& marca);

    // Asked to play sound "W:n", repeating until another sound replaces it.
    std::function<void(int sonido)> SonarEnBucle;

    // The title screen. titulo holds its line break; the count line shows
    // only when there are categories. Returns the screen's texts, for a
    // screen reader.
    QStringList PrepararPresentacion(QImage& buffer, const QString& titulo, int elementos, int categorias);
    void DibujarPresentacion(QImage& buffer, std::uint16_t cuadro);

    // The high-score table; posicionRecord is the slot just recorded, if any.
    void PrepararHighScore(QImage& buffer, const components::THighScore& tabla, int posicionRecord);
    void DibujarHighScore(QImage& buffer, std::uint16_t cuadro);

    // The pause screen, sized to the back buffer.
    void PrepararPausa(const QImage& buffer);
    void DibujarPausa(QImage& buffer, std::uint16_t cuadro);

    // For tests: the letters of each set, and whether they have all arrived.
    const components::TAnimLetras& Letras1() const { return letras1_; }
    const components::TAnimLetras& Letras2() const { return letras2_; }
    const components::TMultiBitmap* Titulo() const { return titulo_.get(); }

private:
    struct TFilaRecord {
        int Nivel;
        int Y;
    };

    // The sprite of a title in Arial bold, at most puntos, shrunk to fit lugar.
    void NuevoTitulo(const QImage& buffer, const QString& texto, int puntos, const QSize& lugar);
    void DibujarFondo(QPainter& canvas, QImage& fondo, int k, int ox, int oy);
    void DibujarMarcas(QPainter& canvas);

    QImage& fondoPresentacion_;
    QImage& fondoPausa_;
    QImage& capaPausa_;
    components::TMultiBitmap& marca_;

    components::TAnimLetras letras1_;
    components::TAnimLetras letras2_;
    std::unique_ptr<components::TMultiBitmap> titulo_;
    std::unique_ptr<components::TColGrad> rampa_;
    QFont fuente_;   // the back buffer's font on these screens
    QColor color_;   // and its colour
    std::vector<TFilaRecord> filas_;
    int altoFila_ = 0;
};

} // namespace app
