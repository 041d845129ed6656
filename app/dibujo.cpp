// SPDX-License-Identifier: GPL-3.0-or-later
// Layout, painting, the background, the static layer (board letters, word
// list, header line) and the time gauge.
#include "app/ayudas_lista.h"
#include "app/fuentes.h"
#include "app/principal.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/azar.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "data/traduccion.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>

namespace app {

using components::DeAnsi;

namespace {

// Fixed places of the layout, in pixels.
constexpr int kMargen = 8;
// Board, gauge and list all start this far down, leaving the top band for the header line drawn in
// CapaFija.
constexpr int kTopeTablero = 32;
// Kept below the board for the command buttons, which stand at alto - 30.
constexpr int kPieTablero = 40;
constexpr int kAnchoGauge = 24;
constexpr int kPasoBotones = 28;

} // namespace

int TfmPrincipal::AlturaTablero() const { return pg->RowHeight(); }
int TfmPrincipal::AlturaLista() const { return pg2->RowHeight(); }
// Depends on the gauge's geometry, so Maquetar must place the gauge before it uses this.
int TfmPrincipal::IzquierdaLista() const { return gauge->x() + gauge->width() + 16; }

void TfmPrincipal::Maquetar() {
    const auto& o = ronda_.Opciones();
    // A stretched user picture is scaled to the window's size, so it is reloaded at every layout.
    if (o.Estirar && FondoUsuario) CargarFondo();
    const int ancho = width();
    const int alto = height();
    // The board is square and follows the window's height.
    const int lado = std::max(40, alto - kTopeTablero - kPieTablero);
    pg->setGeometry(kMargen, kTopeTablero, lado, lado);
    gauge->setGeometry(pg->x() + lado + 8, kTopeTablero, kAnchoGauge, lado);
    const int izquierdaLista = IzquierdaLista();
    // The list takes the rest of the width, and at least one pixel, so the grid never gets a zero
    // or negative width.
    pg2->setGeometry(izquierdaLista, kTopeTablero, std::max(1, ancho - izquierdaLista), lado);
    pg3->move(ancho - pg3->width() - 8, 6);

    const qreal ratio = BackBuffer.devicePixelRatio();
    // The gauge strip is remade at every layout; the back buffer is remade only when its logical
    // size differs from the window's, always at the current buffer's ratio.
    TiraGauge = components::NewBitmapAt(gauge->width(), gauge->height(), ratio);
    if (components::LogicalRect(BackBuffer).size() != size()) BackBuffer = components::NewBitmapAt(ancho, alto, ratio);

    int x = kMargen;
    for (QWidget* boton : {static_cast<QWidget*>(pgCmd1), static_cast<QWidget*>(pgCmd2),
                           static_cast<QWidget*>(pgCmd3), static_cast<QWidget*>(pgCmd4),
                           static_cast<QWidget*>(pgcmd5)}) {
        // Five buttons 28 pixels apart from x = 8 leave x at 148, so the message line starts at
        // 152.
        boton->move(x, alto - 30);
        x += kPasoBotones;
    }
    mensa->setGeometry(x + 4, alto - 26, std::max(1, ancho - x - 4 - kMargen), 17);

    const components::TEstadoJuego estado = jgSopa->Estado();
    // Only a round in play or paused (or starting) is redrawn in the new layout; otherwise every
    // layout but the first restarts the presentation.
    if ((ronda_.Sopa() || arrancando_) && (estado == components::tejJugar || estado == components::tejPausa)) {
        maquetarAlMostrar_ = pg->isHidden();
        DibujarRonda();
    } else if (!primerMaquetado_) {
        jgSopa->Presentacion();
    }
    // The flag is cleared after the check, so only the first call skips the presentation.
    primerMaquetado_ = false;
}

void TfmPrincipal::DibujarRonda() {
    DibujarGauge();
    // While the round is starting, the static layer and the play frame are left undrawn; only the
    // gauge is refreshed.
    if (!arrancando_) DibujarCapaFija(true);
    if (!Animando()) {
        if (!arrancando_) DibujarJuego();
        return;
    }
    // The animation goes on in the new layout from the frame it is at.
    if (animacion_->Maquetar) animacion_->Maquetar();
    if (animacionEnMarcha_) DibujarAnimacion();
}

void TfmPrincipal::paintEvent(QPaintEvent*) {
    // Moved to a screen of another density: every picture anew, at its ratio.
    if (!BackBuffer.isNull() && BackBuffer.devicePixelRatio() != devicePixelRatioF()) {
        CrearBitmaps();
        Maquetar();
    }
    QPainter pantalla(this);
    Pintar(pantalla);
}

void TfmPrincipal::Pintar(QPainter& pantalla) {
    if (PinturaEstatica) {
        // Behind a dialog the board is not shown; a pause or attract screen
        // stays as its last frame left it, and so does a shattering bonus
        // picture.
        const bool sinTablero = animacion_ && animacion_->SinTablero;
        if (!sinTablero && jgSopa->Estado() == components::tejJugar) DibujarFondo(BackBuffer);
    } else if (Animando() ? jgSopa->Estado() == components::tejPausa : jgSopa->Estado() != components::tejJugar) {
        // An animation has the whole window, without the buttons, and the
        // play frame draws its own.
        QPainter p(&BackBuffer);
        DibujarBotones(p);
    }
    pantalla.drawImage(0, 0, BackBuffer);
}

void TfmPrincipal::DibujarFondo(QImage& destino) {
    QPainter p(&destino);
    PintarFondo(p, components::LogicalRect(destino));
}

void TfmPrincipal::PintarFondo(QPainter& p, const QRect& area) const {
    const auto& o = ronda_.Opciones();
    if (o.Plano) {
        p.fillRect(area, components::ToQColor(o.ColorFondo));
    } else if (FondoUsuario) {
        // An animated background scrolls by Cuadro: the user's picture only across, the mode's
        // picture diagonally.
        components::TileDraw(p, area, *FondoUsuario, o.Animar ? Cuadro : 0, 0);
    } else {
        const int d = o.Animar ? Cuadro : 0;
        components::TileDraw(p, area, FondoActual, d, d);
    }
}

void TfmPrincipal::AjustarFondoModo() {
    const int modo = ronda_.Sopa() ? ronda_.Sopa()->Modo : 0;
    // With no round the mode is 0, so FondosModo needs an entry at index 0.
    FondoActual = components::AtDeviceRatio(FondosModo[static_cast<std::size_t>(modo)], BackBuffer.devicePixelRatio());
}

void TfmPrincipal::CargarFondo() {
    const auto& o = ronda_.Opciones();
    FondoUsuario.reset();
    // 127 is the period with no user picture; a loaded picture sets it to its width, so its scroll
    // wraps after exactly one width.
    PeriodoCuadro = 127;
    FondoCargado = o.Fondo;
    if (!o.Fondo.empty()) {
        const QString ruta = DeAnsi(data::RutaFondo(o.Fondo));
        if (!QFileInfo::exists(ruta)) {
            MostrarMensaje(*MsgError, components::TextoQt(_("No se encuentra %s")).replace(QStringLiteral("%s"), ruta));
        } else {
            try {
                std::optional<QImage> imagen = components::LoadPicture(ruta);
                if (imagen && !imagen->isNull()) {
                    QImage pic = imagen->convertToFormat(components::kDefaultFormat);
                    if (o.Aclarar != 0)
                        components::Lighten(pic, static_cast<std::uint8_t>(std::min(255, o.Aclarar * 256 / 100)));
                    if (o.Estirar && width() > 0 && height() > 0)
                        pic = pic.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    // Clamped to fit the 16-bit period and never zero, so the period stays a valid
                    // modulus.
                    PeriodoCuadro = static_cast<std::uint16_t>(std::clamp(pic.width(), 1, 65535));
                    FondoUsuario = components::AtDeviceRatio(pic, BackBuffer.devicePixelRatio());
                }
            } catch (const std::exception& e) {
                MostrarMensaje(*MsgError, QString::fromStdString(e.what()));
            }
        }
    }
    // Keeps Cuadro inside a period that may have shrunk, so the offset never exceeds the picture.
    if (Cuadro >= PeriodoCuadro) Cuadro = 0;
    update();
}

void TfmPrincipal::DibujarCapaFija(bool rotacion) {
    const core::TSopa* sopa = ronda_.Sopa();
    if (!sopa) return;
    const auto& o = ronda_.Opciones();
    // Remade only when the window's size or the ratio changed, but cleared to white on every call.
    if (components::LogicalRect(CapaFija).size() != size() ||
        CapaFija.devicePixelRatio() != BackBuffer.devicePixelRatio())
        CapaFija = components::NewBitmapAt(width(), height(), BackBuffer.devicePixelRatio());
    CapaFija.fill(Qt::white);

    const int n = sopa->Colocadas;
    const TMedidasLista medidas = MedidasLista(n);
    // The list grid is sized for the placed words before DibujarListaFija reads its cell bounds.
    pg2->SetColCount(static_cast<std::uint16_t>(medidas.Columnas));
    pg2->SetRowCount(static_cast<std::uint16_t>(medidas.Filas));

    AjustarFuenteLista();
    DibujarListaFija();
    QPainter p(&CapaFija);
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::TransparentMode);

