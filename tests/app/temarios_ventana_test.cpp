// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the topic set from the main window: the options button and F9,
// the "-o" switch, the new-puzzle button before a topic set was confirmed,
// and the empty-topic-set loop at start-up and from the options command.
#include "ventana_prueba.h"

#include "data/ajustes.h"
#include "data/rutas.h"
#include "dialogs/temarios.h"
#include "support/guion.h"
#include "support/manos.h"

namespace {

using components::tejJugar;
using components::tejPausa;
using dialogs::TfTemario;

QListWidget& Lista(QWidget& d) { return *d.findChild<QListWidget*>(QStringLiteral("ListBox1")); }

// Picks the topic set in the manager and accepts.
void Aceptar(TfTemario& d, const char* temario) {
    ClicEnItem(Lista(d), QString::fromLatin1(temario));
    Clic(d, "ColorBtn6");
}

class Temarios : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        carpeta.Escribir("Otro.tsl", "[_Opciones]\r\nTamanoSopa=8\r\nUsaTmp=0\r\nOcultarPal=0\r\nBonus=0\r\n"
                                     "[FRUTAS]\r\nPERA\r\nUVA\r\nKIWI\r\nLIMA\r\n");
        carpeta.Escribir("Vacio.tsl", "[_Opciones]\r\nUsaTmp=0\r\n");
    }
    // Started as the player usually starts it: "sopa.ini" names the topic set.
    std::unique_ptr<app::TfmPrincipal> AbrirSinParametros(const std::string& temario = "Prueba") {
        carpeta.Escribir("sopa.ini", "[_Opciones]\r\nTemarioActual=" + temario + "\r\nSonido=0\r\n");
        return Abrir({});
    }
    std::string Guardado() const { return data::LeerAjustes(data::ArchivoIni()).TemarioActual; }
};

TEST_F(Temarios, F9ChoosesAnotherTopicSetAndPlaysIt) {
    auto w = AbrirSinParametros();
    app::TSonda s(*w);
    ASSERT_FALSE(w->Terminado());
    EXPECT_FALSE(s.BotonOpciones()->isHidden());
    EXPECT_FALSE(s.TemarioElegido());
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seleccionar Temario"));
        EXPECT_EQ(Nombres(Lista(d)), (QStringList{"Otro", "Prueba", "Vacio"}));
        Aceptar(d, "Otro");
    });
    QTest::keyClick(w.get(), Qt::Key_F9);
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(s.Temario(), "Otro");
    EXPECT_EQ(s.Categorias(), (data::TLineas{"FRUTAS"}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Otro - Tuvi - La Sopa de Letras 2.51"));
    EXPECT_TRUE(s.TemarioElegido());
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_EQ(s.Ronda().Categoria(), "FRUTAS");
    EXPECT_EQ(Guardado(), "Otro");
}

// Until a topic set is confirmed the green button opens the manager, so a
// new player sees the topic sets there are; F5 plays at once.
TEST_F(Temarios, TheNewPuzzleButtonOpensTheManagerUntilATopicSetIsConfirmed) {
    auto w = AbrirSinParametros();
    app::TSonda s(*w);
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) { Clic(d, "ColorBtn5"); });
    QTest::mouseClick(s.BotonNueva(), Qt::LeftButton);
    EXPECT_TRUE(guion.Completo());
    EXPECT_NE(s.Estado(), tejJugar);
    EXPECT_EQ(s.Temario(), "Prueba");
    EXPECT_FALSE(s.TemarioElegido());
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(s.Estado(), tejJugar);
}

// "-o" hides the options button, and F9 and the green button with it.
TEST_F(Temarios, TheOSwitchHidesTheOptionsCommand) {
    carpeta.Escribir("sopa.ini", "[_Opciones]\r\nTemarioActual=Prueba\r\n");
    auto w = Abrir({QStringLiteral("-o")});
    app::TSonda s(*w);
    ASSERT_FALSE(w->Terminado());
    EXPECT_TRUE(s.BotonOpciones()->isHidden());
    EXPECT_FALSE(s.TemarioElegido());
    bool abierto = false;
    Guion guion;
    guion.En<TfTemario>([&](TfTemario& d) {
        abierto = true;
        Clic(d, "ColorBtn5");
    });
    QTest::keyClick(w.get(), Qt::Key_F9);
    QTest::mouseClick(s.BotonNueva(), Qt::LeftButton);
    EXPECT_FALSE(abierto);
    EXPECT_EQ(s.Estado(), tejJugar);
}

