// SPDX-License-Identifier: GPL-3.0-or-later
// The helps the word list offers during play, on the window's side: the
// masked text of unfound entries, the full text of an entry too long for its
// cell, the pointer over the list, the cells of the first-letter hint and what
// a press does (the round marks a double-clicked entry and runs the hint's
// clock).
#pragma once

#include "components/graficos.h"
#include "core/palab.h"
#include "core/sopa.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The text a list entry shows (core::TextoLista): masked while the round
// lists words masked and the entry is unfound.
QString TextoLista(const core::TEntrada& entrada, bool listaOculta);

// The list's grid for n entries: one column below 30, two below 60, then one
// more for every 30, so that every entry has a cell; at least 14 rows.
struct TMedidasLista {
    int Columnas;
    int Filas;
};
TMedidasLista MedidasLista(int entradas);

// Room the list keeps free at the right of an entry.
inline constexpr int kHolguraCelda = 12;

// Whether the entry's full text, in the list font, is wider than its cell
// less 12 pixels, so that hovering it shows the whole text.
bool TextoDesborda(const QString& texto, const QFont& fuenteLista, int anchoCelda);

// Where DibujarTextoCompleto draws.
QRect ZonaTextoCompleto(const QRect& celda, const QString& texto, const QFont& fuenteLista);
// The full text of a hovered entry, yellow on black, its right edge on the
// cell's right edge and its top on the cell's top, running left over the cell.
void DibujarTextoCompleto(QPainter& canvas, const QRect& celda, const QString& texto,
                          const QFont& fuenteLista);

// Whether an entry may be looked up on the web: look-ups are on, the cell
// holds an entry and, when letters are hidden, the entry has been found.
bool BusquedaPermitida(bool busquedas, bool esEntrada, bool ocultarLetras, bool encontrada);
// The pointer over a list cell: the hand where a click opens the look-up menu.
Qt::CursorShape CursorLista(bool busquedas, bool esEntrada, bool ocultarLetras, bool encontrada);

// Raises the cells the list hint lights up on the back buffer with a 2-pixel
// bevel. Returns how many cells were raised.
int DibujarPista(QImage& buffer, components::TGamma& gamma, const std::vector<int>& celdas,
                 const std::function<QRect(int celda)>& rectCelda);

// What a press on list cell i does while a round is played.
struct TEstadoLista {
    int UltimaFila = -1;        // the entry pressed last
    bool Doble = false;         // this press is the second of a double click
    bool EsEntrada = false;     // cell i holds an entry
    bool Encontrada = false;    // that entry is found
    bool EncontrarDblClic = false;
    bool Busquedas = false;
    bool OcultarLetras = false;
};
struct TPresionLista {
    bool Marcar = false;     // a double click: mark the entry found without reward
    bool Pista = false;      // right button: light up the entry's first letter
    bool Menu = false;       // left button: pop up the look-up menu
    bool Elegir = false;     // UltimaFila and FilaBusqueda := i
};
TPresionLista DecidirPresion(int i, Qt::MouseButton boton, const TEstadoLista& estado);

// The first letter of an entry, the hint letter; 0 for an empty text.
char LetraPista(const std::string& texto);

} // namespace app
