// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of guess the word and remember the list played with real mouse
// and key events.
#include "prueba_bonus.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/recordar/fmrecordar.h"
#include "components/paintgrid.h"
#include "data/textos_cifrados.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <vector>
#include <tuple>

namespace {

using bonus::TAdivinanza;
using bonus::TfmAdi;
using bonus::TfmMem;
using bonus::TMemoria;
using components::TPaintGrid;

// Fixture for the guess-the-word window; each test builds its own window and plays it through the
// on-screen key grids or typed keys, then reads the game state, the points and the questions
// recorded by the base fixture.
class VentanaAdivinar : public PruebaBonus {
protected:
    // The chosen word is passed twice and under the topic "FRUTAS"; the window is shown so
    // visibility checks and mouse events work, and the unique_ptr destroys it when the test ends.
    std::unique_ptr<TfmAdi> Abrir(const std::string& palabra, std::int32_t premio = 20000) {
        auto w = std::make_unique<TfmAdi>(contexto, bonus::TPalabraElegida{palabra, palabra, "FRUTAS"}, premio);
        w->show();
        return w;
    }
    // A click on the key of that letter, as the player makes it.
    void ClicLetra(TfmAdi& w, char letra, Qt::MouseButton boton = Qt::LeftButton) {
        // The layout comes from a ciphered text, so the key positions follow it rather than being
        // written here; its index gives the key's row and column, ten keys per row.
        const std::string teclado = data::Descifrado(data::Cifrado::TecladoAdivinar);
        const int p = static_cast<int>(teclado.find(letra));
        // An assertion failing inside this void helper returns only from the helper, so the caller
        // goes on.
        ASSERT_GE(p, 0) << letra;
        // Index 13, for example, lands in row "pg1" at column 13 % 10 = 3.
        TPaintGrid* fila = Area(w, p < 10 ? "pg0" : p < 20 ? "pg1" : "pg2");
        // A click on a hidden row would not reach the game, so a hidden row stops the helper here.
        ASSERT_TRUE(fila->isVisible());
        QTest::mouseClick(fila, boton, {}, CentroCelda(*fila, p % 10));
    }
};

// Q and W are the only misses; the first letter shows from the start, so A, N and Z complete
// MANZANA. The pay traced here is the stake times seven less the misses: (7 − 2) × 10101.
TEST_F(VentanaAdivinar, AWinByClicksAddsTheStakeForEveryTryLeft) {
    auto w = Abrir("MANZANA", 10101);
    for (char c : {'Q', 'A', 'W', 'N', 'Z'}) ClicLetra(*w, c);
    EXPECT_EQ(w->Juego().Errores(), 2);
    EXPECT_EQ(w->Juego().Resultado(), TAdivinanza::kGanado);
    EXPECT_EQ(puntos, 5 * 10101);
    // Once won, the key rows are hidden, so no further letter can be played.
    EXPECT_TRUE(Area(*w, "pg0")->isHidden());
    EXPECT_TRUE(Area(*w, "pg2")->isHidden());
    // Over: leaving asks nothing.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(preguntas.empty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

// Each case gives the letter, the button pressed and the mask the game must show after it.
TEST_F(VentanaAdivinar, AKeyIsPlayedByAnyMouseButton) {
    // The key grids answer a press of any button, the right one too.
    auto w = Abrir("MANZANA");
    for (const auto& [letra, boton, mascara] :
         {std::tuple<char, Qt::MouseButton, const char*>{'A', Qt::RightButton, "MA--A-A"},
          {'N', Qt::MiddleButton, "MAN-ANA"},
          {'Q', Qt::RightButton, "MAN-ANA"}}) {
        // Tags any failure with the letter being played.
        SCOPED_TRACE(letra);
        ClicLetra(*w, letra, boton);
        EXPECT_EQ(w->Juego().Mascara(), mascara);
    }
    // Only Q missed, so the win after Z pays (7 − 1) × 20000.
    EXPECT_EQ(w->Juego().Errores(), 1);
    ClicLetra(*w, 'Z');
    EXPECT_EQ(w->Juego().Resultado(), TAdivinanza::kGanado);
    EXPECT_EQ(puntos, 6 * 20000);
}

// The mask keeps the word's own case, so "an" uncovers the lowercase letters of "Manzana".
TEST_F(VentanaAdivinar, TypedKeysOfEitherCasePlayTheirLetter) {
    auto w = Abrir("Manzana");
    // The digit and the space play nothing: the error count is still zero after the win.
    QTest::keyClicks(w.get(), QStringLiteral("an1 "));
    EXPECT_EQ(w->Juego().Mascara(), "Man-ana");
    // An uppercase Z, typed with Shift, finishes the word with no misses: 7 × 20000.
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(w->Juego().Resultado(), TAdivinanza::kGanado);
    EXPECT_EQ(w->Juego().Errores(), 0);
    EXPECT_EQ(puntos, 7 * 20000);
}

// Seven misses lose the game and add nothing, yet leaving still asks, unlike after a win.
TEST_F(VentanaAdivinar, ALossAddsNothingAndLeavingStillAsks) {
    auto w = Abrir("MANZANA");
    for (char c : {'Q', 'W', 'E', 'R', 'T', 'Y', 'U'}) ClicLetra(*w, c);
    EXPECT_EQ(w->Juego().Resultado(), TAdivinanza::kPerdido);
    EXPECT_EQ(puntos, 0);
    // The first question is answered No and the window stays; the second is answered Yes and it
    // closes.
    respuestas = {false, true};
    Clic(*w, "pgVolver");
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0], QStringLiteral("¿Abandona este subjuego?"));
    EXPECT_TRUE(w->isVisible());
    Clic(*w, "pgVolver");
    EXPECT_FALSE(w->isVisible());
}

