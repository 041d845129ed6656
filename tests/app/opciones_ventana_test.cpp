// The options dialog and the category chooser on the real main window: what
// they change reaches the next puzzle.
#include "ventana_prueba.h"

#include "data/cifrado.h"
#include "data/dalini.h"
#include "data/globales.h"
#include "data/rutas.h"
#include "data/textos_cifrados.h"
#include "dialogs/elegir.h"
#include "dialogs/opciones.h"
#include "dialogs/palabras.h"
#include "support/controles.h"
#include "support/guion.h"
#include "support/manos.h"

#include <QCheckBox>
#include <QTest>

namespace {

using components::tejJugar;
using dialogs::TfmCfgSopa;
using dialogs::TfmElegir;

class OpcionesVentana : public VentanaPrueba {
protected:
    // The dialog as the topic-set manager runs it.
    int Configurar(app::TfmPrincipal& w, const char* temario, Guion& guion) {
        TfmCfgSopa& d = w.DialogoOpciones();
        d.Configurar(temario);
        const int r = w.Modal([&] { return d.exec(); });
        EXPECT_TRUE(guion.Completo());
        return r;
    }
};

TEST_F(OpcionesVentana, LoAceptadoCambiaLaSiguienteSopa) {
    auto w = Abrir();
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        EXPECT_EQ(d.cmbTama->currentText(), QStringLiteral("8x8"));
        ElegirEntrada(*d.cmbTama, 10); // 16x16
        Pulsar(*d.chkLineal);
        Pulsar(*d.chkDoblado);
        ElegirEntrada(*d.cmbConv, 1); // minúsculas
        Clic(d, "btnAceptar");
    });
    EXPECT_EQ(Configurar(*w, "Prueba", guion), QDialog::Accepted);
    EXPECT_EQ(data::Opciones.TamanoSopa, 16);
    EXPECT_EQ(data::Opciones.Modos, 4);
    // The next puzzle: 16 x 16, snaking words, in small letters.
    for (int ronda = 0; ronda < 3; ++ronda) {
        Contestador cajas({components::trYes});
        QTest::keyClick(w.get(), Qt::Key_F5);
        ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
        ASSERT_TRUE(w->Sopa);
        EXPECT_EQ(w->Sopa->Ancho, 16);
        EXPECT_EQ(w->pg->CellCount(), 256);
        EXPECT_EQ(w->Sopa->Modo, core::kGusano);
        ASSERT_GT(w->Sopa->Colocadas, 0);
        for (const core::TEntrada& e : w->Sopa->Palabras())
            EXPECT_EQ(e.Texto, data::AnsiMinusculas(e.Texto)) << e.Texto;
    }
}

// During a round the new options are live at once; the puzzle in play keeps
// its size.
TEST_F(OpcionesVentana, DuranteLaRondaLasOpcionesSonInmediatas) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        Pulsar(*d.chkPlano);
        ElegirEntrada(*d.cmbTama, 12);
        Clic(d, "btnAceptar");
    });
    Configurar(*w, "Prueba", guion);
    EXPECT_TRUE(data::Opciones.Plano);
    EXPECT_EQ(w->jgSopa->Estado(), tejJugar);
    EXPECT_EQ(w->Sopa->Ancho, 8);
    // The board shows on the flat colour.
    w->jgSopa->Bucle();
    EXPECT_EQ(w->BackBuffer.pixelColor(2, 2), QColor(191, 191, 223));
}

TEST_F(OpcionesVentana, OtroTemarioNoCambiaElJuego) {
    carpeta.Escribir("Otro.tsl", Temario());
    auto w = Abrir();
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        ElegirEntrada(*d.cmbTama, 14);
        Clic(d, "btnAceptar");
    });
    Configurar(*w, "Otro", guion);
    EXPECT_EQ(data::Opciones.TamanoSopa, 8);
    data::TDalIniFile otro(carpeta.Ruta("Otro.tsl"));
    EXPECT_EQ(data::LeerOpciones(otro).TamanoSopa, 20);
}

TEST_F(OpcionesVentana, VaciarRecordsDelTemarioEnJuegoRecargaLaTabla) {
    auto w = Abrir();
    ASSERT_EQ(w->HighScore->Entry(0).Score, 150000);
    Contestador cajas({components::trYes});
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) {
        Clic(d, "btnVaciar");
        Clic(d, "btnCancelar");
    });
    Configurar(*w, "Prueba", guion);
    ASSERT_EQ(cajas.Textos().size(), 1u);
    EXPECT_EQ(w->HighScore->Count(), 15);
    EXPECT_EQ(w->HighScore->Entry(0).Score, 15);
}

// The element editor reached from the dialog: what it saves of the topic set
// being played is played.
TEST_F(OpcionesVentana, LoGuardadoEnElEditorSeJuega) {
    auto w = Abrir();
    Guion guion;
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) { Clic(d, "btnEditar"); });
    guion.En<dialogs::TfmPalabras>([&](dialogs::TfmPalabras& e) {
        Elegir(e, QStringLiteral("COLORES"));
        QTest::mouseClick(e.findChild<components::TColorBtn*>(QStringLiteral("catEliminar")), Qt::LeftButton);
    });
    guion.En<components::TMsgForm>([&](components::TMsgForm& caja) { caja.Finish(components::trYes); });
    guion.En<dialogs::TfmPalabras>([&](dialogs::TfmPalabras& e) { Clic(e, "btnAceptar"); });
    guion.En<TfmCfgSopa>([&](TfmCfgSopa& d) { Clic(d, "btnAceptar"); });
    Configurar(*w, "Prueba", guion);
    EXPECT_EQ(w->Categorias, data::TLineas{"ANIMALES"});
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(w->Categoria, "ANIMALES");
    // The options written on accepting left the categories alone.
    data::TDalIniFile prueba(carpeta.Ruta("Prueba.tsl"));
    EXPECT_EQ(data::Categorias(prueba), data::TLineas{"ANIMALES"});
}

TEST_F(OpcionesVentana, LaCategoriaElegidaEsLaDeLaSopa) {
    auto w = Abrir();
    w->Elegir = true;
    for (const char* categoria : {"COLORES", "ANIMALES", "COLORES"}) {
        Guion guion;
        guion.En<TfmElegir>([&](TfmElegir& d) {
            ClicEnItem(*d.ListBox1, QString::fromLatin1(categoria));
            Clic(d, "ColorBtn6");
        });
        Contestador cajas({components::trYes});
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_TRUE(guion.Completo());
        ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
        EXPECT_EQ(w->Categoria, categoria);
        EXPECT_TRUE(w->Elegir);
    }
}

TEST_F(OpcionesVentana, DesmarcarElegirApagaElSelector) {
    carpeta.Escribir("sopa.ini", "[_Opciones]\r\nTemarioActual=Prueba\r\nSonido=0\r\nElegir=1\r\n\r\n");
    auto w = Abrir({});
    ASSERT_TRUE(w->Elegir);
    Guion guion;
    guion.En<TfmElegir>([&](TfmElegir& d) {
        Pulsar(*d.chkElegir);
        Clic(d, "ColorBtn6");
    });
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_TRUE(guion.Completo());
    EXPECT_FALSE(w->Elegir);
    data::TDalIniFile ini(data::ArchivoIni());
    EXPECT_FALSE(ini.ReadBool("_Opciones", "Elegir", true));
    // The next puzzle starts without asking.
    Contestador cajas({components::trYes});
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(w->jgSopa->Estado(), tejJugar);
}

} // namespace
