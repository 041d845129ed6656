// SPDX-License-Identifier: GPL-3.0-or-later
// One play frame, composed in the back buffer from the round as it stands
// (drawing changes nothing of the round), the opening animation of a new
// puzzle (timed steps, see animacion.cpp), and the letters of a found word
// flying to the list.
#include "app/ayudas_lista.h"
#include "app/fuentes.h"
#include "app/principal.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/textos.h"
#include "data/traduccion.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <memory>

namespace app {

using components::DeAnsi;

namespace {

// The opening: letters fly in from a frame every 45 ms until each is at its
// cell, then the list slides in from the right, ten pixels a frame, and
// stops exactly where the layout puts it.
constexpr std::uint32_t kCuadroEntrada = 45;
constexpr int kPasoLista = 10;

struct TEntrada {
    explicit TEntrada(int celdas) : Letras(celdas) {}
    components::TAnimLetras Letras;
    int Vuelo = 0; // the flight's last frame: every letter at its cell
    int Desde = 0; // the list's left edge before it slides in
    int Cuadro = 0;
};

} // namespace

void TfmPrincipal::DibujarCamino(QPainter& canvas, const core::TPalab& palabra, const QColor& color) {
    const auto& celdas = palabra.Celdas;
    if (celdas.empty()) return;
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(color);
    QRect primera = pg->CellBounds(celdas.front());
    components::DeflateBy(primera, 4);
    canvas.drawEllipse(primera);
    canvas.setBrush(Qt::NoBrush);
    // The stroke thins towards the last letter, showing the reading direction.
    const int n = static_cast<int>(celdas.size());
    QPoint anterior = pg->CellBounds(celdas.front()).center();
    for (int i = 1; i < n; ++i) {
        const QPoint centro = pg->CellBounds(celdas[static_cast<std::size_t>(i)]).center();
        canvas.setPen(QPen(color, 12 - components::MulDiv(i, 10, n - 1), Qt::SolidLine, Qt::RoundCap));
        canvas.drawLine(anterior, centro);
        anterior = centro;
    }
}

void TfmPrincipal::DibujarJuego() {
    const core::TSopa* sopa = ronda_.Sopa();
    if (!sopa) return;
    const auto& o = ronda_.Opciones();
    const QRect tablero = pg->geometry();
    const bool terminada = ronda_.Terminada();
    const bool revelar = ronda_.Revelar();
    const std::int32_t tiempo = ronda_.Tiempo();

    // 1. Background.
    DibujarFondo(BackBuffer);
    {
        QPainter p(&BackBuffer);
        // 2. The hidden word, once it may be shown.
        if (o.OcultarPal && sopa->OcultaPalab && (terminada || revelar || ModoDesarrollo || sopa->OcultaEncontrada))
            DibujarCamino(p, *sopa->OcultaPalab, QColor(255, 255, 0));
        // 3. Listed words: struck and traced when found, traced when revealed.
        const auto& palabras = sopa->Palabras();
        for (int i = static_cast<int>(palabras.size()) - 1; i >= 0; --i) {
            const core::TPalab* palabra = palabras[static_cast<std::size_t>(i)].Palab.get();
            if (!palabra) continue;
            const bool hallada = palabra->Encontrada;
            if (!hallada && !revelar && !ModoDesarrollo) continue;
            if (hallada && static_cast<std::size_t>(i) < AnchosLista.size()) {
                const QRect celda = pg2->CellBounds(static_cast<std::uint16_t>(i));
                const int largo = std::min(celda.width(), AnchosLista[static_cast<std::size_t>(i)] + 2);
                p.setPen(QPen(QColor(255, 0, 0), 8));
                p.drawLine(celda.left(), celda.bottom() - 4, celda.left() + largo, celda.top() + 4);
            }
            DibujarCamino(p, *palabra, hallada || !revelar ? QColor(255, 0, 0) : QColor(0, 0, 255));
        }
        // 4. The letters and the list: white leaves the picture, black darkens it.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(0, 0, CapaFija);
        // 5. The status line, where the tick has scrolled it.
        const QRect tira = components::LogicalRect(TiraEstado);
        const int desde = std::max(0, PosicionEstado);
        const int hasta = std::min(tira.width(), PosicionEstado + mensa->width());
        if (hasta > desde) {
            // The source is in the strip's own pixels, the target in logical ones.
            const QRectF parte(desde, 0, hasta - desde, std::min(tira.height(), mensa->height()));
            const qreal r = TiraEstado.devicePixelRatio();
            p.drawImage(parte.translated(mensa->x() - PosicionEstado, mensa->y()), TiraEstado,
                        QRectF(parte.topLeft() * r, parte.size() * r));
        }
    }
    // 6. Highlights: the hover cell, the press cell, the cells of a list hint.
    if (CeldaEncima < core::kLimiteCelda)
        Gamma.Bevel(BackBuffer, pg->CellBounds(static_cast<std::uint16_t>(CeldaEncima)), 1, ronda_.Seleccionando());
    if (ronda_.Seleccionando())
        Gamma.Bevel(BackBuffer, pg->CellBounds(static_cast<std::uint16_t>(ronda_.InicioSeleccion())), 1, true);
    DibujarPista(BackBuffer, Gamma, ronda_.CeldasPista(),
                 [this](int c) { return pg->CellBounds(static_cast<std::uint16_t>(c)); });
    QRect caja;
    {
        QPainter p(&BackBuffer);
        DibujarCursores(p);
        // 7. Difficulty marks, right to left.
        for (int k = 0; k <= sopa->Modo; ++k) Iconos[kIconoMarca]->DrawAt(p, width() - kMargenMarcas - kPasoMarca * k, 8);
        // 8. Letters in flight.
        if (!Animacion.Done) {
            p.setFont(FuenteCelda(o.FontElem, AlturaTablero(), true));
            p.setPen(Qt::black);
            Animacion.FontName = DeAnsi(o.FontElem);
            Animacion.Draw(p);
        } else {
            Animacion.Clear();
        }
        // 9. End of round: the score, blinking once the count is over, and the
        // result.
        if (terminada) {
            if (tiempo > 0 || !(Cuadro & 16)) {
                p.setFont(FuentePuntos(QStringLiteral("Arial"), 35));
                const QString puntos = QString::number(ronda_.Puntos());
                for (int k = 0; k <= 6; ++k) {
                    p.setPen(QColor(42 * k, 0, 0));
                    components::TextCentered(p, tablero.translated(-k, -k), puntos);
                }
            }
            if (jgSopa->Editando()) {
                caja = CajaNombre(tablero);
            } else if (tiempo < 0 && Resultado && !(Cuadro & 16)) {
                Resultado->DrawAt(p, XResultado(tablero), (tablero.height() - 100) / 4);
            }
        }
    }
    if (!caja.isNull()) {
        // The name being typed, in a yellow-tinted box below the score.
        Gamma.Tint(BackBuffer, caja, components::clYellow);
        QPainter p(&BackBuffer);
        // A long name makes the text smaller, never a third line.
        const QString titulo = components::TextoQt(_("Escriba su nombre"));
        const QString nombre = NombreEscrito();
        const int puntos = MayorTamanoQueCabe(16, 6, [&](int t) {
            const QFontMetrics m(FuentePuntos(QStringLiteral("Arial"), t));
            return std::max(m.horizontalAdvance(titulo), m.horizontalAdvance(nombre)) <= caja.width() - 6 &&
                   2 * m.height() <= caja.height();
        });
        p.setFont(FuentePuntos(QStringLiteral("Arial"), puntos));
        p.setPen(Qt::black);
        components::TextCenteredWrapped(p, caja, titulo + QStringLiteral("\r\n") + nombre);
        if (jgSopa->TextoSeleccionado()) {
            // The last name, offered selected: the first key typed replaces
            // it. Drawn over the line as a selection is drawn.
            const QFontMetrics m(p.font());
            const QString nombreSolo = DeAnsi(jgSopa->Texto);
            const int alto = 2 * m.height();
            const int arriba = (caja.top() + caja.top() + caja.height() - alto) / 2 + m.height();
            const int izquierda =
                caja.left() + (caja.width() - m.horizontalAdvance(nombre)) / 2 + m.horizontalAdvance(QStringLiteral(">"));
            const QRect marca(izquierda, arriba, m.horizontalAdvance(nombreSolo), m.height());
            const QPalette paleta = palette();
            p.fillRect(marca, paleta.color(QPalette::Active, QPalette::Highlight));
            p.setPen(paleta.color(QPalette::Active, QPalette::HighlightedText));
            p.drawText(marca, Qt::AlignLeft | Qt::AlignVCenter, nombreSolo);
        }
        if (Resultado) Resultado->DrawAt(p, XResultado(tablero), tablero.top() + (tablero.height() - 80) / 4);
    }
    QPainter p(&BackBuffer);
    // 10. The gauge, blinking in the last seconds (the tick plays their ticks).
    if (o.UsaTmp) {
        const bool visible = ronda_.AvisoDeTiempo() ? Cuadro % 8 < 5 : tiempo > core::kSegundosDeAviso || ronda_.Contando();
        if (visible) p.drawImage(tablero.right() + 1 + 8, gauge->y(), TiraGauge);
    }
    // 11. The full text of a hovered entry too long for its cell.
    DibujarFilaEncima(p);
}

// The status line crosses from right to left, 3 pixels a tick.
void TfmPrincipal::AvanzarEstado() {
    PosicionEstado += 3;
    if (PosicionEstado > components::LogicalRect(TiraEstado).width()) PosicionEstado = -mensa->width();
}

QString TfmPrincipal::NombreEscrito() const {
    return QStringLiteral(">") + DeAnsi(jgSopa->Texto) + QStringLiteral("|");
}

// The box is 200 x 60 below the board's centre; a long name widens it, up to
// the board's width, before its text has to shrink.
QRect TfmPrincipal::CajaNombre(const QRect& tablero) const {
    const int ancho = QFontMetrics(FuentePuntos(QStringLiteral("Arial"), 12)).horizontalAdvance(NombreEscrito()) + 12;
    QRect caja(0, 0, std::clamp(ancho, 200, std::max(200, tablero.width())), 60);
    caja.moveCenter(tablero.center());
    return caja.translated(0, 80);
}

// The result message, centred on the board; on a board narrower than it, it
// overhangs both sides but never leaves the window.
int TfmPrincipal::XResultado(const QRect& tablero) const {
    const int x = tablero.left() + (tablero.width() - Resultado->Width()) / 2;
    return std::clamp(x, 2, std::max(2, width() - Resultado->Width() - 2));
}

void TfmPrincipal::AnimarEntrada(std::function<void()> despues) {
    DibujarGauge();
    if (!animarEntrada_) {
        pg2->move(IzquierdaLista(), pg2->y());
        despues();
        return;
    }
    const auto& o = ronda_.Opciones();
    auto entrada = std::make_shared<TEntrada>(pg->CellCount());
    entrada->Letras.FontName = DeAnsi(o.FontElem);
    {
        QPainter p(&BackBuffer);
        p.setFont(FuenteCelda(o.FontElem, AlturaTablero(), true));
        const int puntos = PuntosCelda(AlturaTablero());
        for (int c = pg->CellCount() - 1; c >= 0; --c)
            entrada->Letras.AddCentered(p, DeAnsi(std::string(1, ronda_.Sopa()->Letra(c))), puntos, DestinoEntrada(c));
    }
    entrada->Vuelo = entrada->Letras.FramesLeft();
    entrada->Desde = width();
    Sonar(data::kSonidoEntrada);

    TAnimacion a;
    a.Periodo = kCuadroEntrada;
    a.IrA = [this, entrada](int cuadro) {
        TEntrada& e = *entrada;
        const int vuelo = e.Vuelo;
        // The list's first frame takes the place of the flight's last, where
        // every letter is at its cell; its last one has it where the layout
        // puts it, then one more period passes.
        const int destino = IzquierdaLista();
        const int pasos = e.Desde > destino ? (e.Desde - destino + kPasoLista - 1) / kPasoLista : 1;
        const int ultimo = vuelo + pasos - 1;
        const int hasta = std::max(e.Cuadro, std::min(cuadro, ultimo));
        const auto deslizados = [vuelo](int n) { return std::max(0, n - vuelo + 1); };
        e.Letras.Advance(std::min(hasta, vuelo) - std::min(e.Cuadro, vuelo));
        for (int n = deslizados(e.Cuadro); n < deslizados(hasta); ++n) AvanzarEstado();
        e.Cuadro = hasta;
        // The frame counter counts the flight's frames, then one more for
        // each frame of the list.
        Cuadro = static_cast<std::uint16_t>((hasta < vuelo ? hasta : hasta + 1) % PeriodoCuadro);
        if (deslizados(hasta) > 0)
            pg2->move(std::max(destino, e.Desde - kPasoLista * deslizados(hasta)), pg2->y());
        return cuadro <= ultimo;
    };
    a.Dibujar = [this, entrada] {
        if (entrada->Cuadro >= entrada->Vuelo) {
            DibujarCapaFija(false);
            DibujarJuego();
            return;
        }
        cronometro_.Medir(true);
        DibujarFondo(BackBuffer);
        QPainter p(&BackBuffer);
        p.setFont(FuenteCelda(ronda_.Opciones().FontElem, AlturaTablero(), true));
        p.setPen(Qt::black);
        entrada->Letras.Paint(p);
    };
    // The letters still on their way fly to where the new layout puts their cells.
    a.Maquetar = [this, entrada] {
        QPainter p(&BackBuffer);
        p.setFont(FuenteCelda(ronda_.Opciones().FontElem, AlturaTablero(), true));
        const QFontMetrics metricas = p.fontMetrics();
        const int puntos = PuntosCelda(AlturaTablero());
        const int n = entrada->Letras.Count();
        for (int i = 0; i < n; ++i) {
            components::TAnimLetra& letra = entrada->Letras.Letra(i);
            letra.CenterIn(metricas, DestinoEntrada(n - 1 - i));
            letra.FinalSize = puntos;
        }
    };
    a.AlTerminar = std::move(despues);
    Animar(std::move(a));
}

// Where a letter of the opening flies: its cell, two pixels up and left.
QRect TfmPrincipal::DestinoEntrada(int celda) const {
    return pg->CellBounds(static_cast<std::uint16_t>(celda)).translated(-2, -2);
}

void TfmPrincipal::VolarPalabra(int indice) {
    const auto& o = ronda_.Opciones();
    const core::TEntrada& entrada = ronda_.Sopa()->Palabras()[static_cast<std::size_t>(indice)];
    if (!entrada.Palab) return;
    const QString texto = DeAnsi(entrada.Texto);
    QImage lienzo(1, 1, components::kDefaultFormat);
    QPainter p(&lienzo);
    p.setFont(FuenteLista());
    std::vector<int> posiciones;
    components::LetterOffsets(p, texto, posiciones);
    const int puntosLista = std::max(1, components::MulDiv(FuenteLista().pixelSize(), 72, 96));
    const int puntosTablero = PuntosCelda(AlturaTablero());
    p.setFont(FuenteCelda(o.FontElem, AlturaTablero(), true));
    const QFontMetrics tablero = p.fontMetrics();
    const QRect celdaLista = pg2->CellBounds(static_cast<std::uint16_t>(indice));
    // Blanks left out of the board have no cell: the letters pair with the
    // characters that are not blanks.
    const bool sinBlancos = static_cast<qsizetype>(entrada.Palab->Celdas.size()) < texto.size();
    qsizetype caracter = 0;
    for (core::TCelda celda : entrada.Palab->Celdas) {
        if (sinBlancos)
            while (caracter < texto.size() && texto[caracter] == QLatin1Char(' ')) ++caracter;
        if (caracter >= texto.size()) break;
        const QString letra = DeAnsi(std::string(1, ronda_.Sopa()->Letra(celda)));
        const QRect desde = pg->CellBounds(celda);
        Animacion.AddLetter(letra, desde.left() + tablero.horizontalAdvance(letra) / 2, desde.top(),
                            celdaLista.left() + posiciones[static_cast<std::size_t>(caracter) + 1],
                            celdaLista.top() - 1, puntosTablero + 5, puntosLista);
        ++caracter;
    }
}

} // namespace app
