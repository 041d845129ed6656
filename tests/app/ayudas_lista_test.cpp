// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ayudas_lista.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The entry's text is two Windows-1252 bytes around plain letters, and TextoLista turns it into a
// QString. With masking off it shows the whole word. With masking on it keeps the first and last
// letters and puts one dash for each letter between them. The entry has no laid word yet (a null
// Palab).
TEST(AyudasLista, TextoListaSoloOcultaLasNoEncontradasDeUnaListaOculta) {
    core::TEntrada entrada{"\xD1" "AND\xDA", nullptr};
    EXPECT_EQ(app::TextoLista(entrada, false), QStringLiteral("ÑANDÚ"));
    EXPECT_EQ(app::TextoLista(entrada, true), QStringLiteral("Ñ---Ú"));
    // An entry that could not be laid stays masked: it can never be found.
    std::string tablero(9, 'X');
    // A 3x3 board in which every cell holds 'X', passed to the laid word's constructor.
    core::TRejilla rejilla{tablero, 3, 3};
    entrada.Palab = std::make_unique<core::TPalabLin>(rejilla, "\xD1" "AND\xDA");
    // The entry now has a word object, but the word is not marked found, so masking still hides
    // its inner letters.
    EXPECT_EQ(app::TextoLista(entrada, true), QStringLiteral("Ñ---Ú"));
    // Marking the word found is the only change between this check and the one before, and it
    // reveals the whole word.
    entrada.Palab->Encontrada = true;
    EXPECT_EQ(app::TextoLista(entrada, true), QStringLiteral("ÑANDÚ"));
}

TEST(AyudasLista, LaListaTieneUnaCeldaParaCadaPalabra) {
    struct Caso {
        int palabras, columnas, filas;
    };
    // Each case is word count, then expected columns, then expected rows. Under 30 words there is
    // one column, from 30 to 59 there are two, and from 60 up there are three. Rows are the words
    // divided by the columns and rounded up, but never fewer than 14. For example, 45 words give 2
    // columns and 23 rows, and 0 words still give 1 column and 14 rows.
    for (const Caso c : {Caso{0, 1, 14}, Caso{10, 1, 14}, Caso{29, 1, 29}, Caso{30, 2, 15}, Caso{45, 2, 23},
                         Caso{59, 2, 30}, Caso{60, 3, 20}, Caso{75, 3, 25}}) {
        const app::TMedidasLista m = app::MedidasLista(c.palabras);
        EXPECT_EQ(m.Columnas, c.columnas) << c.palabras;
        EXPECT_EQ(m.Filas, c.filas) << c.palabras;
        // Whatever the layout, columns times rows must leave a cell for every word.
        EXPECT_GE(m.Columnas * m.Filas, c.palabras) << c.palabras;
    }
}

// The margin is 12 pixels. With a width of exactly the text's advance plus 12 the text fits, and
// with one pixel less it overflows. "SOL" fits the narrower width because its advance is smaller.
TEST(AyudasLista, DesbordaSoloSiPasaDelAnchoMenosDoce) {
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(20);
    const QString texto = QStringLiteral("HIPOPOTAMO");
    const int ancho = QFontMetrics(fuente).horizontalAdvance(texto);
    EXPECT_FALSE(app::TextoDesborda(texto, fuente, ancho + 12));
    EXPECT_TRUE(app::TextoDesborda(texto, fuente, ancho + 11));
    EXPECT_FALSE(app::TextoDesborda(QStringLiteral("SOL"), fuente, ancho + 11));
}

TEST(AyudasLista, ElTextoCompletoSeApoyaEnElBordeDerechoDeLaCelda) {
    QImage imagen(400, 100, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(18);
    // The cell is 100 pixels wide, far narrower than the text, so the drawing has to spill out of
    // it.
    const QRect celda(250, 40, 100, 20);
    {
        QPainter p(&imagen);
        app::DibujarTextoCompleto(p, celda, QStringLiteral("UNA PALABRA MUY LARGA"), fuente);
    }
    // These track the leftmost and rightmost inked columns and count the yellowish pixels (high
    // red and green, low blue).
    int izquierda = 400, derecha = -1, amarillos = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QRgb c = imagen.pixel(x, y);
            if (c == qRgb(255, 255, 255)) continue;
            // No ink may appear above the cell, even though the text overhangs it sideways.
            EXPECT_GE(y, celda.top());
            izquierda = std::min(izquierda, x);
            derecha = std::max(derecha, x);
            if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 60) ++amarillos;
        }
    // The drawing ends exactly on the cell's last column, so its extra width spills only to the
    // left.
    EXPECT_EQ(derecha, celda.x() + celda.width() - 1);
    EXPECT_LT(izquierda, celda.x()); // it runs left over the cell
    // At the top row, the rightmost inked column is black.
    EXPECT_EQ(imagen.pixel(derecha, celda.top()), qRgb(0, 0, 0));
    // A yellowish fill of more than 50 pixels sits behind the text.
    EXPECT_GT(amarillos, 50);
}

