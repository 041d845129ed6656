// SPDX-License-Identifier: GPL-3.0-or-later
// TfmPrincipal: the program's one lasting window. The round itself is
// core::TRonda, which the window owns and shows: the window draws the round,
// turns its reports into sounds, animations and repaints, and forwards the
// player's input to it. Around the round the window owns the game engine
// (tick, attract cycle, keys), the board and word-list grids, the high-score
// table, the pictures and sounds of the resource container and the off-screen
// bitmaps.
//
// The class is split by concern over several files:
//   inicio.cpp          construction, command line, resources, loading a topic set
//   comandos.cpp        the command buttons and keys, resize, close
//   temarios.cpp        choosing the topic set (the topic-set manager)
//   opciones.cpp        the options dialog's hold on the window, the element editor
//   ronda.cpp           a round's start and the round's reports, the result,
//                       the tick, the developer mode
//   seleccion.cpp       mouse selection on the board
//   seleccion_teclado.cpp  keyboard play on the board and the list
//   lista.cpp           the word-list panel and its helps
//   dibujo.cpp          layout, painting, background, static layer, gauge
//   dibujo_juego.cpp    one play frame, the opening animation, flying words
//   piezas_juego.cpp    the play frame drawn only where it changed: its pieces
//   animacion.cpp       the timed animations: the frame the clock says, their
//                       standing still behind a dialog or the pause, their end
//   pantallas.cpp       title, pause and high-score screens (drawn by TPantallas)
//   subjuego.cpp        opening the bonus games and shattering them away
//   mensajes.cpp        message boxes and modal dialogs
//   imprimir.cpp        printing the puzzle
//   despedida.cpp       the exit window
//   accesible.cpp       what assistive technology reads
// Tests, the benchmark and sopa-soak see the window through TSonda (sonda.h).
#pragma once

#include "app/atraccion.h"
#include "app/gauge.h"
#include "app/piezas.h"
#include "bonus/marco/contexto.h"
#include "components/animletras.h"
#include "components/anunciador.h"
#include "components/graficos.h"
#include "components/highscore.h"
#include "components/juego.h"
#include "components/msgdlg.h"
#include "components/msgdlg_form.h"
#include "components/paintgrid.h"
#include "core/ronda.h"
#include "data/marcapasos.h"
#include "data/reloj.h"
#include "data/sonidos.h"
#include "data/textos.h"
#include "dialogs/opciones.h"
#include "platform/popupmenux.h"
#include "platform/recursos.h"
#include "platform/url.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPrinter>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {
class TfmPalabras;
}
namespace platform {
class THookHelpSystem;
}

namespace app {

class TSonda;

// The icons of the resource container, in the order they are loaded.
enum Icono : int {
    kIconoNueva = 0, // "B:b0"
    kIconoOpciones,  // "B:b1"
    kIconoPausa,     // "B:b2"
    kIconoAyuda,     // "B:b3"
    kIconoImprimir,  // "B:b4"
    kIconoMarca,     // "B:e", the difficulty mark
    kIconoTecla,     // "B:bv", key tile of the guess-the-word game
    kIconoTeclaX,    // "B:x"
    kCantidadIconos,
};

// "None" values of the pointer trackers: over the word list, over the
// window's own surface.
inline constexpr int kSobreLista = core::kNinguna;
inline constexpr int kSobreVentana = 1255;
// The difficulty marks of a round, right to left: the first this far from the
// client's right edge, each one step left of the last.
inline constexpr int kMargenMarcas = 28;
inline constexpr int kPasoMarca = 18;
// The word list's smallest font in pixels where accents read with ease; the
// list goes below it, down to the second, only where a word would otherwise
// be cut at its column's edge, against the next column.
inline constexpr int kMinimoFuenteLista = 12;
inline constexpr int kMinimoFuenteListaApretada = 8;

// The main window's name, which names its placement section in "sopa.ini".
inline constexpr const char* kNombreVentana = "fmPrincipal";

class TfmPrincipal : public QWidget {
    Q_OBJECT

public:
    // argumentos: the command line without the program's name. reloj: the
    // millisecond clock of the round and the engine.
    explicit TfmPrincipal(const QStringList& argumentos, data::TReloj reloj = data::RelojReal(),
                          QWidget* parent = nullptr);
    ~TfmPrincipal() override;

