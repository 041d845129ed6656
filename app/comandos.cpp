// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons and keys, the window's own mouse and resize events, and
// closing.
#include "app/nombre_record.h"
#include "app/principal.h"

#include "components/ansi.h"
#include "data/azar.h"
#include "data/colocacion.h"
#include "data/temas_ayuda.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"
#include "platform/ayuda.h"
#include "platform/visorayuda.h"

#include <algorithm>

#include <QCloseEvent>
#include <QScreen>

namespace app {

void TfmPrincipal::ConectarEventos() {
    pgCmd1->OnMouseUpCell = [this](auto&, Qt::MouseButton, auto, auto, auto, auto) { ComandoNueva(); };
    pgCmd2->OnMouseUpCell = [this](auto&, Qt::MouseButton, auto, auto, auto, auto) { ComandoOpciones(); };
    pgCmd3->OnMouseUpCell = [this](auto&, Qt::MouseButton, auto, auto, auto, auto) { ComandoPausa(); };
    pgCmd4->OnMouseUpCell = [this](auto&, Qt::MouseButton, auto, auto, auto, auto) { ComandoAyuda(); };
    pgcmd5->OnMouseUpCell = [this](auto&, Qt::MouseButton, auto, auto, auto, auto) { ComandoImprimir(); };
    pg3->OnMouseDownCell = [this](auto&, Qt::MouseButton, auto, auto, auto, auto) {
        if (ModoDesarrollo && RondaJugable()) ronda_.Ganar();
    };
    pg->OnMouseDown = [this](auto&, Qt::MouseButton, auto, int, int) {
        if (Esperando) TerminarEspera();
    };
    pg->OnMouseDownCell = [this](auto&, Qt::MouseButton, auto, auto, auto, std::uint16_t c) { PresionCelda(c); };
    pg->OnMouseMoveCell = [this](auto&, auto, auto, auto, std::uint16_t c) {
        // The mouse takes over: the keys go on from where it is.
        CursorTablero = c;
        TecladoVisible = false;
        ListaConFoco = false;
        MovimientoCelda(c);
    };
    pg->OnMouseUpCell = [this](auto&, Qt::MouseButton, auto, auto, auto, std::uint16_t c) { LiberacionCelda(c); };
    pg2->OnMouseMoveCell = [this](auto&, auto, auto, auto, std::uint16_t c) { MovimientoLista(c); };
    pg2->OnMouseDownCell = [this](auto&, Qt::MouseButton b, components::TShiftState s, auto, auto,
                                  std::uint16_t c) { PresionLista(c, b, s.Double); };
    pg2->OnMouseUp = [this](auto&, Qt::MouseButton, auto, int, int) { ronda_.Pista(0); };

    // The end of a round is the round's (TRonda's Fin), so the engine's
    // OnGanar and OnPerder are left free.
    jgSopa->OnJugar = [this](components::TJuego&) { OnJugar(); };
    jgSopa->OnBucle = [this](components::TJuego&) { OnBucle(); };
    jgSopa->OnPresentacion = [this](components::TJuego&) { OnPresentacion(); };
    jgSopa->OnHighScore = [this](components::TJuego&) { OnHighScore(); };
    jgSopa->OnPausa = [this](components::TJuego&) { OnPausa(); };
    jgSopa->OnTextoEditado = [this](components::TJuego&) { OnTextoEditado(); };
    jgSopa->OnStatusChange = [this](components::TJuego&, components::TEstadoJuego, components::TEstadoJuego n) {
        CambioDeEstado(n);
    };
    jgSopa->OnUserDown = [this](components::TJuego&, components::TCodigoTecla t) { UsuarioAbajo(t); };
    jgSopa->OnUserUp = [this](components::TJuego&, components::TCodigoTecla t) { UsuarioArriba(t); };

    animador_.setSingleShot(true);
    animador_.setTimerType(Qt::PreciseTimer);
    connect(&animador_, &QTimer::timeout, this, [this] { PasoAnimacion(); });
}

void TfmPrincipal::ComandoNueva() {
    // Until a topic set was confirmed the button opens the options, where
    // the player sees which topic sets there are.
    if (!TemarioElegido && !pgCmd2->isHidden()) {
        ComandoOpciones();
        return;
    }
    if (jgSopa->Estado() == components::tejPausa) return;
    jgSopa->Jugar();
}

void TfmPrincipal::ComandoPausa() {
    if (!jgSopa->Jugando()) return;
    if (jgSopa->Estado() == components::tejJugar)
        jgSopa->Pausa();
    else if (jgSopa->Estado() == components::tejPausa)
        Reanudar();
}

void TfmPrincipal::ComandoAyuda() {
    if (ModoDesarrollo) ronda_.DejarUnSegundo();
    // The help covers the round: it waits behind the pause screen, and goes
    // on as after any pause.
    if (jgSopa->Jugando() && jgSopa->Estado() == components::tejJugar) jgSopa->Pausa();
    platform::AyudaContexto(data::kAyudaJuego);
}

void TfmPrincipal::UsuarioAbajo(components::TCodigoTecla tecla) {
    using namespace components;
    // On a result without a record F5 plays again, like the green button;
    // any other key or button goes on to the table.
    if (Esperando && tecla != VK_F5) {
        TerminarEspera();
        return;
    }
    if (jgSopa->Editando()) {
        RecortarNombre(jgSopa->Texto);
        return;
    }
    if (TeclaDeRonda(tecla)) {
        AvisarFocoTeclado();
        return;
    }
    switch (tecla) {
    case VK_F5: jgSopa->Jugar(); break;
    case VK_F9:
        if (!pgCmd2->isHidden()) ComandoOpciones();
        break;
    case VK_PAUSE:
        if (!pgCmd3->isHidden()) ComandoPausa();
        break;
    case VK_F1:
        if (!pgCmd4->isHidden()) ComandoAyuda();
        break;
    case VK_F3:
        if (ModoDesarrollo) AbrirRecordar();
        break;
    case VK_F11:
        if (ModoDesarrollo && !Animando()) LanzarSubjuego(false);
        break;
    default: break;
    }
}

// A result without a record waits for any key or button, then the table shows.
void TfmPrincipal::TerminarEspera() {
    Esperando = false;
    jgSopa->HighScore();
}

void TfmPrincipal::UsuarioArriba(components::TCodigoTecla tecla) {
    TeclaArribaDeRonda(tecla);
    const std::string palabra = data::AnsiMayusculas(data::Descifrado(data::Cifrado::PalabraDesarrollo));
    if (data::AnsiMayusculas(jgSopa->Tecleado).find(palabra) == std::string::npos) return;
    jgSopa->Tecleado.clear();
    CambiarModoDesarrollo();
}

void TfmPrincipal::ClicEnVentana() {
    if (jgSopa->Jugando() && jgSopa->Estado() == components::tejPausa) Reanudar();
}

void TfmPrincipal::mouseMoveEvent(QMouseEvent*) {
    CeldaEncima = kSobreVentana;
    FilaEncima = kSobreVentana;
}

void TfmPrincipal::resizeEvent(QResizeEvent*) {
    // The window is never narrower than 512 pixels for every 429 of height,
    // nor smaller than its minimum, where a round still plays: a window
    // manager that ignores the minimum (or none at all) does not get below it.
    const int alto = std::max(height(), minimumHeight());
    const int ancho = std::max({width(), minimumWidth(), components::MulDiv(512, alto, 429)});
    if (QSize(ancho, alto) != size()) {
        resize(ancho, alto);
        return;
    }
    if (!BackBuffer.isNull()) Maquetar();
}

void TfmPrincipal::CerrarSinPreguntar() {
    cerrarSinPreguntar_ = true;
    close();
}

void TfmPrincipal::closeEvent(QCloseEvent* event) {
    // The close button during a round asks, as F5 does. The system's request
    // may come while the question is open: then it ends the game anyway.
    if (!cerrarSinPreguntar_ && RondaEnCurso() && !AbandonarRonda() && !cerrarSinPreguntar_) {
        event->ignore();
        return;
    }
    // An animation under way ends with the window, and what was to follow it.
    DejarAnimacion();
    arrancando_ = false;
    hide();
    // The thank-you window only for a player who closed the game: an end the
    // system asked for (a logout) waits for no window.
    if (!cerrarSinPreguntar_ && data::Random(10) < 2) MostrarDespedida();
    if (ayuda_) {
        ayuda_->CerrarVentanas();
        ayuda_.reset();
    }
    GuardarPosicion();
    jgSopa->SetActivo(false);
    event->accept();
}

void TfmPrincipal::GuardarPosicion() {
    const bool maximizada = windowState() & Qt::WindowMaximized;
    data::TColocacion c{y(), x(), width(), height(),
                        maximizada ? data::kVentanaMaximizada : data::kVentanaNormal};
    try {
        data::GuardarColocacion(data::ArchivoIni(), kNombreVentana, c, windowState() & Qt::WindowMinimized);
    } catch (const std::exception& e) {
        MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
    }
}

void TfmPrincipal::Sonar(int sonido, unsigned flags) const {
    if (Sonido && Sonidos[sonido]) Sonidos[sonido]->Play(flags);
}

} // namespace app
