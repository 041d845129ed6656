// SPDX-License-Identifier: GPL-3.0-or-later
// The order-the-letters window played with the real mouse: letters dragged
// within their rows, hints asked for with clicks.
#include "prueba_bonus.h"

#include "bonus/ordenar/fmordenar.h"

#include <QApplication>
#include <QWindow>

namespace {

using bonus::TAnagrama;
using bonus::TfmAnag;
using components::TPaintGrid;

// Row names indexed by row number 0 to 2, shared by Celda and the tests that look a row's area up
// by index.
const char* const kFilas[] = {"pg0", "pg1", "pg2"};
const QRect kBotonPista(16, 108, 85, 37);

class VentanaOrdenar : public PruebaBonus {
protected:
    // An opening round starts at half the stake, 50000 against 100000; the wait for exposure comes
    // first because Arrastrar sends its events to the window handle, not to a widget.
    std::unique_ptr<TfmAnag> Abrir(bool apertura = false) {
        const TAnagrama::TPalabras palabras{{{"ELEFANTES", "ELEFANTES", "ANIMALES"},
                                            {"FRAMBUESA", "FRAMBUESA", "FRUTAS"},
                                            {"ARGENTINA", "ARGENTINA", "PAISES"}}};
        auto w = std::make_unique<TfmAnag>(contexto, palabras, apertura ? 50000 : 100000, apertura);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    // Where cell c of row w is, as the window sees it.
    static QPoint Celda(TfmAnag& v, int w, int c) {
        return Area(v, kFilas[w])->CellBounds(static_cast<std::uint16_t>(c)).center();
    }
    // Presses on a point of the window and moves the mouse to the others,
    // releasing it on the last unless told.
    static void Arrastrar(TfmAnag& v, std::initializer_list<QPoint> puntos, bool soltar = true) {
        // Events go through the QWindow, so Qt routes each one to the widget under the pointer or
        // to the one holding the mouse grab, as a real mouse would; puntos must hold at least one
        // point.
        QWindow* ventana = v.windowHandle();
        QTest::mousePress(ventana, Qt::LeftButton, {}, *puntos.begin());
        for (auto p = puntos.begin() + 1; p != puntos.end(); ++p) QTest::mouseMove(ventana, *p);
        if (soltar) QTest::mouseRelease(ventana, Qt::LeftButton, {}, *(puntos.end() - 1));
    }
    // Orden and Palabra are compared only after AnsiMayusculas, so a difference of letter case
    // alone is never taken as a letter out of place.
    static std::string Mayusculas(const std::string& s) { return data::AnsiMayusculas(s); }
    // Puts row w in order, each letter dragged straight to its place. The
    // button stays down after the last drag unless soltar. Returns where the
    // mouse is.
    static QPoint Ordenar(TfmAnag& v, int w, bool soltar = true) {
        const std::string palabra = Mayusculas(v.Juego().Palabra(w));
        QPoint donde;
        // Selection by swaps: positions before i already match, so the wanted letter is looked for
        // only after i, and the local copy is swapped to predict the row the drag leaves.
        for (std::size_t i = 0; i < palabra.size(); ++i) {
            std::string orden = Mayusculas(v.Juego().Orden(w));
            if (orden[i] == palabra[i]) continue;
            const std::size_t k = orden.find(palabra[i], i + 1);
            std::swap(orden[i], orden[k]);
            donde = Celda(v, w, static_cast<int>(i));
            // The button is held only on the drag that completes the word: for "BA" to become
            // "AB", cell 1 is dragged to cell 0, orden becomes "AB", and with soltar false no
            // release is sent.
            Arrastrar(v, {Celda(v, w, static_cast<int>(k)), donde}, soltar || orden != palabra);
        }
        return donde;
    }
};

// The stake drops by a fifth per hint, 100000 to 80000 to 64000; word 0 keeps its 100000, and
// words 1 and 2 each pay 64000, so the total is 164000 and then 228000.
TEST_F(VentanaOrdenar, EachHintLowersTheStakeForTheWordsSolvedAfterIt) {
    auto w = Abrir();
    Ordenar(*w, 0);
    EXPECT_TRUE(w->Juego().Resuelta(0));
    EXPECT_FALSE(Area(*w, "pg0")->isEnabled());
    EXPECT_EQ(puntos, 100000);
    Clic(*w, "pgPista");
    EXPECT_EQ(w->Juego().Premio(), 80000);
    Clic(*w, "pgPista");
    EXPECT_EQ(w->Juego().Premio(), 64000);
    Ordenar(*w, 1);
    EXPECT_EQ(w->Juego().PuntosPalabra(0), 100000);
    EXPECT_EQ(w->Juego().PuntosPalabra(1), 64000);
    EXPECT_EQ(puntos, 164000);
    Ordenar(*w, 2);
    EXPECT_EQ(puntos, 228000);
    EXPECT_TRUE(w->Terminado());
    EXPECT_TRUE(Area(*w, "pgPista")->isHidden());
    // Over: leaving asks nothing.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(preguntas.empty());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(VentanaOrdenar, TheLetterFollowsTheMouseHeldWithinItsRow) {
    auto w = Abrir();
    const std::string antes = w->Juego().Orden(2);
    const std::size_t ultima = antes.size() - 1;
    // Across two cells, then far past the row's right end and below it.
    Arrastrar(*w, {Celda(*w, 2, 0), Celda(*w, 2, 3), Celda(*w, 2, 5), Celda(*w, 2, 5) + QPoint(300, 60)}, false);
    std::string esperado = antes;
    std::swap(esperado[0], esperado[3]);
    std::swap(esperado[3], esperado[5]);
    std::swap(esperado[5], esperado[ultima]);
    EXPECT_EQ(w->Juego().Orden(2), esperado);
    EXPECT_EQ(w->Juego().Orden(2)[ultima], antes[0]);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, Celda(*w, 2, 5) + QPoint(300, 60));
    // The release happens outside the row, yet no widget may keep the grab.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(w->Juego().Orden(2), esperado);
}

TEST_F(VentanaOrdenar, ARowInOrderCountsOnlyWhenTheButtonIsReleased) {
    auto w = Abrir();
    // The row already spells FRAMBUESA with the button down, and it must not count as solved until
    // the release below.
    const QPoint donde = Ordenar(*w, 1, false);
    EXPECT_EQ(Mayusculas(w->Juego().Orden(1)), "FRAMBUESA");
    EXPECT_FALSE(w->Juego().Resuelta(1));
    EXPECT_EQ(puntos, 0);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, donde);
    EXPECT_TRUE(w->Juego().Resuelta(1));
    EXPECT_EQ(puntos, 100000);
}