    // Construction could not finish (missing resources, a topic set that does
    // not load, or the player left at the empty-topic-set box): the program
    // ends with CodigoSalida instead of running.
    bool Terminado() const { return terminado_; }
    int CodigoSalida() const { return codigoSalida_; }

    // The system asked the program to end (a logout, SIGTERM): the window
    // closes without asking about the round, saving what its close saves.
    void CerrarSinPreguntar();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class TSonda;
    // The gauge's tooltip (the gauge lets the pointer through to the window).
    bool event(QEvent* event) override;

    // ---- inicio.cpp
    void CrearComponentes();
    void LeerLineaDeComandos(const QStringList& argumentos, bool& sinOpciones, bool& sinAyuda);
    bool CargarRecursos();
    void CrearBitmaps();
    void CargarTemario();
    void Terminar(int codigo);
    // ---- comandos.cpp
    void ConectarEventos();
    void ComandoNueva();
    void ComandoPausa();
    void ComandoAyuda();
    // A round is being played or paused, with something to lose.
    bool RondaEnCurso() const;
    // "¿Abandona el juego actual?" with the round's clock standing still
    // while the player reads it. True when the player agrees.
    bool AbandonarRonda();
    void UsuarioAbajo(components::TCodigoTecla tecla);
    void UsuarioArriba(components::TCodigoTecla tecla);
    void ClicEnVentana();
    void TerminarEspera();
    void GuardarPosicion();
    void Sonar(int sonido, unsigned flags = platform::kSndAsync) const;
    // ---- temarios.cpp
    // The topic-set manager, then the chosen topic set loaded and a new game.
    void ComandoOpciones();
    // The topic-set manager opened on actual; the topic set accepted there.
    std::optional<std::string> ElegirTemario(const std::string& actual);
    // Asks until the topic set nombre has categories: "Yes" opens the element
    // editor on it, "No" the topic-set manager, whose choice nombre becomes.
    // False when the player gave up (cancelled the manager, closed the box).
    // Nothing is loaded here.
    bool PedirTemarioValido(std::string& nombre);
    // ---- opciones.cpp
    // What the options dialog may do to this window.
    dialogs::TEnlaceOpciones EnlaceOpciones();
    // The options dialog, made on first use and kept.
    dialogs::TfmCfgSopa& DialogoOpciones();
    // The options of the topic set being played become live: the board of a
    // round in progress is drawn with them and the background reloaded.
    void AplicarOpciones(const data::TOpciones& opciones);
    // The element editor on that topic set; true when it saved. The
    // categories are read anew when it is the one being played.
    bool EditarElementos(std::string_view temario);
    // The categories of the topic set being played as its file now holds them.
    void RecargarCategorias();
    // ---- ronda.cpp
    core::TAvisosRonda AvisosRonda();
    // A round's start, in three steps that its animations separate: the
    // opening bonus game; the puzzle and its letters flying in; the clock.
    void OnJugar();
    void PrepararSopa();
    void EmpezarRonda();
    // The round takes the player's moves: a puzzle is in play and no
    // animation holds it.
    bool RondaJugable() const;
    // The next category (or the player's choice) and its elements.
    std::pair<std::string, data::TLineas> SiguienteCategoria();
    void OnBucle();
    void PalabraEncontrada(int indice, bool premio);
    void Fallo(int inicio, core::TCelda fin);
    void PalabraOculta();
    void FinDeRonda(bool ganada);
    void MostrarResultado();
    void CambioDeEstado(components::TEstadoJuego nuevo);
    void CambiarModoDesarrollo();
    // ---- seleccion.cpp
    void PresionCelda(std::uint16_t celda);
    void MovimientoCelda(std::uint16_t celda);
    void LiberacionCelda(std::uint16_t celda);
    // ---- seleccion_teclado.cpp: true when the key was the round's.
    bool TeclaDeRonda(components::TCodigoTecla tecla);
    bool TeclaDeLista(components::TCodigoTecla tecla);
    void TeclaArribaDeRonda(components::TCodigoTecla tecla);
    void DibujarCursores(QPainter& canvas) const;
    // ---- lista.cpp
    // Entry i of the list, or nullptr when cell i holds none.
    const core::TEntrada* EntradaLista(int i) const;
    QString TextoLista(int i) const;
    // The list's font, chosen for the current puzzle and layout.
    QFont FuenteLista() const;
    void AjustarFuenteLista();
    void DibujarFilaEncima(QPainter& canvas) const;
    void MovimientoLista(int i);
    void PresionLista(int i, Qt::MouseButton boton, bool doble);
    void CrearMenuLista();
    // ---- dibujo.cpp
    void Maquetar();
    void Pintar(QPainter& pantalla);
    void DibujarFondo(QImage& destino);
    // The background over area, scrolled as the frame counter says.
    void PintarFondo(QPainter& p, const QRect& area) const;
    void CargarFondo();
    // The round's mode background made for the window's ratio: it is tiled
    // at every frame, so it is scaled once.
    void AjustarFondoModo();
    void DibujarCapaFija(bool rotacion);
    // The list alone drawn anew into the static layer, where it stands now.
    void DibujarListaFija();
    // Where the list may stand: right of the gauge, the board's height.
    QRect BandaLista() const;
    void DibujarGauge();
    // The layers of the round on show anew (a new layout, new options), and
    // its frame unless an animation draws it; a round still starting has no
    // letters and list of its own yet.
    void DibujarRonda();
    // The board cells' font size in pixels, and the list's.
    int AlturaTablero() const;
    int AlturaLista() const;
    // Where the layout puts the word list's left edge: right of the gauge.
    int IzquierdaLista() const;
    // ---- dibujo_juego.cpp
    // The whole play frame anew, into the back buffer, and painted.
    void DibujarJuego();
    // The play frame within zona (all of it when zona is empty).
    void ComponerJuego(const QRegion& zona);
    bool OcultaALaVista() const;
    bool PuntosALaVista() const;
    bool ResultadoALaVista() const;
    bool GaugeALaVista() const;
    // Where the result message stands on the board.
    QPoint LugarResultado(const QRect& tablero) const;
    void DibujarBotones(QPainter& p) const;
    void AvanzarEstado();
    void DibujarCamino(QPainter& canvas, const core::TPalab& palabra, const QColor& color);
    QString NombreEscrito() const;
    QRect CajaNombre(const QRect& tablero) const;
    int XResultado(const QRect& tablero) const;
    // The letters fly in and the list slides in; then despues.
    void AnimarEntrada(std::function<void()> despues);
    QRect DestinoEntrada(int celda) const;
    void VolarPalabra(int indice);
    // ---- piezas_juego.cpp
    // Only what changed since the play frame on screen, then painted: the
    // tick's frame, and the answer to the player's input.
    void ActualizarJuego();
    // The pieces of the play frame as the round now stands (see piezas.h).
    std::vector<TPieza> PiezasJuego() const;
    // zona grown to hold whole every highlight it touches.
    QRegion ConEfectos(QRegion zona) const;
    // ---- animacion.cpp
    // One timed animation of the window. Frame n is due n periods after it
    // starts; the window's timer brings it to the frame due and draws that
    // one, so a late look skips frames and the pace holds.
    struct TAnimacion {
        std::uint32_t Periodo = 0; // milliseconds
        // The animation at frame n (never below the last one asked for): the
        // frames in between pass without being drawn. False once it is over.
        std::function<bool(int cuadro)> IrA;
        // The frame it is at, into the back buffer; nothing changes. Returns
        // what it drew anew, or nothing for all of the window.
        std::function<QRegion()> Dibujar;
        // The window has a new layout.
        std::function<void()> Maquetar;
        // What follows its end; nothing when it is dropped.
        std::function<void()> AlTerminar;
        // Its frames show no board, so a dialog over it leaves them on screen.
        bool SinTablero = false;
    };
    // The animation starts, in place of any other, its frame 0 on screen.
    void Animar(TAnimacion animacion);
    // The timer's look at the clock.
    void PasoAnimacion();
    // The frame due drawn anew (its end, when that came meanwhile).
    void DibujarAnimacion();
    // It runs unless a dialog or the pause (in estado) covers it.
    void AjustarAnimacion(components::TEstadoJuego estado);
    void TerminarAnimacion();
    // Gone, with what was to follow it: a new round, the round left.
    void DejarAnimacion();
    bool Animando() const { return animacion_.has_value(); }
    // ---- pantallas.cpp
    void OnPresentacion();
    void OnHighScore();
    void OnPausa();
    void Reanudar();
    void OnTextoEditado();
    // Stores the round's score in the table under the typed name.
    void GuardarRecord();
    // ---- subjuego.cpp
    // Chooses a bonus game among those enabled, runs it and shatters its last
    // picture away; then despues. apertura: the game opens a round, at a
    // reduced stake.
    void LanzarSubjuego(bool apertura, std::function<void()> despues = {});
    // Developer mode: remember the list at its own stake, without the launcher.
    void AbrirRecordar();
    bonus::TContextoSubjuego ContextoSubjuego();
    void RomperSubjuego(const QImage& captura, const QRect& zona, std::function<void()> despues);
    // ---- mensajes.cpp
    int MostrarMensaje(components::TMsgBox& caja, const QString& texto);
    // Runs a modal dialog with the tick stopped and static painting on.
    int Modal(const std::function<int()>& dialogo);
    void InstalarPresentador();
    // ---- imprimir.cpp
    // The print dialog, then the puzzle on the printer it set up.
    void ComandoImprimir();
    // The puzzle on the printer as it stands: the round ends once it is
    // printed; a print that fails shows why and the round goes on.
    void ImprimirSopa();
    // The printer the print dialog sets up, kept from one print to the next.
    QPrinter& Impresora();
    // ---- despedida.cpp
    void MostrarDespedida();
    // ---- accesible.cpp
    void PrepararAccesibilidad();
    void DescribirGauge();
    // Told to assistive technology at once (a word found, say).
    void Anunciar(const QString& texto);
    // After a key of the round: the cell or the row under the keyboard's
    // cursor has the focus.
    void AvisarFocoTeclado();

