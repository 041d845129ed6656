// SPDX-License-Identifier: GPL-3.0-or-later
// The category chooser through its real widgets: the list it shows, the
// category it gives however it closes, and turning the choosing off.
#include "data/cifrado.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "dialogs/elegir.h"
#include "support/carpeta_temporal.h"
#include "support/controles.h"
#include "support/guion.h"
#include "support/manos.h"

#include <QCloseEvent>
#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

using dialogs::TfmElegir;

class Elegir : public ::testing::Test {
protected:
    void SetUp() override {
        data::IniciarClavePrograma();
        data::FijarCarpetaPrograma(carpeta.Carpeta());
        carpeta.Escribir("sopa.ini", kIni);
    }
    static constexpr const char* kIni = "[_Opciones]\r\nTemarioActual=JUEGO\r\nElegir=1\r\n\r\n";
    // Windows-1252 names, as the topic set holds them.
    const data::TLineas categorias{"PECES", "\xC1RBOLES", "aves", "COLORES"};
    CarpetaTemporal carpeta;
};

// The list comes sorted without regard to case, so "ÁRBOLES", "aves", "COLORES", "PECES"; the
// category passed as the turn's is the one preselected, and the box starts checked because the
// file holds Elegir=1.
TEST_F(Elegir, ListaOrdenadaConLaDelTurnoElegida) {
    Guion guion;
    // The script's step runs once the chooser is on screen, inside the modal loop that Elegir
    // starts further down.
    guion.En<TfmElegir>([&](TfmElegir& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Elegir tema de la sopa"));
        EXPECT_EQ(Nombres(*d.ListBox1), (QStringList{"ÁRBOLES", "aves", "COLORES", "PECES"}));
        ASSERT_EQ(d.ListBox1->selectedItems().size(), 1);
        EXPECT_EQ(d.ListBox1->selectedItems().first()->text(), QStringLiteral("COLORES"));
        EXPECT_TRUE(d.chkElegir->isChecked());
        ClicEnItem(*d.ListBox1, QStringLiteral("ÁRBOLES"));
        Clic(d, "ColorBtn6");
    });
    TfmElegir elegir;
    // The result is the name as the topic set holds it, in Windows-1252 bytes, not the text the
    // list shows.
    EXPECT_EQ(elegir.Elegir(categorias, "COLORES"), "\xC1RBOLES");
    EXPECT_TRUE(guion.Completo());
    EXPECT_FALSE(elegir.Apagado());
    // With the box left checked nothing is saved: the file is byte for byte the one SetUp wrote.
    EXPECT_EQ(carpeta.Leer("sopa.ini"), kIni);
}

// However the chooser closes, the selected entry is the category; with none
// selected, the one whose turn it was.
TEST_F(Elegir, CualquierCierreDaLaCategoriaElegida) {
    // Each case has a name for the failure message, the step that closes the chooser, and the
    // category it must give.
    struct Caso {
        const char* nombre;
        std::function<void(TfmElegir&)> cerrar;
        std::string esperada;
    };
    const Caso casos[] = {
        {"the window's close button",
         [](TfmElegir& d) {
             ClicEnItem(*d.ListBox1, QStringLiteral("PECES"));
             d.close();
         },
         "PECES"},
        {"Esc",
         [](TfmElegir& d) {
             ClicEnItem(*d.ListBox1, QStringLiteral("aves"));
             QTest::keyClick(d.ListBox1, Qt::Key_Escape);
         },
         "aves"},
        {"nothing left selected",
         [](TfmElegir& d) {
             // A Ctrl-click on the preselected entry takes its selection away, so the chooser
             // closes with nothing selected and falls back to "COLORES", the category whose turn
             // it was.
             QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                               d.ListBox1->visualItemRect(d.ListBox1->selectedItems().first()).center());
             EXPECT_TRUE(d.ListBox1->selectedItems().isEmpty());
             Clic(d, "ColorBtn6");
         },
         "COLORES"},
        {"a preselected category no longer there",
         [](TfmElegir& d) {
             // A preselection missing from the list selects nothing, and that name comes back
             // unchanged.
             EXPECT_TRUE(d.ListBox1->selectedItems().isEmpty());
             Clic(d, "ColorBtn6");
         },
         "VIEJA"},
    };
    for (const Caso& c : casos) {
        // A fresh script and chooser for each case, so no step left over from one case runs in the
        // next.
        Guion guion;
        guion.En<TfmElegir>(c.cerrar);
        TfmElegir elegir;
        // Only the last case is given "VIEJA"; the others preselect "COLORES".
        const std::string preseleccion = c.esperada == "VIEJA" ? "VIEJA" : "COLORES";
        EXPECT_EQ(elegir.Elegir(categorias, preseleccion), c.esperada) << c.nombre;
        EXPECT_TRUE(guion.Completo()) << c.nombre;
    }
}

// Unchecking and accepting writes Elegir=0 over the old value, keeps the file's other lines, and
// turns Apagado on.
TEST_F(Elegir, DesmarcarYAceptarGuardaElegirCero) {
    Guion guion;
    guion.En<TfmElegir>([&](TfmElegir& d) {
        Pulsar(*d.chkElegir);
        Clic(d, "ColorBtn6");
    });
    TfmElegir elegir;
    EXPECT_EQ(elegir.Elegir(categorias, "PECES"), "PECES");
    EXPECT_TRUE(guion.Completo());
    EXPECT_TRUE(elegir.Apagado());
    EXPECT_EQ(carpeta.Leer("sopa.ini"), "[_Opciones]\r\nTemarioActual=JUEGO\r\nElegir=0\r\n\r\n");
}

// A double click also closes the chooser with the clicked entry, but the unchecked box is neither
// saved nor reported: Apagado stays false and the file is unchanged.
TEST_F(Elegir, DesmarcarYDobleClicNoGuardaNada) {
    Guion guion;
    guion.En<TfmElegir>([&](TfmElegir& d) {
        Pulsar(*d.chkElegir);
        const auto items = d.ListBox1->findItems(QStringLiteral("aves"), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        const QPoint centro = d.ListBox1->visualItemRect(items.first()).center();
        // The plain click selects the entry first; the double click on the same point then closes
        // the chooser.
        QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(d.ListBox1->viewport(), Qt::LeftButton, {}, centro);
    });
    TfmElegir elegir;
    EXPECT_EQ(elegir.Elegir(categorias, "PECES"), "aves");
    EXPECT_TRUE(guion.Completo());
    EXPECT_FALSE(elegir.Apagado());
    EXPECT_EQ(carpeta.Leer("sopa.ini"), kIni);
}

} // namespace