TEST(AyudasLista, Cursor) {
    struct Caso {
        bool busquedas, entrada, ocultar, encontrada;
        Qt::CursorShape cursor;
    };
    // Judging by these cases, the pointing hand shows only when look-ups are on and the cell holds
    // an entry whose letters are either shown or already found. Every other case gets the arrow.
    const Caso casos[] = {
        {true, true, false, false, Qt::PointingHandCursor},
        {true, true, true, false, Qt::ArrowCursor},    // letters hidden, not found yet
        {true, true, true, true, Qt::PointingHandCursor},
        {false, true, false, true, Qt::ArrowCursor},   // look-ups off
        {true, false, false, false, Qt::ArrowCursor},  // an empty cell
    };
    for (const auto& c : casos)
        EXPECT_EQ(app::CursorLista(c.busquedas, c.entrada, c.ocultar, c.encontrada), c.cursor)
            << c.busquedas << c.entrada << c.ocultar << c.encontrada;
}

TEST(AyudasLista, LaLetraDeLaPistaEsLaPrimera) {
    EXPECT_EQ(app::LetraPista("ARCO"), 'A');
    // An empty word gives the zero character rather than failing.
    EXPECT_EQ(app::LetraPista(""), 0);
}

TEST(AyudasLista, LaPistaRealzaSoloSusCeldas) {
    // The buffer is mid-grey, so any change made by the highlight shows up as a different pixel.
    QImage buffer(120, 40, QImage::Format_RGB32);
    buffer.fill(QColor(128, 128, 128));
    const QImage antes = buffer.copy();
    components::TGamma gamma;
    // Cell c maps to a 20x20 square at x = 20·c on the top row. The six cells 0..5 span the
    // buffer's 120-pixel width.
    const auto rect = [](int c) { return QRect(c * 20, 0, 20, 20); };
    // DibujarPista returns how many cells it drew, here one for each of the three listed indices.
    EXPECT_EQ(app::DibujarPista(buffer, gamma, {0, 3, 5}, rect), 3);
    // Each hinted cell's top-left pixel must change.
    for (int c : {0, 3, 5}) EXPECT_NE(buffer.pixel(rect(c).topLeft()), antes.pixel(rect(c).topLeft())) << c;
    // Every cell left out of the hint must stay identical, pixel for pixel, so the drawing does
    // not bleed into its neighbours.
    for (int c : {1, 2, 4}) EXPECT_EQ(buffer.copy(rect(c)), antes.copy(rect(c))) << c;
}

// Each case gives the inputs (pressed row, last row, double click, button, then the list's state
// flags) followed by the four expected decisions. Marcar holds only on the second press of a
// double click on the same row, on an unfound entry, with double-click finding on, and then
// nothing else is done. Every other press chooses the row (Elegir). On an entry, a left press
// opens the menu when look-ups are on and its letters are shown or found. A right press with
// look-ups off gives a hint.
TEST(AyudasLista, DecidirPresion) {
    struct Caso {
        int i, ultima;
        bool doble;
        Qt::MouseButton boton;
        bool entrada, encontrada, dblClic, busquedas, ocultar;
        bool marcar, pista, menu, elegir;
    };
    const auto L = Qt::LeftButton, R = Qt::RightButton;
    const Caso casos[] = {
        // The second press of a double click on the same entry.
        {3, 3, true, L, true, false, true, true, false, true, false, false, false},
        {3, 3, true, R, true, false, true, true, false, true, false, false, false},
        {3, 3, true, L, true, true, true, true, false, false, false, false, false}, // already found
        {3, 3, true, L, true, false, false, true, false, false, false, false, false}, // double click off
        {3, 3, true, L, false, false, true, true, false, false, false, false, false}, // empty cell
        // A single press on the entry pressed last is a first press again.
        {3, 3, false, L, true, false, true, true, false, false, false, true, true},
        // A double click whose first press was on another entry.
        {3, 2, true, L, true, false, true, true, false, false, false, true, true},
        // A first press.
        {3, -1, false, R, true, false, true, false, false, false, true, false, true},
        {3, 2, false, L, true, false, true, true, false, false, false, true, true},
        {3, 2, false, L, true, false, true, true, true, false, false, false, true},  // hidden, unfound
        {3, 2, false, L, true, true, true, true, true, false, false, true, true},    // hidden, found
        {3, 2, false, L, true, true, true, false, false, false, false, false, true},  // look-ups off
        {9, 2, false, R, false, false, true, true, false, false, false, false, true}, // empty cell
    };
    for (const auto& c : casos) {
        app::TEstadoLista e;
        e.UltimaFila = c.ultima;
        e.Doble = c.doble;
        e.EsEntrada = c.entrada;
        e.Encontrada = c.encontrada;
        e.EncontrarDblClic = c.dblClic;
        e.Busquedas = c.busquedas;
        e.OcultarLetras = c.ocultar;
        const app::TPresionLista r = app::DecidirPresion(c.i, c.boton, e);
        // The case's index in the array, taken by pointer difference, labels any failing
        // expectation.
        const std::string caso = std::to_string(&c - casos);
        EXPECT_EQ(r.Marcar, c.marcar) << caso;
        EXPECT_EQ(r.Pista, c.pista) << caso;
        EXPECT_EQ(r.Menu, c.menu) << caso;
        EXPECT_EQ(r.Elegir, c.elegir) << caso;
    }
}

} // namespace
