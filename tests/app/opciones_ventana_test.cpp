// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog and the category chooser on the real main window: what
// they change reaches the next puzzle.
#include "ventana_prueba.h"

#include "data/cifrado.h"
#include "data/dalini.h"
#include "data/rutas.h"
#include "data/textos_cifrados.h"
#include "dialogs/elegir.h"
#include "dialogs/opciones.h"
#include "dialogs/palabras.h"
#include "dialogs/temarios.h"
#include "support/controles.h"
#include "support/guion.h"
#include "support/manos.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>

#include <functional>

namespace {

using components::tejJugar;
using dialogs::TfmCfgSopa;
using dialogs::TfmElegir;

// The fixture adds to VentanaPrueba a helper that drives the chain of dialogs from the topic-set
// manager, plus a shortcut to the live round's options.
class OpcionesVentana : public VentanaPrueba {
protected:
    // F9, the topic set picked in the manager, its options button; the steps
    // the test adds run in the options dialog (and what it opens); then the
    // manager is cancelled.
    static void Configurar(app::TfmPrincipal& w, const char* temario, const std::function<void(Guion&)>& pasos) {
        // Handlers are queued in the order the dialogs are expected to open. The whole chain of
        // modal dialogs runs inside the F9 keyClick, so everything must be queued before it.
        Guion guion;
        guion.En<dialogs::TfTemario>([temario](dialogs::TfTemario& d) {
            ClicEnItem(*d.findChild<QListWidget*>(QStringLiteral("ListBox1")), QString::fromLatin1(temario));
            Clic(d, "ColorBtn3");
        });
        // The test's own handlers go between opening the options and cancelling the manager, so
        // they act on the options dialog and on anything it opens.
        pasos(guion);
        guion.En<dialogs::TfTemario>([](dialogs::TfTemario& d) { Clic(d, "ColorBtn5"); });
        QTest::keyClick(&w, Qt::Key_F9);
        // Completo fails the test if any queued handler never found its dialog.
        EXPECT_TRUE(guion.Completo());
    }
    // Options are read through a fresh probe each time, so they show the round's state after the
    // dialogs have closed.
    static const data::TOpciones& Opciones(app::TfmPrincipal& w) { return app::TSonda(w).Ronda().Opciones(); }
};

TEST_F(OpcionesVentana, LoAceptadoCambiaLaSiguienteSopa) {
    auto w = Abrir();
    app::TSonda s(*w);
    Configurar(*w, "Prueba", [&](Guion& guion) {
        guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
            EXPECT_EQ(d.cmbTama->currentText(), QStringLiteral("8x8"));
            ElegirEntrada(*d.cmbTama, 10); // 16x16
            Pulsar(*d.chkLineal);
            Pulsar(*d.chkDoblado);
            ElegirEntrada(*d.cmbConv, 1); // minúsculas
            Clic(d, "btnAceptar");
        });
    });
    // The two toggled mode boxes leave Modos at 4.
    EXPECT_EQ(Opciones(*w).TamanoSopa, 16);
    EXPECT_EQ(Opciones(*w).Modos, 4);
    // The next puzzle: 16 x 16, snaking words, in small letters.
    for (int ronda = 0; ronda < 3; ++ronda) {
        // From the second round on, F5 asks whether to abandon the round in play, and this answers
        // Yes.
        Contestador cajas({components::trYes});
        QTest::keyClick(w.get(), Qt::Key_F5);
        ASSERT_EQ(s.Estado(), tejJugar);
        ASSERT_TRUE(s.Ronda().Sopa());
        EXPECT_EQ(s.Ronda().Sopa()->Ancho, 16);
        // A 16 x 16 board gives 256 cells.
        EXPECT_EQ(s.Tablero()->CellCount(), 256);
        EXPECT_EQ(s.Ronda().Sopa()->Modo, core::kGusano);
        ASSERT_GT(s.Ronda().Sopa()->Colocadas, 0);
        for (const core::TEntrada& e : s.Ronda().Sopa()->Palabras())
            EXPECT_EQ(e.Texto, data::AnsiMinusculas(e.Texto)) << e.Texto;
    }
}

// During a round the new options are live at once; the puzzle in play keeps
// its size.
TEST_F(OpcionesVentana, DuranteLaRondaLasOpcionesSonInmediatas) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    Configurar(*w, "Prueba", [&](Guion& guion) {
        guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
            Pulsar(*d.chkPlano);
            ElegirEntrada(*d.cmbTama, 12);
            Clic(d, "btnAceptar");
        });
    });
    // The option takes effect while the round is still in play, yet the current puzzle keeps its 8
    // x 8 size.
    EXPECT_TRUE(Opciones(*w).Plano);
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_EQ(s.Ronda().Sopa()->Ancho, 8);
    // The board shows on the flat colour.
    s.Tick();
    EXPECT_EQ(s.BackBuffer().pixelColor(2, 2), QColor(191, 191, 223));
}