    // What the gauge says, read from the round now; nothing while it is not shown.
    std::optional<TLecturaGauge> LecturaGauge() const;
    // The gauge's tooltip, when that point of the screen is over the bar.
    bool MostrarTipGauge(const QPoint& global);
    // ---- Components
    components::TPaintGrid* pg = nullptr;   // the board
    components::TPaintGrid* pg2 = nullptr;  // the word list, numbered column by column
    components::TPaintGrid* pg3 = nullptr;  // three small cells at the top right
    components::TPaintGrid* pgCmd1 = nullptr; // new puzzle
    components::TPaintGrid* pgCmd2 = nullptr; // options
    components::TPaintGrid* pgCmd3 = nullptr; // pause
    components::TPaintGrid* pgCmd4 = nullptr; // help
    components::TPaintGrid* pgcmd5 = nullptr; // print
    TGauge* gauge = nullptr;  // layout rectangle of the time bar
    // The layout rectangle of the status line, and what the window announces.
    components::TAnunciador* mensa = nullptr;
    components::TJuego* jgSopa = nullptr;
    components::TMsgBox* MsgInfo = nullptr;
    components::TMsgBox* MsgError = nullptr;
    components::TMsgBox* MsgSiNo = nullptr;

    // ---- Settings
    std::string TemarioActual; // Windows-1252
    bool Sonido = true;
    bool Elegir = false;
    bool TemarioElegido = false;
    bool SinSonidoForzado = false; // "-s" on the command line

