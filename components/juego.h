// SPDX-License-Identifier: GPL-3.0-or-later
// The game engine: the frame a game window hangs on. A periodic tick, the
// unattended attract cycle (presentation, menu, credits, demo, high score),
// one pending timed transition, the owner window's keys and mouse buttons
// turned into two user events, a line-editing mode for typing a name and a
// list of players. It draws nothing: the owner's handlers do everything
// visible.
#pragma once

#include "components/shiftstate.h"
#include "components/teclas.h"
#include "data/reloj.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace components {

enum TEstadoJuego : std::uint8_t {
    tejIniciando,
    tejPresentacion,
    tejCreditos,
    tejHighScore,
    tejJugar,
    tejPausa,
    tejMenu,
    tejOpciones,
    tejDemo,
};

// Thrown by a handler to stop an operation without a message (an OnJugar
// handler whose player chose to keep the current game, say).
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "EAbort"; }
};

class TJuego;

// One player. Its lives and points report their changes to the engine, which
// passes them on as OnVidasChange and OnPuntosChange.
class TJugador {
public:
    std::string Nombre;

    int Vidas() const { return vidas_; }
    void SetVidas(int vidas);
    int Puntos() const { return puntos_; }
    void SetPuntos(int puntos);

private:
    friend class TJuego;
    int vidas_ = 0;
    int puntos_ = 0;
    std::function<void(TJugador&)> alCambiarVidas_;
    std::function<void(TJugador&)> alCambiarPuntos_;
};

using TNotifyEvent = std::function<void(TJuego& sender)>;
using TEventUser = std::function<void(TJuego& sender, TCodigoTecla key)>;
using TEstadoEvent = std::function<void(TJuego& sender, TEstadoJuego old, TEstadoJuego nuevo)>;
using TEventJugador = std::function<void(TJuego& sender, TJugador& jugador)>;

// The owner window's own input handlers. The engine calls them from its hooks,
// in the order the hooks define, so the window keeps its behaviour.
struct TEventosForm {
    std::function<void(TCodigoTecla& key, TShiftState shift)> OnKeyDown;
    std::function<void(TCodigoTecla& key, TShiftState shift)> OnKeyUp;
    // key: a Windows-1252 character.
    std::function<void(char& key)> OnKeyPress;
    std::function<void(Qt::MouseButton button, TShiftState shift, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButton button, TShiftState shift, int x, int y)> OnMouseUp;
};

class TJuego : public QObject {
    Q_OBJECT

public:
    // A parameterless operation of the engine, the target of a timed transition.
    using TOperacion = void (TJuego::*)();

    static constexpr int kMaxJugadores = 10;
    // Tecleado keeps at most this many characters; when full it drops all but
    // the last kTecleadoConservado.
    static constexpr std::size_t kMaxTecleado = 250;
    static constexpr std::size_t kTecleadoConservado = 30;
    // The timer's interval while the engine is inactive.
    static constexpr int kIntervaloInactivo = 10000;

    // With a window as owner the engine sees all of that window's keys before
    // its child widgets do, and the clicks on the window itself; owner's own
    // handlers go in formEvents. onCreate runs at the end of construction.
    explicit TJuego(QWidget* owner = nullptr, TEventosForm formEvents = {},
                    TNotifyEvent onCreate = {});
    ~TJuego() override;

    // Published properties.
    bool Activo() const { return timer_.isActive(); }
    void SetActivo(bool activo);
    int FrecuenciaJuego() const { return frecuenciaJuego_; }
    void SetFrecuenciaJuego(int ms);
    int CantidadJugadores() const { return cantidadJugadores_; }
    // 1 to 10; fewer keeps the surplus players. Throws std::out_of_range above 10.
    void SetCantidadJugadores(int n);
    // Seconds each attract step lasts.
    int DuracionPresentacion = 0;
    int DuracionMenu = 0;
    int DuracionCreditos = 0;
    int DuracionDemo = 0;
    int DuracionHighScore = 0;

