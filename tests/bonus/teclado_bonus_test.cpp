// SPDX-License-Identifier: GPL-3.0-or-later
// The five bonus games with the keyboard alone: each played to its end by
// real key events on its real window, with the result the mouse gets; what
// the frame gives them all (F1, Esc, Tab to the buttons); and what assistive
// technology reads of their boards and hears of their events.
#include "prueba_bonus.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/armar/fmarmar.h"
#include "bonus/ordenar/fmordenar.h"
#include "bonus/pares/fmpares.h"
#include "bonus/recordar/fmrecordar.h"
#include "data/textos_cifrados.h"

#include <QAccessible>

#include <algorithm>
#include <functional>

namespace {

using bonus::TAdivinanza;
using bonus::TAnagrama;
using bonus::TArmado;
using bonus::TMemoria;
using bonus::TParejas;

class TecladoBonus : public PruebaBonus {
protected:
    void SetUp() override {
        PruebaBonus::SetUp();
        contexto.Ayuda = [this](int c) { ayudas.push_back(c); };
    }

    static void Teclas(QWidget& w, Qt::Key tecla, int veces = 1, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        for (int i = 0; i < veces; ++i) QTest::keyClick(&w, tecla, mod);
    }
    // The last announcement of the window, as assistive technology reads it.
    static QString Aviso(QWidget& w) {
        QAccessibleInterface* avisos =
            QAccessible::queryAccessibleInterface(w.findChild<QWidget*>(QStringLiteral("avisos")));
        return avisos ? avisos->text(QAccessible::Description) : QStringLiteral("<none>");
    }

