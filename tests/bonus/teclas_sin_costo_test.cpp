// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus games' keys cost nothing the mouse would not. Space and Enter
// press a button only once Tab has taken the keys to it, and act on a cell
// of a board only once an arrow has put the cursor there; the key that showed
// the cursor, pressed again, does nothing more, and a held key presses once.
// The keys tried are the ones a player presses first, on the real windows.
#include "prueba_bonus.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/armar/fmarmar.h"
#include "bonus/ordenar/fmordenar.h"
#include "bonus/pares/fmpares.h"
#include "bonus/recordar/fmrecordar.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using bonus::TAdivinanza;
using bonus::TAnagrama;
using bonus::TArmado;
using bonus::TMemoria;
using bonus::TParejas;

// Keys pressed one after the other.
struct Pulsaciones {
    const char* nombre;
    std::vector<Qt::Key> teclas;
};

// What a player presses first, before any arrow.
const std::vector<Pulsaciones> kPrimeras = {
    {"Space Space", {Qt::Key_Space, Qt::Key_Space}},
    {"Return Return", {Qt::Key_Return, Qt::Key_Return}},
    {"Enter Space Return", {Qt::Key_Enter, Qt::Key_Space, Qt::Key_Return}},
};
// On a board: out to the first button and back, then Space. The keys come
// back to the board, not to the cell the cursor happens to be on.
const Pulsaciones kIdaYVuelta = {"Tab Backtab Space", {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space}};

std::vector<Pulsaciones> EnUnTablero() {
    std::vector<Pulsaciones> todas = kPrimeras;
    todas.push_back(kIdaYVuelta);
    return todas;
}

class TeclasSinCosto : public PruebaBonus {
protected:
    void SetUp() override {
        PruebaBonus::SetUp();
        contexto.Ayuda = [this](int c) { ayudas.push_back(c); };
    }
    static void Pulsar(QWidget& w, const std::vector<Qt::Key>& teclas) {
        for (Qt::Key t : teclas) QTest::keyClick(&w, t);
    }
    static void Teclas(QWidget& w, Qt::Key tecla, int veces = 1) {
        for (int i = 0; i < veces; ++i) QTest::keyClick(&w, tecla);
    }
    // The name of what has the keys, as assistive technology reads it.
    static QString Foco(QWidget& w) {
        QAccessibleInterface* foco = QAccessible::queryAccessibleInterface(w.focusWidget());
        return foco ? foco->text(QAccessible::Name) : QStringLiteral("<none>");
    }

    std::vector<int> ayudas;
};

// Remember the list: the action button says "Listo" while the list is
// ordered, and a press of it hands the list in as it stands.
class RecordarSinCosto : public TeclasSinCosto {
protected:
    std::unique_ptr<bonus::TfmMem> Abrir() {
        TMemoria::TLista palabras;
        for (int i = 0; i < TMemoria::kPalabras; ++i) palabras[static_cast<std::size_t>(i)] = "PALABRA" + std::to_string(i);
        auto w = std::make_unique<bonus::TfmMem>(contexto, palabras, 1500, true);
        w->show();
        return w;
    }
    static void Arrastrar(bonus::TfmMem& w, int desde, int hasta) {
        components::TPaintGrid* lista = Area(w, "pg");
        QTest::mousePress(lista, Qt::LeftButton, {}, CentroCelda(*lista, desde));
        QTest::mouseMove(lista, CentroCelda(*lista, hasta));
        QTest::mouseRelease(lista, Qt::LeftButton, {}, CentroCelda(*lista, hasta));
    }
};