// Escape and close() each raise the question once; neither answer leaves here, so the window stays
// open with the game unchanged.
TEST_F(VentanaAdivinar, EscAndTheCloseRequestAskBeforeLeaving) {
    auto w = Abrir("MANZANA");
    ClicLetra(*w, 'A');
    QTest::keyClick(w.get(), Qt::Key_Escape);
    w->close();
    EXPECT_EQ(preguntas.size(), 2u);
    EXPECT_TRUE(w->isVisible());
    // The game goes on where it was.
    EXPECT_EQ(w->Juego().Mascara(), "MA--A-A");
    // With a Yes answer the close request goes through, and abandoning adds no points.
    respuestas = {true};
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(puntos, 0);
}

TEST_F(VentanaAdivinar, OnlyAGameOpeningARoundInvitesToTheHiddenWord) {
    // Area and colour where the invitation is painted; more than 50 pixels of that dark red there
    // counts as the invitation being drawn.
    const QRect invitacion(16, 168, 325, 93);
    const QColor rojoOscuro(128, 0, 0);
    for (const auto& [premio, invita] : {std::pair<std::int32_t, bool>{20000, false}, {10101, true}}) {
        // "PERALES", written in two parts; its first letter shows from the start, so these five
        // letters win.
        auto w = Abrir("PERA" "LES", premio);
        for (char c : {'E', 'R', 'A', 'L', 'S'}) ClicLetra(*w, c);
        ASSERT_EQ(w->Juego().Resultado(), TAdivinanza::kGanado);
        // The buffer is painted on demand, so the check reads the finished game's frame.
        w->PintarBuffer();
        EXPECT_EQ(Pixeles(w->Buffer(), invitacion, rojoOscuro) > 50, invita) << premio;
    }
}