    // ---- Topic set
    data::TLineas Categorias;
    int NumCategorias = 0;
    int NumElementos = 0;
    std::vector<int> OrdenCategorias;
    int CursorCategoria = 0;
    std::unique_ptr<components::THighScore> HighScore;

    // ---- The round and what follows it
    data::TReloj reloj_;
    core::TRonda ronda_;
    // A result without a record is on screen: the next key shows the table.
    bool Esperando = false;
    std::int32_t PosicionRecord = components::THighScore::kFueraDeTabla;
    // The name the last record was stored with, offered for the next one.
    std::string ultimoNombre_;
    bool ModoDesarrollo = false;
    int UltimoSubjuego = 0; // the last bonus game chosen at random

    // ---- Pointer and keys over the board and the list
    // Keyboard play: the board's cursor cell, shown once a key moved it; the
    // list's cursor row while the list has the keys.
    int CursorTablero = core::kNinguna;
    bool TecladoVisible = false;
    bool ListaConFoco = false;
    int FilaTeclado = 0;
    int CeldaEncima = core::kNinguna;
    int FilaEncima = core::kNinguna;
    int UltimaFila = -1;
    int FilaBusqueda = -1;
    std::unique_ptr<platform::TPopupMenuX> mnxBusqueda; // the look-up menu
    platform::TpvlUrl url1;                              // opens its addresses
    // The look-up menu of a list entry that a second press could still mark,
    // held back for the double-click interval so that press reaches the list.
    QTimer menuDiferido_;
    QPoint posicionMenu_;

