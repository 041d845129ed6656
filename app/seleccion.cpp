// Word selection on the board: a press on the first letter and a release on
// the last. The puzzle alone decides whether the pair is a word.
#include "app/principal.h"
#include "app/fuentes.h"

#include "components/ansi.h"
#include "data/azar.h"
#include "data/globales.h"

namespace app {

void TfmPrincipal::PresionCelda(std::uint16_t celda) {
    // A finished round keeps its board on screen, but it no longer plays.
    if (!jgSopa->Jugando() || Terminada || !Sopa) return;
    InicioSeleccion = celda;
    BotonAbajo = true;
    if (CeldaEncima < kLimiteCelda) {
        const QRect r = pg->CellBounds(static_cast<std::uint16_t>(CeldaEncima));
        Gamma.Bevel(BackBuffer, r, 1, true);
        repaint(r);
    }
    Sonar(kSonidoClic);
}

void TfmPrincipal::MovimientoCelda(std::uint16_t celda) {
    if (!jgSopa->Jugando() || Terminada || !Sopa) return;
    PistaLetra = 0;
    if (celda == CeldaEncima) return;
    CeldaEncima = celda;
    const QRect r = pg->CellBounds(celda);
    Gamma.Bevel(BackBuffer, r, 1, BotonAbajo);
    repaint(r);
    if (BotonAbajo) Sonar(kSonidoClic);
}

void TfmPrincipal::LiberacionCelda(std::uint16_t celda) {
    if (!jgSopa->Jugando() || Terminada || !Sopa) return;
    BotonAbajo = false;
    const int r = Sopa->Verificar(static_cast<core::TCelda>(InicioSeleccion), celda);
    if (r == kTrasOculta) return; // already scored, and its bonus game played
    if (r < 0) {
        // A question mark flies off each side of the window.
        const int tamano = PuntosCelda(AlturaTablero());
        if (InicioSeleccion < kLimiteCelda) {
            const QRect desde = pg->CellBounds(static_cast<std::uint16_t>(InicioSeleccion));
            Animacion.AddLetter(QStringLiteral("¿"), desde.left(), desde.top(), -2 * desde.width(),
                                data::Random(height()), tamano, tamano)
                .FontName = QStringLiteral("Arial");
        }
        const QRect hasta = pg->CellBounds(celda);
        Animacion.AddLetter(QStringLiteral("?"), hasta.left(), hasta.top(), width() + hasta.width(),
                            data::Random(height()), tamano, tamano)
            .FontName = QStringLiteral("Arial");
        Sonar(kSonidoFallo);
    } else {
        AnotarPalabra(r);
    }
    InicioSeleccion = kNinguna;
    Animacion.Done = false;
}

} // namespace app
