// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen and the pause, in the main window.
#include "ventana_prueba.h"

#include <QTest>

namespace {

using components::tejHighScore;
using components::tejJugar;
using components::tejPausa;
using components::tejPresentacion;

QString Letras(const components::TAnimLetras& letras) {
    QString texto;
    for (int i = 0; i < letras.Count(); ++i) texto += letras.Letra(i).Letter;
    return texto.remove(QLatin1Char(' '));
}

class PantallasVentana : public VentanaPrueba {};

TEST_F(PantallasVentana, SoloElPrimerTituloNoCuentaLosElementos) {
    auto w = Abrir();
    app::TSonda s(*w);
    // The first title screen began before the topic set was loaded.
    EXPECT_EQ(s.Estado(), tejPresentacion);
    EXPECT_FALSE(s.Tablero()->isVisible());
    EXPECT_FALSE(Letras(s.Pantallas().Letras1()).contains(QStringLiteral("elementos")));
    // 18 seconds of title, a tick each for the menu, credits and demo, 16 of
    // the table, and the title comes back.
    Avanzar(18001);
    for (int i = 0; i < 4; ++i) {
        s.Tick();
        Avanzar(11);
    }
    ASSERT_EQ(s.Estado(), tejHighScore);
    Avanzar(16001);
    s.Tick();
    ASSERT_EQ(s.Estado(), tejPresentacion);
    EXPECT_TRUE(Letras(s.Pantallas().Letras1()).contains(QStringLiteral("12elementosen2categorías")))
        << Letras(s.Pantallas().Letras1()).toStdString();
}

TEST_F(PantallasVentana, LaPausaOcultaElTableroYDetieneElReloj) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    const std::int32_t tiempo = s.Ronda().Tiempo();
    Avanzar(600);

    QTest::mouseClick(s.BotonPausa(), Qt::LeftButton);
    ASSERT_EQ(s.Estado(), tejPausa);
    EXPECT_FALSE(s.Tablero()->isVisible());
    EXPECT_FALSE(s.Lista()->isVisible());
    ASSERT_TRUE(s.Pantallas().Titulo());
    // Many seconds of pause, with the engine ticking all along.
    for (int i = 0; i < 5; ++i) Segundo(*w);
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo);

    // The Pause key resumes, and the paused time is not counted afterwards:
    // the 600 ms before the pause and 400 more make no second yet.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(s.Estado(), tejJugar);
    EXPECT_TRUE(s.Tablero()->isVisible());
    EXPECT_TRUE(s.Lista()->isVisible());
    Avanzar(400);
    s.Tick();
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo);
    Avanzar(1);
    s.Tick();
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo - 1);

    // The Pause key pauses too, and a click on the window resumes.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(s.Estado(), tejPausa);
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, s.Tablero()->geometry().center());
    EXPECT_EQ(s.Estado(), tejJugar);

    // A new round started from the pause owes nothing to the paused time: its
    // first second is a whole second.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    for (int i = 0; i < 3; ++i) Segundo(*w);
    Contestador si({components::trYes});
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(si.Textos().size(), 1u);
    EXPECT_EQ(s.Estado(), tejJugar);
    const std::int32_t nuevo = s.Ronda().Tiempo();
    Avanzar(1000);
    s.Tick();
    EXPECT_EQ(s.Ronda().Tiempo(), nuevo);
    Avanzar(1);
    s.Tick();
    EXPECT_EQ(s.Ronda().Tiempo(), nuevo - 1);
}

// The board is hidden while paused, and a hidden grid learns its new size
// only when it shows: a window resized in the pause must not bring back the
// letters at their old size.
TEST_F(PantallasVentana, UnaVentanaRedimensionadaEnLaPausaVuelveConLasLetrasASuMedida) {
    auto w = Abrir();
    app::TSonda s(*w);
    w->resize(800, 600);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(s.Estado(), tejPausa);
    w->resize(400, 335);
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(s.Estado(), tejJugar);
    const QImage tras = s.CapaFija().copy();
    EXPECT_EQ(s.Tablero()->RowHeight(), s.Tablero()->height() / s.Tablero()->RowCount());
    // Laid out afresh at this size, the layer is the same.
    w->resize(401, 335);
    w->resize(400, 335);
    EXPECT_EQ(s.CapaFija(), tras);
}

} // namespace