    // ---- Rendering
    QImage BackBuffer;
    QImage CapaFija;
    QImage TiraEstado;
    QImage TiraGauge;
    std::uint16_t Cuadro = 0;         // the frame counter
    std::uint16_t PeriodoCuadro = 127;
    int PosicionEstado = 0;           // status-line scroll position
    bool PinturaEstatica = false;     // a dialog or bonus game is open
    components::TAnimLetras Animacion; // letters in flight during play
    // The pieces of the play frame on screen, and the back buffer's key as
    // that frame left it: another key means something else drew there.
    TPiezasCuadro piezas_;
    qint64 claveCuadro_ = 0;
    QRegion zonaCuadro_; // what the last play frame drew
    std::unique_ptr<TPantallas> Pantallas; // title, high-score and pause screens
    std::unique_ptr<components::TMultiBitmap> Resultado; // the result message
    std::vector<int> AnchosLista;        // text width of each list entry
    int pixelesLista_ = 12;
    // The gauge's tooltip as last shown, to bring it up to date while it shows.
    QString tipGauge_;
    QPoint posicionTipGauge_;
    bool primerMaquetado_ = true;
    // Laid out while the board was hidden (paused): its cells learn their new
    // size only when it shows again, so the round is laid out once more then.
    bool maquetarAlMostrar_ = false;
    bool animarEntrada_ = true;
    // A round is starting: its opening bonus game's picture shatters, its
    // letters fly in; its clock starts when they are done.
    bool arrancando_ = false;
    // The animation on screen, the frame it is at, its time (which stands
    // while it is covered) and the timer that looks at it.
    std::optional<TAnimacion> animacion_;
    int cuadroAnimacion_ = 0;
    bool animacionEnMarcha_ = false;
    data::TMarcapasos tiempoAnimacion_;
    QTimer animador_;
    // The developer's stopwatch: the time a frame of the opening took.
    data::TCronometro cronometro_;

    // ---- Pictures and sounds
    std::array<QImage, 3> FondosModo;  // "B:f0" .. "B:f2"
    QImage FondoPresentacion;
    QImage FondoPausa;
    QImage CapaPausa;                  // "B:gir"
    std::vector<std::unique_ptr<components::TMultiBitmap>> Iconos;
    std::array<std::unique_ptr<platform::TWave>, data::kCantidadSonidos> Sonidos;
    QImage FotoDespedida;              // the exit window's picture
    QImage FondoActual;                // the round's mode background, made for the window's ratio
    std::optional<QImage> FondoUsuario;  // made for the window's ratio
    std::string FondoCargado;            // the Fondo last loaded
    components::TGamma Gamma;
    QString TituloAplicacion;            // with its line break
    QString TituloUnaLinea;              // for window captions
    std::unique_ptr<QTranslator> textosQt_; // Qt's dialogs in the game's language, while the window lives

    // ---- Lifetime and the dialogs kept between uses
    bool terminado_ = false;
    int codigoSalida_ = 0;
    bool cerrarSinPreguntar_ = false;
    std::unique_ptr<platform::THookHelpSystem> ayuda_;
    std::unique_ptr<dialogs::TfmPalabras> fmPalabras_; // the element editor, made on first use
    std::unique_ptr<dialogs::TfmCfgSopa> fmCfgSopa_;   // the options dialog, made on first use
    std::unique_ptr<QPrinter> impresora_;
};

} // namespace app
