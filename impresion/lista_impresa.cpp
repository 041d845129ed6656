// SPDX-License-Identifier: GPL-3.0-or-later
#include "impresion/lista_impresa.h"

#include <QFontMetrics>

#include <algorithm>

namespace impresion {

namespace {

// Measured in the list's font inside Repartir, so the gap after each entry shrinks with the point
// size being tried.
const QString kSeparacion = QStringLiteral("   ");

// Splits a text wider than the band into pieces that fit, at blanks where
// possible, otherwise between letters.
QStringList Partir(const QString& texto, const QFontMetrics& m, int ancho) {
    QStringList piezas;
    QString resto = texto;
    // The loop stops at a single character even if that one is wider than the band, so it always
    // ends; the last remainder, which then fits or is one character, is added after the loop.
    while (m.horizontalAdvance(resto) > ancho && resto.size() > 1) {
        int corte = 1;
        // corte starts at 1, so each piece takes at least one character, and it grows while one
        // more character still fits; for a band that holds "abcd" out of "abcdef", corte ends at
        // 4.
        while (corte < resto.size() && m.horizontalAdvance(resto.left(corte + 1)) <= ancho)
            ++corte;
        // The blank a line breaks at is left out.
        const int blanco = resto.lastIndexOf(QLatin1Char(' '), corte);
        // lastIndexOf searches back from index corte itself, so a blank just after the part that
        // fits also counts; a blank at index 0 is not used, as it would give an empty piece.
        if (blanco > 0) {
            piezas << resto.left(blanco);
            resto = resto.mid(blanco + 1);
        } else {
            piezas << resto.left(corte);
            resto = resto.mid(corte);
        }
    }
    piezas << resto;
    return piezas;
}

} // namespace

// x is where the next entry would start on the current line; the separation after an entry is
// added to x but never checked against ancho, so only the entries themselves must fit.
TRenglones Repartir(const QStringList& entradas, const QFont& fuente,
                    const QPaintDevice* dispositivo, int ancho) {
    const QFontMetrics m(fuente, dispositivo);
    const int separacion = m.horizontalAdvance(kSeparacion);
    TRenglones r;
    int renglon = 0;
    int x = 0;
    bool vacio = true; // nothing on the current line yet
    for (const QString& entrada : entradas) {
        const int w = m.horizontalAdvance(entrada);
        // Such an entry starts on a fresh line, and renglon ends one past its last piece, so the
        // next entry also starts on a line of its own.
        if (w > ancho) {
            // Alone on its lines.
            if (!vacio) ++renglon;
            for (const QString& pieza : Partir(entrada, m, ancho))
                r.Trozos.push_back({pieza, 0, renglon++});
            x = 0;
            vacio = true;
            continue;
        }
        // A line is broken only when it already holds something, so an entry that fits the band is
        // always placed.
        if (!vacio && x + w > ancho) {
            ++renglon;
            x = 0;
        }
        r.Trozos.push_back({entrada, x, renglon});
        x += w + separacion;
        vacio = false;
    }
    r.Cantidad = vacio ? renglon : renglon + 1;
    return r;
}

// Ceiling division over the lines left after the first page: 30 lines, 10 on the first page and 8
// on each further one give resto 20 and (20 + 7) / 8 = 3 pages.
int TPlanLista::PaginasExtra() const {
    const int resto = Renglones.Cantidad - RenglonesPrimera;
    if (resto <= 0) return 0;
    return (resto + RenglonesSiguiente - 1) / RenglonesSiguiente;
}

TPlanLista PlanificarLista(const QStringList& entradas, QFont fuente,
                           const QPaintDevice* dispositivo, int ancho, int altoPrimera,
                           int altoSiguiente) {
    TPlanLista plan;
    // The break keeps the first size whose lines fit the first page; if none does, the plan holds
    // the values of the last pass, at kPuntosListaMinimo.
    for (int puntos = kPuntosLista; puntos >= kPuntosListaMinimo; --puntos) {
        fuente.setPointSize(puntos);
        const int alto = QFontMetrics(fuente, dispositivo).lineSpacing();
        plan.Fuente = fuente;
        plan.Renglones = Repartir(entradas, fuente, dispositivo, ancho);
        plan.AltoRenglon = alto;
        plan.RenglonesPrimera = std::max(0, altoPrimera / alto);
        // At least one line per further page, so PaginasExtra never divides by zero.
        plan.RenglonesSiguiente = std::max(1, altoSiguiente / alto);
        if (plan.Renglones.Cantidad <= plan.RenglonesPrimera) break;
    }
    return plan;
}

} // namespace impresion
