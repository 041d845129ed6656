// SPDX-License-Identifier: GPL-3.0-or-later
// The screens between rounds and the pause, on the window's side: the engine's
// states, its tick and the buttons, around the screens TPantallas draws; and
// the end of the name entry of a new record.
#include "app/nombre_record.h"
#include "app/principal.h"

#include "components/ansi.h"
#include "data/textos.h"

namespace app {

void TfmPrincipal::OnPresentacion() {
    pg->setVisible(false);
    jgSopa->SetEstado(components::tejPresentacion);
    jgSopa->SetActivo(false);
    pgCmd3->setVisible(false);
    pgcmd5->setVisible(false);
    // Before the topic set is loaded there are no categories, and no count line.
    Anunciar(Pantallas->PrepararPresentacion(BackBuffer, TituloAplicacion, NumElementos, NumCategorias)
                 .join(QStringLiteral(". ")));
    jgSopa->SetActivo(true);
}

void TfmPrincipal::OnHighScore() {
    jgSopa->SetActivo(false);
    pgCmd3->setVisible(false);
    pgcmd5->setVisible(false);
    jgSopa->SetEstado(components::tejHighScore);
    if (HighScore) Pantallas->PrepararHighScore(BackBuffer, *HighScore, PosicionRecord);
    jgSopa->SetActivo(true);
}

void TfmPrincipal::OnPausa() {
    ronda_.Pausar();
    jgSopa->SetEstado(components::tejPausa);
    Pantallas->PrepararPausa(BackBuffer);
    // The pause screen shows at once: a message box may open over it before
    // the next tick (a look-up whose browser does not start).
    Pantallas->DibujarPausa(BackBuffer, Cuadro);
    repaint();
}

// Back to the round; its clock stood still while paused.
void TfmPrincipal::Reanudar() {
    ronda_.Reanudar();
    jgSopa->SetEstado(components::tejJugar);
}

void TfmPrincipal::OnTextoEditado() {
    GuardarRecord();
    jgSopa->HighScore();
}

void TfmPrincipal::GuardarRecord() {
    if (!jgSopa->Texto.empty()) ultimoNombre_ = jgSopa->Texto.substr(0, kMaxNombre);
    try {
        if (HighScore)
            AnotarRecord(*HighScore, jgSopa->Texto, ronda_.Tamano(), ronda_.Puntos(),
                         ronda_.Sopa() ? ronda_.Sopa()->Modo : 0);
    } catch (const std::exception& e) {
        MostrarMensaje(*MsgError, QString::fromUtf8(e.what()));
    }
}

} // namespace app
