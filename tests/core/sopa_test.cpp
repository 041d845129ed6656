// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sopa.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "data/azar.h"
#include "data/textos.h"

namespace {

using core::TSopa;

// Twenty entries: "OSO POLAR" has a blank, and "RINOCERONTE" has eleven letters, which cannot run
// straight across a side-6 grid. Together they exercise blank handling and words that do not fit.
const std::vector<std::string> kAnimales = {
    "CABALLO", "PERRO",   "GATO",  "VACA",     "OVEJA",     "CONEJO", "TIGRE",
    "LEON",    "JIRAFA",  "CEBRA", "ELEFANTE", "RINOCERONTE", "OSO POLAR", "PATO",
    "GALLINA", "CERDO",   "ZORRO", "LOBO",     "BURRO",     "CABRA",
};

// Builds a finished puzzle. The options and mode are set, each word is added, and then Generar
// runs. Side and mode are narrowed to uint8 and int8, so they must fit those types. Hacer never
// seeds the generator itself, so two calls in a row continue the same random sequence set by the
// caller's RandSeed.
std::unique_ptr<TSopa> Hacer(int lado, int modo, const std::vector<std::string>& palabras,
                             core::TOpcionesSopa opciones = {}) {
    auto s = std::make_unique<TSopa>(static_cast<std::uint8_t>(lado));
    s->Opciones = opciones;
    s->Modo = static_cast<std::int8_t>(modo);
    for (const auto& p : palabras) s->Agregar(p);
    s->Generar();
    return s;
}

// The text a word spells on the grid when blanks are not laid: "OSO POLAR" becomes "OSOPOLAR".
std::string SinBlancos(std::string s) {
    std::erase(s, ' ');
    return s;
}

// Reads the letter under each of the word's cells in order, so the result spells the word from its
// first cell to its last.
std::string Deletrear(const TSopa& s, const core::TPalab& p) {
    std::string r;
    for (auto c : p.Celdas) r += s.Letra(c);
    return r;
}

// Three modes times three sides times fifteen seeds make 135 puzzles. Adding the mode to the seed
// keeps each mode's random runs apart.
TEST(Generar, PuzzlesKeepTheirInvariants) {
    for (int modo = 0; modo <= 2; ++modo) {
        for (int lado : {6, 12, 20}) {
            for (std::uint32_t semilla = 1; semilla <= 15; ++semilla) {
                data::RandSeed(semilla * 31 + modo);
                auto s = Hacer(lado, modo, kAnimales);
                SCOPED_TRACE("modo " + std::to_string(modo) + " lado " + std::to_string(lado) +
                             " semilla " + std::to_string(semilla));
                ASSERT_TRUE(s->Generada);
                const auto& l = s->Palabras();
                // The hidden word is not in the list, so Colocadas counts only listed words.
                EXPECT_EQ(s->Colocadas, static_cast<int>(l.size()));
                // A repeated end cell makes insert() return false. So no two words share an end,
                // and a word of two or more cells never starts and ends on the same cell.
                std::set<core::TCelda> extremos;
                auto revisar = [&](const std::string& texto, const core::TPalab& p) {
                    EXPECT_EQ(Deletrear(*s, p), SinBlancos(texto));
                    // Words start and end on cells that were empty when laid.
                    EXPECT_TRUE(extremos.insert(p.Celdas.front()).second);
                    if (p.Celdas.size() > 1) {
                        EXPECT_TRUE(extremos.insert(p.Celdas.back()).second);
                    }
                };
                for (const auto& e : l) {
                    ASSERT_TRUE(e.Palab);
                    revisar(e.Texto, *e.Palab);
                }
                // A result of zero or below means the list is in non-decreasing order, so equal
                // texts may sit side by side.
                for (std::size_t i = 1; i < l.size(); ++i)
                    EXPECT_LE(data::AnsiCompararTexto(l[i - 1].Texto, l[i].Texto), 0);
                // A listed word means a hidden word must exist too, and any hidden word is checked
                // like the others.
                if (!l.empty() || s->OcultaPalab) {
                    ASSERT_TRUE(s->OcultaPalab); // hiding is on by default
                    revisar(s->Oculta, *s->OcultaPalab);
                }
                // Laid letters must also appear in Relleno, so the filler set holds every letter
                // used on the board. No cell may be a control byte.
                for (char c : s->Tablero) {
                    EXPECT_GE(static_cast<unsigned char>(c), 32);
                    EXPECT_NE(s->Relleno.find(c), std::string::npos);
                }
            }
        }
    }
}

// With MaxPal 3, generation stops once four words are laid. With hiding on, that is three listed
// plus one hidden; with hiding off, all four are listed. Ten words are given so that the limit,
// not the list, ends the run.
TEST(Generar, MaxPalStopsRightAfterOneWordMore) {
    core::TOpcionesSopa o;
    o.MaxPal = 3;
    const std::vector<std::string> diez(kAnimales.begin(), kAnimales.begin() + 10);
    data::RandSeed(11);
    auto s = Hacer(20, 0, diez, o);
    EXPECT_EQ(s->Palabras().size(), 3u);
    EXPECT_EQ(s->Colocadas, 3);
    EXPECT_FALSE(s->Oculta.empty());
    // No reseed here: the second puzzle draws from where the first one left off.
    o.OcultarPal = false;
    auto t = Hacer(20, 0, diez, o);
    EXPECT_EQ(t->Palabras().size(), 4u);
    EXPECT_FALSE(t->OcultaPalab);
}

TEST(Generar, AttemptsUntilTheThresholdsAreMet) {
    core::TOpcionesSopa o;
    data::RandSeed(2);
    // Default thresholds are met by the first attempt on a side-12 grid with this seed.
    EXPECT_EQ(Hacer(12, 0, kAnimales, o)->Intentos, 1);
    o.MinPal = static_cast<std::uint8_t>(kAnimales.size()); // Count must exceed MinPal
    // Twenty words can never exceed a MinPal of 20, so every one of the eleven attempts runs.
    EXPECT_EQ(Hacer(20, 0, kAnimales, o)->Intentos, 11);
    o.MinPal = 5;
    // Three words can never make five: all eleven attempts run, the last stands.
    auto s = Hacer(12, 1, {"UNO", "DOS", "TRES"}, o);
    EXPECT_EQ(s->Intentos, 11);
    // Two listed words plus the hidden one account for all three.
    EXPECT_EQ(s->Colocadas + 1, 3); // all laid, one of them hidden
}

// Thirteen letters exceed the twelve-cell side. None of the other words has a Z, so a Z in the
// list, the hidden word, the filler or the board could only come from the rejected word.
TEST(Generar, AWordThatFitsNowhereLeavesNoTrace) {
    data::RandSeed(5);
    auto s = Hacer(12, 0, {"ZZZZZZZZZZZZZ", "PERRO", "GATO", "VACA"});
    for (const auto& e : s->Palabras()) EXPECT_NE(e.Texto, "ZZZZZZZZZZZZZ");
    EXPECT_NE(s->Oculta, "ZZZZZZZZZZZZZ");
    EXPECT_EQ(s->Relleno.find('Z'), std::string::npos);
    EXPECT_EQ(s->Tablero.find('Z'), std::string::npos);
}

// Texto keeps the blank either way. With Espacios off the blank is dropped from the cells; with it
// on, the blank takes a cell of its own.
TEST(Generar, BlanksAreDroppedOrLaidAsTheOptionSays) {
    core::TOpcionesSopa o;
    o.OcultarPal = false;
    data::RandSeed(8);
    auto s = Hacer(12, 0, {"ARCO IRIS"}, o);
    ASSERT_EQ(s->Palabras().size(), 1u);
    EXPECT_EQ(s->Palabras()[0].Texto, "ARCO IRIS");
    EXPECT_EQ(Deletrear(*s, *s->Palabras()[0].Palab), "ARCOIRIS");
    EXPECT_EQ(s->Tablero.find(' '), std::string::npos);

    o.Espacios = true;
    auto t = Hacer(12, 0, {"ARCO IRIS"}, o);
    EXPECT_EQ(Deletrear(*t, *t->Palabras()[0].Palab), "ARCO IRIS");
    EXPECT_NE(t->Relleno.find(' '), std::string::npos); // a blank can be filler too
    EXPECT_NE(t->Tablero.find(' '), std::string::npos);
}

// A tab or a stray control byte in a topic set's line is no letter: laid, it
// would look like an empty cell that a later word overwrites.
TEST(Generar, ControlCharactersAreNeverLaidNorUsedAsFiller) {
    // Each of the three modes is run with Espacios on, so a blank inside a word would be laid
    // rather than dropped.
    for (int modo = 0; modo <= 2; ++modo) {
        data::RandSeed(20 + modo);
        core::TOpcionesSopa o;
        o.Espacios = true;
        // The literal "VA\x1f" "CA" is split because a hex escape would otherwise take the
        // following C as one more hex digit. "\x02\x03" holds nothing but control bytes and so
        // yields no word.
        auto s = Hacer(10, modo, {"PE\tRRO", "\x01GATO", "VA\x1f" "CA", "\x02\x03", "LORO\r"}, o);
        for (char c : s->Tablero) EXPECT_GE(static_cast<unsigned char>(c), 32) << "mode " << modo;
        for (char c : s->Relleno) EXPECT_GE(static_cast<unsigned char>(c), 32) << "mode " << modo;
        std::set<std::string> textos;
        for (const auto& e : s->Palabras()) {
            textos.insert(e.Texto);
            EXPECT_EQ(Deletrear(*s, *e.Palab), e.Texto);
        }
        if (!s->Oculta.empty()) textos.insert(s->Oculta);
        // Only four texts are expected. The control-only entry adds nothing, and the others come
        // out with their control byte removed.
        EXPECT_EQ(textos, (std::set<std::string>{"PERRO", "GATO", "VACA", "LORO"})) << "mode " << modo;
    }
}

// One case is an empty list. The other holds only a blank-only entry and a 21-letter entry, which
// cannot fit a side-6 grid.
TEST(Generar, NothingToLayStillGivesAFullGrid) {
    for (const std::vector<std::string>& palabras :
         {std::vector<std::string>{}, std::vector<std::string>{"   ", "ABCDEFGHIJKLMNOPQRSTU"}}) {
        data::RandSeed(3);
        auto s = Hacer(6, 0, palabras); // too long for any straight run
        EXPECT_TRUE(s->Palabras().empty());
        EXPECT_FALSE(s->OcultaPalab);
        // With nothing laid, every cell is drawn from the minimal filler set.
        for (char c : s->Tablero) EXPECT_NE(std::string(core::kRellenoMinimo).find(c), std::string::npos);
    }
}

// A lone word becomes the hidden one, leaving the list empty and Colocadas at 0, since the hidden
// word is not counted.
TEST(Generar, ASingleWordIsTakenAsTheHiddenOne) {
    data::RandSeed(4);
    auto s = Hacer(8, 0, {"SOLO"});
    EXPECT_TRUE(s->Palabras().empty());
    EXPECT_EQ(s->Oculta, "SOLO");
    EXPECT_EQ(s->Colocadas, 0);
}

// Verificar returns -1 for a selection made backwards or already found, 1000 for the hidden word,
// and otherwise the found word's index in the list.
TEST(Verificar, AWordCountsFromItsFirstLetterToItsLastOnceOnly) {
    core::TOpcionesSopa o;
    data::RandSeed(21);
    auto s = Hacer(12, 1, {"CABALLO", "OVEJA", "PERRO", "GATO"}, o);
    int avisos = 0;
    // Counts OnOculta calls and checks that the callback receives the puzzle that was solved.
    s->OnOculta = [&](TSopa& quien) {
        EXPECT_EQ(&quien, s.get());
        ++avisos;
    };
    const auto& oculta = *s->OcultaPalab;
    EXPECT_EQ(s->Verificar(oculta.Celdas.back(), oculta.Celdas.front()), -1);
    EXPECT_EQ(s->Verificar(oculta.Celdas.front(), oculta.Celdas.back()), 1000);
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(s->OcultaEncontrada);
    // A second hit on the hidden word neither returns 1000 nor calls OnOculta again.
    EXPECT_NE(s->Verificar(oculta.Celdas.front(), oculta.Celdas.back()), 1000);
    EXPECT_EQ(avisos, 1);

    const auto& l = s->Palabras();
    ASSERT_EQ(l.size(), 3u);
    // Each word's list index stays valid as words are found. Encontradas rises by one per word, so
    // after the loop it equals the three listed words.
    for (std::size_t i = 0; i < l.size(); ++i) {
        const auto& p = *l[i].Palab;
        EXPECT_EQ(s->Verificar(p.Celdas.back(), p.Celdas.front()), -1);
        EXPECT_EQ(s->Verificar(p.Celdas.front(), p.Celdas.back()), static_cast<int>(i));
        EXPECT_TRUE(p.Encontrada);
        EXPECT_EQ(s->Verificar(p.Celdas.front(), p.Celdas.back()), -1); // already found
        EXPECT_EQ(s->Encontradas, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(s->Encontradas, s->Colocadas);
}

// Both OSO copies are laid in different places, and each selection finds its own copy. So finding
// the first copy does not make the second one read as already found.
TEST(Verificar, TwoEqualWordsAreFoundOneByOne) {
    core::TOpcionesSopa o;
    o.OcultarPal = false;
    data::RandSeed(6);
    auto s = Hacer(12, 0, {"OSO", "OSO"}, o);
    ASSERT_EQ(s->Palabras().size(), 2u);
    for (const auto& e : s->Palabras())
        EXPECT_GE(s->Verificar(e.Palab->Celdas.front(), e.Palab->Celdas.back()), 0);
    EXPECT_EQ(s->Encontradas, 2);
}

// A 12 by 12 grid has cells 0 to 143. Letra gives 0 for any index outside that range, negative
// ones included.
TEST(Letra, ZeroOutsideTheGrid) {
    data::RandSeed(1);
    auto s = Hacer(12, 0, {"PERRO"});
    EXPECT_EQ(s->Letra(144), 0);
    EXPECT_EQ(s->Letra(-1), 0);
    EXPECT_NE(s->Letra(143), 0);
}

// Modes 0 and 7 leave the text as it was, 1 lowers every letter and 2 raises every letter. In mode
// 3 each word starts upper-case except DE, which comes out all lower-case.
TEST(ConvertirTexto, SixLetterCases) {
    const std::string texto = "el ni\xF1o DE \xC1vila";
    const std::pair<int, std::string> casos[] = {
        {0, texto},
        {1, "el ni\xF1o de \xE1vila"},
        {2, "EL NI\xD1O DE \xC1VILA"},
        {3, "El Ni\xF1o de \xC1vila"},
        {4, "eL NiÑo dE ÁvIlA"}, // odd positions lowered, Ñ never
        {7, texto},
    };
    for (const auto& [modo, esperado] : casos) {
        const std::string r = core::ConvertirTexto(texto, static_cast<std::uint8_t>(modo));
        if (modo == 4) {
            EXPECT_EQ(r, std::string("eL Ni\xD1o dE \xC1vIlA")) << modo;
        } else {
            EXPECT_EQ(r, esperado) << modo;
        }
    }
    // Mode 5 is random, so it is checked by rule instead of by string. Each character must be
    // either its upper-case form or that form lowered. At least one character must be lowered, and
    // one letter that has a lower-case form must stay upper-case.
    data::RandSeed(12);
    const std::string r = core::ConvertirTexto(texto, 5);
    const std::string mayus = data::AnsiMayusculas(texto);
    ASSERT_EQ(r.size(), mayus.size());
    bool alguna = false, otra = false;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_TRUE(r[i] == mayus[i] || r[i] == data::Minuscula(mayus[i]));
        alguna = alguna || (r[i] != mayus[i]);
        otra = otra || (r[i] == mayus[i] && mayus[i] != data::Minuscula(mayus[i]));
    }
    EXPECT_TRUE(alguna && otra);
}

// Bits 0 to 2 of the mask are the allowed modes. Over 200 draws, every allowed mode must appear
// and no other. Bit 3 in mask 15 is ignored by the & 7.
TEST(SortearModo, OnlyAllowedModes) {
    data::RandSeed(7);
    for (int modos : {1, 2, 4, 5, 6, 7, 15}) {
        std::set<int> vistos;
        for (int i = 0; i < 200; ++i) vistos.insert(core::SortearModo(modos));
        for (int m : vistos) EXPECT_TRUE(modos & (1 << m)) << modos;
        EXPECT_EQ(static_cast<int>(vistos.size()), __builtin_popcount(modos & 7));
    }
    // A mask with none of the low three bits set falls back to kLineal.
    EXPECT_EQ(core::SortearModo(8), core::kLineal);
}

// Generation runs between two frames: whatever a topic set holds, one puzzle
// does a bounded amount of work, and still comes out whole.
void EsperarSopaEntera(const TSopa& s) {
    // An ASSERT in a helper returns only from the helper, so the checks that follow are skipped
    // while the calling test goes on.
    ASSERT_TRUE(s.Generada);
    EXPECT_EQ(s.Colocadas, static_cast<int>(s.Palabras().size()));
    for (const core::TEntrada& e : s.Palabras()) EXPECT_EQ(Deletrear(s, *e.Palab), SinBlancos(e.Texto));
    for (char c : s.Tablero) EXPECT_GE(static_cast<unsigned char>(c), 32);
}

// Letters are drawn by adding data::Random(distintas) to 'A'. Few distinct letters make paths of
// the same letters common, which keeps placement searches long.
std::string Letras(int n, int distintas) {
    std::string e;
    for (int k = 0; k < n; ++k) e += static_cast<char>('A' + data::Random(distintas));
    return e;
}

// MinPal 255 would make every attempt run. Here the work limit must end generation first, so
// Intentos stays below eleven while Trabajo reaches the limit.
TEST(GenerarAcotado, HostileListsStopAtTheWorkLimit) {
    const struct {
        const char* caso;
        int lado;
        int modo;
        std::vector<std::string> palabras;
    } casos[] = {
        // Random snakes of a hundred letters and more almost never fit.
        {"long elements, snake", 20, core::kGusano,
         [] {
             // Seeded inside the lambda while the array is built. The lengths run 90, 106 and so
             // on up to 234. The second lambda does not reseed, so it continues this sequence.
             data::RandSeed(5);
             std::vector<std::string> v;
             for (int i = 0; i < 10; ++i) v.push_back(Letras(90 + 16 * i, 4));
             return v;
         }()},
        {"long elements, bent", 20, core::kDoblado,
         [] {
             std::vector<std::string> v;
             // 3000 entries of 10 to 39 letters drawn from three letters only.
             for (int i = 0; i < 3000; ++i) v.push_back(Letras(10 + i % 30, 3));
             return v;
         }()},
        {"a category of fifty thousand elements", 12, core::kLineal,
         std::vector<std::string>(50000, "PALABRA")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case reseeds, so its generation starts from the same random state whatever the
        // earlier cases drew.
        data::RandSeed(3);
        core::TOpcionesSopa opciones;
        opciones.MinPal = 255; // never met: every attempt runs
        auto s = Hacer(c.lado, c.modo, c.palabras, opciones);
        EsperarSopaEntera(*s);
        EXPECT_GE(s->Trabajo, TSopa::kTrabajoMaximo);
        // One shape may finish the walk it started.
        EXPECT_LE(s->Trabajo, TSopa::kTrabajoMaximo + 8 * 1024);
        EXPECT_LT(s->Intentos, 11);
    }
}

TEST(GenerarAcotado, AListLongerThanTheLimitIsPlayedFromARandomPart) {
    std::vector<std::string> palabras;
    // The words are "P0" to "P4999", so each one's number can be read back with stoi after
    // dropping the P.
    for (int i = 0; i < 5000; ++i) palabras.push_back("P" + std::to_string(i));
    std::set<std::string> vistas;
    for (std::uint32_t semilla = 1; semilla <= 5; ++semilla) {
        data::RandSeed(semilla);
        auto s = Hacer(20, core::kLineal, palabras);
        EsperarSopaEntera(*s);
        EXPECT_EQ(s->Colocadas, 60); // MaxPal + 1 laid, one of them hidden
        for (const core::TEntrada& e : s->Palabras()) vistas.insert(e.Texto);
    }
    // Not only the list's first thousand.
    EXPECT_TRUE(std::any_of(vistas.begin(), vistas.end(),
                            [](const std::string& p) { return std::stoi(p.substr(1)) >= 1000; }));
}

// Ordinary topic sets stay far from the limit, so it never changes their puzzles.
TEST(GenerarAcotado, OrdinaryCategoriesStayWellUnderTheLimit) {
    for (int modo = 0; modo <= 2; ++modo) {
        for (int lado : {8, 14, 20}) {
            data::RandSeed(static_cast<std::uint32_t>(lado * 3 + modo));
            core::TOpcionesSopa opciones;
            // With MinPal 50, every puzzle makes all its attempts, so Trabajo here is the most an
            // ordinary set can spend.
            opciones.MinPal = 50; // more than can be laid: all eleven attempts
            auto s = Hacer(lado, modo, kAnimales, opciones);
            EXPECT_EQ(s->Intentos, 11);
            EXPECT_LT(s->Trabajo, TSopa::kTrabajoMaximo / 2) << "modo " << modo << " lado " << lado;
        }
    }
}

} // namespace