TEST_F(VentanaAdivinar, TheWordIsChosenBeforeAnyWindowExists) {
    // With only GATO and OSO no word qualifies and creation throws before any window is made.
    Temario("[ANIMALES]\r\nGATO\r\nOSO\r\n");
    EXPECT_THROW(TfmAdi::Crear(contexto, 20000, false), bonus::ESinPalabras);
    // No TfmAdi may be left among the top-level widgets after the throw.
    EXPECT_TRUE(QApplication::topLevelWidgets().empty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* v) { return qobject_cast<TfmAdi*>(v) != nullptr; }));
    // Once JIRAFA is added it is the word picked, GATO still passed over.
    Temario("[ANIMALES]\r\nGATO\r\nJIRAFA\r\n");
    auto w = TfmAdi::Crear(contexto, 20000, false);
    EXPECT_EQ(static_cast<TfmAdi&>(*w).Juego().Palabra(), "JIRAFA");
    EXPECT_EQ(w->Buffer().size(), QSize(361, 296));
}

// Fixture for the remember-the-list window, driven by the single button "btn" and drags on the
// list grid "pg".
class VentanaRecordar : public PruebaBonus {
protected:
    std::unique_ptr<TfmMem> Abrir(std::uint16_t premio = 3000, bool apertura = false) {
        TMemoria::TLista palabras;
        // Distinct words, so each has a single position in the list and PonerEnOrden can find it
        // with std::find.
        for (int i = 0; i < TMemoria::kPalabras; ++i) palabras[static_cast<std::size_t>(i)] = "PALABRA" + std::to_string(i);
        auto w = std::make_unique<TfmMem>(contexto, palabras, premio, apertura);
        w->show();
        return w;
    }
    // Drags the word of cell desde to cell hasta with the mouse.
    void Arrastrar(TfmMem& w, int desde, int hasta) {
        TPaintGrid* lista = Area(w, "pg");
        // Press, move and release at cell centres, so the grid sees a full drag from one cell to
        // the other.
        QTest::mousePress(lista, Qt::LeftButton, {}, CentroCelda(*lista, desde));
        QTest::mouseMove(lista, CentroCelda(*lista, hasta));
        QTest::mouseRelease(lista, Qt::LeftButton, {}, CentroCelda(*lista, hasta));
    }
    // For each position i it finds where the correct word now sits and drags it there. Drags swap
    // two words, and the word for i cannot sit before i, so positions already placed stay correct.
    void PonerEnOrden(TfmMem& w) {
        for (int i = 0; i < TMemoria::kPalabras; ++i) {
            const auto& lista = w.Juego().Lista();
            const int j = static_cast<int>(std::find(lista.begin(), lista.end(), w.Juego().Correcta()[static_cast<std::size_t>(i)]) -
                                           lista.begin());
            if (j != i) Arrastrar(w, j, i);
        }
    }
};

// Fifteen seconds are counted; giving up memorising with all of them left raises the stake to 3000
// + 15 × 300 = 7500, and a perfect list pays 210 times that.
TEST_F(VentanaRecordar, APerfectListPaysTwoHundredTenStakes) {
    auto w = Abrir(3000);
    // The list takes no input before the game starts.
    EXPECT_FALSE(Area(*w, "pg")->isEnabled());
    Clic(*w, "btn"); // "Empezar"
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kMemorizando);
    Clic(*w, "btn"); // "Ya está" with 15 seconds left
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kOrdenando);
    EXPECT_EQ(w->Juego().Premio(), 7500);
    EXPECT_TRUE(Area(*w, "pg")->isEnabled());
    PonerEnOrden(*w);
    EXPECT_EQ(w->Juego().Lista(), w->Juego().Correcta());
    // Points arrive only when the list is handed in, not when it becomes correct.
    EXPECT_EQ(puntos, 0);
    Clic(*w, "btn"); // "Listo"
    EXPECT_EQ(puntos, 210 * 7500);
    // After the result the button is hidden and the list disabled, and Escape leaves without a
    // question.
    EXPECT_TRUE(Area(*w, "btn")->isHidden());
    EXPECT_FALSE(Area(*w, "pg")->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(preguntas.empty());
    EXPECT_FALSE(w->isVisible());
}

