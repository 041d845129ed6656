// SPDX-License-Identifier: GPL-3.0-or-later
// The shared word source of the bonus games.
#include "prueba_bonus.h"

#include "bonus/adivinar/adivinanza.h"
#include "bonus/marco/fuente_palabras.h"
#include "bonus/recordar/memoria.h"

#include <map>
#include <set>

namespace {

using bonus::TFuentePalabras;

// Adds nothing to PruebaBonus: Temario writes the topic set, and Fuente opens a source on it with
// a letter case mode.
class FuentePalabras : public PruebaBonus {};

// A filter that accepts every word, for draws where only the source's own skipping matters.
auto Todas = [](const std::string&) { return true; };

TEST_F(FuentePalabras, TakesTheTextAfterTheFirstEqualsSignAndSkipsWhatIsNoWord) {
    // Only SIGLAS yields a word. VACIA is empty, NUEVA holds just the placeholder line, vacio= has
    // nothing after its equals sign, and the underscore category is skipped, so Categorias is 1.
    Temario("[VACIA]\r\n"
            "[NUEVA]\r\n =1\r\n"        // a new category's placeholder only
            "[SIGLAS]\r\nONU=Naciones Unidas=ONU\r\nvacio=\r\n"
            "[_Notas]\r\nNOTA\r\n");
    // Case mode 0 keeps the text as written, so Palabra equals Original; the tests below show that
    // mode 1 lowers the text and mode 2 raises it.
    const TFuentePalabras fuente = Fuente(0);
    EXPECT_EQ(fuente.Categorias(), 1);
    for (int i = 0; i < 20; ++i) {
        const auto p = fuente.Sortear(Todas);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Original, "Naciones Unidas=ONU");
        EXPECT_EQ(p->Palabra, p->Original);
        EXPECT_EQ(p->Categoria, "SIGLAS");
    }
}

// Control bytes in a line (a NUL, a tab from a hand-edited file) are no
// letters: the games never see them, and a line of nothing else is no word.
TEST_F(FuentePalabras, ControlBytesAreCleanedAsOnTheBoard) {
    // Taking the length from sizeof minus the terminator keeps the embedded NULs, which building
    // the string from a plain char pointer would cut at the first one.
    static const char kLineas[] = "[ANIMALES]\r\nGA\0TO\r\n\0\0\0\r\nPE\tRRO\r\n";
    Temario(std::string(kLineas, sizeof kLineas - 1));
    const TFuentePalabras fuente = Fuente(0, TFuentePalabras::TLectura::LineaEntera);
    ASSERT_EQ(fuente.Categorias(), 1);
    // GA\0TO and PE\tRRO become GATO and PERRO; the line of three NULs leaves nothing and is
    // dropped.
    EXPECT_EQ(fuente.Palabras(0), 2);
    std::set<std::string> vistas;
    for (int i = 0; i < 40; ++i) vistas.insert(fuente.Sortear(Todas)->Palabra);
    EXPECT_EQ(vistas, (std::set<std::string>{"GATO", "PERRO"}));
}

TEST_F(FuentePalabras, NothingToDrawFromGivesNothingAtOnce) {
    for (const std::string& categorias :
         {std::string(), std::string("[_Notas]\r\nNOTA\r\n"), std::string("[NUEVA]\r\n =1\r\n[OTRA]\r\n")}) {
        Temario(categorias);
        const TFuentePalabras fuente = Fuente(0);
        EXPECT_EQ(fuente.Categorias(), 0);
        EXPECT_FALSE(fuente.Sortear(Todas));
    }
    Temario("[ANIMALES]\r\nGATO\r\nPERRO\r\n");
    // Words exist, but the filter rejects them all, since GATO and PERRO are four and five letters
    // long.
    EXPECT_FALSE(Fuente(0).Sortear([](const std::string& w) { return w.size() > 5; }));
    // A topic set that is not there has no words either.
    EXPECT_FALSE(TFuentePalabras("Falta", 0).Sortear(Todas));
}

TEST_F(FuentePalabras, DrawingStopsOnceTheSecondFromTheSourcesCreationIsOver) {
    Temario("[ANIMALES]\r\nGATO\r\n");
    // The source is created just below the 32-bit wrap-around. Draws still work exactly kPlazo
    // ticks later and stop one tick after, whichever side of the wrap that falls on.
    ahora = 0xFFFFFF00u; // the second runs across the clock's wrap-around
    const TFuentePalabras fuente = Fuente(0);
    ahora += TFuentePalabras::kPlazo;
    EXPECT_TRUE(fuente.Sortear(Todas));
    EXPECT_TRUE(fuente.SortearEn(0, Todas));
    ++ahora;
    EXPECT_FALSE(fuente.Sortear(Todas));
    EXPECT_FALSE(fuente.SortearEn(0, Todas));
}

