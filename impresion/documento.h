// SPDX-License-Identifier: GPL-3.0-or-later
// Whole documents of printed pages: PDF files written safely, paper sizes,
// and the worksheet of sopa-hojas (the puzzles, then their answer keys).
#pragma once

#include "impresion/hoja.h"

#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace impresion {

enum class TPapel { kA4, kCarta };

// Dots per inch of the PDF files written here.
inline constexpr int kResolucionPdf = 1200;

// The paper in portrait, without margins: the page's own layout keeps its
// distance from the edges.
QPageLayout FormatoPapel(TPapel papel);

// Paints pages: the first is started, 'nuevaPagina' starts each next one.
// Answers false when a page could not be started.
using TDibujo =
    std::function<bool(QPainter& p, const QRect& pagina, const std::function<bool()>& nuevaPagina)>;

// The pages as a PDF document in memory, at 'resolucion' dots per inch.
// Throws std::runtime_error with a user message when painting fails.
QByteArray PdfEnMemoria(const QPageLayout& formato, int resolucion, const QString& titulo,
                        const TDibujo& dibujar);

// The same written to 'ruta' (UTF-8) through a temporary file renamed over
// it, so a failed write leaves no half file. Throws data::EInOutError.
void GuardarPdf(const std::string& ruta, const QPageLayout& formato, int resolucion,
                const QString& titulo, const TDibujo& dibujar);

// A worksheet: every puzzle's page in order, then, unless 'conClave' is off,
// every puzzle's answer key in the same order.
bool DibujarCuaderno(QPainter& p, const QRect& pagina, const std::vector<THoja>& hojas,
                     bool conClave, const std::function<bool()>& nuevaPagina);

} // namespace impresion
