// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of order the letters.
#include "prueba_bonus.h"

#include "bonus/ordenar/anagrama.h"

#include <algorithm>
#include <set>

namespace {

using bonus::TAnagrama;

class Anagrama : public PruebaBonus {
protected:
    // The default game has three words from three categories and a stake of 100000.
    TAnagrama Nuevo(std::int32_t premio = 100000,
                    TAnagrama::TPalabras palabras = {{{"ELEFANTES", "ELEFANTES", "ANIMALES"},
                                                      {"Frambuesa", "Frambuesa", "FRUTAS"},
                                                      {"ARGENTINA", "ARGENTINA", "PAISES"}}}) {
        return TAnagrama(palabras, premio, contexto.Avisos);
    }
    // Puts row w in order letter by letter, each letter dragged straight to
    // its place; the button is released at the end only when soltar.
    static void Ordenar(TAnagrama& juego, int w, bool soltar = true) {
        // Comparisons use upper case, so a word written in mixed case such as "Frambuesa" matches
        // its shuffled row.
        const std::string palabra = data::AnsiMayusculas(juego.Palabra(w));
        std::uint16_t primera = 0;
        for (std::uint16_t i = 0; i < palabra.size(); ++i) {
            const std::string orden = data::AnsiMayusculas(juego.Orden(w));
            if (orden[i] == palabra[i]) continue;
            // The wanted letter is searched for only after position i, since the places before i
            // are already right. Arrastrar holds the button down and moves the cell to where the
            // letter now is.
            primera = static_cast<std::uint16_t>(orden.find(palabra[i], i + 1));
            juego.Arrastrar(w, primera, i, false);
            EXPECT_EQ(primera, i); // the dragged letter is where the mouse is
        }
        // The release uses the last cell dragged, or cell 0 when the row needed no drag.
        if (soltar) juego.Arrastrar(w, primera, primera, true);
    }
    static bool EnOrden(const TAnagrama& juego, int w) {
        return data::AnsiMayusculas(juego.Orden(w)) == data::AnsiMayusculas(juego.Palabra(w));
    }
};

TEST_F(Anagrama, NoRowStartsInOrder) {
    // Few different letters: a shuffle would often leave these in order.
    for (std::uint32_t semilla = 1; semilla <= 300; ++semilla) {
        data::RandSeed(semilla);
        const TAnagrama juego =
            Nuevo(100000, {{{"ABBBBBBB", "ABBBBBBB", "A"}, {"aBaBaBaB", "aBaBaBaB", "B"}, {"BBBBBBBa", "BBBBBBBa", "C"}}});
        for (int w = 0; w < TAnagrama::kPalabras; ++w) {
            EXPECT_FALSE(EnOrden(juego, w)) << semilla << " " << juego.Orden(w);
            std::string orden = juego.Orden(w), palabra = juego.Palabra(w);
            std::sort(orden.begin(), orden.end());
            std::sort(palabra.begin(), palabra.end());
            EXPECT_EQ(orden, palabra);
        }
    }
}

TEST_F(Anagrama, ARowCountsOnlyWhenAReleaseFindsItInOrder) {
    TAnagrama juego = Nuevo();
    Ordenar(juego, 1, false);
    EXPECT_TRUE(EnOrden(juego, 1));
    EXPECT_FALSE(juego.Resuelta(1));
    EXPECT_EQ(puntos, 0);
    std::uint16_t celda = 4;
    // The cell is passed by reference, so it must be a variable.
    juego.Arrastrar(1, celda, 4, true); // released where it was pressed
    EXPECT_TRUE(juego.Resuelta(1));
    EXPECT_EQ(juego.PuntosPalabra(1), 100000);
    EXPECT_EQ(puntos, 100000);
    EXPECT_EQ(sonidos.back(), bonus::kSonidoRecord);
    // A solved row takes no more drags.
    const std::string antes = juego.Orden(1);
    celda = 0;
    // Once a row is solved, a drag and release leave its order unchanged.
    juego.Arrastrar(1, celda, 3, true);
    EXPECT_EQ(juego.Orden(1), antes);

    Ordenar(juego, 0);
    EXPECT_FALSE(juego.Terminado());
    Ordenar(juego, 2);
    EXPECT_TRUE(juego.Terminado());
    // All three rows solved at the full stake pay 3 × 100000.
    EXPECT_EQ(juego.Total(), 300000);
    EXPECT_EQ(puntos, 300000);
    EXPECT_EQ(sonidos.back(), bonus::kSonidoFanfarria);
}

TEST_F(Anagrama, EachHintLeavesFourFifthsOfTheStakeForTheWordsStillToSolve) {
    TAnagrama juego = Nuevo();
    Ordenar(juego, 0);
    juego.PedirPista();
    EXPECT_EQ(juego.Premio(), 80000);
    EXPECT_EQ(sonidos.back(), bonus::kSonidoFallo);
    juego.PedirPista();
    EXPECT_EQ(juego.Premio(), 64000);
    Ordenar(juego, 1);
    // A word solved before the hints keeps the full stake. One solved after two hints pays 64000,
    // which gives 164000 in all.
    EXPECT_EQ(juego.PuntosPalabra(0), 100000);
    EXPECT_EQ(juego.PuntosPalabra(1), 64000);
    EXPECT_EQ(puntos, 164000);
}

TEST_F(Anagrama, TheStakeIsRoundedToTheNearestPointAfterEveryHint) {
    TAnagrama juego = Nuevo();
    // Each hint multiplies the stake by 4/5 and rounds to the nearest point: 32768 gives 26214.4,
    // so 26214, and 20971 gives 16776.8, so 16777.
    for (std::int32_t esperado : {80000, 64000, 51200, 40960, 32768, 26214, 20971, 16777, 13422}) {
        juego.PedirPista();
        EXPECT_EQ(juego.Premio(), esperado);
    }
    // All nine given: the stake stays.
    juego.PedirPista();
    EXPECT_TRUE(juego.SinPistas());
    EXPECT_EQ(juego.Premio(), 13422);
}

TEST_F(Anagrama, HintsNeverRepeatNorConcernSolvedWordsAndThenThePlayerMayGiveUp) {
    data::RandSeed(9);
    TAnagrama juego = Nuevo();
    Ordenar(juego, 1);
    std::set<std::pair<int, int>> dadas;
    // With word 1 solved, only words 0 and 2 get hints. Each gets one of each kind (category,
    // first three letters, last three letters), so six hints, then kAgotadas.
    while (!juego.SinPistas()) {
        juego.PedirPista();
        const TAnagrama::TPista& pista = juego.Pista();
        if (pista.Tipo == TAnagrama::kAgotadas) break;
        EXPECT_NE(pista.Palabra, 1);
        EXPECT_TRUE(pista.Varias); // two words left
        EXPECT_TRUE(dadas.insert({pista.Palabra, pista.Tipo}).second) << pista.Palabra << " " << int(pista.Tipo);
        const std::string& palabra = juego.Palabra(pista.Palabra);
        switch (pista.Tipo) {
        case TAnagrama::kCategoria: EXPECT_EQ(pista.Categoria, juego.Categoria(pista.Palabra)); break;
        case TAnagrama::kPrincipio: EXPECT_EQ(pista.Letras, palabra.substr(0, 3)); break;
        default: EXPECT_EQ(pista.Letras, palabra.substr(palabra.size() - 3)); break;
        }
    }
    EXPECT_EQ(dadas.size(), 6u);
    EXPECT_EQ(juego.Pista().Tipo, TAnagrama::kAgotadas);
    // Six hints leave 100000 × 0.8^6, rounded at every step: 26214.
    EXPECT_EQ(juego.Premio(), 26214);
    // "Me Rindo": the other two words are shown and pay nothing.
    juego.PedirPista();
    EXPECT_TRUE(juego.Terminado());
    EXPECT_TRUE(juego.Resuelta(0) && juego.Resuelta(2));
    EXPECT_EQ(juego.Total(), 100000);
    EXPECT_TRUE(juego.Excelente());
    EXPECT_EQ(puntos, 100000);
}

TEST_F(Anagrama, WithOneWordLeftTheHintSpeaksOfTheWord) {
    TAnagrama juego = Nuevo();
    Ordenar(juego, 0);
    Ordenar(juego, 2);
    // With one word left, only its three hints exist. The fourth request finds none.
    for (int i = 0; i < 3; ++i) {
        juego.PedirPista();
        EXPECT_EQ(juego.Pista().Palabra, 1);
        EXPECT_FALSE(juego.Pista().Varias);
    }
    juego.PedirPista();
    EXPECT_TRUE(juego.SinPistas());
}

TEST_F(Anagrama, GivingUpWithNothingSolvedEndsWithNothing) {
    TAnagrama juego = Nuevo();
    // Ten requests are enough to spend every hint.
    for (int i = 0; i < 10 && !juego.SinPistas(); ++i) juego.PedirPista();
    ASSERT_TRUE(juego.SinPistas());
    juego.PedirPista();
    EXPECT_TRUE(juego.Terminado());
    EXPECT_EQ(juego.Total(), 0);
    EXPECT_FALSE(juego.Excelente());
    EXPECT_EQ(puntos, 0);
}

TEST_F(Anagrama, WordsOfEightToFourteenLettersWithoutBlanksThatCanBeShuffled) {
    const std::pair<const char*, bool> casos[] = {
        {"ELEFANT", false}, {"ELEFANTE", true},  {"HIPOPOTAMOSXYZ", true}, {"HIPOPOTAMOSXYZW", false},
        {"OSO PANDA", false}, {"AAAAAAAA", false}, {"AAAAaaaa", false},   {"\xD1" "and\xFA" "es1", true},
    };
    for (const auto& [palabra, bien] : casos) EXPECT_EQ(TAnagrama::Ordenable(palabra), bien) << palabra;
}

TEST_F(Anagrama, ThreeWordsOfThreeCategories) {
    // Two categories only hold suitable words: not enough.
    Temario("[ANIMALES]\r\nELEFANTES\r\nHIPOPOTAMO\r\n[FRUTAS]\r\nFRAMBUESA\r\nGATO\r\n[PAISES]\r\nPERU\r\nOSO PARDO\r\n");
    try {
        TAnagrama::Elegir(Fuente(0));
        ADD_FAILURE() << "two categories should not do";
    } catch (const bonus::ESinPalabras& e) {
        EXPECT_STREQ(e.what(), "No se encuentran palabras apropiadas para ordenar");
    }
    // The test expects the entry "uno=Argentina" to give the word ARGENTINA, whatever word each
    // seed picks in the other categories.
    Temario("[ANIMALES]\r\nELEFANTES\r\nHIPOPOTAMO\r\n[FRUTAS]\r\nFRAMBUESA\r\n[PAISES]\r\nuno=Argentina\r\n");
    for (std::uint32_t semilla = 1; semilla <= 20; ++semilla) {
        data::RandSeed(semilla);
        const TAnagrama::TPalabras p = TAnagrama::Elegir(Fuente(2));
        std::set<std::string> categorias;
        for (const auto& e : p) categorias.insert(e.Categoria);
        EXPECT_EQ(categorias.size(), 3u);
        for (const auto& e : p) {
            if (e.Categoria == "PAISES") {
                EXPECT_EQ(e.Palabra, "ARGENTINA");
            }
        }
    }
}

} // namespace