// Configuring a topic set other than the one in play writes only to that set's file.
TEST_F(OpcionesVentana, OtroTemarioNoCambiaElJuego) {
    carpeta.Escribir("Otro.tsl", Temario());
    auto w = Abrir();
    Configurar(*w, "Otro", [&](Guion& guion) {
        guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
            ElegirEntrada(*d.cmbTama, 14);
            Clic(d, "btnAceptar");
        });
    });
    // The current game keeps size 8, while Otro.tsl now stores 20 for the entry picked.
    EXPECT_EQ(Opciones(*w).TamanoSopa, 8);
    data::TDalIniFile otro(carpeta.Ruta("Otro.tsl"));
    EXPECT_EQ(data::LeerOpciones(otro).TamanoSopa, 20);
}

TEST_F(OpcionesVentana, VaciarRecordsDelTemarioEnJuegoRecargaLaTabla) {
    auto w = Abrir();
    app::TSonda s(*w);
    ASSERT_EQ(s.Records()->Entry(0).Score, 150000);
    // Emptying the records asks once, and this answers Yes.
    Contestador cajas({components::trYes});
    Configurar(*w, "Prueba", [&](Guion& guion) {
        guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
            Clic(d, "btnVaciar");
            // Cancelling the dialog afterwards does not undo the emptying.
            Clic(d, "btnCancelar");
        });
    });
    ASSERT_EQ(cajas.Textos().size(), 1u);
    // The loaded table is reloaded at once: 15 rows with a top score of 15 replace the fixture's
    // 150000.
    EXPECT_EQ(s.Records()->Count(), 15);
    EXPECT_EQ(s.Records()->Entry(0).Score, 15);
}

// The element editor reached from the dialog: what it saves of the topic set
// being played is played.
TEST_F(OpcionesVentana, LoGuardadoEnElEditorSeJuega) {
    auto w = Abrir();
    app::TSonda s(*w);
    Configurar(*w, "Prueba", [&](Guion& guion) {
        guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) { Clic(d, "btnEditar"); });
        guion.En<dialogs::TfmPalabras>([&](dialogs::TfmPalabras& e) {
            // Deleting COLORES brings up a confirmation box, answered Yes by the next handler.
            Elegir(e, QStringLiteral("COLORES"));
            QTest::mouseClick(e.findChild<components::TColorBtn*>(QStringLiteral("catEliminar")), Qt::LeftButton);
        });
        guion.En<components::TMsgForm>([&](components::TMsgForm& caja) { caja.Finish(components::trYes); });
        guion.En<dialogs::TfmPalabras>([&](dialogs::TfmPalabras& e) { Clic(e, "btnAceptar"); });
        guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) { Clic(d, "btnAceptar"); });
    });
    // The round's categories follow the saved file straight away, so the next F5 can only draw
    // ANIMALES.
    EXPECT_EQ(s.Categorias(), data::TLineas{"ANIMALES"});
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(s.Ronda().Categoria(), "ANIMALES");
    // The options written on accepting left the categories alone.
    data::TDalIniFile prueba(carpeta.Ruta("Prueba.tsl"));
    EXPECT_EQ(data::Categorias(prueba), data::TLineas{"ANIMALES"});
}

TEST_F(OpcionesVentana, LaCategoriaElegidaEsLaDeLaSopa) {
    // With Elegir=1 in sopa.ini, every F5 opens the category chooser before the puzzle starts.
    carpeta.Escribir("sopa.ini", "[_Opciones]\r\nTemarioActual=Prueba\r\nSonido=0\r\nElegir=1\r\n");
    auto w = Abrir({});
    app::TSonda s(*w);
    ASSERT_TRUE(s.Elegir());
    // COLORES is picked twice to show the chooser keeps coming back after each round, and that
    // picking the same category again also works.
    for (const char* categoria : {"COLORES", "ANIMALES", "COLORES"}) {
        Guion guion;
        guion.En<TfmElegir>([&](TfmElegir& d) {
            ClicEnItem(*d.ListBox1, QString::fromLatin1(categoria));
            Clic(d, "ColorBtn6");
        });
        // The Yes handles the abandon question that F5 raises from the second round on.
        Contestador cajas({components::trYes});
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_TRUE(guion.Completo());
        ASSERT_EQ(s.Estado(), tejJugar);
        EXPECT_EQ(s.Ronda().Categoria(), categoria);
        EXPECT_TRUE(s.Elegir());
    }
}

TEST_F(OpcionesVentana, DesmarcarElegirApagaElSelector) {
    carpeta.Escribir("sopa.ini", "[_Opciones]\r\nTemarioActual=Prueba\r\nSonido=0\r\nElegir=1\r\n\r\n");
    auto w = Abrir({});
    app::TSonda s(*w);
    ASSERT_TRUE(s.Elegir());
    Guion guion;
    guion.En<TfmElegir>([&](TfmElegir& d) {
        Pulsar(*d.chkElegir);
        Clic(d, "ColorBtn6");
    });
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_TRUE(guion.Completo());
    EXPECT_FALSE(s.Elegir());
    data::TDalIniFile ini(data::ArchivoIni());
    // The default passed is true, so reading false proves the unchecked box was written to
    // sopa.ini.
    EXPECT_FALSE(ini.ReadBool("_Opciones", "Elegir", true));
    // The next puzzle starts without asking.
    Contestador cajas({components::trYes});
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(s.Estado(), tejJugar);
}

} // namespace
