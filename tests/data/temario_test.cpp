// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/temario.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include "carpeta_temporal.h"
#include "data/azar.h"
#include "data/cifrado.h"
#include "data/textos.h"

namespace {

using data::TLineas;

// Each test gets a fresh temporary folder as the program folder, so every topic-set path and
// listing resolves inside it. The program key is set first because option keys in the files are
// scrambled with it.
class Temario : public ::testing::Test {
protected:
    void SetUp() override {
        data::IniciarClavePrograma();
        data::FijarCarpetaPrograma(dir.Carpeta());
    }
    CarpetaTemporal dir;
};

TEST_F(Temario, FileNameIsFolderNameAndExtension) {
    // The path is the program folder, the name, then ".tsl", with nothing added in between.
    EXPECT_EQ(data::RutaTemario("MIS COSAS"), dir.Carpeta() + "MIS COSAS.tsl");
    // Names are Windows-1252; the file system gets UTF-8.
    EXPECT_EQ(data::RutaTemario("NI\xD1OS"), dir.Carpeta() + "NIÑOS.tsl");
    EXPECT_EQ(data::NombreTemarioOriginal(), "Original");
}

// Emptiness counts sections, reserved ones included. A file with one category is empty however
// many elements it holds, while "_Opciones" plus one category is not. Fewer than two sections
// means empty.
TEST_F(Temario, EmptinessCountsSectionsNotElements) {
    const std::pair<std::string, bool> casos[] = {
        {"[_Opciones]\r\nMinPal=1\r\n[GATOS]\r\nMICHI\r\n", false},
        {"[GATOS]\r\nMICHI\r\nTOM\r\n", true},
        {"[_Opciones]\r\nMinPal=1\r\n", true},
        {"", true},
        {"[A]\r\nx\r\n[B]\r\ny\r\n", false},
    };
    for (const auto& [contenido, vacio] : casos) {
        dir.Escribir("T.tsl", contenido);
        auto t = data::AbrirTemario("T");
        EXPECT_EQ(data::TemarioVacio(*t.Ini), vacio) << contenido;
    }
    // A missing file opens as an empty topic set rather than failing, so callers can test
    // emptiness without checking that the file exists.
    auto falta = data::AbrirTemario("NO EXISTE");
    EXPECT_TRUE(data::TemarioVacio(*falta.Ini));
}

// Sections whose names start with "_" are kept in the file but left out of the categories.
// "[animales]" repeats "[ANIMALES]" up to letter case, so it is dropped with its line LORO. That
// leaves GATO, PERRO and ROJO, a count of 3.
TEST_F(Temario, CategoriesSkipReservedSectionsWhichSurviveSaving) {
    dir.Escribir("T.tsl", "[ANIMALES]\r\nGATO\r\nPERRO\r\n[_Notas]\r\nnota\r\n[animales]\r\nLORO\r\n"
                          "[_Opciones]\r\nMinPal=2\r\n[COLORES]\r\nROJO\r\n");
    {
        auto t = data::AbrirTemario("T");
        EXPECT_EQ(t.Categorias, (TLineas{"ANIMALES", "COLORES"}));
        EXPECT_EQ(data::ContarElementos(*t.Ini, t.Categorias), 3);
        // Once COLORES is written with no lines, the save drops it. The reserved sections come
        // back, each followed by a blank CRLF line.
        t.Ini->WriteSection("COLORES", {}); // emptied: gone at the next save
        t.Ini->UpdateFile();
    }
    EXPECT_EQ(dir.Leer("T.tsl"), "[ANIMALES]\r\nGATO\r\nPERRO\r\n\r\n[_Notas]\r\nnota\r\n\r\n"
                                 "[_Opciones]\r\nMinPal=2\r\n\r\n");
}

TEST_F(Temario, OptionsHaveTheirDefaults) {
    // Only UsaTmp is set here; every other expectation below is the default used when a key is
    // absent.
    dir.Escribir("T.tsl", "[_Opciones]\r\nUsaTmp=1\r\n[A]\r\nx\r\n");
    auto t = data::AbrirTemario("T");
    const data::TOpciones o = data::LeerOpciones(*t.Ini);
    EXPECT_EQ(o.TamanoSopa, 12);
    EXPECT_TRUE(o.UsaTmp);
    EXPECT_EQ(o.TiempoLimite, 120);
    EXPECT_EQ(o.TiempoMinimo, 60);
    EXPECT_EQ(o.Modos, 7);
    EXPECT_EQ(o.ColorFondo, 14663615u);
    // The default background picture is looked for in the program folder.
    EXPECT_EQ(o.Fondo, dir.Carpeta() + "fondo.jpg");
    EXPECT_TRUE(o.Estirar);
    EXPECT_EQ(o.Aclarar, 60);
    EXPECT_EQ(o.Convertir, 0);
    EXPECT_TRUE(o.OcultarPal);
    EXPECT_EQ(o.Bonus, 31);
    EXPECT_EQ(o.MinPal, 1);
    EXPECT_EQ(o.MaxPal, 60);
    EXPECT_EQ(o.FontCat, "Arial");
    EXPECT_EQ(o.FontElem, "Arial");
    EXPECT_TRUE(o.Busquedas);
    EXPECT_TRUE(o.EncontrarDblClic);
    EXPECT_FALSE(o.Animar || o.Plano || o.OcultarLetras || o.Espacios || o.Locas || o.Azar);
}

TEST_F(Temario, OptionsReadHexAndFixWhatCannotBePlayed) {
    // Each line tests a separate repair. The hex value 0x10 is parsed as 16, and 7 is added to it.
    // Size 0 is raised to 6. The unparsable "abc" falls back to the default of 31. MaxPal 300 is
    // cut to 60, and Aclarar 250 to 100.
    dir.Escribir("T.tsl", "[_Opciones]\r\nModos=0x10\r\nTamanoSopa=0\r\nBonus=abc\r\n"
                          "MaxPal=300\r\nAclarar=250\r\n[A]\r\nx\r\n");
    auto t = data::AbrirTemario("T");
    const data::TOpciones o = data::LeerOpciones(*t.Ini);
    EXPECT_EQ(o.Modos, 16 | 7); // eased straight kept, the three modes allowed
    EXPECT_EQ(o.TamanoSopa, 6);
    EXPECT_EQ(o.Bonus, 31);
    EXPECT_EQ(o.MaxPal, 60);
    EXPECT_EQ(o.Aclarar, 100);
}

// A hand-edited file is read within the ranges the options dialog offers.
TEST_F(Temario, OptionsFromAHandEditedFileKeepToTheDialogsRanges) {
    struct Caso {
        const char* lineas;
        int minPal, maxPal, limite, minimo;
    };
    // The cases trace these ranges: MinPal 1 to 50, MaxPal 1 to 60, TiempoLimite 30 to 400 and
    // TiempoMinimo 20 to 300. TiempoMinimo is never above TiempoLimite, so 50/200 gives 50/50. The
    // checks are independent: 25/25 gives 30/25, because the minimum of 25 already lies in its own
    // range.
    const Caso casos[] = {
        {"", 1, 60, 120, 60},
        {"MinPal=0\r\nMaxPal=0\r\n", 1, 1, 120, 60},
        {"MinPal=51\r\nMaxPal=61\r\n", 50, 60, 120, 60},
        {"MinPal=-5\r\nMaxPal=-5\r\n", 1, 1, 120, 60},
        {"TiempoLimite=10\r\nTiempoMinimo=5\r\n", 1, 60, 30, 20},
        {"TiempoLimite=999\r\nTiempoMinimo=999\r\n", 1, 60, 400, 300},
        {"TiempoLimite=50\r\nTiempoMinimo=200\r\n", 1, 60, 50, 50},
        {"TiempoLimite=25\r\nTiempoMinimo=25\r\n", 1, 60, 30, 25},
        {"TiempoLimite=300\r\nTiempoMinimo=280\r\n", 1, 60, 300, 280},
    };
    for (const Caso& c : casos) {
        dir.Escribir("T.tsl", std::string("[_Opciones]\r\n") + c.lineas + "[A]\r\nx\r\n");
        auto t = data::AbrirTemario("T");
        const data::TOpciones o = data::LeerOpciones(*t.Ini);
        EXPECT_EQ(o.MinPal, c.minPal) << c.lineas;
        EXPECT_EQ(o.MaxPal, c.maxPal) << c.lineas;
        EXPECT_EQ(o.TiempoLimite, c.limite) << c.lineas;
        EXPECT_EQ(o.TiempoMinimo, c.minimo) << c.lineas;
    }
    // The letter case, as the dialog's list offers it: 0 to 5.
    for (const auto& [linea, convertir] : {std::pair{"Convertir=6\r\n", 5}, std::pair{"Convertir=200\r\n", 5},
                                           std::pair{"Convertir=-1\r\n", 0}, std::pair{"Convertir=3\r\n", 3}}) {
        // Convertir is clamped to 0..5, so 6 and 200 become 5 and -1 becomes 0.
        dir.Escribir("T.tsl", std::string("[_Opciones]\r\n") + linea + "[A]\r\nx\r\n");
        auto t = data::AbrirTemario("T");
        EXPECT_EQ(data::LeerOpciones(*t.Ini).Convertir, convertir) << linea;
    }
}

TEST_F(Temario, OptionsWrittenAreReadBack) {
    data::TOpciones o;
    o.TamanoSopa = 15;
    o.UsaTmp = false;
    // Modos 10 comes back as 10, with no bits added to it.
    o.Modos = 2 | 8;
    o.ColorFondo = 0x123456;
    o.Fondo = "fotos\\playa.jpg";
    o.Convertir = 4;
    o.MinPal = 5;
    o.MaxPal = 9;
    o.FontElem = "Liberation Serif";
    o.EncontrarDblClic = false;
    {
        // The block ends the writer before the file is opened again. The read below finds the
        // values, so the writer's end is what puts them in the file.
        data::TDalIniFile ini(dir.Ruta("T.tsl"));
        data::EscribirOpciones(ini, o);
    }
    data::TDalIniFile ini(dir.Ruta("T.tsl"));
    const data::TOpciones r = data::LeerOpciones(ini);
    EXPECT_EQ(r.TamanoSopa, 15);
    EXPECT_FALSE(r.UsaTmp);
    EXPECT_EQ(r.Modos, 10);
    EXPECT_EQ(r.ColorFondo, 0x123456u);
    EXPECT_EQ(r.Fondo, "fotos\\playa.jpg");
    EXPECT_EQ(r.Convertir, 4);
    EXPECT_EQ(r.MinPal, 5);
    EXPECT_EQ(r.MaxPal, 9);
    EXPECT_EQ(r.FontElem, "Liberation Serif");
    EXPECT_FALSE(r.EncontrarDblClic);
    // The scrambled keys are in the file under their chosen names.
    EXPECT_EQ(ini.ReadInteger("_Opciones", "TamanoSopa", 0), 15);
}

// The elements' language, which the web look-ups search in: a code that could
// sit in a host name, in lower case, or none.
TEST_F(Temario, TheLanguageOfTheElementsIsACodeOrNone) {
    // A code of two or three letters is kept, lowered to lower case. One letter, a long word, a
    // dot or a slash gives no language at all.
    for (const auto& [linea, idioma] : {std::pair{"", ""}, std::pair{"Idioma=en\r\n", "en"},
                                        std::pair{"Idioma=EN\r\n", "en"}, std::pair{"Idioma=ast\r\n", "ast"},
                                        std::pair{"Idioma=e\r\n", ""}, std::pair{"Idioma=english\r\n", ""},
                                        std::pair{"Idioma=e.n\r\n", ""}, std::pair{"Idioma=x/\r\n", ""}}) {
        dir.Escribir("T.tsl", std::string("[_Opciones]\r\n") + linea + "[A]\r\nx\r\n");
        auto t = data::AbrirTemario("T");
        EXPECT_EQ(data::LeerOpciones(*t.Ini).Idioma, idioma) << linea;
    }
    // The options dialog does not offer it: writing options without one
    // keeps the file's; with one, it is written.
    dir.Escribir("T.tsl", "[_Opciones]\r\nIdioma=en\r\n[A]\r\nx\r\n");
    {
        // With an empty Idioma, writing options leaves the file's own "en" in place. A non-empty
        // Idioma replaces it.
        data::TDalIniFile ini(dir.Ruta("T.tsl"));
        data::EscribirOpciones(ini, data::TOpciones{});
    }
    EXPECT_EQ(data::LeerOpciones(*data::AbrirTemario("T").Ini).Idioma, "en");
    {
        data::TOpciones o;
        o.Idioma = "fr";
        data::TDalIniFile ini(dir.Ruta("T.tsl"));
        data::EscribirOpciones(ini, o);
    }
    EXPECT_EQ(data::LeerOpciones(*data::AbrirTemario("T").Ini).Idioma, "fr");
}

TEST_F(Temario, CategoryOrderIsAPermutation) {
    // 70 000 is past what a 16-bit order could number.
    for (int n : {0, 1, 2, 7, 40, 70000}) {
        auto orden = data::OrdenCategorias(n);
        ASSERT_EQ(static_cast<int>(orden.size()), n);
        std::sort(orden.begin(), orden.end());
        for (int i = 0; i < n; ++i) ASSERT_EQ(orden[static_cast<std::size_t>(i)], i) << n;
    }
    // The fixed seed makes the check repeatable. It only requires one of the 30 positions to have
    // moved.
    data::RandSeed(3);
    const auto a = data::OrdenCategorias(30);
    bool movida = false;
    for (int i = 0; i < 30; ++i) movida = movida || a[static_cast<std::size_t>(i)] != i;
    EXPECT_TRUE(movida);
}

// Every order of three categories comes up about as often as the others.
TEST_F(Temario, CategoryOrderIsUniform) {
    // Under the fixed seed, 60000 draws of the 6 orders of three should give about 10000 each.
    // Each count must lie strictly between 9000 and 11000, a 10% band.
    data::RandSeed(11);
    std::map<std::vector<int>, int> veces;
    constexpr int kRondas = 60000;
    for (int i = 0; i < kRondas; ++i) ++veces[data::OrdenCategorias(3)];
    ASSERT_EQ(veces.size(), 6u);
    for (const auto& [orden, n] : veces) {
        EXPECT_GT(n, kRondas / 6 * 9 / 10);
        EXPECT_LT(n, kRondas / 6 * 11 / 10);
    }
}

TEST_F(Temario, ListsTopicSetsOfTheProgramFolder) {
    dir.Escribir("ZOO.tsl", "[A]\r\nx\r\n");
    dir.Escribir("animales.tsl", "[A]\r\nx\r\n");
    dir.Escribir("NI\xC3\x91OS.tsl", "[A]\r\nx\r\n");
    // A file without the .tsl extension is not a topic set and must not be listed.
    dir.Escribir("otro.txt", "");
    // File names are case-sensitive: "X.TSL" is not the file "X" opens.
    dir.Escribir("MAYUS.TSL", "[A]\r\nx\r\n");
    // The name from the UTF-8 file name comes back in Windows-1252. Lower-case "animales" sorts
    // first, so the listing is not in plain byte order.
    const TLineas nombres = data::ListarTemarios();
    EXPECT_EQ(nombres, (TLineas{"animales", "NI\xD1OS", "ZOO"}));
    // Every listed name opens the file it was listed for.
    for (const std::string& n : nombres) EXPECT_EQ(data::AbrirTemario(n).Categorias, TLineas{"A"}) << n;
}

} // namespace
