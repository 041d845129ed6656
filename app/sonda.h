// SPDX-License-Identifier: GPL-3.0-or-later
// TSonda: the one door that tests, the benchmark and sopa-soak have into the
// main window beyond its own input events. Through it they
//   - find the widgets to send real mouse and key events to;
//   - read what the window holds and shows: the round (read only), the
//     engine's state, the high-score table, the pictures it drew, the pointer
//     and keyboard trackers;
//   - set up what a run needs instead of the real world: no opening
//     animation, a browser that only records the addresses it is given;
//   - tick the window once, as its timer does, and draw its play frame again
//     (drawing changes nothing of the round); let an animation look at the
//     clock, as its timer does.
// Nothing here writes the game's state: a round is played only through input,
// and time moves only through the clock handed to the window's constructor.
#pragma once

#include "app/principal.h"

namespace app {

class TSonda {
public:
    explicit TSonda(TfmPrincipal& ventana) : w_(ventana) {}

    // ---- Set-up
    // Whether a new puzzle's letters fly in and its list slides in (on by
    // default); without it the puzzle shows at once.
    void AnimarEntradas(bool animar) { w_.animarEntrada_ = animar; }
    // The web look-ups hand their addresses here instead of to the desktop.
    void FijarNavegador(platform::TpvlUrl::Abridor abridor) { w_.url1.FijarAbridor(std::move(abridor)); }

    // ---- Driving
    // One tick of the engine, as its timer runs it.
    void Tick() { w_.jgSopa->Bucle(); }
    // The animation on screen looks at the clock, as its timer does: it
    // shows the frame due by then, or ends.
    void PasoAnimacion() { w_.PasoAnimacion(); }
    // The play frame drawn again into the back buffer, as a resize draws it.
    void DibujarJuego() { w_.DibujarJuego(); }
    // The printer the print dialog sets up, to choose its output beforehand,
    // and what accepting the dialog then does.
    QPrinter& Impresora() { return w_.Impresora(); }
    void ImprimirSopa() { w_.ImprimirSopa(); }

    // ---- Widgets to send events to
    components::TPaintGrid* Tablero() const { return w_.pg; }
    components::TPaintGrid* Lista() const { return w_.pg2; }
    components::TPaintGrid* Marcas() const { return w_.pg3; }
    // The command buttons: new puzzle, options, pause, help, print.
    components::TPaintGrid* BotonNueva() const { return w_.pgCmd1; }
    components::TPaintGrid* BotonOpciones() const { return w_.pgCmd2; }
    components::TPaintGrid* BotonPausa() const { return w_.pgCmd3; }
    components::TPaintGrid* BotonAyuda() const { return w_.pgCmd4; }
    components::TPaintGrid* BotonImprimir() const { return w_.pgcmd5; }
    QWidget* Gauge() const { return w_.gauge; }
    QWidget* Avisos() const { return w_.mensa; }
    // The look-up menu of the word list, to see it and choose its items.
    platform::TPopupMenuX& MenuBusqueda() const { return *w_.mnxBusqueda; }
    // A press on an entry that a second press could still mark holds its
    // menu back for the double-click interval: whether one is held back now.
    bool MenuPendiente() const { return w_.menuDiferido_.isActive(); }
    // The address the last look-up opened.
    const QString& UltimaDireccion() const { return w_.url1.Url; }

    // ---- The round and the engine
    const core::TRonda& Ronda() const { return w_.ronda_; }
    const components::TJuego& Motor() const { return *w_.jgSopa; }
    components::TEstadoJuego Estado() const { return w_.jgSopa->Estado(); }
    // A result without a record is on screen, waiting for a key.
    bool Esperando() const { return w_.Esperando; }
    std::int32_t PosicionRecord() const { return w_.PosicionRecord; }
    bool ModoDesarrollo() const { return w_.ModoDesarrollo; }
    // An animation has the window: a bonus game's picture shattering away, a
    // new puzzle's letters flying in.
    bool Animando() const { return w_.Animando(); }

    // ---- The topic set and the settings
    const std::string& Temario() const { return w_.TemarioActual; }
    bool TemarioElegido() const { return w_.TemarioElegido; }
    bool Sonido() const { return w_.Sonido; }
    bool Elegir() const { return w_.Elegir; }
    const data::TLineas& Categorias() const { return w_.Categorias; }
    int NumElementos() const { return w_.NumElementos; }
    const components::THighScore* Records() const { return w_.HighScore.get(); }

    // ---- Pointer and keys
    int CursorTablero() const { return w_.CursorTablero; }
    bool TecladoVisible() const { return w_.TecladoVisible; }
    bool ListaConFoco() const { return w_.ListaConFoco; }
    int FilaTeclado() const { return w_.FilaTeclado; }
    int FilaEncima() const { return w_.FilaEncima; }
    int UltimaFila() const { return w_.UltimaFila; }
    int FilaBusqueda() const { return w_.FilaBusqueda; }

    // ---- What is drawn
    const QImage& BackBuffer() const { return w_.BackBuffer; }
    const QImage& CapaFija() const { return w_.CapaFija; }
    const QImage& TiraGauge() const { return w_.TiraGauge; }
    const QImage& TiraEstado() const { return w_.TiraEstado; }
    std::uint16_t Cuadro() const { return w_.Cuadro; }
    // What the last play frame drew: all of the window, or what changed.
    const QRegion& ZonaCuadro() const { return w_.zonaCuadro_; }
    bool PinturaEstatica() const { return w_.PinturaEstatica; }
    const components::TAnimLetras& Animacion() const { return w_.Animacion; }
    const TPantallas& Pantallas() const { return *w_.Pantallas; }
    const components::TMultiBitmap* Resultado() const { return w_.Resultado.get(); }
    bool FondoUsuario() const { return w_.FondoUsuario.has_value(); }
    std::uint16_t PeriodoCuadro() const { return w_.PeriodoCuadro; }
    QString TextoLista(int i) const { return w_.TextoLista(i); }
    QFont FuenteLista() const { return w_.FuenteLista(); }
    int AlturaLista() const { return w_.AlturaLista(); }
    const QString& TituloUnaLinea() const { return w_.TituloUnaLinea; }

private:
    TfmPrincipal& w_;
};

} // namespace app