// Of the four events only the first click counts: it ends memorising, and the double-click press
// must not hand in the shuffled list.
TEST_F(VentanaRecordar, ADoubleClickOnYaEstaDoesNotHandInTheShuffledList) {
    auto w = Abrir(1500);
    Clic(*w, "btn");
    TPaintGrid* btn = Area(*w, "btn");
    // A double click: press, release, the double-click press, release.
    QTest::mouseClick(btn, Qt::LeftButton, {}, btn->rect().center());
    QTest::mouseDClick(btn, Qt::LeftButton, {}, btn->rect().center());
    QTest::mouseRelease(btn, Qt::LeftButton, {}, btn->rect().center());
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kOrdenando);
    EXPECT_EQ(puntos, 0);
    // A click of its own hands it in.
    Clic(*w, "btn");
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kResultado);
}

// Before the start the list is in its correct order and a drag changes nothing; while ordering a
// drag swaps the two cells' words.
TEST_F(VentanaRecordar, TheListTakesDragsOnlyWhileOrdering) {
    auto w = Abrir();
    Arrastrar(*w, 0, 5);
    EXPECT_EQ(w->Juego().Lista(), w->Juego().Correcta());
    Clic(*w, "btn");
    Clic(*w, "btn");
    const TMemoria::TLista antes = w->Juego().Lista();
    Arrastrar(*w, 2, 13);
    EXPECT_EQ(w->Juego().Lista()[13], antes[2]);
    EXPECT_EQ(w->Juego().Lista()[2], antes[13]);
}

// The seconds are stepped by hand. The window's own timer never fires here:
// these tests hand no control to the event loop while it runs.
TEST_F(VentanaRecordar, TheClockCountsTheSecondsOfMemorising) {
    // PasoReloj stands in for one tick of the window's timer. After one step 14 seconds remain, so
    // ending memorising then pays 3000 + 14 × 300 and zeroes the count.
    auto w = Abrir();
    EXPECT_FALSE(w->RelojEnMarcha());
    Clic(*w, "btn");
    EXPECT_TRUE(w->RelojEnMarcha());
    w->PasoReloj();
    EXPECT_EQ(w->Juego().Segundos(), TMemoria::kSegundos - 1);
    Clic(*w, "btn"); // 14 seconds left
    EXPECT_EQ(w->Juego().Premio(), 3000 + 14 * 300);
    EXPECT_EQ(w->Juego().Segundos(), 0);
    EXPECT_FALSE(w->RelojEnMarcha());
    w->PasoReloj(); // a stray second once ordering counts nothing
    EXPECT_EQ(w->Juego().Segundos(), 0);
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kOrdenando);
}

TEST_F(VentanaRecordar, TheLastSecondStopsTheClockAndOpensTheList) {
    auto w = Abrir();
    Clic(*w, "btn");
    // kSegundos − 1 steps leave one second, and the clock still runs.
    for (int s = 1; s < TMemoria::kSegundos; ++s) w->PasoReloj();
    EXPECT_EQ(w->Juego().Segundos(), 1);
    EXPECT_TRUE(w->RelojEnMarcha());
    EXPECT_FALSE(Area(*w, "pg")->isEnabled());
    // The last second ends memorising: the clock stops and the list opens for ordering.
    w->PasoReloj();
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kOrdenando);
    EXPECT_FALSE(w->RelojEnMarcha());
    EXPECT_TRUE(Area(*w, "pg")->isEnabled());
}

