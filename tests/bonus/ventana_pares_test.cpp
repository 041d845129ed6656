// SPDX-License-Identifier: GPL-3.0-or-later
// The find-the-pairs window played with real clicks on its board.
#include "prueba_bonus.h"

#include "bonus/pares/fmpares.h"

#include <string>
#include <vector>

namespace {

using bonus::TfmPares;
using bonus::TParejas;

class VentanaPares : public PruebaBonus {
protected:
    // Columns 0 and 2 hold A to G from the top, columns 1 and 3 H to N.
    static TParejas::TTablero Ordenado() {
        TParejas::TTablero t;
        for (std::size_t c = 0; c < TParejas::kColumnas; ++c)
            for (std::size_t f = 0; f < TParejas::kFilas; ++f) t[c][f] = std::string(1, char('A' + (c % 2) * 7 + f));
        return t;
    }
    std::unique_ptr<TfmPares> Abrir(const TParejas::TTablero& t = Ordenado(), std::int32_t premio = 150000,
                                    bool apertura = false) {
        auto w = std::make_unique<TfmPares>(contexto, TParejas::TEleccion{t, "LETRAS"}, premio, apertura);
        w->show();
        return w;
    }
    // The time a pair found shows goes by.
    void VerPar(TfmPares& w) {
        ahora += TfmPares::kPausaPar;
        w.MirarReloj();
    }
    static void ClicFicha(TfmPares& w, int columna, int fila) {
        components::TPaintGrid* pg = Area(w, "pg");
        QTest::mouseClick(pg, Qt::LeftButton, {}, CentroCelda(*pg, fila * TParejas::kColumnas + columna));
    }
    static std::string Columna(const TfmPares& w, int c) {
        std::string s;
        for (int f = 0; f < TParejas::kFilas; ++f) s += w.Juego().Palabra(c, f).empty() ? "." : w.Juego().Palabra(c, f);
        return s;
    }
};

TEST_F(VentanaPares, APerfectGameEndsAtTheStartPlusFourteenPairRewards) {
    auto w = Abrir();
    // Pairs taken from the bottom row up: every click lands on a tile.
    for (int i = 0; i < TParejas::kPares; ++i) {
        const int fila = TParejas::kFilas - 1;
        const int columna = i < 7 ? 0 : 1;
        ClicFicha(*w, columna, fila);
        ClicFicha(*w, columna + 2, fila);
        VerPar(*w);
    }
    EXPECT_EQ(w->Juego().Pares(), 0);
    EXPECT_TRUE(w->Terminado());
    EXPECT_EQ(puntos, 150000 + 14 * 9000);
    // Any click on the board leaves a finished game, with no question.
    ClicFicha(*w, 2, 3);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(preguntas.empty());
}

TEST_F(VentanaPares, AWrongClickCostsAndAPairIsShownBeforeItLeaves) {
    auto w = Abrir();
    ClicFicha(*w, 0, 0); // A
    ClicFicha(*w, 1, 0); // H
    EXPECT_EQ(w->Juego().Premio(), 148000);
    EXPECT_EQ(w->Juego().Primera(), (TParejas::TCasilla{1, 0}));
    ClicFicha(*w, 3, 0); // the other H
    // For half a second of the clock both tiles of the pair show, still on
    // the board, which takes no press meanwhile.
    for (const std::uint32_t ms : {0u, 1u, TfmPares::kPausaPar - 2}) {
        ahora += ms;
        w->MirarReloj();
        ClicFicha(*w, 0, 1);
        EXPECT_EQ(Columna(*w, 1) + " " + Columna(*w, 3), "HIJKLMN HIJKLMN") << ms;
        EXPECT_TRUE(w->Juego().Destapada(1, 0));
        EXPECT_TRUE(w->Juego().Destapada(3, 0));
        EXPECT_EQ(w->Juego().Premio(), 148000);
    }
    ahora += 1;
    w->MirarReloj();
    EXPECT_EQ(w->Juego().Premio(), 158000);
    EXPECT_EQ(Columna(*w, 1), ".IJKLMN");
    EXPECT_EQ(Columna(*w, 3), ".IJKLMN");
    EXPECT_EQ(puntos, 0);
}

TEST_F(VentanaPares, BothTilesOfAPairInOneColumnLeaveTwoPlacesAtItsTop) {
    TParejas::TTablero t = Ordenado();
    t[0] = {"A", "B", "X", "C", "X", "D", "E"};
    auto w = Abrir(t);
    ClicFicha(*w, 0, 4);
    ClicFicha(*w, 0, 2);
    VerPar(*w);
    EXPECT_EQ(Columna(*w, 0), "..ABCDE");
    // The tile shown as the top one now is the B that was in row 1.
    ClicFicha(*w, 0, 3);
    EXPECT_EQ(w->Juego().Palabra(0, 3), "B");
    EXPECT_EQ(w->Juego().Primera(), (TParejas::TCasilla{0, 3}));
}

TEST_F(VentanaPares, WhenTheScoreRunsOutNothingIsWonAndTheResultShows) {
    auto w = Abrir(Ordenado(), 1000);
    w->PintarBuffer();
    const QImage antes = w->Buffer().copy();
    ClicFicha(*w, 0, 0);
    EXPECT_TRUE(w->Terminado());
    EXPECT_EQ(w->Juego().Premio(), 0);
    // The tiles give way to the result.
    w->PintarBuffer();
    const QRect tablero(0, 93, 489, 255);
    EXPECT_NE(w->Buffer().copy(tablero), antes.copy(tablero));
    EXPECT_EQ(puntos, 0);
    Clic(*w, "pgVolver");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(preguntas.empty());
}

// A close request while a pair shows is answered at once: the pair leaves
// first, and leaving then asks as ever, or not at all once the last pair
// has ended the game.
TEST_F(VentanaPares, ACloseRequestWhileAPairShowsIsAnsweredAtOnce) {
    for (const bool ultimo : {false, true}) {
        SCOPED_TRACE(ultimo ? "the last pair" : "a pair");
        preguntas.clear();
        puntos = 0;
        auto w = Abrir();
        const int pares = ultimo ? TParejas::kPares : 1;
        for (int i = 0; i < pares; ++i) {
            const int columna = i < 7 ? 0 : 1;
            ClicFicha(*w, columna, TParejas::kFilas - 1);
            ClicFicha(*w, columna + 2, TParejas::kFilas - 1);
            if (i + 1 < pares) VerPar(*w);
        }
        ASSERT_EQ(w->Juego().Pares(), TParejas::kPares - pares + 1); // one still showing
        respuestas = {true};
        w->close();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->Juego().Pares(), TParejas::kPares - pares);
        EXPECT_EQ(preguntas.size(), ultimo ? 0u : 1u);
        EXPECT_EQ(puntos, ultimo ? 150000 + 14 * 9000 : 0);
    }
}

