// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/juego.h"

#include "components/ansi.h"
#include "data/textos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <stdexcept>

namespace components {

void TJugador::SetVidas(int vidas) {
    if (vidas == vidas_) return;
    vidas_ = vidas;
    if (alCambiarVidas_) alCambiarVidas_(*this);
}

void TJugador::SetPuntos(int puntos) {
    if (puntos == puntos_) return;
    puntos_ = puntos;
    if (alCambiarPuntos_) alCambiarPuntos_(*this);
}

TJuego::TJuego(QWidget* owner, TEventosForm formEvents, TNotifyEvent onCreate)
    : QObject(owner), OnCreate(std::move(onCreate)), EventosForm(std::move(formEvents)),
      owner_(owner) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Protegido([this] { Bucle(); }); });
    SetFrecuenciaJuego(1000);
    SetCantidadJugadores(1);
    // Keys go to the focused child first; watching the whole application lets
    // the engine see them before any child of the owner does.
    if (owner_) qApp->installEventFilter(this);
    if (OnCreate) OnCreate(*this);
}

TJuego::~TJuego() {
    if (OnDestroy) OnDestroy(*this);
    if (owner_) qApp->removeEventFilter(this);
}

void TJuego::SetActivo(bool activo) {
    if (activo) {
        timer_.start(frecuenciaJuego_);
    } else {
        timer_.stop();
        timer_.setInterval(kIntervaloInactivo);
    }
}

void TJuego::SetFrecuenciaJuego(int ms) {
    frecuenciaJuego_ = ms;
    timer_.setInterval(ms);
}

void TJuego::SetCantidadJugadores(int n) {
    if (n == cantidadJugadores_) return;
    if (n > kMaxJugadores) throw std::out_of_range("CantidadJugadores > 10");
    cantidadJugadores_ = n;
    for (int slot = 1; slot <= n; ++slot) {
        auto& jugador = jugadores_[slot - 1];
        if (jugador) continue;
        jugador = std::make_unique<TJugador>();
        jugador->Nombre = std::to_string(slot);
        jugador->alCambiarVidas_ = [this](TJugador& j) {
            if (OnVidasChange) OnVidasChange(*this, j);
        };
        jugador->alCambiarPuntos_ = [this](TJugador& j) {
            if (OnPuntosChange) OnPuntosChange(*this, j);
        };
    }
}

TJugador* TJuego::Jugador(int slot) const {
    if (slot < 1 || slot > kMaxJugadores) return nullptr;
    return jugadores_[slot - 1].get();
}

void TJuego::PasoAtraccion(const TNotifyEvent& evento, int duracion, TEstadoJuego estado,
                           TOperacion siguiente) {
    // Arm first, so the handler may replace or cancel the switch; enter the
    // state last, so the handler still sees the previous one.
    ProgramarEvento(evento ? static_cast<std::uint32_t>(duracion) * 1000u : 10u, siguiente);
    if (evento) {
        const TNotifyEvent manejador = evento; // the handler may reassign the event
        manejador(*this);
    }
    SetEstado(estado);
}

void TJuego::Presentacion() {
    PasoAtraccion(OnPresentacion, DuracionPresentacion, tejPresentacion, &TJuego::Menu);
}

void TJuego::Menu() { PasoAtraccion(OnMenu, DuracionMenu, tejMenu, &TJuego::Creditos); }

void TJuego::Creditos() {
    PasoAtraccion(OnCreditos, DuracionCreditos, tejCreditos, &TJuego::Demo);
}

void TJuego::Demo() { PasoAtraccion(OnDemo, DuracionDemo, tejDemo, &TJuego::HighScore); }

void TJuego::HighScore() {
    PasoAtraccion(OnHighScore, DuracionHighScore, tejHighScore, &TJuego::Presentacion);
}

void TJuego::Jugar() {
    programado_ = false;
    jugando_ = true;
    if (OnJugar) {
        try {
            OnJugar(*this);
        } catch (const EAbort&) {
            return;
        }
    }
    SetEstado(tejJugar);
    Bucle();
}

void TJuego::Bucle() {
    if (OnBucle) OnBucle(*this);
    // The difference read as signed keeps the comparison right across the
    // wrap-around of the tick counter.
    if (programado_ && static_cast<std::int32_t>(reloj_() - plazo_) > 0) {
        programado_ = false;
        if (operacion_) (this->*operacion_)();
    }
}

void TJuego::Pausa() {
    if (OnPausa) OnPausa(*this);
}

void TJuego::Perder() {
    jugando_ = false;
    if (OnPerder) OnPerder(*this);
}

void TJuego::Ganar() {
    jugando_ = false;
    if (OnGanar) OnGanar(*this);
}

void TJuego::ProgramarEvento(std::uint32_t delayMs, TOperacion operacion) {
    programado_ = true;
    plazo_ = reloj_() + delayMs;
    operacion_ = operacion;
}

