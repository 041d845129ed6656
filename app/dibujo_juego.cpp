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
    bool Deslizando = false; // the list's frames have begun: the board is drawn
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
    piezas_.Cambios(PiezasJuego());
    ComponerJuego(QRegion());
    claveCuadro_ = BackBuffer.cacheKey();
    zonaCuadro_ = rect();
    update();
}

void TfmPrincipal::ComponerJuego(const QRegion& zona) {
    const core::TSopa* sopa = ronda_.Sopa();
    if (!sopa) return;
    const auto& o = ronda_.Opciones();
    const QRect tablero = pg->geometry();
    const bool terminada = ronda_.Terminada();
    const bool revelar = ronda_.Revelar();
    // An empty zone is the whole frame; otherwise nothing outside it is touched.
    const auto recortar = [&zona](QPainter& p) {
        if (!zona.isEmpty()) p.setClipRegion(zona);
    };

    {
        QPainter p(&BackBuffer);
        recortar(p);
        // 1. Background.
        PintarFondo(p, rect());
        // 2. The hidden word, once it may be shown.
        if (OcultaALaVista()) DibujarCamino(p, *sopa->OcultaPalab, QColor(255, 255, 0));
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
    // They change the pixels under them, not the painter's: the zone holds
    // each one whole or not at all (ConEfectos), and only those in it are
    // drawn again.
    const auto enZona = [&zona](const QRect& r) { return zona.isEmpty() || zona.intersects(r); };
    const auto celda = [this](int c) { return pg->CellBounds(static_cast<std::uint16_t>(c)); };
    if (CeldaEncima < core::kLimiteCelda && enZona(celda(CeldaEncima)))
        Gamma.Bevel(BackBuffer, celda(CeldaEncima), 1, ronda_.Seleccionando());
    if (ronda_.Seleccionando() && enZona(celda(ronda_.InicioSeleccion())))
        Gamma.Bevel(BackBuffer, celda(ronda_.InicioSeleccion()), 1, true);
    std::vector<int> pista;
    for (int c : ronda_.CeldasPista())
        if (enZona(celda(c))) pista.push_back(c);
    DibujarPista(BackBuffer, Gamma, pista, celda);
    const QRect caja = terminada && jgSopa->Editando() ? CajaNombre(tablero) : QRect();
    {
        QPainter p(&BackBuffer);
        recortar(p);
        DibujarCursores(p);
        // 7. Difficulty marks, right to left.
        for (int k = 0; k <= sopa->Modo; ++k) Iconos[kIconoMarca]->DrawAt(p, width() - kMargenMarcas - kPasoMarca * k, 8);
        // 8. Letters in flight.
        if (!Animacion.Done) {
            p.setFont(FuenteCelda(o.FontElem, AlturaTablero(), true));
            p.setPen(Qt::black);
            Animacion.Paint(p);
        }
        // 9. End of round: the score, blinking once the count is over, and the
        // result.
        if (PuntosALaVista()) {
            p.setFont(FuentePuntos(QStringLiteral("Arial"), 35));
            const QString puntos = QString::number(ronda_.Puntos());
            for (int k = 0; k <= 6; ++k) {
                p.setPen(QColor(42 * k, 0, 0));
                components::TextCentered(p, tablero.translated(-k, -k), puntos);
            }
        }
        if (ResultadoALaVista()) Resultado->DrawAt(p, LugarResultado(tablero).x(), LugarResultado(tablero).y());
    }
    if (!caja.isNull() && enZona(caja)) {
        // The name being typed, in a yellow-tinted box below the score.
        Gamma.Tint(BackBuffer, caja, components::clYellow);
        QPainter p(&BackBuffer);
        recortar(p);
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
        if (Resultado) Resultado->DrawAt(p, LugarResultado(tablero).x(), LugarResultado(tablero).y());
    }
    QPainter p(&BackBuffer);
    recortar(p);
    // 10. The gauge, blinking in the last seconds (the tick plays their ticks).
    if (GaugeALaVista()) p.drawImage(tablero.right() + 1 + 8, gauge->y(), TiraGauge);
    // 11. The full text of a hovered entry too long for its cell.
    DibujarFilaEncima(p);
    // 12. The command buttons, while no animation has the window.
    if (!Animando()) DibujarBotones(p);
}

bool TfmPrincipal::OcultaALaVista() const {
    const core::TSopa* sopa = ronda_.Sopa();
    return ronda_.Opciones().OcultarPal && sopa && sopa->OcultaPalab &&
           (ronda_.Terminada() || ronda_.Revelar() || ModoDesarrollo || sopa->OcultaEncontrada);
}

bool TfmPrincipal::PuntosALaVista() const {
    return ronda_.Terminada() && (ronda_.Tiempo() > 0 || !(Cuadro & 16));
}

bool TfmPrincipal::ResultadoALaVista() const {
    return ronda_.Terminada() && !jgSopa->Editando() && ronda_.Tiempo() < 0 && Resultado && !(Cuadro & 16);
}

bool TfmPrincipal::GaugeALaVista() const {
    if (!ronda_.Opciones().UsaTmp) return false;
    return ronda_.AvisoDeTiempo() ? Cuadro % 8 < 5 : ronda_.Tiempo() > core::kSegundosDeAviso || ronda_.Contando();
}

QPoint TfmPrincipal::LugarResultado(const QRect& tablero) const {
    // Above the name being typed, or higher up without it.
    const int arriba = jgSopa->Editando() ? tablero.top() + (tablero.height() - 80) / 4 : (tablero.height() - 100) / 4;
    return QPoint(XResultado(tablero), arriba);
}

void TfmPrincipal::DibujarBotones(QPainter& p) const {
    if (Iconos.size() != kCantidadIconos) return;
    auto icono = [&](int i, const QWidget* boton) { Iconos[i]->DrawAt(p, boton->x(), boton->y()); };
    if (jgSopa->Estado() != components::tejPausa) icono(kIconoNueva, pgCmd1);
    if (!pgCmd2->isHidden()) icono(kIconoOpciones, pgCmd2);
    if (!pgCmd3->isHidden()) icono(kIconoPausa, pgCmd3);
    if (!pgcmd5->isHidden()) icono(kIconoImprimir, pgcmd5);
    if (!pgCmd4->isHidden()) icono(kIconoAyuda, pgCmd4);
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
    a.Dibujar = [this, entrada]() -> QRegion {
        if (entrada->Cuadro >= entrada->Vuelo) {
            // The list slides over the board's frame: after its first frame
            // only the list's band and the status line change, unless the
            // background scrolls.
            const auto& opciones = ronda_.Opciones();
            if (!entrada->Deslizando || (opciones.Animar && !opciones.Plano)) {
                DibujarCapaFija(false);
                DibujarJuego();
                entrada->Deslizando = true;
                return QRegion();
            }
            DibujarListaFija();
            const QRegion zona = QRegion(BandaLista()) + mensa->geometry();
            ComponerJuego(zona);
            return zona;
        }
        cronometro_.Medir(true);
        DibujarFondo(BackBuffer);
        QPainter p(&BackBuffer);
        p.setFont(FuenteCelda(ronda_.Opciones().FontElem, AlturaTablero(), true));
        p.setPen(Qt::black);
        entrada->Letras.Paint(p);
        return QRegion();
    };
    // The letters still on their way fly to where the new layout puts their
    // cells; a sliding list's frame is drawn whole again.
    a.Maquetar = [this, entrada] {
        entrada->Deslizando = false;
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
    Animacion.FontName = DeAnsi(o.FontElem);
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
