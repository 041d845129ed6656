// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/colocacion.h"

#include <gtest/gtest.h>

#include "carpeta_temporal.h"
#include "data/dalini.h"
#include "data/perfil.h"

namespace {

// Each test gets its own temporary folder, so no test sees another's sopa.ini; Ini() is the full
// path of that file inside it.
class Perfil : public ::testing::Test {
protected:
    CarpetaTemporal dir;
    std::string Ini() const { return dir.Ruta("sopa.ini"); }
};

TEST_F(Perfil, ReadsOneKeyWithDefaults) {
    // The file mixes an upper- and lower-case section, blanks around the key and value, a hex
    // number and a non-number, so the reads below show case-blind lookup, trimming, "0x10" read as
    // 16, and "abc" or a missing key or file falling back to the default.
    dir.Escribir("sopa.ini", "[a]\r\nx = 5 \r\n[PosVentana]\r\nTop=0x10\r\nLeft=abc\r\n");
    EXPECT_EQ(data::LeerPerfil(Ini(), "A", "X", "?"), "5");
    EXPECT_EQ(data::LeerPerfilEntero(Ini(), "posventana", "Top", -1), 16);
    EXPECT_EQ(data::LeerPerfilEntero(Ini(), "PosVentana", "Left", -1), -1);
    EXPECT_EQ(data::LeerPerfilEntero(Ini(), "PosVentana", "Width", 7), 7);
    EXPECT_EQ(data::LeerPerfil(dir.Ruta("falta.ini"), "a", "x", "def"), "def");
}

TEST_F(Perfil, WritesKeysLeavingTheRestOfTheFileAlone) {
    {
        // The block closes before EscribirPerfil runs so the object's destructor has written these
        // keys to disk first.
        data::TDalIniFile ini(Ini());
        ini.WriteString("_Opciones", "Elegir", "1");
        ini.WriteString("_Opciones", "Otra", "x");
    }
    // The second call changes Top in place and appends Left after the keys already there; the
    // third finds "_Opciones" despite the case and replaces the key line with the new spelling
    // "elegir", keeping "Otra" and the stored section name.
    data::EscribirPerfil(Ini(), "PosVentana", {{"First", "0"}, {"Top", "10"}});
    data::EscribirPerfil(Ini(), "PosVentana", {{"Top", "20"}, {"Left", "5"}});
    data::EscribirPerfil(Ini(), "_opciones", {{"elegir", "0"}});
    EXPECT_EQ(dir.Leer("sopa.ini"), "[_Opciones]\r\nelegir=0\r\nOtra=x\r\n\r\n"
                                    "[PosVentana]\r\nFirst=0\r\nTop=20\r\nLeft=5\r\n");
    // The settings-file class still reads it as before.
    data::TDalIniFile ini(Ini());
    EXPECT_EQ(ini.ReadString("_Opciones", "Otra", ""), "x");
    EXPECT_EQ(ini.ReadInteger("PosVentana", "Top", 0), 20);
}

TEST_F(Perfil, UnwritableFileRaises) {
    // The folders "no/hay" do not exist, so the write cannot open the file and must raise
    // EInOutError.
    EXPECT_THROW(data::EscribirPerfil(dir.Ruta("no/hay/sopa.ini"), "s", {{"k", "v"}}), data::EInOutError);
}

// The window's own geometry before any restore; LeerColocacion should keep it unless stored values
// apply.
data::TColocacion Actual() {
    data::TColocacion c;
    c.Top = 100;
    c.Left = 100;
    c.Width = 623;
    c.Height = 497;
    return c;
}

TEST_F(Perfil, FirstRunKeepsTheDefaultThenStoresFirstZero) {
    data::TColocacion c = Actual();
    // With no file yet the read reports a first run (true) and leaves c untouched.
    EXPECT_TRUE(data::LeerColocacion(Ini(), "fmPrincipal", c, 1280, 1024));
    EXPECT_EQ(c.Top, 100);
    data::GuardarColocacion(Ini(), "fmPrincipal", c, false);
    EXPECT_EQ(data::LeerPerfil(Ini(), "PosfmPrincipal", "First", ""), "0");
    data::TColocacion r = Actual();
    r.Top = r.Left = 0;
    // Once First=0 is stored the read returns false and overwrites r's zeroed Top and Left with
    // the stored 100.
    EXPECT_FALSE(data::LeerColocacion(Ini(), "fmPrincipal", r, 1280, 1024));
    EXPECT_EQ(r.Top, 100);
    EXPECT_EQ(r.Width, 623);
}

TEST_F(Perfil, RestorePullsTheWindowOntoTheScreen) {
    struct Caso {
        int top, left, ancho, alto, show;
        int esperadoTop, esperadoLeft, esperadoAncho, esperadoAlto;
    };
    // Worked case: stored top 700 plus height 900 is 1600, past 1024, so top becomes 1024-900=124;
    // left 900 plus width 800 is 1700, past 1280, so left becomes 1280-800=480. The largest-int
    // case lands on 1024-500=524 and 1280-700=580.
    const Caso casos[] = {
        {10, -50, 700, 500, 0, 10, 0, 700, 500},          // off the left edge
        {-5, 20, 700, 500, 0, 0, 20, 700, 500},           // above the top
        {700, 900, 800, 900, 0, 124, 480, 800, 900},      // bottom and right past the screen: moved in whole
        {700, 900, 800, 900, 2, 700, 900, 800, 900},      // maximised: left alone
        {0, 0, 100000, 100000, 0, 0, 0, 1280, 1024},      // a hand-edited size: the screen's at most
        {2147483647, 2147483647, 700, 500, 0, 524, 580, 700, 500}, // no overflow at the far end
        {10, 10, -40, 0, 0, 10, 10, 1, 1},                // no size below one pixel
    };
    for (const auto& k : casos) {
        data::TColocacion g{k.top, k.left, k.ancho, k.alto, k.show};
        data::GuardarColocacion(Ini(), "fmPrincipal", g, false);
        data::TColocacion c = Actual();
        c.Show = k.show;
        EXPECT_FALSE(data::LeerColocacion(Ini(), "fmPrincipal", c, 1280, 1024));
        // The stored input is streamed so a failing case can be told apart.
        EXPECT_EQ(c.Top, k.esperadoTop) << k.top;
        EXPECT_EQ(c.Left, k.esperadoLeft) << k.left;
        EXPECT_EQ(c.Width, k.esperadoAncho) << k.ancho;
        EXPECT_EQ(c.Height, k.esperadoAlto) << k.alto;
    }
}

TEST_F(Perfil, AMinimisedWindowComesBackNormal) {
    data::TColocacion g = Actual();
    g.Show = data::kVentanaMaximizada;
    // Saved with a maximised state and the last argument true, the read below must still give back
    // a normal window.
    data::GuardarColocacion(Ini(), "fmPrincipal", g, true);
    data::TColocacion c = Actual();
    data::LeerColocacion(Ini(), "fmPrincipal", c, 1280, 1024);
    EXPECT_EQ(c.Show, data::kVentanaNormal);
}

} // namespace