void TJuego::SetEstado(TEstadoJuego nuevo) {
    if (OnStatusChange) OnStatusChange(*this, estado_, nuevo);
    estado_ = nuevo;
}

void TJuego::EditarTexto(std::string inicial) {
    Texto = inicial;
    inicial_ = std::move(inicial);
    seleccionado_ = !Texto.empty();
    editando_ = true;
}

// ---- Input hooks -------------------------------------------------------

template <typename F> void TJuego::Protegido(F&& f) {
    try {
        f();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        // Ticks go on while the message is up; one message at a time.
        if (informandoError_) return;
        informandoError_ = true;
        data::Mensaje(e.what(), data::kMensajeError);
        informandoError_ = false;
    }
}

bool TJuego::EsTeclaDelOwner(QObject* receptor, const QEvent* event) {
    if (!owner_ || !receptor->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(receptor);
    if (widget != owner_ && !owner_->isAncestorOf(widget)) return false;
    // A key that its widget did not take travels on to the parents: it is the
    // same event again, not a new key.
    auto* anterior = qobject_cast<QWidget*>(ultimoReceptor_.data());
    const bool reenviada = event == ultimaTecla_ && anterior && anterior != widget &&
                           widget->isAncestorOf(anterior);
    ultimaTecla_ = event;
    ultimoReceptor_ = receptor;
    return !reenviada;
}

bool TJuego::EsClicEnElOwner(QObject* receptor, const QMouseEvent& event) const {
    if (!owner_ || receptor != owner_) return false;
    // Clicks on an enabled child belong to the child, also when it passes them on.
    const QWidget* hijo = owner_->childAt(event.position().toPoint());
    return !hijo || !hijo->isEnabled();
}

bool TJuego::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (EsTeclaDelOwner(watched, event)) {
            Protegido([this, event] {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                TeclaAbajo(key);
                // The character of a key press comes after its key down.
                QString texto = key.text();
                switch (key.key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter: texto = QStringLiteral("\r"); break;
                case Qt::Key_Escape: texto = QStringLiteral("\x1b"); break;
                case Qt::Key_Backspace: texto = QStringLiteral("\b"); break;
                case Qt::Key_Delete: texto.clear(); break;
                default: break;
                }
                for (char c : AAnsi(texto)) Caracter(c);
            });
        }
        break;
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // A held key repeats its press only.
        if (!key.isAutoRepeat() && EsTeclaDelOwner(watched, event))
            Protegido([this, &key] { TeclaArriba(key); });
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (EsClicEnElOwner(watched, mouse)) Protegido([this, &mouse] { BotonAbajo(mouse); });
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (EsClicEnElOwner(watched, mouse)) Protegido([this, &mouse] { BotonArriba(mouse); });
        break;
    }
    default: break;
    }
    return false; // the input always goes on to its widget
}

void TJuego::TeclaAbajo(const QKeyEvent& event) {
    TCodigoTecla key = CodigoTecla(event);
    if (EventosForm.OnKeyDown) EventosForm.OnKeyDown(key, ShiftOf(event));
    if (OnUserDown) OnUserDown(*this, key);
}

void TJuego::TeclaArriba(const QKeyEvent& event) {
    TCodigoTecla key = CodigoTecla(event);
    if (OnUserUp) OnUserUp(*this, key);
    if (EventosForm.OnKeyUp) EventosForm.OnKeyUp(key, ShiftOf(event));
}

void TJuego::Caracter(char key) {
    if (editando_) {
        if (key == '\r' || key == '\x1b') {
            // Esc ends the entry with the text it started with; an entry that
            // started empty waits for Enter. An entry never ends empty.
            const bool termina = OnTextoEditado && (key == '\r' ? !Texto.empty() : !inicial_.empty());
            if (termina) {
                if (key == '\x1b') Texto = inicial_;
                editando_ = false;
                OnTextoEditado(*this);
            }
        } else {
            if (seleccionado_) Texto.clear();
            seleccionado_ = false;
            if (key == '\b') {
                if (!Texto.empty()) Texto.pop_back();
            } else {
                Texto += key;
            }
        }
    }
    if (Tecleado.size() == kMaxTecleado) Tecleado.erase(0, kMaxTecleado - kTecleadoConservado);
    Tecleado += key;
    if (EventosForm.OnKeyPress) EventosForm.OnKeyPress(key);
}

void TJuego::BotonAbajo(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    if (OnUserDown) OnUserDown(*this, CodigoBoton(event.button()));
    if (EventosForm.OnMouseDown) EventosForm.OnMouseDown(event.button(), ShiftOf(event), p.x(), p.y());
}

void TJuego::BotonArriba(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    if (OnUserUp) OnUserUp(*this, CodigoBoton(event.button()));
    if (EventosForm.OnMouseUp) EventosForm.OnMouseUp(event.button(), ShiftOf(event), p.x(), p.y());
}

} // namespace components