    p.setFont(FuenteCelda(o.FontElem, AlturaTablero(), true));
    for (int c = pg->CellCount() - 1; c >= 0; --c) {
        const QString letra = DeAnsi(std::string(1, sopa->Letra(c)));
        const QRect celda = pg->CellBounds(static_cast<std::uint16_t>(c));
        // Only with both Locas and rotacion does each letter take a random angle (0 to 3599);
        // rotacion false draws every letter upright.
        if (o.Locas && rotacion)
            components::TextRotatedCentered(p, celda, data::Random(3600), letra);
        else
            components::TextCentered(p, celda, letra);
    }

    // The header line: how many words, the category, the mode; on a narrow
    // window it shrinks so that it ends before the difficulty marks.
    const QString encuentre =
        components::TextoQt(_("Encuentre %d")).replace(QStringLiteral("%d"), QString::number(n)) + QStringLiteral(" ");
    const QString categoria = DeAnsi(ronda_.Categoria());
    const QString modo = components::TextoQt(_(" de la lista a la derecha (Modo %s)"))
                             .replace(QStringLiteral("%s"), components::TextoQt(core::NombreModo(sopa->Modo)));
    // The header's full width at a given size: Arial for the fixed parts, the category's own font
    // for the category, and the 10-pixel gap.
    const auto ancho = [&](int puntos) {
        return QFontMetrics(FuentePuntos(QStringLiteral("Arial"), puntos)).horizontalAdvance(encuentre + modo) +
               10 + QFontMetrics(FuentePuntos(o.FontCat, puntos)).horizontalAdvance(categoria);
    };
    // Room up to the difficulty marks, which move left by kPasoMarca for each step of mode.
    const int libre = width() - kMargenMarcas - kPasoMarca * sopa->Modo - 6 - 10;
    // The largest size from 10 down to 5 whose header fits in libre.
    const int puntos = MayorTamanoQueCabe(10, 5, [&](int t) { return ancho(t) <= libre; });
    const QFont arial = FuentePuntos(QStringLiteral("Arial"), puntos);
    p.setFont(arial);
    int x = 10;
    // The baseline sits at 10 plus the ascent, so the text's top is 10 pixels down, inside the
    // 32-pixel band above the board.
    p.drawText(x, 10 + p.fontMetrics().ascent(), encuentre);
    x += p.fontMetrics().horizontalAdvance(encuentre) + 10;
    p.setFont(FuentePuntos(o.FontCat, puntos));
    p.drawText(x, 10 + p.fontMetrics().ascent(), categoria);
    x += p.fontMetrics().horizontalAdvance(categoria);
    p.setFont(arial);
    p.drawText(x, 10 + p.fontMetrics().ascent(), modo);
}

