// SPDX-License-Identifier: GPL-3.0-or-later
// The build-the-puzzle window played with the real mouse and space bar.
#include "prueba_bonus.h"

#include "bonus/armar/fmarmar.h"

namespace {

using bonus::TArmado;
using bonus::TfmArmar;

constexpr int kArriba = 0, kDerecha = 2, kAbajo = 4;
const QRect kGrilla(180, 36, 349, 257);

class VentanaArmar : public PruebaBonus {
protected:
    std::unique_ptr<TfmArmar> Abrir(std::vector<std::string> cola, TArmado::TCelda marcada = {11, 7}) {
        const TArmado::TEspeciales especiales{{{11, 0}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}, marcada}};
        auto w = std::make_unique<TfmArmar>(contexto, std::move(cola), especiales, 1000);
        w->show();
        return w;
    }
    static QPoint EnCelda(TfmArmar& w, int columna, int fila) {
        return CentroCelda(*Area(w, "pg"), fila * TArmado::kColumnas + columna);
    }
    // Turns the word with right clicks to rumbo, then points so that its
    // first letter falls on (columna, fila), and presses the space bar.
    static void Colocar(TfmArmar& w, int rumbo, int columna, int fila) {
        components::TPaintGrid* pg = Area(w, "pg");
        constexpr int dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
        constexpr int dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
        const int mitad = static_cast<int>(w.Juego().Actual().size()) / 2;
        const QPoint centro = EnCelda(w, columna + mitad * dx[rumbo], fila + mitad * dy[rumbo]);
        while (w.Juego().Rumbo() != rumbo) QTest::mouseClick(pg, Qt::RightButton, {}, centro);
        // A move onto the point the pointer already has would be no move.
        QTest::mouseMove(pg, centro + QPoint(1, 0));
        QTest::mouseMove(pg, centro);
        ASSERT_EQ(w.Juego().Ancla(), (TArmado::TCelda{columna, fila}));
        QTest::keyClick(&w, Qt::Key_Space);
    }
};

TEST_F(VentanaArmar, CrossingALetterOnAMarkedCellPaysFifteenTimes) {
    auto w = Abrir({"GATOS", "SOL", "MAR"}, {7, 3});
    Colocar(*w, kDerecha, 3, 3);
    // The S of GATOS on the marked cell.
    EXPECT_EQ(w->Juego().Total(), 4 * 1000 + 3 * 1000);
    Colocar(*w, kAbajo, 7, 3);
    EXPECT_EQ(w->Juego().Total(), 7000 + 15 * 1050 + 2 * 1050);
    EXPECT_EQ(w->Juego().Actual(), "MAR");
    EXPECT_EQ(puntos, 0);
}

TEST_F(VentanaArmar, TheEleventhWordPaysFifteenHundredALetter) {
    auto w = Abrir(std::vector<std::string>(12, "XY"));
    std::int32_t antes = 0;
    for (int i = 0; i < 11; ++i) {
        antes = w->Juego().Total();
        Colocar(*w, kDerecha, (i / 8) * 3, i % 8);
    }
    EXPECT_EQ(w->Juego().Total() - antes, 2 * 1500);
    EXPECT_EQ(w->Juego().Premio(), 1550);
}

TEST_F(VentanaArmar, TheButtonsTurnTheWordAndThePreviewSaysWhereItFits) {
    auto w = Abrir({"BARCO", "MAR"});
    components::TPaintGrid* pg = Area(*w, "pg");
    // Left: counter-clockwise, from right to up and right, then up.
    QTest::mouseClick(pg, Qt::LeftButton, {}, EnCelda(*w, 5, 4));
    QTest::mouseClick(pg, Qt::LeftButton, {}, EnCelda(*w, 5, 4));
    EXPECT_EQ(w->Juego().Rumbo(), kArriba);
    EXPECT_EQ(w->Juego().Ancla(), (TArmado::TCelda{5, 6}));
    const QColor azul(0, 0, 255), rojo(255, 0, 0);
    w->PintarBuffer();
    EXPECT_GT(Pixeles(w->Buffer(), kGrilla, azul), 50);
    EXPECT_EQ(Pixeles(w->Buffer(), kGrilla, rojo), 0);
    // Up from the second row the word leaves the grid: red, and refused.
    QTest::mouseMove(pg, EnCelda(*w, 5, 1));
    w->PintarBuffer();
    EXPECT_GT(Pixeles(w->Buffer(), kGrilla, rojo), 20);
    EXPECT_EQ(Pixeles(w->Buffer(), kGrilla, azul), 0);
    QTest::keyClick(w.get(), Qt::Key_Space);
    EXPECT_EQ(w->Juego().Actual(), "BARCO");
    EXPECT_EQ(sonidos.back(), bonus::kSonidoFallo);
}

TEST_F(VentanaArmar, ThePointsReachTheRoundOnlyOnLeavingHoweverTheWindowIsLeft) {
    for (int salida = 0; salida < 3; ++salida) {
        puntos = 0;
        preguntas.clear();
        auto w = Abrir({"GATOS", "SOL"});
        Colocar(*w, kDerecha, 0, 0);
        EXPECT_EQ(w->Juego().Total(), 5000);
        EXPECT_EQ(puntos, 0);
        respuestas = {false, true};
        auto salir = [&] {
            if (salida == 0) Clic(*w, "pgVolver");
            if (salida == 1) QTest::keyClick(w.get(), Qt::Key_Escape);
            if (salida == 2) w->close();
        };
        salir(); // No: the game goes on
        EXPECT_TRUE(w->isVisible()) << salida;
        EXPECT_EQ(puntos, 0);
        salir(); // Yes
        EXPECT_FALSE(w->isVisible()) << salida;
        EXPECT_EQ(preguntas.size(), 2u);
        EXPECT_EQ(puntos, 5000) << salida;
    }
}

TEST_F(VentanaArmar, OnceNothingFitsLeavingAsksNothing) {
    // Eight rows of eleven letters, then the last column.
    std::vector<std::string> cola(8, "ABCDEFGHIJK");
    cola.push_back("ZZZZZZZZ");
    cola.push_back("Q");
    auto w = Abrir(cola);
    for (int f = 0; f < 8; ++f) Colocar(*w, kDerecha, 0, f);
    EXPECT_FALSE(w->Terminado());
    Colocar(*w, kAbajo, 11, 0);
    // Full: not even one letter fits.
    EXPECT_TRUE(w->Terminado());
    EXPECT_EQ(sonidos.back(), bonus::kSonidoFanfarria);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(preguntas.empty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(puntos, w->Juego().Total());
    EXPECT_GT(puntos, 0);
}

TEST_F(VentanaArmar, TheQueueIsFilledBeforeAnyWindowExists) {
    Temario("[ANIMALES]\r\nOSO PANDA\r\nHIPOPOTAMOSS\r\n");
    EXPECT_THROW(TfmArmar::Crear(contexto, 1000, false), bonus::ESinPalabras);
    Temario("[ANIMALES]\r\nGATO\r\n");
    auto w = TfmArmar::Crear(contexto, 500, true);
    const auto& armar = static_cast<TfmArmar&>(*w);
    EXPECT_EQ(armar.Juego().Premio(), 500);
    EXPECT_EQ(armar.Juego().Actual(), "GATO");
}

} // namespace
