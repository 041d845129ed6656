// The window every bonus game is built on: a borderless modal window of fixed
// size centred over the main window, drawn whole into Buffer at every paint,
// with the two text buttons "Volver a la Sopa" and "Ayuda" and the leave
// question. A game fills in its drawing, its keys and when it is over.
#pragma once

#include "bonus/marco/contexto.h"
#include "components/graficos_color.h"
#include "components/paintgrid.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <string>

namespace bonus {

// The fixed frame of one game.
struct TMarco {
    QSize Cliente;
    int ContextoAyuda;
    QRect Volver; // "Volver a la Sopa"
    QRect Ayuda;
    int Fondo;    // which of the main window's backgrounds is tiled
};

class TfmSubjuego : public QDialog {
    Q_OBJECT

public:
    TfmSubjuego(const TContextoSubjuego& contexto, const TMarco& marco);

    // The last picture drawn; the launcher shatters it once the window closes.
    const QImage& Buffer() const { return buffer_; }
    // Draws the whole picture for the current state into Buffer.
    void PintarBuffer();
    // Over: leaving asks nothing.
    virtual bool Terminado() const = 0;

    // "Volver a la Sopa": unless the game is over, only a Yes to the leave
    // question closes the window. Esc and a close request come here too.
    void Volver();
    void reject() override;

protected:
    virtual void Dibujar(QImage& buffer) = 0;
    // A key other than Esc.
    virtual void Tecla(const QKeyEvent&) {}

    const TContextoSubjuego& Contexto() const { return contexto_; }
    const TAvisos& Avisos() const { return contexto_.Avisos; }
    // The background tiled over the whole buffer.
    void DibujarFondo(QPainter& canvas) const;
    // An input area of the window: a grid of one cell unless told.
    components::TPaintGrid* NuevaArea(const char* nombre, const QRect& rect, std::uint16_t columnas = 1,
                                      std::uint16_t filas = 1);
    const QRect& RectVolver() const { return marco_.Volver; }
    const QRect& RectAyuda() const { return marco_.Ayuda; }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TContextoSubjuego contexto_;
    TMarco marco_;
    QImage buffer_;
};

// Text in four layers, one pixel up and left of the last, shaded from black
// to fin: the games' captions and buttons.
void EnCapas(QPainter& canvas, const QRect& rect, const QString& texto, components::TColor fin);

// A font for text whose lines are alto pixels high, ascent and descent
// together, as the games' layouts measure text.
QFont FuenteAlto(const std::string& familia, int alto, bool negrita = true);
QFont FuenteAlto(const QString& familia, int alto, bool negrita = true);

} // namespace bonus