// The filter is matched against the line as written, Gato Montes; mode 2 uppercases only the
// returned Palabra.
TEST_F(FuentePalabras, AppliesTheLetterCaseAfterTheFilter) {
    Temario("[ANIMALES]\r\nGato Montes\r\n");
    const TFuentePalabras fuente = Fuente(2);
    const auto p = fuente.Sortear([](const std::string& w) { return w == "Gato Montes"; });
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Palabra, "GATO MONTES");
}

// UNA holds one word and MUCHAS nine, yet each takes about half of 2000 draws, because the draw
// weights categories, not words.
TEST_F(FuentePalabras, EveryCategoryAsLikelyWhateverItsSize) {
    Temario("[UNA]\r\nSOLA\r\n[MUCHAS]\r\nA1\r\nA2\r\nA3\r\nA4\r\nA5\r\nA6\r\nA7\r\nA8\r\nA9\r\n");
    const TFuentePalabras fuente = Fuente(0);
    std::map<std::string, int> veces;
    for (int i = 0; i < 2000; ++i) ++veces[fuente.Sortear(Todas)->Categoria];
    EXPECT_NEAR(veces["UNA"], 1000, 150);
    EXPECT_NEAR(veces["MUCHAS"], 1000, 150);
}

TEST_F(FuentePalabras, GuessTheWordTakesOnlyPlainLettersSixToThirteen) {
    // Six letters pass and five do not; thirteen pass and fourteen do not. A blank, a digit, a
    // hyphen or an escaped byte refuses the word, while letter case does not.
    const std::pair<const char*, bool> casos[] = {
        {"GATOS", false},      {"CABALL", true},     {"Hipopotamusxx", true}, {"Hipopotamusxxx", false},
        {"ELEFANTE", true},    {"ELEFANT\xC9", false}, {"PI\xD1" "ATA", false}, {"OSO PANDA", false},
        {"CAMION2", false},    {"oso-hormiguero", false},
    };
    for (const auto& [palabra, bien] : casos) EXPECT_EQ(bonus::TAdivinanza::Adivinable(palabra), bien) << palabra;

    // GATO is too short, OSO PANDA has a blank, and the third word starts with an escaped byte, so
    // Elegir throws ESinPalabras.
    Temario("[ANIMALES]\r\nGATO\r\nOSO PANDA\r\n\xD1" "ANDUES\r\n");
    try {
        bonus::TAdivinanza::Elegir(Fuente(0));
        ADD_FAILURE() << "no word should fit";
    } catch (const bonus::ESinPalabras& e) {
        EXPECT_STREQ(e.what(), "No se encuentran palabras apropiadas para adivinar");
    }
    // Gaviota is the only fit, and mode 1 lowers it; the placeholder line in AVES does not stop
    // the category's words from being read.
    Temario("[ANIMALES]\r\nGATO\r\nOSO PANDA\r\n[AVES]\r\n =1\r\nGaviota\r\n");
    const auto p = bonus::TAdivinanza::Elegir(Fuente(1));
    EXPECT_EQ(p.Palabra, "gaviota");
    EXPECT_EQ(p.Categoria, "AVES");
}

TEST_F(FuentePalabras, RememberTheListTakesTwentyDifferentWordsWithoutBlanks) {
    // UNO gives nineteen usable words, since CON BLANCO has a blank; in DOS, p0 and P1 repeat P0
    // and P1.
    std::string lineas = "[UNO]\r\nCON BLANCO\r\n";
    for (int i = 0; i < 19; ++i) lineas += "P" + std::to_string(i) + "\r\n";
    lineas += "[DOS]\r\np0\r\nP1\r\n";
    Temario(lineas);
    // P0 and p0 are one word: 19 different words are too few.
    try {
        bonus::TMemoria::Elegir(Fuente(0));
        ADD_FAILURE() << "19 words should not do";
    } catch (const bonus::ESinPalabras& e) {
        EXPECT_STREQ(e.what(), "No se encuentran suficientes palabras para recordar");
    }
    // EXTRA, appended under DOS, makes the twentieth different word.
    Temario(lineas + "EXTRA\r\n");
    const bonus::TMemoria::TLista lista = bonus::TMemoria::Elegir(Fuente(0));
    std::set<std::string> distintas;
    for (const std::string& w : lista) {
        EXPECT_EQ(w.find(' '), std::string::npos) << w;
        // Words are compared uppercased, the same comparison that made p0 a repeat of P0.
        distintas.insert(data::AnsiMayusculas(w));
    }
    EXPECT_EQ(distintas.size(), 20u);
}

} // namespace
