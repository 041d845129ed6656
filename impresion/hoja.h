// SPDX-License-Identifier: GPL-3.0-or-later
// One puzzle on paper, as the game's print command prints it and as the
// worksheets of sopa-hojas hold it: a header, a line with the word count, the
// category and the mode, the grid in two frames with a line of small text
// beside it, and the word list below. Every distance is a fraction of the
// page's width, in units of width / 4950, so the page looks the same on any
// printer and any paper.
#pragma once

#include "core/sopa.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace impresion {

// What one page shows.
struct THoja {
    const core::TSopa* Sopa = nullptr;
    std::string Categoria;         // Windows-1252
    bool ListaOculta = false;      // unfound entries print masked, as on screen
    std::vector<int> Giros;        // each cell's angle in tenths of a degree; empty: upright
    std::string FontCat = "Arial"; // typefaces of the category and of the letters and list
    std::string FontElem = "Arial";
    int Numero = 0; // a worksheet's puzzle number, shown at the header's left; 0 for none
};

enum class TPagina {
    kSopa,     // to solve
    kSolucion, // the answer key: every path marked, the list in full
};

// On the answer key: the listed words' paths, and the hidden word's.
inline const QColor kColorPalabra(220, 30, 30, 110);
inline const QColor kColorOculta(255, 200, 0, 150);

// Where the parts of a page fall, in the painter's device pixels, for a page
// 'pagina' and a board of columnas x filas cells.
struct TMedidas {
    QRect Pagina;
    int Celda = 0;       // page width div 25
    QRect Tablero;       // the cells
    QRect MarcoExterior; // the board grown by s(25)
    QRect MarcoInterior; // the board grown by s(5)
    int Pluma = 0;       // the frames' pen, s(4)
    QRect Lista;         // the band the list is written in on this page

    // n units of page width / 4950.
    int s(int n) const;
    QRect CeldaRect(int columna, int fila) const;
};
TMedidas Medir(const QRect& pagina, int columnas, int filas);

// One random angle per cell (Random(3600) each), for a board whose letters
// are drawn at random angles.
std::vector<int> GirosAlAzar(int celdas);

// Draws the page, and the pages the list runs on to when it does not fit even
// in its smallest size; nuevaPagina starts each further page and answers false
// when it cannot. False when a page could not be started.
bool DibujarHoja(QPainter& p, const QRect& pagina, const THoja& hoja, TPagina tipo,
                 const std::function<bool()>& nuevaPagina);

} // namespace impresion