TEST_F(VentanaPares, LeavingDuringTheGameAsksAndAddsNothing) {
    auto w = Abrir();
    ClicFicha(*w, 0, 0);
    ClicFicha(*w, 2, 0);
    SalirDudando(*w);
    EXPECT_EQ(puntos, 0);
}

TEST_F(VentanaPares, AWideWordStaysOnItsTile) {
    TParejas::TTablero t = Ordenado();
    t[1][0] = t[3][0] = "MMMMMMMMMM";
    auto w = Abrir(t);
    ClicFicha(*w, 1, 0);
    w->PintarBuffer();
    components::TPaintGrid* pg = Area(*w, "pg");
    const QColor negro(0, 0, 0);
    EXPECT_GT(Pixeles(w->Buffer(), pg->CellBoundsAt(1, 0), negro), 50);
    EXPECT_EQ(Pixeles(w->Buffer(), pg->CellBoundsAt(0, 0), negro), 0);
    EXPECT_EQ(Pixeles(w->Buffer(), pg->CellBoundsAt(2, 0), negro), 0);
}

TEST_F(VentanaPares, TheBoardIsBuiltBeforeAnyWindowExists) {
    Temario("[LARGAS]\r\nHIPOPOTAMOS\r\nELEFANTE AFRICANO\r\n");
    EXPECT_THROW(TfmPares::Crear(contexto, 150000, false), bonus::ESinPalabras);
    Temario("[CORTAS]\r\nSOL\r\nMAR=agua\r\n");
    auto w = TfmPares::Crear(contexto, 75000, true);
    const auto& pares = static_cast<TfmPares&>(*w);
    EXPECT_EQ(pares.Juego().Categoria(), "CORTAS");
    EXPECT_EQ(pares.Juego().Premio(), 75000);
}

} // namespace
