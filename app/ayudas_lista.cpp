// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ayudas_lista.h"

#include "components/ansi.h"
#include "core/texto_lista.h"

#include <QFontMetrics>

#include <algorithm>

namespace app {

namespace {

// Width in pixels of the bevel that DibujarPista raises each hinted cell by.
constexpr std::uint16_t kBordePista = 2;

} // namespace

QString TextoLista(const core::TEntrada& entrada, bool listaOculta) {
    return components::DeAnsi(core::TextoLista(entrada, listaOculta));
}

TMedidasLista MedidasLista(int entradas) {
    // For example, 10 entries give 1 column of 14 rows; 45 give 2 columns of (45+1)/2 = 23 rows;
    // 95 give 95/30+1 = 4 columns of 24 rows.
    const int columnas = entradas < 30 ? 1 : (entradas < 60 ? 2 : entradas / 30 + 1);
    return {columnas, std::max(14, (entradas + columnas - 1) / columnas)};
}

bool TextoDesborda(const QString& texto, const QFont& fuenteLista, int anchoCelda) {
    // With a 100-pixel cell, text overflows once it is wider than 88 pixels.
    return QFontMetrics(fuenteLista).horizontalAdvance(texto) > anchoCelda - kHolguraCelda;
}

QRect ZonaTextoCompleto(const QRect& celda, const QString& texto, const QFont& fuenteLista) {
    const QFontMetrics metricas(fuenteLista);
    const int ancho = metricas.horizontalAdvance(texto);
    // Anchored on the cell's right edge, so text wider than the cell starts left of it; the height
    // is the font's line height, not the cell's.
    return QRect(celda.x() + celda.width() - ancho, celda.y(), ancho, metricas.height());
}

void DibujarTextoCompleto(QPainter& canvas, const QRect& celda, const QString& texto,
                          const QFont& fuenteLista) {
    // Save and restore keep the caller's font, pen and clip unchanged.
    canvas.save();
    canvas.setFont(fuenteLista);
    const QFontMetrics metricas = canvas.fontMetrics();
    const QRect fondo = ZonaTextoCompleto(celda, texto, fuenteLista);
    canvas.fillRect(fondo, Qt::black);
    canvas.setClipRect(fondo, Qt::IntersectClip); // no glyph overhang past the cell's edge
    canvas.setPen(QColor(255, 255, 0));
    // Baseline at top plus ascent puts the glyphs' top on the cell's top.
    canvas.drawText(fondo.x(), fondo.y() + metricas.ascent(), texto);
    canvas.restore();
}

bool BusquedaPermitida(bool busquedas, bool esEntrada, bool ocultarLetras, bool encontrada) {
    return busquedas && esEntrada && (!ocultarLetras || encontrada);
}

Qt::CursorShape CursorLista(bool busquedas, bool esEntrada, bool ocultarLetras, bool encontrada) {
    return BusquedaPermitida(busquedas, esEntrada, ocultarLetras, encontrada) ? Qt::PointingHandCursor
                                                                             : Qt::ArrowCursor;
}

int DibujarPista(QImage& buffer, components::TGamma& gamma, const std::vector<int>& celdas,
                 const std::function<QRect(int celda)>& rectCelda) {
    // Each listed cell is bevelled as given, so a repeated cell is drawn and counted again.
    for (int c : celdas) gamma.Bevel(buffer, rectCelda(c), kBordePista, false);
    return static_cast<int>(celdas.size());
}

TPresionLista DecidirPresion(int i, Qt::MouseButton boton, const TEstadoLista& estado) {
    TPresionLista r;
    // On the second press only Marcar is decided; Elegir stays false, so the chosen row is left as
    // it was.
    if (estado.Doble && i == estado.UltimaFila) {
        // The second press of a double click on the same entry.
        r.Marcar = estado.EsEntrada && !estado.Encontrada && estado.EncontrarDblClic;
        return r;
    }
    r.Elegir = true;
    // Any other button only chooses the row.
    if (boton == Qt::RightButton)
        r.Pista = estado.EsEntrada;
    else if (boton == Qt::LeftButton)
        r.Menu = BusquedaPermitida(estado.Busquedas, estado.EsEntrada, estado.OcultarLetras,
                                   estado.Encontrada);
    return r;
}

char LetraPista(const std::string& texto) { return texto.empty() ? 0 : texto.front(); }

} // namespace app