TEST_F(RecordarSinCosto, TheFirstKeysWhileOrderingHandNothingIn) {
    // However the memorising ended: by clicks, by Enter on the button Tab
    // framed, or by the clock while that button was framed.
    struct Comienzo {
        const char* nombre;
        std::function<void(bonus::TfmMem&)> jugar;
    };
    const std::vector<Comienzo> comienzos = {
        {"clicks",
         [](bonus::TfmMem& w) {
             Clic(w, "btn"); // "Empezar"
             Clic(w, "btn"); // "Ya está"
         }},
        {"Enter",
         [](bonus::TfmMem& w) {
             Teclas(w, Qt::Key_Tab);
             Teclas(w, Qt::Key_Return, 2);
         }},
        {"clock",
         [](bonus::TfmMem& w) {
             Teclas(w, Qt::Key_Tab);
             Teclas(w, Qt::Key_Return);
             for (int s = 0; s < TMemoria::kSegundos; ++s) w.PasoReloj();
         }},
    };
    for (const Comienzo& comienzo : comienzos) {
        for (const Pulsaciones& p : kPrimeras) {
            SCOPED_TRACE(std::string(comienzo.nombre) + ", then " + p.nombre);
            puntos = 0;
            auto w = Abrir();
            comienzo.jugar(*w);
            ASSERT_EQ(w->Juego().Fase(), TMemoria::kOrdenando);
            Arrastrar(*w, 0, 5); // one word dragged
            const TMemoria::TLista antes = w->Juego().Lista();
            Pulsar(*w, p.teclas);
            EXPECT_EQ(w->Juego().Fase(), TMemoria::kOrdenando);
            EXPECT_EQ(puntos, 0);
            EXPECT_EQ(w->Juego().Lista(), antes);
            EXPECT_TRUE(ayudas.empty());
            EXPECT_TRUE(preguntas.empty());
            // The list is still handed in by keys: Tab to "Listo", Enter.
            Teclas(*w, Qt::Key_Tab);
            EXPECT_EQ(Foco(*w), QStringLiteral("Listo"));
            Teclas(*w, Qt::Key_Return);
            EXPECT_EQ(w->Juego().Fase(), TMemoria::kResultado);
            EXPECT_EQ(puntos, w->Juego().Total());
        }
    }
}

// The repeats a held key sends after its press.
void Repeticiones(QWidget& w, Qt::Key tecla, const QString& texto) {
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repetida(QEvent::KeyPress, tecla, Qt::NoModifier, texto, true);
        QApplication::sendEvent(&w, &repetida);
    }
}

TEST_F(RecordarSinCosto, AHeldEnterPressesTheButtonOnce) {
    auto w = Abrir();
    Teclas(*w, Qt::Key_Tab);
    Teclas(*w, Qt::Key_Return); // "Empezar"
    ASSERT_EQ(w->Juego().Fase(), TMemoria::kMemorizando);
    Repeticiones(*w, Qt::Key_Return, QStringLiteral("\r")); // no "Ya está"
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kMemorizando);
    EXPECT_EQ(w->Juego().Premio(), 1500);
    // Let go and pressed again, it is a press.
    Teclas(*w, Qt::Key_Return);
    EXPECT_EQ(w->Juego().Fase(), TMemoria::kOrdenando);
}

TEST_F(TeclasSinCosto, GuessTheWordPlaysNoKeyTheCursorWasNotPutOn) {
    for (const Pulsaciones& p : EnUnTablero()) {
        SCOPED_TRACE(p.nombre);
        puntos = 0;
        bonus::TfmAdi w(contexto, bonus::TPalabraElegida{"MANZANA", "MANZANA", "FRUTAS"}, 20000);
        w.show();
        QTest::keyClicks(&w, QStringLiteral("a"));
        Pulsar(w, p.teclas);
        EXPECT_EQ(w.Juego().Errores(), 0);
        EXPECT_EQ(w.Juego().Mascara(), "MA--A-A");
        // Only the A has left the keyboard.
        const std::string& teclas = w.Juego().Teclas();
        EXPECT_EQ(std::count(teclas.begin(), teclas.end(), '*'), 0);
        EXPECT_EQ(std::count(teclas.begin(), teclas.end(), ' '), 4); // the A and the three blanks
        EXPECT_TRUE(ayudas.empty());
        QTest::keyClicks(&w, QStringLiteral("nz"));
        EXPECT_EQ(w.Juego().Resultado(), TAdivinanza::kGanado);
        EXPECT_EQ(puntos, 7 * 20000);
    }
}