QRect TfmPrincipal::BandaLista() const {
    // From the list's left edge to the window's right edge, over the list's height; the width is
    // never negative.
    return QRect(IzquierdaLista(), pg2->y(), std::max(0, width() - IzquierdaLista()), pg2->height());
}

void TfmPrincipal::DibujarListaFija() {
    const int n = ronda_.Sopa()->Colocadas;
    QPainter p(&CapaFija);
    // Wherever the list may stand, right of the gauge, nothing else is drawn.
    p.fillRect(BandaLista(), Qt::white);
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(FuenteLista());
    const QFontMetrics metricasLista = p.fontMetrics();
    // Reset to one zero per placed word on each call, then filled with each word's drawn width in
    // pixels.
    AnchosLista.assign(static_cast<std::size_t>(n), 0);
    for (int i = n - 1; i >= 0; --i) {
        QRect celda = pg2->CellBounds(static_cast<std::uint16_t>(i));
        // Leaves a 5-pixel gap; the clip cuts a long word at its cell rather than letting it run
        // into the next column.
        celda.setRight(celda.right() - 5);
        const QString texto = TextoLista(i);
        AnchosLista[static_cast<std::size_t>(i)] = metricasLista.horizontalAdvance(texto);
        p.setClipRect(celda);
        p.drawText(celda.left(), celda.top() + metricasLista.ascent(), texto);
    }
}

void TfmPrincipal::DibujarGauge() {
    DescribirGauge();
    const auto& o = ronda_.Opciones();
    if (TiraGauge.isNull()) return;
    const int alto = components::LogicalRect(TiraGauge).height();
    const int ancho = components::LogicalRect(TiraGauge).width();
    // The cut is the remaining time's share of the height: alto 360, limit 120 and 30 spent give
    // 270 cyan pixels above 90 red ones; with no limit the cut is 0 and the whole strip is red.
    const int corte =
        o.TiempoLimite > 0
            ? std::clamp(components::MulDiv(alto, o.TiempoLimite - ronda_.Tiempo(), o.TiempoLimite), 0, alto)
            : 0;
    QPainter p(&TiraGauge);
    components::GradientBand(p, QRect(0, 0, ancho, corte), components::RGB(0, 255, 255),
                             components::RGB(0, 96, 96), false, 5);
    components::GradientBand(p, QRect(0, corte, ancho, alto - corte), components::RGB(255, 0, 0),
                             components::RGB(96, 0, 0), false, 5);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(14);
    fuente.setBold(true);
    p.setFont(fuente);
    const QString texto = QString::number(ronda_.Puntos()) + components::TextoQt(_(" Puntos"));
    p.setPen(Qt::black);
    components::TextRotated(p, 2, alto - 20, texto, 900);
    p.setPen(Qt::white);
    // The score is drawn black, then white one pixel right and up, so the black shows as a shadow.
    components::TextRotated(p, 3, alto - 21, texto, 900);
}

} // namespace app
