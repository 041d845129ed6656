// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/armar/fmarmar.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/traduccion.h"

#include <QKeyEvent>

#include <algorithm>
#include <QPainter>

namespace bonus {

using components::DeAnsi;
using components::TextoQt;

namespace {

// The layout, in client pixels.
const QRect kTitulo(4, 4, 525, 25);
const QRect kTexto(4, 36, 169, 89);
const QRect kTotal(4, 140, 169, 33);
const QRect kActual(4, 192, 169, 25);
const QRect kSiguientes(4, 216, 169, 113);
const QRect kGrilla(180, 36, 349, 257);
// How many upcoming words the list shows.
constexpr int kVerSiguientes = 6;
// The font height of both the upcoming list and the end message.
constexpr int kAltoLista = 16;

constexpr components::TColor kFinTitulo = components::RGB(128, 0, 0);
constexpr components::TColor kFinBoton = components::RGB(0, 252, 224);
constexpr components::TColor kMarcada = components::RGB(128, 0, 0);
const QColor kLetra(16, 32, 0);
const QColor kTerminado(128, 0, 0);
const QColor kCabe(0, 0, 255);
const QColor kNoCabe(255, 0, 0);

const TMarco kMarco{{534, 335}, data::kAyudaArmar, QRect(400, 304, 117, 25), QRect(192, 304, 121, 25), 1};

} // namespace

std::unique_ptr<TfmSubjuego> TfmArmar::Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool) {
    // Whole lines are read, so each word is the full line, not the text after '='.
    const TFuentePalabras fuente(contexto.Temario, contexto.Opciones.Convertir, TFuentePalabras::TLectura::LineaEntera);
    // The queue and the marked cells are drawn before the window is made. A throw from Elegir
    // leaves no window behind.
    return std::make_unique<TfmArmar>(contexto, TArmado::Elegir(fuente), TArmado::SortearEspeciales(), premio);
}

TfmArmar::TfmArmar(const TContextoSubjuego& contexto, std::vector<std::string> cola,
                   const TArmado::TEspeciales& especiales, std::int32_t premio)
    : TfmSubjuego(contexto, kMarco), juego_(std::move(cola), especiales, premio, contexto.Avisos) {
    setWindowTitle(TextoQt(_("ARMA LA SOPA")));
    pg_ = NuevaArea("pg", kGrilla, TArmado::kColumnas, TArmado::kFilas);
    // Repaints only when the preview really moved.
    pg_->OnMouseMoveCell = [this](auto&, auto, std::uint16_t columna, std::uint16_t fila, auto) {
        if (juego_.Apuntar(columna, fila)) update();
    };
    // The left button turns the word counter-clockwise, the right one clockwise.
    pg_->OnMouseDownCell = [this](auto&, Qt::MouseButton b, auto, std::uint16_t columna, std::uint16_t fila, auto) {
        // The middle and other buttons do nothing.
        if (b != Qt::LeftButton && b != Qt::RightButton) return;
        // True, clockwise, only for the right button.
        juego_.Girar(b == Qt::RightButton, columna, fila);
        update();
    };
    pg_->setAccessibleName(TextoQt(_("Tablero")));
    pg_->Accesibilidad.Rol = QAccessible::Table;
    // A cell reads as "Libre" or its letter, with a note when it is marked. An index outside the
    // grid reads as an empty string.
    pg_->Accesibilidad.Texto = [this](std::uint16_t celda) {
        const components::TGridCoord c = pg_->IndexToCell(celda);
        if (!pg_->IsCell(c)) return QString();
        const TArmado::TCelda casilla{c.Col, c.Row};
        const char letra = juego_.Celda(casilla.Columna, casilla.Fila);
        QString texto = letra == TArmado::kLibre ? TextoQt(_("Libre")) : DeAnsi(std::string(1, letra));
        // The letter goes where the translated text has %s.
        if (juego_.Especial(casilla)) texto = TextoQt(_("%s, casilla marcada")).replace(QStringLiteral("%s"), texto);
        return texto;
    };
    // The board's description is the current word. Colocar refreshes it after every space bar.
    pg_->setAccessibleDescription(DeAnsi(juego_.Actual()));
    // DibujarLetras copies base_, so the base must be drawn first.
    DibujarBase();
    DibujarLetras();
}