// Seconds of memorising run on the context's clock, and stand while the
// leave question or the help covers the list: a player who reads either for a
// minute finds the seconds where they were.
TEST_F(VentanaRecordar, TheMemorisingClockStandsWhileTheQuestionOrTheHelpCoversTheList) {
    TfmMem* ventana = nullptr;
    std::vector<bool> enMarchaCubierto;
    // The question hook records whether the clock runs while the question is open, lets a minute
    // pass on the context's clock and answers No.
    contexto.Confirmar = [&](const QString&) {
        // The lambdas capture by reference, so they see the window pointer set just after Abrir.
        enMarchaCubierto.push_back(ventana->RelojEnMarcha());
        ahora += 60000;
        return false; // No: the game goes on
    };
    int ayudas = 0;
    contexto.Ayuda = [&](data::TTemaAyuda tema) {
        EXPECT_EQ(tema, data::kAyudaRecordar);
        ++ayudas;
        enMarchaCubierto.push_back(ventana->RelojEnMarcha());
    };
    auto w = Abrir();
    ventana = w.get();
    Clic(*w, "btn"); // "Empezar"
    ASSERT_TRUE(w->RelojEnMarcha());
    // One second on the context's clock; QTRY_COMPARE runs the event loop until the window's timer
    // sees it.
    ahora += 1000;
    QTRY_COMPARE(w->Juego().Segundos(), 14);

    // 400 ms before the question and 600 after it make the one second counted; the minute spent
    // inside the question is not.
    ahora += 400;
    QTest::keyClick(w.get(), Qt::Key_Escape); // a minute on the question
    EXPECT_TRUE(w->RelojEnMarcha());
    ahora += 600; // the second the question came in
    QTRY_COMPARE(w->Juego().Segundos(), 13);
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kMemorizando);

    // F1 calls the help hook and the clock stops; a click on "pgAyuda" calls it again. Two minutes
    // pass with the seconds still at 13.
    QTest::keyClick(w.get(), Qt::Key_F1); // the help stays open while read
    EXPECT_EQ(ayudas, 1);
    EXPECT_FALSE(w->RelojEnMarcha());
    ahora += 60000;
    Clic(*w, "pgAyuda"); // more of it
    EXPECT_EQ(ayudas, 2);
    ahora += 60000;
    EXPECT_FALSE(w->RelojEnMarcha());
    EXPECT_EQ(w->Juego().Segundos(), 13);
    // Back on the game: a click anywhere on it.
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_TRUE(w->RelojEnMarcha());
    ahora += 1000;
    QTRY_COMPARE(w->Juego().Segundos(), 12);
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kMemorizando);
    // The question and both help calls each saw the clock stopped.
    EXPECT_EQ(enMarchaCubierto, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(puntos, 0);
}

// The words framed on the list: the keys' frame or the pointer's bevel on a
// cell leaves its left edge off the plain background.
int Enmarcadas(TfmMem& w, std::vector<int>* cuales = nullptr) {
    // Paints first, so the frame read matches the latest state.
    w.PintarBuffer();
    const TPaintGrid* lista = Area(w, "pg");
    int n = 0;
    for (int i = 0; i < TMemoria::kPalabras; ++i) {
        const QRect r = lista->CellBounds(static_cast<std::uint16_t>(i));
        // Two pixels in from the cell's left edge, at mid height: any colour but light grey there
        // means a frame.
        if (w.Buffer().pixelColor(r.left() + 2, r.center().y()) != QColor(Qt::lightGray)) {
            ++n;
            if (cuales) cuales->push_back(i);
        }
    }
    return n;
}

