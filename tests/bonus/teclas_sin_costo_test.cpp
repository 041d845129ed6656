// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus games' keys cost nothing the mouse would not: Space and Enter
// press a button only once Tab has taken the keys to it. The keys tried are
// the ones a player presses first, on the real windows.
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

} // namespace
