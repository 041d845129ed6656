// SPDX-License-Identifier: GPL-3.0-or-later
#include "bonus/pares/fmpares.h"

#include "components/ansi.h"
#include "components/graficos.h"
#include "data/traduccion.h"

#include <QKeyEvent>
#include <QPainter>

namespace bonus {

using components::DeAnsi;
using components::TextoQt;

namespace {

// The layout, in client pixels.
const QRect kTitulo(0, 4, 489, 25);
const QRect kTexto(0, 28, 489, 33);
const QRect kCategoria(4, 64, 301, 29);
const QRect kPuntos(308, 64, 177, 29);
const QRect kTablero(0, 93, 489, 255);
constexpr int kBisel = 3;
constexpr int kAltoMinimo = 8; // the smallest letters a tile's word shrinks to
constexpr int kAltoResultado = 40;

constexpr components::TColor kFinCapas = components::RGB(128, 0, 0);
constexpr components::TColor kFinPuntos = components::RGB(228, 0, 0);
constexpr int kFondoFicha = 1; // an uncovered tile shows "B:f1"

const TMarco kMarco{{489, 380}, data::kAyudaPares, QRect(300, 352, 149, 25), QRect(56, 352, 85, 25), 2};

} // namespace

std::unique_ptr<TfmSubjuego> TfmPares::Crear(const TContextoSubjuego& contexto, std::int32_t premio, bool apertura) {
    // Words are read with TLectura::LineaEntera; Elegir picks the board and its category.
    const TFuentePalabras fuente(contexto.Temario, contexto.Opciones.Convertir, TFuentePalabras::TLectura::LineaEntera);
    return std::make_unique<TfmPares>(contexto, TParejas::Elegir(fuente), premio, apertura);
}

TfmPares::TfmPares(const TContextoSubjuego& contexto, const TParejas::TEleccion& eleccion, std::int32_t premio,
                   bool apertura)
    : TfmSubjuego(contexto, kMarco), juego_(eleccion.Tablero, eleccion.Categoria, premio, apertura, contexto.Avisos) {
    setWindowTitle(TextoQt(_("¡ENCONTRA LOS PARES!")));
    // One cell per tile, kColumnas by kFilas, over kTablero.
    pg_ = NuevaArea("pg", kTablero, TParejas::kColumnas, TParejas::kFilas);
    // Tiles react when the button is pressed, not when it is released.
    pg_->OnMouseDownCell = [this](auto&, auto, auto, std::uint16_t columna, std::uint16_t fila, auto) {
        Pulsar(columna, fila);
    };
    pg_->setAccessibleName(TextoQt(_("Fichas")));
    pg_->Accesibilidad.Rol = QAccessible::Table;
    pg_->Accesibilidad.Texto = [this](std::uint16_t celda) {
        const components::TGridCoord c = pg_->IndexToCell(celda);
        // Empty text after the end, outside the grid, and where no tile is left, which is an empty
        // word.
        if (juego_.Fin() || !pg_->IsCell(c)) return QString();
        const std::string& palabra = juego_.Palabra(c.Col, c.Row);
        if (palabra.empty()) return QString();
        return juego_.Destapada(c.Col, c.Row) ? DeAnsi(palabra) : TextoQt(_("Tapada"));
    };
}

void TfmPares::Pulsar(int columna, int fila) {
    // Any press on the board leaves a finished game.
    if (juego_.Fin()) {
        accept();
        return;
    }
    const TParejas::TJugada jugada = juego_.Pulsar(columna, fila);
    if (jugada == TParejas::kPar) {
        // Both words are seen for a moment before the pair goes; the board
        // takes no press meanwhile.
        const QString palabra = DeAnsi(juego_.Palabra(columna, fila));
        Sostener(kPausaPar, [this, palabra] {
            juego_.Retirar();
            // The tiles above dropped: the one under the keys' cursor may be
            // another now, which the player has not chosen.
            Olvidar(pg_);
            Anunciar(TextoQt(_("Par encontrado: %s")).replace(QStringLiteral("%s"), palabra));
            AnunciarFin();
            update();
        });
    } else if (jugada == TParejas::kDestapada) {
        // A single tile turned over reads out its word. Both this path and the pair path check for
        // the end.
        Anunciar(DeAnsi(juego_.Palabra(columna, fila)));
        AnunciarFin();
    }
    update();
}

void TfmPares::AnunciarFin() {
    if (juego_.Fin())
        Anunciar(QString::asprintf(_("Has conseguido\r%d\rpuntos extra"), juego_.Premio())
                     .replace(QLatin1Char('\r'), QLatin1Char(' ')));
}

TfmSubjuego::TCursor TfmPares::Cursor() const {
    if (juego_.Fin()) return {};
    // celdaCursor_ counts cells row by row across kColumnas.
    return {pg_, celdaCursor_};
}

bool TfmPares::Tecla(const QKeyEvent& event) {
    const int key = event.key();
    const bool pulsa = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Splits the index: with 6 columns, cell 14 is column 2 of row 2.
    int columna = celdaCursor_ % TParejas::kColumnas, fila = celdaCursor_ / TParejas::kColumnas;
    switch (key) {
    // The arrows stop at the board's edges; they do not wrap around.
    case Qt::Key_Left: columna = std::max(0, columna - 1); break;
    case Qt::Key_Right: columna = std::min(TParejas::kColumnas - 1, columna + 1); break;
    case Qt::Key_Up: fila = std::max(0, fila - 1); break;
    case Qt::Key_Down: fila = std::min(TParejas::kFilas - 1, fila + 1); break;
    default:
        // Keys other than arrows and the press keys are left unhandled.
        if (!pulsa) return false;
    }
    // Over, the board is a button that leaves, as any click on it does.
    if (juego_.Fin()) {
        // After the end, only the press keys are used, and they leave; arrows stay unhandled.
        if (pulsa) accept();
        return pulsa;
    }
    // The first key shows the cursor where it is.
    if (!TecladoVisible() || !EnTablero()) {
        CursorMovido();
        return true;
    }
    if (pulsa) {
        // Only a tile the arrows went to: the key that showed the cursor,
        // pressed again, turns nothing over.
        if (CursorElegido()) Pulsar(columna, fila);
        return true;
    }
    celdaCursor_ = fila * TParejas::kColumnas + columna;
    CursorMovido(true);
    return true;
}

void TfmPares::Dibujar(QImage& buffer) {
    {
        QPainter p(&buffer);
        DibujarFondo(p);
    }
    // Tiles are drawn directly on the image between the two painters, and the words are written
    // over them.
    if (!juego_.Fin()) DibujarFichas(buffer);
    QPainter p(&buffer);
    p.setBackgroundMode(Qt::TransparentMode);
    if (juego_.Fin()) {
        p.setFont(FuenteAlto(QStringLiteral("Arial"), kAltoResultado));
        p.setPen(Qt::black);
        components::TextCenteredWrapped(p, kTablero,
                                        QString::asprintf(_("Has conseguido\r%d\rpuntos extra"), juego_.Premio()));
    } else {
        // The words of the uncovered tiles; a wide one shrinks to fit its tile.
        p.setPen(Qt::black);
        // Only the tiles turned up, at most two, show their word; an empty slot is skipped.
        for (const TParejas::TCasilla c : {juego_.Primera(), juego_.Segunda()}) {
            if (c.Vacia()) continue;
            const QRect celda =
                pg_->CellBoundsAt(static_cast<std::uint16_t>(c.Columna), static_cast<std::uint16_t>(c.Fila));
            const QString palabra = DeAnsi(juego_.Palabra(c.Columna, c.Fila));
            // Starts at 60% of the row height and goes down one pixel at a time, no lower than
            // kAltoMinimo: a 50-pixel row starts at 30.
            int alto = pg_->RowHeight() * 6 / 10;
            QFont fuente = FuenteAlto(Contexto().Opciones.FontElem, alto);
            const int ancho = celda.width() - 2 * kBisel;
            while (alto > kAltoMinimo && QFontMetrics(fuente).horizontalAdvance(palabra) > ancho)
                fuente = FuenteAlto(Contexto().Opciones.FontElem, --alto);
            p.setFont(fuente);
            components::TextCentered(p, celda, palabra);
        }
    }
    DibujarPanel(p);
}

void TfmPares::DibujarFichas(QImage& buffer) {
    const QImage& fondoFicha = Contexto().Fondos[kFondoFicha];
    for (int c = 0; c < TParejas::kColumnas; ++c) {
        for (int f = 0; f < TParejas::kFilas; ++f) {
            // A tile already removed leaves its cell bare.
            if (juego_.Palabra(c, f).empty()) continue;
            const QRect celda = pg_->CellBoundsAt(static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(f));
            // Uncovered: sunk into the other background; covered: raised.
            if (juego_.Destapada(c, f))
                gamma_.Bevel(buffer, celda, kBisel, true, fondoFicha.isNull() ? nullptr : &fondoFicha);
            else
                gamma_.Bevel(buffer, celda, kBisel, false);
        }
    }
}

void TfmPares::DibujarPanel(QPainter& p) {
    p.setFont(FuenteAlto(QStringLiteral("Arial"), kTitulo.height()));
    EnCapas(p, kTitulo, TextoQt(_("¡ENCONTRA LOS PARES!")), kFinCapas);
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 15));
    p.setPen(Qt::black);
    components::TextCenteredWrapped(
        p, kTexto, TextoQt(_("Encontrá los distintos pares en la menor cantidad de intentos posibles")));
    p.setFont(FuenteAlto(QStringLiteral("Arial"), 18));
    // The points shown are the current Premio().
    EnCapas(p, kPuntos, QString::asprintf(_("%d pts."), juego_.Premio()), kFinPuntos);
    EnCapas(p, RectVolver(), TextoQt(_("Volver a la Sopa")), kFinCapas);
    EnCapas(p, RectAyuda(), TextoQt(_("Ayuda")), kFinCapas);
    p.setFont(FuenteAlto(Contexto().Opciones.FontCat, 18));
    p.setPen(Qt::black);
    components::TextCentered(p, kCategoria, DeAnsi(juego_.Categoria()));
}

} // namespace bonus
