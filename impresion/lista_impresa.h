// SPDX-License-Identifier: GPL-3.0-or-later
// The word list under the printed grid: the entries one after another, each
// followed by three blanks, in lines across a band. An entry is never split
// over two lines unless it is wider than the whole band on its own. When the
// lines do not fit the room under the grid the font shrinks a point at a time;
// when even the smallest size does not fit, the rest runs on to further pages.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QString>
#include <QStringList>

#include <vector>

namespace impresion {

// One piece of text placed on a line: X from the band's left edge.
struct TTrozo {
    QString Texto;
    int X = 0;
    int Renglon = 0;
};

struct TRenglones {
    std::vector<TTrozo> Trozos;
    int Cantidad = 0; // lines used
};

// Lays the entries out in lines of at most 'ancho' device pixels in the font.
TRenglones Repartir(const QStringList& entradas, const QFont& fuente,
                    const QPaintDevice* dispositivo, int ancho);

// The list's font sizes, largest first.
inline constexpr int kPuntosLista = 12;
inline constexpr int kPuntosListaMinimo = 7;

struct TPlanLista {
    QFont Fuente;
    TRenglones Renglones;
    int AltoRenglon = 0;
    int RenglonesPrimera = 0;   // lines on the page under the grid
    int RenglonesSiguiente = 1; // lines on each further page, at least one
    // Pages the list needs beyond the first.
    int PaginasExtra() const;
};

// The largest size from kPuntosLista down to kPuntosListaMinimo whose lines
// fit 'altoPrimera'; or the smallest, with the lines that do not fit going on
// to further pages of 'altoSiguiente' each.
TPlanLista PlanificarLista(const QStringList& entradas, QFont fuente,
                           const QPaintDevice* dispositivo, int ancho, int altoPrimera,
                           int altoSiguiente);

} // namespace impresion