    // Published events.
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnPresentacion;
    TNotifyEvent OnMenu;
    TNotifyEvent OnCreditos;
    TNotifyEvent OnDemo;
    TNotifyEvent OnHighScore;
    TEventUser OnUserDown;
    TEventUser OnUserUp;
    TNotifyEvent OnTextoEditado;
    TNotifyEvent OnJugar;
    TNotifyEvent OnBucle;
    TNotifyEvent OnPerder;
    TNotifyEvent OnGanar;
    TNotifyEvent OnPausa;
    TEstadoEvent OnStatusChange;
    TEventJugador OnVidasChange;
    TEventJugador OnPuntosChange;

    // Run-time state.
    TEstadoJuego Estado() const { return estado_; }
    bool Jugando() const { return jugando_; }
    bool Editando() const { return editando_; }
    // The text an entry started with is still whole and selected: the first
    // character typed replaces it, Backspace clears it.
    bool TextoSeleccionado() const { return editando_ && seleccionado_; }
    bool EventoProgramado() const { return programado_; }
    int IntervaloTimer() const { return timer_.interval(); }
    // The text typed since EditarTexto, as Windows-1252 bytes.
    std::string Texto;
    // The last characters typed, at most kMaxTecleado.
    std::string Tecleado;
    // Player slot 1 to 10; nullptr for a slot never used.
    TJugador* Jugador(int slot) const;
    // The owner window's handlers that the hooks chain to.
    TEventosForm EventosForm;
    // The millisecond tick counter that timed transitions are measured with:
    // the real one unless a test hands in a clock of its own.
    void SetReloj(data::TReloj reloj) { reloj_ = std::move(reloj); }

    // The attract cycle: each step arms the switch to the next one, raises its
    // event and then enters its state.
    void Presentacion();
    void Menu();
    void Creditos();
    void Demo();
    void HighScore();
    // Starts a game. An OnJugar handler may throw EAbort to keep the current
    // game: the pending transition is gone and Jugando is on, but the state
    // stays and no tick runs.
    void Jugar();
    // One tick: OnBucle, then the pending transition once its time has passed.
    void Bucle();
    void Pausa();
    void Perder();
    void Ganar();
    // Runs operacion at the first tick more than delayMs milliseconds from now.
    void ProgramarEvento(std::uint32_t delayMs, TOperacion operacion);
    // Raises OnStatusChange even when the state does not change.
    void SetEstado(TEstadoJuego nuevo);
    // A text entry starting with inicial, selected. Enter ends it with the
    // text, unless empty; Esc ends it with inicial put back, unless inicial
    // is empty.
    void EditarTexto(std::string inicial = {});
    // Ends a text entry without raising OnTextoEditado; Texto keeps what was typed.
    void TerminarEdicion() { editando_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PasoAtraccion(const TNotifyEvent& evento, int duracion, TEstadoJuego estado,
                       TOperacion siguiente);
    void TeclaAbajo(const QKeyEvent& event);
    void TeclaArriba(const QKeyEvent& event);
    void Caracter(char key);
    void BotonAbajo(const QMouseEvent& event);
    void BotonArriba(const QMouseEvent& event);
    bool EsTeclaDelOwner(QObject* receptor, const QEvent* event);
    bool EsClicEnElOwner(QObject* receptor, const QMouseEvent& event) const;
    // Runs a hook or a tick that Qt called: exceptions must not cross the event loop.
    template <typename F> void Protegido(F&& f);

    QPointer<QWidget> owner_;
    QTimer timer_;
    int frecuenciaJuego_ = 0;
    int cantidadJugadores_ = 0;
    std::array<std::unique_ptr<TJugador>, kMaxJugadores> jugadores_;
    TEstadoJuego estado_ = tejIniciando;
    bool jugando_ = false;
    bool editando_ = false;
    bool seleccionado_ = false;
    std::string inicial_;
    bool programado_ = false;
    data::TReloj reloj_ = data::RelojReal();
    std::uint32_t plazo_ = 0;
    TOperacion operacion_ = nullptr;
    // The key event last seen and where, to tell a key that Qt passes on to
    // the parents of its widget from a new one.
    const QEvent* ultimaTecla_ = nullptr;
    QPointer<QObject> ultimoReceptor_;
    bool informandoError_ = false;
};

} // namespace components
