// SPDX-License-Identifier: GPL-3.0-or-later
// Word selection on the board with the mouse: a press on the first letter and
// a release on the last, handed to the round, with the highlights and sounds
// of each step.
#include "app/fuentes.h"
#include "app/principal.h"

#include "data/azar.h"

namespace app {

void TfmPrincipal::PresionCelda(std::uint16_t celda) {
    // A finished round keeps its board on screen, but it no longer plays.
    if (!RondaJugable()) return;
    ronda_.Presionar(celda);
    ActualizarJuego();
    Sonar(data::kSonidoClic);
}

void TfmPrincipal::MovimientoCelda(std::uint16_t celda) {
    if (!RondaJugable()) return;
    ronda_.Pista(0); // any move over the board ends the list hint
    if (celda == CeldaEncima) return;
    CeldaEncima = celda;
    ActualizarJuego();
    if (ronda_.Seleccionando()) Sonar(data::kSonidoClic);
}

void TfmPrincipal::LiberacionCelda(std::uint16_t celda) {
    if (!RondaJugable()) return;
    // The round scores a word and reports it, or reports a miss; the hidden
    // word has its bonus game played before this returns.
    if (ronda_.Soltar(celda) == core::kPalabraOculta) return;
    Animacion.Done = false; // the letters or signs just added fly
}

// A question mark flies off each side of the window.
void TfmPrincipal::Fallo(int inicio, core::TCelda fin) {
    const int tamano = PuntosCelda(AlturaTablero());
    if (inicio < core::kLimiteCelda) {
        const QRect desde = pg->CellBounds(static_cast<std::uint16_t>(inicio));
        Animacion.AddLetter(QStringLiteral("¿"), desde.left(), desde.top(), -2 * desde.width(),
                            data::Random(height()), tamano, tamano)
            .FontName = QStringLiteral("Arial");
    }
    const QRect hasta = pg->CellBounds(fin);
    Animacion.AddLetter(QStringLiteral("?"), hasta.left(), hasta.top(), width() + hasta.width(),
                        data::Random(height()), tamano, tamano)
        .FontName = QStringLiteral("Arial");
    Sonar(data::kSonidoFallo);
}

} // namespace app