TEST_F(VentanaRecordar, OneWordIsFramedWhetherKeysOrPointerMovedLast) {
    auto w = Abrir();
    // The pointer is moved through the native window, so it must be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Clic(*w, "btn");
    Clic(*w, "btn");
    ASSERT_EQ(w->Juego().Fase(), TMemoria::kOrdenando);
    TPaintGrid* lista = Area(*w, "pg");
    // Maps a cell centre to window coordinates and moves the pointer there, hovering over the cell
    // without pressing.
    auto apuntar = [&](int celda) {
        QTest::mouseMove(w->windowHandle(), lista->mapTo(w.get(), CentroCelda(*lista, celda)));
    };
    // Two presses leave the frame on cell 1: the first only shows the cursor.
    QTest::keyClick(w.get(), Qt::Key_Down); // shows the keys' cursor
    QTest::keyClick(w.get(), Qt::Key_Down);
    std::vector<int> cuales;
    EXPECT_EQ(Enmarcadas(*w, &cuales), 1);
    EXPECT_EQ(cuales, std::vector<int>{1});
    // The frame follows the pointer to cell 7, and only that cell keeps one.
    apuntar(7);
    cuales.clear();
    EXPECT_EQ(Enmarcadas(*w, &cuales), 1);
    EXPECT_EQ(cuales, std::vector<int>{7});
    // Space acts only where an arrow went: it picks nothing up under the
    // pointer, and the arrows go on from there.
    const TMemoria::TLista antes = w->Juego().Lista();
    // Space under the pointer swaps nothing, and Down continues from the pointed cell, to cell 8.
    QTest::keyClick(w.get(), Qt::Key_Space);
    QTest::keyClick(w.get(), Qt::Key_Down);
    EXPECT_EQ(w->Juego().Lista(), antes);
    cuales.clear();
    EXPECT_EQ(Enmarcadas(*w, &cuales), 1);
    EXPECT_EQ(cuales, std::vector<int>{8});
}

TEST_F(VentanaRecordar, TheResultShowsNoFrame) {
    struct Caso {
        const char* como;
        bool conTeclas;
    };
    for (const Caso& c : {Caso{"dragged with the mouse", false}, Caso{"with the keys", true}}) {
        auto w = Abrir();
        Clic(*w, "btn");
        Clic(*w, "btn");
        // Picks a word up with Space, moves and drops it, so the keys' state has been used before
        // the drag.
        if (c.conTeclas) {
            QTest::keyClick(w.get(), Qt::Key_Down);
            QTest::keyClick(w.get(), Qt::Key_Down);
            QTest::keyClick(w.get(), Qt::Key_Space);
            QTest::keyClick(w.get(), Qt::Key_Down);
            QTest::keyClick(w.get(), Qt::Key_Space);
        }
        // Whichever input moved last, one cell is framed before the hand-in and none on the
        // result.
        Arrastrar(*w, 0, 5); // the pointer's bevel rests on the word dropped
        ASSERT_EQ(Enmarcadas(*w), 1) << c.como;
        Clic(*w, "btn"); // "Listo"
        ASSERT_EQ(w->Juego().Fase(), TMemoria::kResultado);
        EXPECT_EQ(Enmarcadas(*w), 0) << c.como;
    }
}

// Even a correct list adds nothing when the player leaves before pressing "Listo".
TEST_F(VentanaRecordar, LeavingBeforeHandingInAsksAndAddsNothing) {
    auto w = Abrir();
    Clic(*w, "btn");
    Clic(*w, "btn");
    PonerEnOrden(*w);
    SalirDudando(*w);
    EXPECT_EQ(puntos, 0);
}

TEST_F(VentanaRecordar, WithoutTheLauncherTheStakeIsAThousandAndItOpensARound) {
    std::string lineas = "[UNO]\r\n";
    // One topic of 25 words, W0 to W24, enough for Crear to build a game.
    for (int i = 0; i < 25; ++i) lineas += "W" + std::to_string(i) + "\r\n";
    Temario(lineas);
    // Without stake arguments the stake is 1000 and the window opens a round.
    auto w = TfmMem::Crear(contexto);
    auto& mem = static_cast<TfmMem&>(*w);
    EXPECT_EQ(mem.Juego().Premio(), 1000);
    EXPECT_TRUE(mem.Apertura());
    EXPECT_EQ(w->Buffer().size(), QSize(418, 398));
    // Two words are too few, and creation throws ESinPalabras.
    Temario("[UNO]\r\nW1\r\nW2\r\n");
    EXPECT_THROW(TfmMem::Crear(contexto, 3000, false), bonus::ESinPalabras);
}

} // namespace