TEST_F(VentanaOrdenar, WhenNoHintIsLeftTheButtonGivesUp) {
    auto w = Abrir(true);
    const QColor rojo(255, 0, 0);
    // Ten clicks at most; while hints remain the button area must show no red.
    for (int i = 0; i < 10 && !w->Juego().SinPistas(); ++i) {
        w->PintarBuffer();
        EXPECT_EQ(Pixeles(w->Buffer(), kBotonPista, rojo), 0);
        Clic(*w, "pgPista");
    }
    ASSERT_TRUE(w->Juego().SinPistas());
    // "Me Rindo", in red.
    w->PintarBuffer();
    EXPECT_GT(Pixeles(w->Buffer(), kBotonPista, rojo), 20);
    Clic(*w, "pgPista");
    EXPECT_TRUE(w->Terminado());
    EXPECT_EQ(puntos, 0);
    Clic(*w, "pgVolver");
    EXPECT_TRUE(preguntas.empty());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(VentanaOrdenar, LeavingBeforeTheEndAsksAndKeepsWhatWasWon) {
    auto w = Abrir();
    Ordenar(*w, 2);
    // The first answer, no, keeps the window open after close; the second, yes, lets the back
    // button leave with the 100000 already won.
    respuestas = {false, true};
    w->close();
    EXPECT_TRUE(w->isVisible());
    Clic(*w, "pgVolver");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(preguntas.size(), 2u);
    EXPECT_EQ(puntos, 100000);
}

TEST_F(VentanaOrdenar, ALongSolvedWordAndItsPointsStayInsideTheWindow) {
    const TAnagrama::TPalabras palabras{{{"CONTRABANDISTA", "CONTRABANDISTA", "OFICIOS"},
                                        {"FRAMBUESA", "FRAMBUESA", "FRUTAS"},
                                        {"ARGENTINA", "ARGENTINA", "PAISES"}}};
    TfmAnag w(contexto, palabras, 100000, false);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Ordenar(w, 0);
    ASSERT_TRUE(w.Juego().Resuelta(0));
    w.PintarBuffer();
    const QColor rojoOscuro(128, 0, 0);
    const QRect fila = Area(w, "pg0")->geometry();
    EXPECT_GT(Pixeles(w.Buffer(), fila, rojoOscuro), 100);
    // Dark red in the row but none in the three-pixel strips at either edge of the 356-pixel-wide
    // window shows the 14 letters and their points stay inside.
    EXPECT_EQ(Pixeles(w.Buffer(), QRect(0, fila.top(), 3, fila.height()), rojoOscuro), 0);
    EXPECT_EQ(Pixeles(w.Buffer(), QRect(353, fila.top(), 3, fila.height()), rojoOscuro), 0);
}

TEST_F(VentanaOrdenar, TheWordsAreChosenBeforeAnyWindowExists) {
    Temario("[ANIMALES]\r\nELEFANTES\r\n[FRUTAS]\r\nFRAMBUESA\r\n[PAISES]\r\nPERU\r\n");
    // This word list makes Crear throw before any window is built.
    EXPECT_THROW(TfmAnag::Crear(contexto, 100000, false), bonus::ESinPalabras);
    Temario("[ANIMALES]\r\nELEFANTES\r\n[FRUTAS]\r\nFRAMBUESA\r\n[PAISES]\r\nARGENTINA\r\n");
    auto v = TfmAnag::Crear(contexto, 100000, false);
    auto& w = static_cast<TfmAnag&>(*v);
    // Each row centred, 25 pixels a letter.
    for (int f = 0; f < 3; ++f) {
        const QRect fila = Area(w, kFilas[f])->geometry();
        EXPECT_EQ(fila.width(), 25 * static_cast<int>(w.Juego().Orden(f).size()));
        // left plus right plus one is twice the centre: nine letters give width 225, left 65 and
        // right 289, so 65 + 289 + 1 = 355, within one pixel of 356.
        EXPECT_LE(std::abs(fila.left() + fila.right() + 1 - 356), 1);
    }
}

} // namespace
