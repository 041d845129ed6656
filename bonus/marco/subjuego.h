// SPDX-License-Identifier: GPL-3.0-or-later
// The window every bonus game is built on: a borderless modal window of fixed
// size centred over the main window, drawn whole into Buffer at every paint,
// with the two text buttons "Volver a la Sopa" and "Ayuda" and the leave
// question. A game fills in its drawing, its keys and when it is over.
//
// Without a mouse: the game's board has a cursor cell moved by the game's
// keys; Tab and Shift+Tab go from the board to the buttons and back, Enter or
// Space presses the button that has the focus, F1 opens the game's help and
// Esc asks to leave. What has the focus is what assistive technology reads.
//
// A key costs nothing the mouse would not: a button has the focus only when
// Tab took it there, and Space or Enter act on a cell of the board only when
// an arrow put the cursor on it. Nothing else moves the keys onto a button or
// a cell, so the key that showed the cursor, pressed again, does nothing; and
// a held Space or Enter presses once.
//
// A clock the player races stands while a question, a dialog or the help
// covers the game: the frame asks its questions and opens the help under a
// cover (TTapa), and a game's clock runs on the frame's play time. Nothing
// waits: what is timed comes due when the frame looks at the clock.
#pragma once

#include "bonus/marco/contexto.h"
#include "components/anunciador.h"
#include "components/area.h"
#include "components/graficos_color.h"
#include "components/paintgrid.h"
#include "data/marcapasos.h"

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bonus {

// The fixed frame of one game.
struct TMarco {
    QSize Cliente;
    data::TTemaAyuda ContextoAyuda;
    QRect Volver; // "Volver a la Sopa"
    QRect Ayuda;
    int Fondo;    // which of the main window's backgrounds is tiled
};

class TfmSubjuego : public QDialog {
    Q_OBJECT

public:
    TfmSubjuego(const TContextoSubjuego& contexto, const TMarco& marco);
    ~TfmSubjuego() override;
    TfmSubjuego(const TfmSubjuego&) = delete;
    TfmSubjuego& operator=(const TfmSubjuego&) = delete;

    // The last picture drawn; the launcher shatters it once the window closes.
    const QImage& Buffer() const { return buffer_; }
    // Draws the whole picture for the current state into Buffer.
    void PintarBuffer();
    // Over: leaving asks nothing.
    virtual bool Terminado() const = 0;

    // "Volver a la Sopa": unless the game is over, only a Yes to the leave
    // question closes the window. The question says what leaving costs when
    // it costs points. Esc and a close request come here too.
    void Volver();
    void reject() override;
    // "Ayuda": the game's help page. It covers the game until the player
    // comes back to it with a key or a click.
    void AbrirAyuda();
    // The clock the player races is running: started, and nothing covers
    // the game.
    bool RelojEnMarcha() const { return tiempo_.Arrancado() && !tiempo_.Tapado(); }
    // A look at the clock, as the window's timer takes one: the game's steps
    // and the end of a hold that have come due. A test looks after moving
    // its clock.
    void MirarReloj();

    // Where the keys' cursor is on the board: the grid and its cell; no grid
    // while the board takes no keys.
    struct TCursor {
        components::TPaintGrid* Grid = nullptr;
        int Celda = -1;
        bool Llevando = false; // a letter or word picked up goes with it
    };

protected:
    // While one lives, something covers the game: a question, a dialog, the
    // help. The clock the player races stands meanwhile.
    class TTapa {
    public:
        explicit TTapa(TfmSubjuego& ventana) : ventana_(ventana) { ventana_.Tapar(); }
        ~TTapa() { ventana_.Destapar(); }
        TTapa(const TTapa&) = delete;
        TTapa& operator=(const TTapa&) = delete;

    private:
        TfmSubjuego& ventana_;
    };

    // The clock the player races: paso runs once every intervalo
    // milliseconds of play, measured on the context's clock; time under a
    // cover does not count. Started again, it counts from zero.
    void ArrancarReloj(std::uint32_t intervalo, std::function<void()> paso);
    void DetenerReloj();
    bool RelojArrancado() const { return tiempo_.Arrancado(); }
    // What the game shows stays for ms milliseconds of play (both words of a
    // pair found), then luego runs. The window answers as ever meanwhile;
    // leaving it runs luego at once first.
    void Sostener(std::uint32_t ms, std::function<void()> luego);
    // Points that leaving now would throw away: what the game holds on its
    // counter and pays only at its end. None unless the game says.
    virtual std::int32_t PuntosAlSalir() const { return 0; }

    virtual void Dibujar(QImage& buffer) = 0;
    // A key the frame leaves to the game: true if the game used it. Esc comes
    // here first, so that a game can take back what a key started.
    virtual bool Tecla(const QKeyEvent&) { return false; }
    // The board's cursor, or none.
    virtual TCursor Cursor() const { return {}; }
    // The cursor moved or showed: the board takes the focus, and assistive
    // technology hears of the cell. conFlecha: an arrow key put it on its
    // cell, which Space and Enter may now act on; otherwise the cell stays
    // chosen only if the cursor stayed on the grid it was chosen on.
    void CursorMovido(bool conFlecha = false);
    // Whether the keys' cursor shows: from the first key on.
    bool TecladoVisible() const { return tecladoVisible_; }
    void MostrarTeclado() { tecladoVisible_ = true; }
    // The board has the focus, not a button.
    bool EnTablero() const;
    // An arrow put the cursor on its cell, and the cell is still what the
    // player saw there: Space and Enter may act on it.
    bool CursorElegido() const;
    // What area stood for changed under the keys (tiles dropped into the
    // cursor's place, a button that now does something else): Space and
    // Enter wait until the player moves onto it again. A button loses the
    // focus to the board.
    void Olvidar(const QWidget* area);

    // A text button of the game: Tab reaches it, Enter or Space presses it,
    // assistive technology reads its text. The mouse is the caller's.
    void AgregarBoton(components::TPaintGrid* area, std::function<void()> accion);
    // The text assistive technology reads of a button or an area.
    static void Nombrar(QWidget* area, const QString& nombre);
    // Says an event of the game to assistive technology.
    void Anunciar(const QString& texto);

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
    void showEvent(QShowEvent* event) override;
    // While the help covers the game: the player's first key or click on the
    // game takes the cover away.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab: the board, the game's buttons, "Ayuda", "Volver a la
    // Sopa", and round again; hidden buttons are skipped.
    bool focusNextPrevChild(bool next) override;

private:
    struct TBoton {
        components::TPaintGrid* Area;
        std::function<void()> Accion;
    };
    // What Tab walks, in its order: the board (no area) and the buttons shown.
    std::vector<QWidget*> Paradas() const;
    // The button with the focus, whether Tab took the keys there or not.
    const TBoton* BotonEnfocado() const;
    // The button Enter and Space press: the one Tab took the keys to.
    const TBoton* BotonConFoco() const;
    // The keys go to the board when it takes them, or to no control.
    void FocoAlTablero();
    void Tapar();
    void Destapar();
    // A hold under way ends: what it held back happens.
    void AcabarSostenido();
    // The timer looks at the clock while something timed runs uncovered.
    void AjustarTic();

    TContextoSubjuego contexto_;
    TMarco marco_;
    QImage buffer_;
    std::vector<TBoton> botones_;      // the game's
    std::vector<TBoton> botonesMarco_; // "Ayuda" and "Volver a la Sopa", after the game's
    components::TAnunciador* avisos_ = nullptr; // carries the announcements
    bool tecladoVisible_ = false;
    // What the player moved the keys to on purpose: a button by Tab, the
    // cursor's grid by an arrow; none at the start.
    const QWidget* elegido_ = nullptr;
    data::TMarcapasos tiempo_;
    data::TMarcapasos sostenido_; // a hold: its one step is its end
    QTimer tic_;                  // looks at the clock while they run
    std::function<void()> paso_;  // a step of the game's clock
    std::function<void()> luego_; // what the hold holds back
    bool tapaAyuda_ = false;     // the help covers the game
};

// The frame of the keys' cursor: a dark line with a light edge, which reads
// over any background picture; orange while it carries something.
void MarcoTeclado(QPainter& canvas, const QRect& rect, bool llevando = false);

// Text in four layers, one pixel up and left of the last, shaded from black
// to fin: the games' captions and buttons.
void EnCapas(QPainter& canvas, const QRect& rect, const QString& texto, components::TColor fin);

// A font for text whose lines are alto pixels high, ascent and descent
// together, as the games' layouts measure text.
QFont FuenteAlto(const std::string& familia, int alto, bool negrita = true);
QFont FuenteAlto(const QString& familia, int alto, bool negrita = true);

} // namespace bonus