class ParesSinCosto : public TeclasSinCosto {
protected:
    // Columns 0 and 2 hold A to G from the top, columns 1 and 3 H to N.
    std::unique_ptr<bonus::TfmPares> Abrir(std::int32_t premio = 150000, bool apertura = false) {
        TParejas::TTablero t;
        for (std::size_t c = 0; c < TParejas::kColumnas; ++c)
            for (std::size_t f = 0; f < TParejas::kFilas; ++f) t[c][f] = std::string(1, char('A' + (c % 2) * 7 + f));
        auto w = std::make_unique<bonus::TfmPares>(contexto, TParejas::TEleccion{t, "LETRAS"}, premio, apertura);
        w->show();
        return w;
    }
};

TEST_F(ParesSinCosto, TheFirstKeysTurnNoTileOver) {
    // An uncovering costs 1000, or 500 when the game opens a round.
    for (const auto& [premio, apertura] : {std::pair<std::int32_t, bool>{150000, false}, {75000, true}}) {
        for (const Pulsaciones& p : EnUnTablero()) {
            SCOPED_TRACE(std::string(p.nombre) + (apertura ? ", opening" : ""));
            auto w = Abrir(premio, apertura);
            Pulsar(*w, p.teclas);
            EXPECT_EQ(w->Juego().Premio(), premio);
            EXPECT_TRUE(w->Juego().Primera().Vacia());
            EXPECT_TRUE(ayudas.empty());
            // An arrow puts the cursor on a tile: now the key turns it over.
            Teclas(*w, Qt::Key_Right);
            Teclas(*w, Qt::Key_Space);
            EXPECT_EQ(w->Juego().Premio(), premio - (apertura ? 500 : 1000));
            EXPECT_FALSE(w->Juego().Primera().Vacia());
        }
    }
}

