// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of build the puzzle.
#include "prueba_bonus.h"

#include "bonus/armar/armado.h"

namespace {

using bonus::TArmado;
using TCelda = TArmado::TCelda;

// Directions by number, from up turning clockwise.
constexpr int kArriba = 0, kDerecha = 2, kAbajo = 4;

class Armado : public PruebaBonus {
protected:
    // The marked cells out of the way, down the last column.
    static TArmado::TEspeciales Apartadas() { return {{{11, 0}, {11, 1}, {11, 2}, {11, 3}, {11, 4}, {11, 5}, {11, 6}}}; }
    TArmado Nuevo(std::vector<std::string> cola, const TArmado::TEspeciales& especiales = Apartadas(),
                  std::int32_t premio = 1000) {
        return TArmado(std::move(cola), especiales, premio, contexto.Avisos);
    }
    // Turns the preview to rumbo and puts its first letter on (columna, fila).
    static void Apuntar(TArmado& juego, int rumbo, int columna, int fila) {
        while (juego.Rumbo() != rumbo) juego.Girar(true, 0, 0);
        const int mitad = static_cast<int>(juego.Actual().size()) / 2;
        constexpr int dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
        constexpr int dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
        juego.Apuntar(columna + mitad * dx[rumbo], fila + mitad * dy[rumbo]);
        ASSERT_EQ(juego.Ancla(), (TCelda{columna, fila}));
    }
    static std::string Fila(const TArmado& juego, int fila) {
        std::string s;
        for (int c = 0; c < TArmado::kColumnas; ++c) s += juego.Celda(c, fila);
        return s;
    }
};

TEST_F(Armado, AWordOnFreeCellsPaysTheStakePerLetterAndTheNextOneComes) {
    TArmado juego = Nuevo({"GATOS", "SOL", "MAR"});
    EXPECT_EQ(juego.Ancla(), TArmado::kFuera);
    EXPECT_FALSE(juego.Acepta());
    EXPECT_EQ(juego.Actual(), "GATOS");
    EXPECT_EQ(juego.Siguientes(6), (std::vector<std::string>{"SOL", "MAR", "GATOS"}));
    EXPECT_EQ(juego.Rumbo(), kDerecha);
    // Centred on the pointer: two letters before it.
    EXPECT_TRUE(juego.Apuntar(5, 3));
    EXPECT_EQ(juego.Ancla(), (TCelda{3, 3}));
    EXPECT_FALSE(juego.Apuntar(5, 3));
    sonidos.clear();
    EXPECT_TRUE(juego.Colocar());
    EXPECT_EQ(Fila(juego, 3), "   GATOS    ");
    EXPECT_EQ(juego.Total(), 5 * 1000);
    EXPECT_EQ(juego.Premio(), 1050);
    EXPECT_EQ(juego.Actual(), "SOL");
    EXPECT_EQ(sonidos, std::vector<int>{bonus::kSonidoAcierto});
    // The next word is centred on the pointer too.
    EXPECT_EQ(juego.Ancla(), (TCelda{4, 3}));
    EXPECT_EQ(puntos, 0);
}

TEST_F(Armado, CrossingALetterPaysFiveTimesAndAMarkedCellThreeTimes) {
    struct Caso {
        TCelda marcada;
        std::int32_t esperado; // for SOL down from the S of GATOS, at 1050 a letter
    };
    const Caso casos[] = {
        {{11, 6}, 1050 * 5 + 1050 + 1050},
        {{7, 4}, 1050 * 5 + 1050 * 3 + 1050},
        // The S on a marked cell: three times for GATOS, fifteen for SOL.
        {{7, 3}, 2 * 1000 + 1050 * 15 + 1050 + 1050},
    };
    for (const Caso& c : casos) {
        TArmado::TEspeciales especiales = Apartadas();
        especiales[6] = c.marcada;
        TArmado juego = Nuevo({"GATOS", "SOL", "MAR"}, especiales);
        Apuntar(juego, kDerecha, 3, 3);
        ASSERT_TRUE(juego.Colocar());
        Apuntar(juego, kAbajo, 7, 3);
        ASSERT_TRUE(juego.Colocar());
        EXPECT_EQ(juego.Total(), 5000 + c.esperado) << c.marcada.Columna << "," << c.marcada.Fila;
    }
}

TEST_F(Armado, TheStakeRisesFiftyAWordSoTheEleventhPaysFifteenHundred) {
    TArmado juego = Nuevo(std::vector<std::string>(11, "XY"));
    std::int32_t antes = 0;
    for (int i = 0; i < 11; ++i) {
        antes = juego.Total();
        Apuntar(juego, kDerecha, (i / 8) * 3, i % 8);
        ASSERT_TRUE(juego.Colocar()) << i;
    }
    EXPECT_EQ(juego.Total() - antes, 2 * 1500);
    EXPECT_EQ(juego.Total(), 2 * (11 * 1000 + 50 * 55));
}

TEST_F(Armado, APlacementIsRefusedOffTheGridOnAnotherLetterOrWithNothingNew) {
    TArmado juego = Nuevo({"GATOS", "GATOS", "gato", "ROSA"});
    Apuntar(juego, kDerecha, 3, 3);
    ASSERT_TRUE(juego.Colocar());
    struct Caso {
        int rumbo;
        TCelda ancla;
        bool acepta;
    };
    const Caso casos[] = {
        {kDerecha, {3, 3}, false}, // every letter there already
        {kDerecha, {8, 0}, false}, // the last letter off the grid
        {kDerecha, {2, 3}, false}, // its A on the G
        {kAbajo, {3, 3}, true},    // down from the G
        {kArriba, {7, 7}, true},   // up to the S
    };
    for (const Caso& c : casos) {
        Apuntar(juego, c.rumbo, c.ancla.Columna, c.ancla.Fila);
        EXPECT_EQ(juego.Acepta(), c.acepta) << c.rumbo << " " << c.ancla.Columna << "," << c.ancla.Fila;
    }
    Apuntar(juego, kDerecha, 3, 3);
    sonidos.clear();
    EXPECT_FALSE(juego.Colocar());
    EXPECT_EQ(sonidos, std::vector<int>{bonus::kSonidoFallo});
    EXPECT_EQ(juego.Actual(), "GATOS");
    Apuntar(juego, kArriba, 7, 7);
    ASSERT_TRUE(juego.Colocar());
    // Small letters meet their capitals, but pay five times only on the very
    // same character.
    EXPECT_EQ(juego.Actual(), "gato");
    Apuntar(juego, kDerecha, 3, 3);
    EXPECT_FALSE(juego.Acepta());
    Apuntar(juego, kArriba, 3, 3);
    const std::int32_t antes = juego.Total();
    ASSERT_TRUE(juego.Colocar());
    EXPECT_EQ(juego.Total() - antes, 4 * 1100);
    EXPECT_EQ(juego.Celda(3, 3), 'g');
}

TEST_F(Armado, ButtonsTurnThePreviewAroundItsMiddleAndWrap) {
    TArmado juego = Nuevo({"BARCO"});
    juego.Girar(false, 5, 4); // left: counter-clockwise
    EXPECT_EQ(juego.Rumbo(), 1);
    juego.Girar(false, 5, 4);
    EXPECT_EQ(juego.Rumbo(), kArriba);
    EXPECT_EQ(juego.Ancla(), (TCelda{5, 6})); // BARCO upwards with its R on (5, 4)
    EXPECT_EQ(juego.Letra(4), (TCelda{5, 2}));
    juego.Girar(false, 5, 4);
    EXPECT_EQ(juego.Rumbo(), 7); // up and left
    juego.Girar(true, 5, 4);     // right: clockwise
    EXPECT_EQ(juego.Rumbo(), kArriba);
}

TEST_F(Armado, TheGameEndsWhenTheSpaceBarCouldPlaceTheNextWordNowhere) {
    // Eight rows of small letters, and the last column but its bottom cell.
    std::vector<std::string> cola(8, "abcdefghijk");
    cola.push_back("zzzzzzz");
    cola.push_back("KM");
    cola.push_back("KM");
    TArmado juego = Nuevo(cola);
    for (int f = 0; f < 8; ++f) {
        Apuntar(juego, kDerecha, 0, f);
        ASSERT_TRUE(juego.Colocar()) << f;
    }
    Apuntar(juego, kAbajo, 11, 0);
    ASSERT_TRUE(juego.Colocar());
    // KM fits only with its K on a small k: still a place.
    EXPECT_FALSE(juego.Fin());
    Apuntar(juego, kDerecha, 10, 7);
    ASSERT_TRUE(juego.Colocar());
    EXPECT_EQ(Fila(juego, 7), "abcdefghijKM");
    // The grid is full: KM is everywhere only on letters already there.
    EXPECT_TRUE(juego.Fin());
    EXPECT_EQ(sonidos.back(), bonus::kSonidoFanfarria);
    Apuntar(juego, kDerecha, 10, 7);
    EXPECT_FALSE(juego.Colocar());
    EXPECT_EQ(puntos, 0);
    juego.Entregar();
    juego.Entregar();
    EXPECT_EQ(puntos, juego.Total());
}

TEST_F(Armado, AHundredShortLinesWithoutBlanksComeRound) {
    Temario("[ANIMALES]\r\nGato\r\nOSO PANDA\r\nHIPOPOTAMOSS\r\n[SIGLAS]\r\nONU=ok\r\n");
    const std::vector<std::string> cola =
        TArmado::Elegir(Fuente(2, bonus::TFuentePalabras::TLectura::LineaEntera));
    ASSERT_EQ(cola.size(), 100u);
    for (const std::string& p : cola) EXPECT_TRUE(p == "GATO" || p == "ONU=OK") << p;

    for (const char* categorias : {"[ANIMALES]\r\nOSO PANDA\r\nHIPOPOTAMOSS\r\n", "[_Notas]\r\nGATO\r\n"}) {
        Temario(categorias);
        try {
            TArmado::Elegir(Fuente(0, bonus::TFuentePalabras::TLectura::LineaEntera));
            ADD_FAILURE() << categorias;
        } catch (const bonus::ESinPalabras& e) {
            EXPECT_STREQ(e.what(), "No se encuentran palabras apropiadas para armar la sopa");
        }
    }
}

TEST_F(Armado, SevenDifferentMarkedCells) {
    for (std::uint32_t semilla = 1; semilla <= 50; ++semilla) {
        data::RandSeed(semilla);
        const TArmado::TEspeciales e = TArmado::SortearEspeciales();
        for (std::size_t i = 0; i < e.size(); ++i) {
            EXPECT_TRUE(TArmado::Dentro(e[i]));
            for (std::size_t j = 0; j < i; ++j) EXPECT_NE(e[i], e[j]);
        }
    }
}

} // namespace
