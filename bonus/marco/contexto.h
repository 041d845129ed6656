// SPDX-License-Identifier: GPL-3.0-or-later
// What a bonus game receives from the main window: its pictures, sounds, the
// round's score, the topic set's options, its yes/no box and help. The games
// know nothing else of it.
#pragma once

#include "bonus/marco/avisos.h"
#include "components/graficos_bitmap.h"
#include "data/reloj.h"
#include "data/temario.h"
#include "data/temas_ayuda.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

namespace bonus {

struct TContextoSubjuego {
    QWidget* Ventana = nullptr;           // the main window: the game's owner
    std::array<QImage, 3> Fondos;         // "B:f0" to "B:f2"
    components::TMultiBitmap* Tecla = nullptr;  // "B:bv", a free letter
    components::TMultiBitmap* TeclaX = nullptr; // "B:x", a crossed-out letter
    TAvisos Avisos;
    // The main window's yes/no box; true for Yes.
    std::function<bool(const QString& pregunta)> Confirmar;
    std::function<void(data::TTemaAyuda tema)> Ayuda;
    std::string Temario;                  // the current topic set, Windows-1252
    data::TOpciones Opciones;             // its options, as the round plays them
    bool ModoDesarrollo = false;
    // What the clock a game's player races is measured with: the main
    // window's, which a test moves by hand.
    data::TReloj Reloj = data::RelojReal();
};

} // namespace bonus
