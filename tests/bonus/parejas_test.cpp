// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of find the pairs.
#include "prueba_bonus.h"

#include "bonus/pares/parejas.h"

#include <map>

namespace {

using bonus::TParejas;
using TCasilla = TParejas::TCasilla;

class Parejas : public PruebaBonus {
protected:
    // Columns 0 and 2 hold A to G from the top, columns 1 and 3 H to N.
    static TParejas::TTablero Ordenado() {
        TParejas::TTablero t;
        for (int c = 0; c < TParejas::kColumnas; ++c)
            for (int f = 0; f < TParejas::kFilas; ++f)
                t[static_cast<std::size_t>(c)][static_cast<std::size_t>(f)] = std::string(1, char('A' + (c % 2) * 7 + f));
        return t;
    }
    TParejas Nuevo(std::int32_t premio = 150000, bool apertura = false, const TParejas::TTablero& t = Ordenado()) {
        return TParejas(t, "LETRAS", premio, apertura, contexto.Avisos);
    }
    // The column from the top, "." for an empty place.
    static std::string Columna(const TParejas& juego, int c) {
        std::string s;
        for (int f = 0; f < TParejas::kFilas; ++f) {
            const std::string& p = juego.Palabra(c, f);
            s += p.empty() ? "." : p;
        }
        return s;
    }
    // The first tile left and any other tile with its word.
    static std::pair<TCasilla, TCasilla> UnPar(const TParejas& juego) {
        std::vector<TCasilla> fichas;
        for (int c = 0; c < TParejas::kColumnas; ++c)
            for (int f = 0; f < TParejas::kFilas; ++f)
                if (!juego.Palabra(c, f).empty()) fichas.push_back({c, f});
        for (std::size_t j = 1; j < fichas.size(); ++j)
            if (juego.Palabra(fichas[j].Columna, fichas[j].Fila) == juego.Palabra(fichas[0].Columna, fichas[0].Fila))
                return {fichas[0], fichas[j]};
        return {};
    }
};

TEST_F(Parejas, APerfectGameEndsAtTheStartPlusFourteenPairRewards) {
    struct Caso {
        std::int32_t premio;
        bool apertura;
        std::int32_t esperado;
    };
    for (const Caso& c : {Caso{150000, false, 150000 + 14 * 9000}, Caso{75000, true, 75000 + 14 * 4500}}) {
        puntos = 0;
        TParejas juego = Nuevo(c.premio, c.apertura);
        for (int i = 0; i < TParejas::kPares; ++i) {
            const auto [a, b] = UnPar(juego);
            ASSERT_EQ(juego.Pulsar(a.Columna, a.Fila), TParejas::kDestapada);
            ASSERT_EQ(juego.Pulsar(b.Columna, b.Fila), TParejas::kPar);
            EXPECT_EQ(puntos, 0);
            juego.Retirar();
        }
        EXPECT_EQ(juego.Pares(), 0);
        EXPECT_TRUE(juego.Fin());
        EXPECT_EQ(juego.Premio(), c.esperado);
        EXPECT_EQ(puntos, c.esperado);
        EXPECT_EQ(sonidos.back(), bonus::kSonidoRecords);
        // Over: presses do nothing.
        EXPECT_EQ(juego.Pulsar(0, 6), TParejas::kNada);
    }
}

TEST_F(Parejas, EveryUncoveringCostsAndAWrongSecondTileBecomesTheOneToMatch) {
    TParejas juego = Nuevo();
    EXPECT_EQ(juego.Pulsar(0, 0), TParejas::kDestapada); // A
    EXPECT_EQ(juego.Premio(), 149000);
    EXPECT_EQ(juego.Pulsar(1, 0), TParejas::kDestapada); // H: no pair
    EXPECT_EQ(juego.Premio(), 148000);
    EXPECT_EQ(juego.Primera(), (TCasilla{1, 0}));
    EXPECT_FALSE(juego.Destapada(0, 0));
    // The uncovered tile itself is no try.
    EXPECT_EQ(juego.Pulsar(1, 0), TParejas::kNada);
    EXPECT_EQ(juego.Premio(), 148000);
    EXPECT_EQ(juego.Pulsar(3, 0), TParejas::kPar);
    EXPECT_TRUE(juego.Destapada(1, 0) && juego.Destapada(3, 0));
    // While the pair is shown nothing else is taken.
    EXPECT_EQ(juego.Pulsar(0, 3), TParejas::kNada);
    juego.Retirar();
    EXPECT_EQ(juego.Premio(), 158000);
    EXPECT_EQ(juego.Pares(), 13);
    EXPECT_TRUE(juego.Primera().Vacia() && juego.Segunda().Vacia());
    // Empty places take nothing either.
    EXPECT_EQ(juego.Pulsar(1, 0), TParejas::kNada);
    EXPECT_EQ(juego.Premio(), 158000);
}

TEST_F(Parejas, TheTilesAboveAPairDropDownTheirColumn) {
    // Column 0 from the top: A B X C X D E, with the X pair in it; Y at the
    // bottom of columns 1 and 3.
    TParejas::TTablero t = Ordenado();
    t[0] = {"A", "B", "X", "C", "X", "D", "E"};
    t[1][6] = t[3][6] = "Y";
    struct Caso {
        TCasilla primera, segunda;
        std::string columna0, columna1, columna3;
    };
    const Caso casos[] = {
        // Both in column 0, either order: two places empty at its top.
        {{0, 2}, {0, 4}, "..ABCDE", "HIJKLMY", "HIJKLMY"},
        {{0, 4}, {0, 2}, "..ABCDE", "HIJKLMY", "HIJKLMY"},
        // At the bottom of two columns: everything above drops one row.
        {{1, 6}, {3, 6}, "ABXCXDE", ".HIJKLM", ".HIJKLM"},
    };
    for (const Caso& c : casos) {
        TParejas juego = Nuevo(150000, false, t);
        ASSERT_EQ(juego.Pulsar(c.primera.Columna, c.primera.Fila), TParejas::kDestapada);
        ASSERT_EQ(juego.Pulsar(c.segunda.Columna, c.segunda.Fila), TParejas::kPar);
        juego.Retirar();
        EXPECT_EQ(Columna(juego, 0), c.columna0);
        EXPECT_EQ(Columna(juego, 1), c.columna1);
        EXPECT_EQ(Columna(juego, 3), c.columna3);
        EXPECT_EQ(Columna(juego, 2), "ABCDEFG");
    }
}

TEST_F(Parejas, AnyTwoTilesOfOneWordPair) {
    TParejas::TTablero t = Ordenado();
    t[0][0] = t[1][0] = t[2][0] = t[3][0] = "SOL";
    TParejas juego = Nuevo(150000, false, t);
    juego.Pulsar(3, 0);
    EXPECT_EQ(juego.Pulsar(1, 0), TParejas::kPar);
    juego.Retirar();
    juego.Pulsar(2, 0);
    EXPECT_EQ(juego.Pulsar(0, 0), TParejas::kPar);
}

TEST_F(Parejas, WhenTheScoreRunsOutTheGameEndsWithNothing) {
    TParejas juego = Nuevo(1200, true); // 500 a try when opening a round
    juego.Pulsar(0, 0);
    juego.Pulsar(1, 0);
    EXPECT_FALSE(juego.Fin());
    juego.Pulsar(0, 1);
    EXPECT_TRUE(juego.Fin());
    EXPECT_EQ(juego.Premio(), 0);
    EXPECT_EQ(juego.Pulsar(2, 1), TParejas::kNada);
    EXPECT_EQ(puntos, 0);
}

// Until the last pair the score on the counter is not the player's yet:
// leaving throws it away; once it is paid, or ran out, nothing is lost.
TEST_F(Parejas, LeavingBeforeTheEndLosesTheRunningScoreAndOnlyThen) {
    TParejas juego = Nuevo();
    EXPECT_EQ(juego.PerdidosAlSalir(), 150000);
    for (int i = 0; i < TParejas::kPares; ++i) {
        const auto [a, b] = UnPar(juego);
        juego.Pulsar(a.Columna, a.Fila);
        EXPECT_EQ(juego.PerdidosAlSalir(), juego.Premio());
        juego.Pulsar(b.Columna, b.Fila);
        juego.Retirar();
        if (!juego.Fin()) {
            EXPECT_EQ(juego.PerdidosAlSalir(), 150000 + (i + 1) * 9000);
        }
    }
    ASSERT_TRUE(juego.Fin());
    EXPECT_EQ(puntos, 150000 + 14 * 9000);
    EXPECT_EQ(juego.PerdidosAlSalir(), 0);

    TParejas perdido = Nuevo(1000, false);
    perdido.Pulsar(0, 0);
    ASSERT_TRUE(perdido.Fin());
    EXPECT_EQ(perdido.PerdidosAlSalir(), 0);
}

TEST_F(Parejas, TheBoardHoldsFourteenPairsOfOneCategorysShortLinesAsTheyAre) {
    std::string larga = "[LARGA]\r\n";
    for (int i = 0; i < 12; ++i) larga += "L" + std::to_string(i) + "=x\r\n";
    Temario("[CORTA]\r\nUNO\r\nDOS\r\n" + larga + "[SIN]\r\nDEMASIADO LARGA\r\nELEFANTE AFRICANO\r\n");
    std::map<std::string, int> categorias;
    for (std::uint32_t semilla = 1; semilla <= 40; ++semilla) {
        data::RandSeed(semilla);
        const TParejas::TEleccion e =
            TParejas::Elegir(Fuente(1, bonus::TFuentePalabras::TLectura::LineaEntera));
        ++categorias[e.Categoria];
        std::map<std::string, int> veces;
        for (const auto& columna : e.Tablero)
            for (const std::string& p : columna) ++veces[p];
        for (const auto& [palabra, n] : veces) {
            EXPECT_EQ(n % 2, 0) << palabra;
            EXPECT_LE(palabra.size(), 10u);
            // Whole lines, in the topic set's letter case.
            if (e.Categoria == "LARGA") {
                EXPECT_EQ(palabra.substr(palabra.size() - 2), "=x");
            } else {
                EXPECT_TRUE(palabra == "uno" || palabra == "dos") << palabra;
            }
        }
    }
    // The category of ten words or more, nearly always; never one whose
    // lines are all too long.
    EXPECT_GE(categorias["LARGA"], 38);
    EXPECT_EQ(categorias.count("SIN"), 0u);
}

TEST_F(Parejas, WithoutShortLinesThereIsNoBoard) {
    for (const char* categorias : {"[SIN]\r\nDEMASIADO LARGA\r\nELEFANTE AFRICANO\r\n", "[_Notas]\r\nUNO\r\n", ""}) {
        Temario(categorias);
        try {
            TParejas::Elegir(Fuente(0, bonus::TFuentePalabras::TLectura::LineaEntera));
            ADD_FAILURE() << categorias;
        } catch (const bonus::ESinPalabras& e) {
            EXPECT_STREQ(e.what(), "No se encuentran palabras apropiadas para formar pares");
        }
    }
}

} // namespace