    std::vector<int> ayudas;
};

// Guess the word: the arrows go over the keyboard's rows of 10, 10 and 7.
class TecladoAdivinar : public TecladoBonus {
protected:
    // From the first key to the key of letra, and Enter on it.
    static void Letra(bonus::TfmAdi& w, char letra) {
        const std::string teclado = data::Descifrado(data::Cifrado::TecladoAdivinar);
        const int p = static_cast<int>(teclado.find(letra));
        ASSERT_GE(p, 0) << letra;
        Teclas(w, Qt::Key_Up, 2);
        Teclas(w, Qt::Key_Left, 9);
        Teclas(w, Qt::Key_Down, p / 10);
        Teclas(w, Qt::Key_Right, p % 10);
        QTest::keyClick(&w, Qt::Key_Return);
    }
};

TEST_F(TecladoAdivinar, AWinByTheCursorPaysAsTheMouseDoes) {
    bonus::TfmAdi w(contexto, bonus::TPalabraElegida{"MANZANA", "MANZANA", "FRUTAS"}, 10101);
    w.show();
    QTest::keyClick(&w, Qt::Key_Space); // the first key only shows the cursor
    EXPECT_EQ(w.Juego().Errores(), 0);
    EXPECT_EQ(w.Juego().Mascara(), "M------");
    for (char c : {'Q', 'A', 'W', 'N', 'Z'}) Letra(w, c);
    EXPECT_EQ(w.Juego().Errores(), 2);
    EXPECT_EQ(w.Juego().Resultado(), TAdivinanza::kGanado);
    EXPECT_EQ(puntos, 5 * 10101);
    EXPECT_EQ(Aviso(w), QStringLiteral("¡Conseguiste 50505 puntos extra! MANZANA"));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(preguntas.empty());
    EXPECT_FALSE(w.isVisible());
}

class TecladoOrdenar : public TecladoBonus {
protected:
    std::unique_ptr<bonus::TfmAnag> Abrir() {
        const TAnagrama::TPalabras palabras{{{"ELEFANTES", "ELEFANTES", "ANIMALES"},
                                            {"FRAMBUESA", "FRAMBUESA", "FRUTAS"},
                                            {"ARGENTINA", "ARGENTINA", "PAISES"}}};
        auto w = std::make_unique<bonus::TfmAnag>(contexto, palabras, 100000, false);
        w->show();
        return w;
    }
    // Puts the cursor's row in order: each letter picked up where it is,
    // carried left to its place and dropped.
    static void Ordenar(bonus::TfmAnag& w, int fila) {
        const std::string palabra = w.Juego().Palabra(fila);
        for (std::size_t i = 0; i < palabra.size(); ++i) {
            const std::string orden = w.Juego().Orden(fila);
            if (orden[i] == palabra[i]) continue;
            const std::size_t k = orden.find(palabra[i], i + 1);
            Teclas(w, Qt::Key_Home);
            Teclas(w, Qt::Key_Right, static_cast<int>(k));
            Teclas(w, Qt::Key_Space);
            Teclas(w, Qt::Key_Left, static_cast<int>(k - i));
            Teclas(w, Qt::Key_Return);
        }
    }
};

TEST_F(TecladoOrdenar, ThreeWordsAndTwoHintsByKeysPayAsByTheMouse) {
    auto w = Abrir();
    Teclas(*w, Qt::Key_Home); // shows the cursor, on the first row
    Ordenar(*w, 0);
    EXPECT_TRUE(w->Juego().Resuelta(0));
    EXPECT_EQ(puntos, 100000);
    EXPECT_EQ(Aviso(*w), QStringLiteral("Ordenada: ELEFANTES"));
    // Tab goes from the board to the hint button.
    Teclas(*w, Qt::Key_Tab);
    Teclas(*w, Qt::Key_Return);
    Teclas(*w, Qt::Key_Space);
    EXPECT_EQ(w->Juego().Premio(), 64000);
    // An arrow brings the keys back to the board, on the next row unsolved.
    Teclas(*w, Qt::Key_Left);
    Ordenar(*w, 1);
    Ordenar(*w, 2);
    EXPECT_EQ(w->Juego().PuntosPalabra(1), 64000);
    EXPECT_EQ(puntos, 228000);
    EXPECT_TRUE(w->Terminado());
    EXPECT_EQ(Aviso(*w), QStringLiteral("¡Conseguiste 228000 puntos extra!"));
    // Over, no button has the keys: Enter neither leaves nor opens the help.
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_TRUE(ayudas.empty());
    EXPECT_TRUE(w->isVisible());
    // Shift+Tab goes to "Volver a la Sopa", and Enter there leaves unasked.
    QTest::keyClick(w.get(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_TRUE(ayudas.empty());
    EXPECT_TRUE(preguntas.empty());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TecladoOrdenar, ALetterCarriedStaysInItsRowAndEscPutsItBack) {
    auto w = Abrir();
    const std::string antes = w->Juego().Orden(2);
    Teclas(*w, Qt::Key_Down); // shows the cursor
    Teclas(*w, Qt::Key_Down, 2);
    Teclas(*w, Qt::Key_Space);
    Teclas(*w, Qt::Key_Right, 3);
    Teclas(*w, Qt::Key_Up); // no way out of the row
    std::string llevada = antes;
    std::rotate(llevada.begin(), llevada.begin() + 1, llevada.begin() + 4);
    EXPECT_EQ(w->Juego().Orden(2), llevada);
    // The cursor says it carries: orange, not blue.
    const QRect celda = Area(*w, "pg2")->CellBounds(3);
    w->PintarBuffer();
    EXPECT_GT(Pixeles(w->Buffer(), celda, QColor(220, 90, 0)), 50);
    EXPECT_EQ(Pixeles(w->Buffer(), celda, QColor(0, 60, 160)), 0);
    // Carrying, Esc is no leave question: the letter goes home.
    Teclas(*w, Qt::Key_Escape);
    EXPECT_EQ(w->Juego().Orden(2), antes);
    EXPECT_TRUE(preguntas.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Juego().Resuelta(2));
}

TEST_F(TecladoBonus, RememberTheListIsHandedInByKeysAlone) {
    TMemoria::TLista palabras;
    for (int i = 0; i < TMemoria::kPalabras; ++i) palabras[static_cast<std::size_t>(i)] = "PALABRA" + std::to_string(i);
    bonus::TfmMem w(contexto, palabras, 3000, false);
    w.show();
    // No button has the keys until Tab takes them there.
    Teclas(w, Qt::Key_Return);
    EXPECT_EQ(w.Juego().Fase(), TMemoria::kIntroduccion);
    Teclas(w, Qt::Key_Tab);
    Teclas(w, Qt::Key_Return); // "Empezar"
    EXPECT_EQ(w.Juego().Fase(), TMemoria::kMemorizando);
    Teclas(w, Qt::Key_Space); // "Ya está", with 15 seconds left
    EXPECT_EQ(w.Juego().Fase(), TMemoria::kOrdenando);
    EXPECT_EQ(w.Juego().Premio(), 7500);
    // The keys went to the list, whose cursor shows on the first word.
    EXPECT_EQ(w.focusWidget(), Area(w, "pg"));
    Teclas(w, Qt::Key_Up);
    // Every word carried to its place along cells not yet in order: along
    // its column, then across.
    constexpr int alto = TMemoria::kPalabras / 2;
    int cursor = 0;
    for (int i = 0; i < TMemoria::kPalabras; ++i) {
        const auto& lista = w.Juego().Lista();
        const int j = static_cast<int>(std::find(lista.begin(), lista.end(), palabras[static_cast<std::size_t>(i)]) -
                                       lista.begin());
        if (j == i) continue;
        // To j: across, then along the column.
        Teclas(w, j / alto == 1 ? Qt::Key_Right : Qt::Key_Left);
        cursor = (j / alto) * alto + cursor % alto;
        Teclas(w, cursor < j ? Qt::Key_Down : Qt::Key_Up, std::abs(j - cursor));
        Teclas(w, Qt::Key_Space);
        Teclas(w, i % alto < j % alto ? Qt::Key_Up : Qt::Key_Down, std::abs(i % alto - j % alto));
        if (i / alto != j / alto) Teclas(w, Qt::Key_Left);
        Teclas(w, Qt::Key_Return);
        cursor = i;
    }
    EXPECT_EQ(w.Juego().Lista(), w.Juego().Correcta());
    EXPECT_EQ(puntos, 0);
    Teclas(w, Qt::Key_Tab); // "Listo"
    Teclas(w, Qt::Key_Return);
    EXPECT_EQ(puntos, 210 * 7500);
    EXPECT_EQ(Aviso(w), QStringLiteral("¡Obtuviste 1575000 puntos extra!"));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(preguntas.empty());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(TecladoBonus, APerfectGameOfPairsByKeysEndsAsByTheMouse) {
    // Columns 0 and 2 hold A to G from the top, columns 1 and 3 H to N.
    TParejas::TTablero t;
    for (std::size_t c = 0; c < TParejas::kColumnas; ++c)
        for (std::size_t f = 0; f < TParejas::kFilas; ++f) t[c][f] = std::string(1, char('A' + (c % 2) * 7 + f));
    bonus::TfmPares w(contexto, TParejas::TEleccion{t, "LETRAS"}, 150000, false);
    w.show();
    Teclas(w, Qt::Key_Return); // shows the cursor on the top left tile
    Teclas(w, Qt::Key_Down, TParejas::kFilas - 1);
    // Pairs taken from the bottom row: every place there is refilled from above.
    for (int i = 0; i < TParejas::kPares; ++i) {
        Teclas(w, Qt::Key_Left, 3);
        if (i >= 7) Teclas(w, Qt::Key_Right);
        Teclas(w, Qt::Key_Space);
        Teclas(w, Qt::Key_Right, 2);
        Teclas(w, Qt::Key_Return);
        // The pair shows for its moment, then leaves.
        ahora += bonus::TfmPares::kPausaPar;
        w.MirarReloj();
        if (i == 0) {
            EXPECT_EQ(Aviso(w), QStringLiteral("Par encontrado: G"));
        }
    }
    EXPECT_EQ(w.Juego().Pares(), 0);
    EXPECT_EQ(puntos, 150000 + 14 * 9000);
    EXPECT_EQ(Aviso(w), QStringLiteral("Has conseguido 276000 puntos extra"));
    // Enter on the finished board leaves it, as a click does.
    Teclas(w, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(preguntas.empty());
}

TEST_F(TecladoBonus, BuildThePuzzleByKeysScoresAsByTheMouse) {
    const TArmado::TEspeciales especiales{{{11, 0}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}, {7, 3}}};
    bonus::TfmArmar w(contexto, {"GATOS", "SOL", "MAR"}, especiales, 1000);
    w.show();
    // The cursor starts in the middle, (6, 4), with the word centred on it.
    Teclas(w, Qt::Key_Up);
    EXPECT_EQ(w.Juego().Ancla(), (TArmado::TCelda{4, 4}));
    Teclas(w, Qt::Key_Left);
    Teclas(w, Qt::Key_Up);
    ASSERT_EQ(w.Juego().Ancla(), (TArmado::TCelda{3, 3}));
    Teclas(w, Qt::Key_Space);
    EXPECT_EQ(w.Juego().Total(), 4 * 1000 + 3 * 1000);
    // Shift+Enter turns as the right button does, clockwise: right, down and
    // right, down; Enter back as the left one.
    Teclas(w, Qt::Key_Return, 3, Qt::ShiftModifier);
    Teclas(w, Qt::Key_Return);
    EXPECT_EQ(w.Juego().Rumbo(), 4);
    Teclas(w, Qt::Key_Right, 2);
    ASSERT_EQ(w.Juego().Ancla(), (TArmado::TCelda{7, 2}));
    Teclas(w, Qt::Key_Down);
    Teclas(w, Qt::Key_Space);
    EXPECT_EQ(w.Juego().Total(), 7000 + 15 * 1050 + 2 * 1050);
    EXPECT_EQ(w.Juego().Actual(), "MAR");
    EXPECT_EQ(puntos, 0);
    respuestas = {true};
    Teclas(w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(puntos, w.Juego().Total());
}

// One window of each game, with its help page.
struct Juego {
    const char* nombre;
    int ayuda;
    bool espacioPropio; // Space is the game's own key, not the buttons'
    std::function<std::unique_ptr<bonus::TfmSubjuego>(const bonus::TContextoSubjuego&)> crear;
};

std::vector<Juego> Juegos() {
    TMemoria::TLista lista;
    for (int i = 0; i < TMemoria::kPalabras; ++i) lista[static_cast<std::size_t>(i)] = "W" + std::to_string(i);
    TParejas::TTablero tablero;
    for (auto& columna : tablero) columna.fill("A");
    return {
        {"adivinar", 11, false,
         [](const auto& c) {
             return std::make_unique<bonus::TfmAdi>(c, bonus::TPalabraElegida{"MANZANA", "MANZANA", "FRUTAS"}, 20000);
         }},
        {"ordenar", 13, false,
         [](const auto& c) {
             const TAnagrama::TPalabras p{{{"ELEFANTES", "ELEFANTES", "ANIMALES"},
                                           {"FRAMBUESA", "FRAMBUESA", "FRUTAS"},
                                           {"ARGENTINA", "ARGENTINA", "PAISES"}}};
             return std::make_unique<bonus::TfmAnag>(c, p, 100000, false);
         }},
        {"recordar", 14, false, [lista](const auto& c) { return std::make_unique<bonus::TfmMem>(c, lista, 3000, false); }},
        {"pares", 17, false,
         [tablero](const auto& c) {
             return std::make_unique<bonus::TfmPares>(c, TParejas::TEleccion{tablero, "LETRAS"}, 150000, false);
         }},
        {"armar", 18, true,
         [](const auto& c) {
             return std::make_unique<bonus::TfmArmar>(c, std::vector<std::string>{"GATO"},
                                                      TArmado::SortearEspeciales(), 1000);
         }},
    };
}

TEST_F(TecladoBonus, EveryGameTakesF1EscAndTabToItsButtons) {
    for (const Juego& j : Juegos()) {
        SCOPED_TRACE(j.nombre);
        ayudas.clear();
        preguntas.clear();
        auto w = j.crear(contexto);
        w->show();
        QTest::keyClick(w.get(), Qt::Key_F1);
        EXPECT_EQ(ayudas, std::vector<int>{j.ayuda});
        // Esc asks, and No keeps the game.
        respuestas = {false};
        QTest::keyClick(w.get(), Qt::Key_Escape);
        EXPECT_EQ(preguntas.size(), 1u);
        EXPECT_TRUE(w->isVisible());
        // Backwards from where the keys start, the last stop is "Volver a la
        // Sopa", the one before "Ayuda"; each reads as a button by its text.
        QTest::keyClick(w.get(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(w.get(), Qt::Key_Tab, Qt::ShiftModifier);
        QAccessibleInterface* ayuda = QAccessible::queryAccessibleInterface(w->focusWidget());
        ASSERT_TRUE(ayuda);
        EXPECT_EQ(ayuda->role(), QAccessible::Button);
        EXPECT_EQ(ayuda->text(QAccessible::Name), QStringLiteral("Ayuda"));
        QTest::keyClick(w.get(), Qt::Key_Space);
        if (j.espacioPropio) {
            // Space places the word there; Enter presses the button.
            EXPECT_EQ(ayudas.size(), 1u);
            QTest::keyClick(w.get(), Qt::Key_Return);
        }
        EXPECT_EQ(ayudas.size(), 2u);
        QTest::keyClick(w.get(), Qt::Key_Tab);
        QAccessibleInterface* volver = QAccessible::queryAccessibleInterface(w->focusWidget());
        ASSERT_TRUE(volver);
        EXPECT_EQ(volver->text(QAccessible::Name), QStringLiteral("Volver a la Sopa"));
        // The focused button wears the keys' frame.
        w->PintarBuffer();
        EXPECT_GT(Pixeles(w->Buffer(), w->focusWidget()->geometry(), QColor(0, 60, 160)), 100);
        respuestas = {true};
        QTest::keyClick(w.get(), Qt::Key_Return);
        EXPECT_EQ(preguntas.size(), 2u);
        EXPECT_FALSE(w->isVisible());
    }
}

// The text of one cell of a game's board, as assistive technology reads it.
QString TextoCelda(QWidget& ventana, const char* area, int celda) {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Area(ventana, area));
    if (!grid) return QStringLiteral("<none>");
    QAccessibleInterface* c = grid->child(celda);
    return c ? c->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

TEST_F(TecladoBonus, EachBoardReadsWhatItsCellsShow) {
    // Guess the word: a key found, a key missed and a key not played.
    bonus::TfmAdi adi(contexto, bonus::TPalabraElegida{"MANZANA", "MANZANA", "FRUTAS"}, 20000);
    adi.show();
    QTest::keyClicks(&adi, QStringLiteral("aq"));
    const std::string teclado = data::Descifrado(data::Cifrado::TecladoAdivinar);
    const auto celda = [&](char letra) {
        const int p = static_cast<int>(teclado.find(letra));
        return std::pair<const char*, int>{p < 10 ? "pg0" : p < 20 ? "pg1" : "pg2", p % 10};
    };
    for (const auto& [letra, texto] : {std::pair<char, const char*>{'A', "A, está"}, {'Q', "Q, no está"}, {'W', "W"}}) {
        const auto [fila, c] = celda(letra);
        EXPECT_EQ(TextoCelda(adi, fila, c), QString::fromUtf8(texto)) << letra;
    }

    // Order the letters: the letters of the row as they are now.
    const TAnagrama::TPalabras palabras{{{"ELEFANTES", "ELEFANTES", "ANIMALES"},
                                         {"FRAMBUESA", "FRAMBUESA", "FRUTAS"},
                                         {"ARGENTINA", "ARGENTINA", "PAISES"}}};
    bonus::TfmAnag anag(contexto, palabras, 100000, false);
    anag.show();
    EXPECT_EQ(TextoCelda(anag, "pg1", 4), QString(QChar::fromLatin1(anag.Juego().Orden(1)[4])));

    // Remember the list: nothing before the start, the words while memorising.
    TMemoria::TLista lista;
    for (int i = 0; i < TMemoria::kPalabras; ++i) lista[static_cast<std::size_t>(i)] = "W" + std::to_string(i);
    bonus::TfmMem mem(contexto, lista, 3000, false);
    mem.show();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Area(mem, "pg"))->childCount(), 0);
    Clic(mem, "btn");
    EXPECT_EQ(TextoCelda(mem, "pg", 13), QStringLiteral("W13"));

    // Find the pairs: covered, uncovered, and an empty place.
    TParejas::TTablero t;
    for (std::size_t c = 0; c < TParejas::kColumnas; ++c)
        for (std::size_t f = 0; f < TParejas::kFilas; ++f) t[c][f] = std::string(1, char('A' + (c % 2) * 7 + f));
    t[0][0] = "";
    bonus::TfmPares pares(contexto, TParejas::TEleccion{t, "LETRAS"}, 150000, false);
    pares.show();
    components::TPaintGrid* pg = Area(pares, "pg");
    QTest::mouseClick(pg, Qt::LeftButton, {}, CentroCelda(*pg, 1));
    EXPECT_EQ(TextoCelda(pares, "pg", 0), QString());
    EXPECT_EQ(TextoCelda(pares, "pg", 1), QStringLiteral("H"));
    EXPECT_EQ(TextoCelda(pares, "pg", 2), QStringLiteral("Tapada"));

    // Build the puzzle: a letter placed, a free cell, a marked one.
    const TArmado::TEspeciales especiales{{{11, 0}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}, {11, 6}}};
    bonus::TfmArmar armar(contexto, {"GATO"}, especiales, 1000);
    armar.show();
    QTest::keyClick(&armar, Qt::Key_Right); // the word on the middle cell, (6, 4)
    QTest::keyClick(&armar, Qt::Key_Space);
    EXPECT_EQ(TextoCelda(armar, "pg", 4 * TArmado::kColumnas + 4), QStringLiteral("G"));
    EXPECT_EQ(TextoCelda(armar, "pg", 0), QStringLiteral("Libre"));
    EXPECT_EQ(TextoCelda(armar, "pg", 11), QStringLiteral("Libre, casilla marcada"));
}

} // namespace
