// SPDX-License-Identifier: GPL-3.0-or-later
// The window's timed animations: a bonus game's picture shattering away, the
// letters of a new puzzle flying in and its list sliding in. None of them
// waits. A timer looks at the window's clock and the animation shows the
// frame due by then: a look that comes late skips the frames it missed, so
// an animation keeps its pace however long a frame takes to draw, and
// between looks the window answers its events as ever. Behind a dialog or the
// pause an animation stands still, and it goes on from the frame it stood at.
#include "app/principal.h"


#include <algorithm>

namespace app {

void TfmPrincipal::Animar(TAnimacion animacion) {
    DejarAnimacion();
    animacion_ = std::move(animacion);
    cuadroAnimacion_ = 0;
    tiempoAnimacion_.Arrancar(animacion_->Periodo);
    AjustarAnimacion(jgSopa->Estado());
}

void TfmPrincipal::AjustarAnimacion(components::TEstadoJuego estado) {
    const bool enMarcha = animacion_ && !PinturaEstatica && estado != components::tejPausa;
    if (enMarcha == animacionEnMarcha_) return;
    animacionEnMarcha_ = enMarcha;
    if (!enMarcha) {
        tiempoAnimacion_.Tapar();
        animador_.stop();
        return;
    }
    tiempoAnimacion_.Destapar();
    // The dialog or the pause drew over it: its frame again, then the next.
    DibujarAnimacion();
    PasoAnimacion();
}

void TfmPrincipal::PasoAnimacion() {
    if (!animacion_ || !animacionEnMarcha_) return;
    if (const int vencidos = tiempoAnimacion_.Vencidos(); vencidos > 0) {
        cuadroAnimacion_ += vencidos;
        DibujarAnimacion();
        if (!animacion_ || !animacionEnMarcha_) return; // over, or another one came
    }
    // Woken when the next frame is due, by the clock the frames are counted on.
    animador_.start(static_cast<int>(std::max<std::uint32_t>(1, tiempoAnimacion_.HastaElProximo())));
}

void TfmPrincipal::DibujarAnimacion() {
    if (!animacion_) return;
    if (!animacion_->IrA(cuadroAnimacion_)) {
        TerminarAnimacion();
        return;
    }
    const QRegion zona = animacion_->Dibujar();
    if (zona.isEmpty())
        update();
    else
        update(zona);
}

void TfmPrincipal::TerminarAnimacion() {
    const std::function<void()> despues = std::move(animacion_->AlTerminar);
    animacion_.reset();
    AjustarAnimacion(jgSopa->Estado());
    if (!despues) return;
    // Called from the timer or a window event: nothing may cross Qt's loop.
    try {
        despues();
    } catch (const std::exception& e) {
        // A round that could not start goes back to the title screen.
        if (arrancando_) {
            arrancando_ = false;
            jgSopa->Presentacion();
        }
        MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
    }
}

void TfmPrincipal::DejarAnimacion() {
    if (!animacion_) return;
    animacion_.reset();
    AjustarAnimacion(jgSopa->Estado());
}

} // namespace app