TEST_F(ParesSinCosto, ATileDroppedUnderTheCursorWaitsForAnArrow) {
    auto w = Abrir();
    Teclas(*w, Qt::Key_Return); // shows the cursor
    Teclas(*w, Qt::Key_Down, TParejas::kFilas - 1);
    Teclas(*w, Qt::Key_Space); // the G at the bottom of column 0
    Teclas(*w, Qt::Key_Right, 2);
    Teclas(*w, Qt::Key_Space); // its pair: both leave, the F above drops
    ahora += bonus::TfmPares::kPausaPar;
    w->MirarReloj();
    ASSERT_EQ(w->Juego().Pares(), TParejas::kPares - 1);
    ASSERT_EQ(w->Juego().Palabra(2, TParejas::kFilas - 1), "F");
    EXPECT_EQ(w->Juego().Premio(), 159000);
    // The F came under the cursor; the player did not put it there.
    for (Qt::Key t : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(w.get(), t);
    EXPECT_EQ(w->Juego().Premio(), 159000);
    EXPECT_TRUE(w->Juego().Primera().Vacia());
    // Away and back with the arrows, it is chosen.
    Teclas(*w, Qt::Key_Left);
    Teclas(*w, Qt::Key_Right);
    Teclas(*w, Qt::Key_Space);
    EXPECT_EQ(w->Juego().Premio(), 158000);
    EXPECT_EQ(w->Juego().Primera(), (TParejas::TCasilla{2, TParejas::kFilas - 1}));
}

class OrdenarSinCosto : public TeclasSinCosto {
protected:
    std::unique_ptr<bonus::TfmAnag> Abrir() {
        const TAnagrama::TPalabras palabras{{{"ELEFANTES", "ELEFANTES", "ANIMALES"},
                                            {"FRAMBUESA", "FRAMBUESA", "FRUTAS"},
                                            {"ARGENTINA", "ARGENTINA", "PAISES"}}};
        auto w = std::make_unique<bonus::TfmAnag>(contexto, palabras, 100000, false);
        w->show();
        return w;
    }
};

TEST_F(OrdenarSinCosto, TheFirstKeysPickNoLetterUp) {
    for (const Pulsaciones& p : EnUnTablero()) {
        SCOPED_TRACE(p.nombre);
        auto w = Abrir();
        const std::string antes = w->Juego().Orden(0);
        ASSERT_NE(antes[1], antes[2]); // a letter carried shows
        Pulsar(*w, p.teclas);
        // Carrying, Right would take the letter along.
        Teclas(*w, Qt::Key_Right);
        EXPECT_EQ(w->Juego().Orden(0), antes);
        EXPECT_EQ(w->Juego().Premio(), 100000);
        // The arrow put the cursor on the second letter: Space picks it up.
        Teclas(*w, Qt::Key_Space);
        Teclas(*w, Qt::Key_Right);
        const std::string llevada{antes[2], antes[1]};
        EXPECT_EQ(w->Juego().Orden(0).substr(1, 2), llevada);
    }
}

TEST_F(OrdenarSinCosto, AHeldSpacePicksALetterUpOnce) {
    auto w = Abrir();
    const std::string antes = w->Juego().Orden(0);
    ASSERT_NE(antes[1], antes[2]); // a letter carried shows
    Teclas(*w, Qt::Key_Right, 2); // shows the cursor, then puts it on the second letter
    Teclas(*w, Qt::Key_Space);
    // Its repeats neither drop the letter nor pick it up again.
    Repeticiones(*w, Qt::Key_Space, QStringLiteral(" "));
    Teclas(*w, Qt::Key_Right);
    const std::string llevada{antes[2], antes[1]};
    EXPECT_EQ(w->Juego().Orden(0).substr(1, 2), llevada);
}

TEST_F(OrdenarSinCosto, TheHintButtonTurnedMeRindoWaitsForThePlayerToComeBack) {
    auto w = Abrir();
    Teclas(*w, Qt::Key_Tab);
    // Nine hints, then "No puedo darte mas pistas": the button says "Me Rindo".
    Teclas(*w, Qt::Key_Return, 10);
    ASSERT_TRUE(w->Juego().SinPistas());
    // One more Enter does not give the three words up.
    Teclas(*w, Qt::Key_Return);
    EXPECT_FALSE(w->Terminado());
    // Framed again by Tab, it does.
    Teclas(*w, Qt::Key_Tab);
    EXPECT_EQ(Foco(*w), QStringLiteral("Me Rindo"));
    Teclas(*w, Qt::Key_Return);
    EXPECT_TRUE(w->Terminado());
    EXPECT_EQ(puntos, 0);
}

TEST_F(TeclasSinCosto, InBuildThePuzzleSpacePlacesTheWordAlsoWhenAButtonIsFramed) {
    const TArmado::TEspeciales especiales{{{11, 0}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}, {11, 6}}};
    bonus::TfmArmar w(contexto, {"GATO", "SOL"}, especiales, 1000);
    w.show();
    Teclas(w, Qt::Key_Right); // shows the word on the middle cell, (6, 4)
    Teclas(w, Qt::Key_Tab);
    ASSERT_EQ(Foco(w), QStringLiteral("Ayuda"));
    Teclas(w, Qt::Key_Space);
    EXPECT_TRUE(ayudas.empty());
    EXPECT_EQ(w.Juego().Total(), 4 * 1000);
    EXPECT_EQ(w.Juego().Actual(), "SOL");
    // On "Volver a la Sopa" too: SOL cannot go over GATO and is refused, and
    // nothing asks to leave.
    Teclas(w, Qt::Key_Tab);
    ASSERT_EQ(Foco(w), QStringLiteral("Volver a la Sopa"));
    Teclas(w, Qt::Key_Space);
    EXPECT_TRUE(preguntas.empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Juego().Total(), 4 * 1000);
    // Enter presses the framed button.
    Teclas(w, Qt::Key_Backtab);
    Teclas(w, Qt::Key_Return);
    EXPECT_EQ(ayudas, std::vector<int>{18});
}

} // namespace