void TfmArmar::accept() {
    // Points are credited before the window closes. Entregar ignores later calls, so a repeated
    // accept adds nothing.
    juego_.Entregar();
    TfmSubjuego::accept();
}

TfmSubjuego::TCursor TfmArmar::Cursor() const {
    // Once the game is over no key cursor is shown.
    if (juego_.Fin()) return {};
    return {pg_, pg_->CellIndex(static_cast<std::uint16_t>(columnaCursor_), static_cast<std::uint16_t>(filaCursor_))};
}

void TfmArmar::keyPressEvent(QKeyEvent* event) {
    // Space is caught before the base class sees it, so it never presses a framed button.
    if (event->key() == Qt::Key_Space) {
        Colocar();
        return;
    }
    TfmSubjuego::keyPressEvent(event);
}

void TfmArmar::Colocar() {
    // Kept to announce the gain. Example: a total going from 3000 to 8000 announces "Puntos: 8000
    // (+5000)".
    const std::int32_t antes = juego_.Total();
    if (juego_.Colocar()) {
        DibujarLetras();
        Anunciar(TextoQt(_("Puntos:")) + QStringLiteral(" ") + QString::number(juego_.Total()) +
                 QStringLiteral(" (+") + QString::number(juego_.Total() - antes) + QStringLiteral(")"));
        if (juego_.Fin()) Anunciar(TextoQt(_("JUEGO TERMINADO")));
    }
    // Refreshed even when nothing was placed, when the word is unchanged.
    pg_->setAccessibleDescription(DeAnsi(juego_.Actual()));
    update();
}

bool TfmArmar::Tecla(const QKeyEvent& event) {
    const int key = event.key();
    // Returning false leaves every key to the base class once the game is over.
    if (juego_.Fin()) return false;
    const bool gira = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Menu;
    // A working copy, clamped so the cursor stops at the grid's edges rather than wrapping.
    int columna = columnaCursor_, fila = filaCursor_;
    switch (key) {
    case Qt::Key_Left: columna = std::max(0, columna - 1); break;
    case Qt::Key_Right: columna = std::min(TArmado::kColumnas - 1, columna + 1); break;
    case Qt::Key_Up: fila = std::max(0, fila - 1); break;
    case Qt::Key_Down: fila = std::min(TArmado::kFilas - 1, fila + 1); break;
    default:
        // Keys other than arrows and the turning keys are not consumed.
        if (!gira) return false;
    }
    // The first key shows the cursor, and the word on it, where it is.
    if (!TecladoVisible() || !EnTablero() || juego_.Ancla() == TArmado::kFuera) {
        juego_.Apuntar(columnaCursor_, filaCursor_);
        CursorMovido();
        return true;
    }
    if (gira) {
        // Enter turns as the left button does; with Shift, or the menu key,
        // as the right one.
        juego_.Girar(key == Qt::Key_Menu || event.modifiers().testFlag(Qt::ShiftModifier), columnaCursor_, filaCursor_);
    } else {
        // The move is committed only past the first-key check above.
        columnaCursor_ = columna;
        filaCursor_ = fila;
        juego_.Apuntar(columna, fila);
    }
    CursorMovido();
    return true;
}

