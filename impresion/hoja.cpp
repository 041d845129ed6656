// SPDX-License-Identifier: GPL-3.0-or-later
#include "impresion/hoja.h"

#include "components/ansi.h"
#include "components/graficos_color.h"
#include "components/graficos_texto.h"
#include "components/titulo.h"
#include "core/texto_lista.h"
#include "data/azar.h"
#include "data/traduccion.h"
#include "impresion/lista_impresa.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>

#include <cmath>

namespace impresion {

using components::DeAnsi;
using components::TextoQt;

namespace {

// Layout unit: s(n) is n/4950 of the page width, so on a page 9921 dots wide s(400) comes to about
// 801.
constexpr int kUnidades = 4950;
// A cell is one twenty-fifth of the page width, about 396 dots on that page, so a board of 25
// columns spans it.
constexpr int kCeldasPorAncho = 25;

QFont Fuente(const std::string& familia, int puntos, bool negrita = false) {
    QFont f(DeAnsi(familia));
    // Point sizes make the text follow the device's resolution, unlike the pixel size FuenteCelda
    // uses.
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

// A font whose line, ascent and descent together, is one cell high.
QFont FuenteCelda(const std::string& familia, int celda, const QPaintDevice* dispositivo) {
    QFont f(DeAnsi(familia));
    // The font is first tried at the cell size in pixels, then scaled by cell over height. With a
    // cell of 396 and a measured height of 455, the size becomes 396 x 396 / 455, about 345.
    f.setPixelSize(std::max(1, celda));
    const int alto = QFontMetrics(f, dispositivo).height();
    // A zero height keeps the first try, and the size never drops below 1.
    if (alto > 0) f.setPixelSize(std::max(1, components::MulDiv(celda, celda, alto)));
    return f;
}

// The program's line. It is meant to end in a web address; without one, the
// dash before it is left out.
QString Encabezado() {
    // The trailing run of spaces and hyphens is removed, so "Tuvi - Sopa de Letras - " ends at
    // "Letras".
    return TextoQt(_("Tuvi - Sopa de Letras - "))
        .remove(QRegularExpression(QStringLiteral("[\\s-]+$")));
}

// Text whose top edge is at y.
void TextoArriba(QPainter& p, int x, int y, const QString& texto) {
    // drawText takes a baseline, so the ascent is added to y.
    p.drawText(x, y + p.fontMetrics().ascent(), texto);
}

// A five-pointed star standing in the square of side 'lado' at (x, y).
void Estrella(QPainter& p, double x, double y, double lado) {
    QPolygonF puntas;
    // The centre sits at 0.55 of the side, a little below the middle of the square.
    const double cx = x + lado / 2, cy = y + lado * 0.55;
    // Ten points alternate between an outer radius of 0.5 and an inner one of 0.2 of the side, 36
    // degrees apart, starting straight up at -90 degrees.
    for (int k = 0; k < 10; ++k) {
        const double r = (k % 2 == 0 ? 0.5 : 0.2) * lado;
        const double a = -M_PI / 2 + k * M_PI / 5;
        puntas << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    p.drawPolygon(puntas);
}

// What the header's left says: which puzzle of a worksheet, or that the page
// is an answer key.
QString Rotulo(const THoja& hoja, TPagina tipo) {
    const QString numero = QString::number(hoja.Numero);
    // A number of zero or less gives an answer key just "Solución" and a puzzle page no label at
    // all.
    if (tipo == TPagina::kSolucion)
        return hoja.Numero > 0
                   ? TextoQt(_("Solución de la sopa %d")).replace(QStringLiteral("%d"), numero)
                   : TextoQt(_("Solución"));
    return hoja.Numero > 0 ? TextoQt(_("Sopa %d")).replace(QStringLiteral("%d"), numero)
                           : QString();
}

// The header band, with the label at its left.
void DibujarEncabezado(QPainter& p, const TMedidas& m, const THoja& hoja, TPagina tipo) {
    // The band lies s(100) below the page top and is s(350) tall. The title is centred in it, and
    // the label starts s(400) from the left, centred in height.
    const QRect banda(m.Pagina.left(), m.Pagina.top() + m.s(100), m.Pagina.width(), m.s(350));
    p.setFont(Fuente("Arial", 14));
    components::TextCentered(p, banda, Encabezado());
    const QString rotulo = Rotulo(hoja, tipo);
    if (rotulo.isEmpty()) return;
    p.setFont(Fuente("Arial", 12, true));
    const int alto = p.fontMetrics().height();
    TextoArriba(p, m.Pagina.left() + m.s(400), banda.top() + (banda.height() - alto) / 2, rotulo);
}

// How many words to find, of which category, in which mode; the mode's stars
// at the right. A category name too long for the line is shortened with an
// ellipsis rather than run into the stars.
void DibujarSegundaLinea(QPainter& p, const TMedidas& m, const THoja& hoja) {
    const core::TSopa& sopa = *hoja.Sopa;
    const int y = m.Pagina.top() + m.s(500);
    const QFont arial = Fuente("Arial", 12);
    const QFont fuenteCategoria = Fuente(hoja.FontCat, 12);
    const QFontMetrics metricas(arial, p.device()), metricasCategoria(fuenteCategoria, p.device());

    // Drawn as shapes: no font needs to hold a star.
    const double lado = metricas.ascent();
    // Each star is as high as the Arial ascent, with a quarter of that between stars.
    const double paso = lado * 1.25;
    // Modo 0 gives one star, and each higher mode one more.
    const int estrellas = sopa.Modo + 1;
    // The stars are placed so the last one ends s(400) from the right edge. Three stars of side
    // 100 and step 125 start 350 before that point.
    const double estrellasIzquierda =
        m.Pagina.left() + m.Pagina.width() - m.s(400) - estrellas * paso + (paso - lado);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < estrellas; ++k)
        Estrella(p, estrellasIzquierda + k * paso, y, lado);
    p.restore();

    const QString cuantas =
        TextoQt(_("Encuentre %d")).replace(QStringLiteral("%d"), QString::number(sopa.Colocadas)) +
        QStringLiteral(" ");
    const QString modo = TextoQt(_(" de la lista de abajo (Modo %s)"))
                             .replace(QStringLiteral("%s"), TextoQt(core::NombreModo(sopa.Modo)));
    int x = m.Pagina.left() + m.s(400);
    // The room left for the category runs from x to one step before the stars, less both fixed
    // texts; negative room counts as zero.
    const int lugar = static_cast<int>(estrellasIzquierda - paso) - x -
                      metricas.horizontalAdvance(cuantas) - metricas.horizontalAdvance(modo);
    const QString categoria =
        metricasCategoria.elidedText(DeAnsi(hoja.Categoria), Qt::ElideRight, std::max(0, lugar));
    p.setFont(arial);
    TextoArriba(p, x, y, cuantas);
    x += metricas.horizontalAdvance(cuantas);
    p.setFont(fuenteCategoria);
    TextoArriba(p, x, y, categoria);
    x += metricasCategoria.horizontalAdvance(categoria);
    p.setFont(arial);
    TextoArriba(p, x, y, modo);
}

void DibujarMarcos(QPainter& p, const TMedidas& m) {
    p.save();
    QPen pluma(Qt::black);
    // The pen is at least one dot wide, and mitred joins keep the frame corners square.
    pluma.setWidth(std::max(1, m.Pluma));
    pluma.setJoinStyle(Qt::MiterJoin);
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    p.drawRect(m.MarcoExterior);
    p.drawRect(m.MarcoInterior);
    p.restore();
    // Beside the outer frame, reading upwards.
    p.setFont(Fuente("Arial", 5));
    // The text starts at the outer frame's bottom, s(35) to its right.
    components::TextRotated(p, m.MarcoExterior.right() + m.s(35), m.MarcoExterior.bottom(),
                            components::TituloUnaLinea() + TextoQt(_(" - para resolver en papel")),
                            900);
}

// A path through the centres of the word's cells, as a highlighter would mark
// it, and a ring around the first letter to tell where the word starts.
void DibujarCamino(QPainter& p, const TMedidas& m, const core::TSopa& sopa,
                   const core::TPalab& palabra, const QColor& color) {
    if (palabra.Celdas.empty()) return;
    QPainterPath camino;
    for (std::size_t i = 0; i < palabra.Celdas.size(); ++i) {
        // A cell number splits into column c % Ancho and row c / Ancho: with Ancho 10, cell 23 is
        // column 3, row 2.
        const int c = palabra.Celdas[i];
        const QPointF centro = QRectF(m.CeldaRect(c % sopa.Ancho, c / sopa.Ancho)).center();
        if (i == 0)
            camino.moveTo(centro);
        else
            camino.lineTo(centro);
    }
    // A one-letter word gets a zero-length segment, so the round cap still marks a dot.
    if (palabra.Celdas.size() == 1) camino.lineTo(camino.currentPosition());
    // The stroke is 0.55 of a cell wide. The ring is drawn fully opaque whatever the colour's
    // alpha, with a radius of 0.42 of a cell.
    p.strokePath(camino, QPen(color, m.Celda * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QColor anillo = color;
    anillo.setAlpha(255);
    p.setPen(QPen(anillo, m.Celda * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(camino.elementAt(0), m.Celda * 0.42, m.Celda * 0.42);
}

void DibujarCaminos(QPainter& p, const TMedidas& m, const core::TSopa& sopa) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Only the first Colocadas words are marked, and entries without a Palab are skipped.
    for (int i = 0; i < sopa.Colocadas && i < static_cast<int>(sopa.Palabras().size()); ++i)
        if (const core::TPalab* palabra = sopa.Palabras()[static_cast<std::size_t>(i)].Palab.get())
            DibujarCamino(p, m, sopa, *palabra, kColorPalabra);
    // The hidden word is marked only when OcultarPal is on and the board has one.
    if (sopa.Opciones.OcultarPal && sopa.OcultaPalab)
        DibujarCamino(p, m, sopa, *sopa.OcultaPalab, kColorOculta);
    p.restore();
}

// Each letter centred in its square by its capital height, so capitals sit
// in the middle whatever the font's descent; turned about the centre when the
// board has angles.
void DibujarLetras(QPainter& p, const TMedidas& m, const THoja& hoja) {
    const core::TSopa& sopa = *hoja.Sopa;
    p.setFont(FuenteCelda(hoja.FontElem, m.Celda, p.device()));
    p.setPen(Qt::black);
    // The baseline sits half the capital height below the cell centre, and the letter is shifted
    // left by half its advance.
    const QFontMetricsF metricas = QFontMetricsF(p.font(), p.device());
    for (int fila = 0; fila < sopa.Alto; ++fila)
        for (int columna = 0; columna < sopa.Ancho; ++columna) {
            const int c = columna + fila * sopa.Ancho;
            // A board that was never filled holds no letters.
            if (static_cast<unsigned char>(sopa.Letra(c)) < 32) continue;
            const QString letra = DeAnsi(std::string(1, sopa.Letra(c)));
            p.save();
            p.translate(QRectF(m.CeldaRect(columna, fila)).center());
            // Giros are tenths of a degree, so 450 turns a letter 45 degrees against the clock.
            // Cells past the end of Giros, or all cells when it is empty, stay upright.
            if (static_cast<std::size_t>(c) < hoja.Giros.size())
                p.rotate(-hoja.Giros[static_cast<std::size_t>(c)] / 10.0);
            p.drawText(QPointF(-metricas.horizontalAdvance(letra) / 2, metricas.capHeight() / 2),
                       letra);
            p.restore();
        }
}

QStringList TextosLista(const THoja& hoja, TPagina tipo) {
    const core::TSopa& sopa = *hoja.Sopa;
    // ListaOculta only affects the puzzle page; the answer key always passes false to TextoLista.
    const bool oculta = hoja.ListaOculta && tipo == TPagina::kSopa;
    QStringList textos;
    for (int i = 0; i < sopa.Colocadas && i < static_cast<int>(sopa.Palabras().size()); ++i)
        textos << DeAnsi(core::TextoLista(sopa.Palabras()[static_cast<std::size_t>(i)], oculta));
    return textos;
}

void DibujarRenglones(QPainter& p, const TPlanLista& plan, const QRect& banda, int desde,
                      int hasta) {
    p.setFont(plan.Fuente);
    // Only rows from desde up to hasta are drawn, with row desde at the band's top; X is measured
    // from the band's left edge.
    for (const TTrozo& t : plan.Renglones.Trozos)
        if (t.Renglon >= desde && t.Renglon < hasta)
            TextoArriba(p, banda.left() + t.X, banda.top() + (t.Renglon - desde) * plan.AltoRenglon,
                        t.Texto);
}

} // namespace

int TMedidas::s(int n) const {
    return components::MulDiv(n, Pagina.width(), kUnidades);
}

QRect TMedidas::CeldaRect(int columna, int fila) const {
    return QRect(Tablero.left() + columna * Celda, Tablero.top() + fila * Celda, Celda, Celda);
}

TMedidas Medir(const QRect& pagina, int columnas, int filas) {
    TMedidas m;
    m.Pagina = pagina;
    m.Celda = pagina.width() / kCeldasPorAncho;
    const int ancho = columnas * m.Celda;
    // The board is centred across the page and starts s(700) below its top.
    m.Tablero = QRect(pagina.left() + (pagina.width() - ancho) / 2, pagina.top() + m.s(700), ancho,
                      filas * m.Celda);
    // The outer frame stands s(25) and the inner one s(5) outside the board; the pen is s(4) wide.
    m.MarcoExterior = m.Tablero.adjusted(-m.s(25), -m.s(25), m.s(25), m.s(25));
    m.MarcoInterior = m.Tablero.adjusted(-m.s(5), -m.s(5), m.s(5), m.s(5));
    m.Pluma = m.s(4);
    // The list area begins s(100) below the board, stops s(100) above the page bottom, and keeps
    // s(250) from each side.
    const int arriba = m.Tablero.top() + m.Tablero.height() + m.s(100);
    m.Lista = QRect(pagina.left() + m.s(250), arriba, pagina.width() - 2 * m.s(250),
                    pagina.top() + pagina.height() - m.s(100) - arriba);
    return m;
}

std::vector<int> GirosAlAzar(int celdas) {
    // A negative count gives an empty vector.
    std::vector<int> giros(static_cast<std::size_t>(std::max(0, celdas)));
    for (int& g : giros)
        g = data::Random(3600);
    return giros;
}

bool DibujarHoja(QPainter& p, const QRect& pagina, const THoja& hoja, TPagina tipo,
                 const std::function<bool()>& nuevaPagina) {
    // Without a board nothing is drawn and no page is used, which counts as success.
    if (!hoja.Sopa) return true;
    const core::TSopa& sopa = *hoja.Sopa;
    const TMedidas m = Medir(pagina, sopa.Ancho, sopa.Alto);
    p.save();
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::TransparentMode);
    DibujarEncabezado(p, m, hoja, tipo);
    DibujarSegundaLinea(p, m, hoja);
    DibujarMarcos(p, m);
    // The paths come before the letters, so the letters are painted over the highlight.
    if (tipo == TPagina::kSolucion) DibujarCaminos(p, m, sopa);
    DibujarLetras(p, m, hoja);

    // Further pages hold the list from where the second line stands.
    const QRect bandaSiguiente(m.Lista.left(), pagina.top() + m.s(500), m.Lista.width(),
                               pagina.top() + pagina.height() - m.s(100) -
                                   (pagina.top() + m.s(500)));
    // The band for further pages runs from s(500) below the top to s(100) above the bottom, at the
    // list's width.
    const TPlanLista plan =
        PlanificarLista(TextosLista(hoja, tipo), Fuente(hoja.FontElem, kPuntosLista), p.device(),
                        m.Lista.width(), m.Lista.height(), bandaSiguiente.height());
    DibujarRenglones(p, plan, m.Lista, 0, plan.RenglonesPrimera);
    bool bien = true;
    // With RenglonesPrimera 20 and RenglonesSiguiente 40, the first extra page draws rows 20 to 59
    // and the next rows 60 to 99. Each extra page repeats only the header.
    for (int k = 0, desde = plan.RenglonesPrimera; bien && k < plan.PaginasExtra(); ++k) {
        // A missing nuevaPagina counts as a failure; the loop stops, and restore still runs.
        bien = nuevaPagina && nuevaPagina();
        if (!bien) break;
        DibujarEncabezado(p, m, hoja, tipo);
        DibujarRenglones(p, plan, bandaSiguiente, desde, desde + plan.RenglonesSiguiente);
        desde += plan.RenglonesSiguiente;
    }
    p.restore();
    return bien;
}

} // namespace impresion