// Accepting while the round is paused asks first; "No" keeps the round and
// its topic set, though "sopa.ini" already names the new one.
TEST_F(Temarios, AcceptingDuringAPausedRoundAsksBeforeAbandoningIt) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(s.Estado(), tejPausa);
    {
        Contestador cajas({components::trNo});
        Guion guion;
        guion.En<TfTemario>([](TfTemario& d) { Aceptar(d, "Otro"); });
        QTest::keyClick(w.get(), Qt::Key_F9);
        EXPECT_TRUE(guion.Completo());
        EXPECT_EQ(cajas.Textos(), std::vector<QString>{QStringLiteral("¿Abandona el juego actual?")});
        EXPECT_EQ(s.Estado(), tejPausa);
        EXPECT_EQ(s.Temario(), "Prueba");
        EXPECT_EQ(Guardado(), "Otro");
    }
    Contestador cajas({components::trYes});
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) { Aceptar(d, "Otro"); });
    QTest::mouseClick(s.BotonOpciones(), Qt::LeftButton);
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(cajas.Textos(), std::vector<QString>{QStringLiteral("¿Abandona el juego actual?")});
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_EQ(s.Temario(), "Otro");
    EXPECT_EQ(s.Ronda().Categoria(), "FRUTAS");
}

// At start-up "No" opens the manager; an empty topic set chosen there is
// asked about again; the set finally chosen is loaded, and no round starts.
TEST_F(Temarios, TheEmptyTopicSetLoopEndsWithAnotherTopicSet) {
    carpeta.Escribir("Prueba.tsl", "");
    Contestador cajas({components::trNo, components::trNo});
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) { Aceptar(d, "Vacio"); });
    guion.En<TfTemario>([](TfTemario& d) {
        EXPECT_EQ(Lista(d).selectedItems().first()->text(), QStringLiteral("Vacio"));
        Aceptar(d, "Otro");
    });
    auto w = AbrirSinParametros();
    app::TSonda s(*w);
    EXPECT_TRUE(guion.Completo());
    ASSERT_FALSE(w->Terminado());
    ASSERT_EQ(cajas.Textos().size(), 2u);
    EXPECT_TRUE(cajas.Textos()[0].startsWith(QStringLiteral("El temario \"Prueba\" parece estar vacío.")));
    EXPECT_TRUE(cajas.Textos()[1].startsWith(QStringLiteral("El temario \"Vacio\" parece estar vacío.")));
    EXPECT_EQ(s.Temario(), "Otro");
    EXPECT_EQ(s.Categorias(), (data::TLineas{"FRUTAS"}));
    EXPECT_TRUE(s.TemarioElegido());
    EXPECT_NE(s.Estado(), tejJugar);
    EXPECT_EQ(Guardado(), "Otro");
    // The chosen topic set plays.
    QTest::mouseClick(s.BotonNueva(), Qt::LeftButton);
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_EQ(s.Ronda().Categoria(), "FRUTAS");
}

TEST_F(Temarios, GivingUpAtStartUpEndsTheProgram) {
    carpeta.Escribir("Prueba.tsl", "");
    Contestador cajas({components::trNo});
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) { Clic(d, "ColorBtn5"); });
    auto w = AbrirSinParametros();
    EXPECT_TRUE(guion.Completo());
    EXPECT_TRUE(w->Terminado());
    EXPECT_EQ(w->CodigoSalida(), 0);
}

// From the options command, giving up on an empty topic set keeps the one
// being played, and no round starts.
TEST_F(Temarios, GivingUpFromTheOptionsKeepsTheTopicSetBeingPlayed) {
    auto w = Abrir();
    app::TSonda s(*w);
    Contestador cajas({components::trNo});
    Guion guion;
    guion.En<TfTemario>([](TfTemario& d) { Aceptar(d, "Vacio"); });
    guion.En<TfTemario>([](TfTemario& d) {
        EXPECT_EQ(Lista(d).selectedItems().first()->text(), QStringLiteral("Vacio"));
        Clic(d, "ColorBtn5");
    });
    QTest::keyClick(w.get(), Qt::Key_F9);
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(cajas.Titulos(), std::vector<QString>{QStringLiteral("Temario vacío")});
    EXPECT_FALSE(w->Terminado());
    EXPECT_EQ(s.Temario(), "Prueba");
    EXPECT_EQ(s.Categorias(), (data::TLineas{"ANIMALES", "COLORES"}));
    EXPECT_NE(s.Estado(), tejJugar);
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_TRUE(s.Ronda().Categoria() == "ANIMALES" || s.Ronda().Categoria() == "COLORES") << s.Ronda().Categoria();
}

} // namespace