void TfmArmar::DibujarBase() {
    // The base covers the whole client area.
    base_ = components::NewBitmap(width(), height(), 0);
    {
        QPainter p(&base_);
        DibujarFondo(p);
    }
    // Every cell gets a one-pixel bevel.
    for (std::uint16_t celda = 0; celda < pg_->CellCount(); ++celda) gamma_.Bevel(base_, pg_->CellBounds(celda), 1, false);
    for (const TArmado::TCelda& c : juego_.Especiales()) {
        const QRect celda = pg_->CellBoundsAt(static_cast<std::uint16_t>(c.Columna), static_cast<std::uint16_t>(c.Fila));
        // Marked cells are tinted on an inset rectangle inside their bevel.
        gamma_.Tint(base_, celda.adjusted(2, 2, -4, -3), kMarcada);
    }
    QPainter p(&base_);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 15));
    p.setPen(Qt::black);
    components::TextCenteredWrapped(
        p, kTexto,
        TextoQt(_("Usando el mouse y la barra espaciadora, coloca la mayor cantidad posible de palabras de la lista "
                  "de abajo en la sopa de la derecha.")) +
            QStringLiteral("\r\r") + TextoQt(_("Puntos:")));
    p.setFont(FuenteAlto(QStringLiteral("Arial"), kTitulo.height()));
    EnCapas(p, kTitulo, TextoQt(_("ARMA LA SOPA")), kFinTitulo);
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 18));
    EnCapas(p, RectVolver(), TextoQt(_("Volver a la Sopa")), kFinBoton);
    EnCapas(p, RectAyuda(), TextoQt(_("Ayuda")), kFinBoton);
}

void TfmArmar::DibujarLetras() {
    // Rebuilt only when a word is placed; Dibujar starts every frame from this copy.
    fondoArmar_ = base_.copy();
    QPainter p(&fondoArmar_);
    p.setBackgroundMode(Qt::TransparentMode);
    // Letters are as tall as a grid row.
    p.setFont(FuenteAlto(Contexto().Opciones.FontElem, pg_->RowHeight()));
    p.setPen(kLetra);
    for (int c = 0; c < TArmado::kColumnas; ++c)
        for (int f = 0; f < TArmado::kFilas; ++f)
            if (juego_.Celda(c, f) != TArmado::kLibre)
                components::TextCentered(p, pg_->CellBoundsAt(static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(f)),
                                         DeAnsi(std::string(1, juego_.Celda(c, f))));
}

void TfmArmar::Dibujar(QImage& buffer) {
    QPainter p(&buffer);
    // Each frame draws the board with its letters, then the total, the current word, and either
    // the end message or the list and the preview.
    p.drawImage(0, 0, fondoArmar_);
    p.setBackgroundMode(Qt::TransparentMode);
    const auto& o = Contexto().Opciones;
    p.setPen(Qt::black);
    p.setFont(FuenteAlto(o.FontCat, kTotal.height()));
    components::TextCentered(p, kTotal, QString::number(juego_.Total()));
    p.setFont(FuenteAlto(o.FontElem, kActual.height()));
    components::TextCentered(p, kActual, DeAnsi(juego_.Actual()));
    if (juego_.Fin()) {
        p.setFont(FuenteAlto(QStringLiteral("Arial"), kAltoLista));
        p.setPen(kTerminado);
        components::TextCenteredWrapped(p, kSiguientes, TextoQt(_("JUEGO TERMINADO")));
        // Once the game is over the upcoming list and the preview are not drawn.
        return;
    }
    p.setFont(FuenteAlto(o.FontElem, kAltoLista));
    QStringList siguientes;
    for (const std::string& palabra : juego_.Siguientes(kVerSiguientes)) siguientes << DeAnsi(palabra);
    components::TextCenteredWrapped(p, kSiguientes, siguientes.join(QStringLiteral("\r\n")));
    DibujarVista(p);
}

void TfmArmar::DibujarVista(QPainter& p) {
    // Blue where the space bar would place the word, red where not; letters
    // off the grid are not drawn.
    p.setFont(FuenteAlto(Contexto().Opciones.FontElem, pg_->RowHeight()));
    // The whole preview takes one colour, from Acepta at the current anchor.
    p.setPen(juego_.Acepta() ? kCabe : kNoCabe);
    const std::string& palabra = juego_.Actual();
    for (int i = 0; i < static_cast<int>(palabra.size()); ++i) {
        const TArmado::TCelda c = juego_.Letra(i);
        // Before the pointer or a key centres the word its anchor is kFuera, so no letter is
        // drawn.
        if (!TArmado::Dentro(c)) continue;
        components::TextCentered(p, pg_->CellBoundsAt(static_cast<std::uint16_t>(c.Columna), static_cast<std::uint16_t>(c.Fila)),
                                 DeAnsi(palabra.substr(static_cast<std::size_t>(i), 1)));
    }
}

} // namespace bonus
