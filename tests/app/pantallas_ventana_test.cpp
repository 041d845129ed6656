// The title screen and the pause, in the main window.
#include "ventana_prueba.h"

#include <QTest>

namespace {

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
    // The first title screen began before the topic set was loaded.
    EXPECT_EQ(w->jgSopa->Estado(), tejPresentacion);
    EXPECT_FALSE(w->pg->isVisible());
    EXPECT_FALSE(Letras(w->Pantallas->Letras1()).contains(QStringLiteral("elementos")));
    w->jgSopa->HighScore();
    w->jgSopa->Presentacion();
    EXPECT_TRUE(Letras(w->Pantallas->Letras1()).contains(QStringLiteral("12elementosen2categorías")))
        << Letras(w->Pantallas->Letras1()).toStdString();
}

TEST_F(PantallasVentana, LaPausaOcultaElTableroYDetieneElReloj) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n"));
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
    const std::int32_t tiempo = w->Tiempo;
    w->UltimoSegundo = data::Tick();

    QTest::mouseClick(w->pgCmd3, Qt::LeftButton);
    ASSERT_EQ(w->jgSopa->Estado(), tejPausa);
    EXPECT_FALSE(w->pg->isVisible());
    EXPECT_FALSE(w->pg2->isVisible());
    ASSERT_TRUE(w->Pantallas->Titulo());
    // Longer than a second of pause, with the engine ticking all along.
    QTest::qWait(1300);
    w->jgSopa->Bucle();
    EXPECT_EQ(w->Tiempo, tiempo);

    // The Pause key resumes, and the paused time is not counted afterwards.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
    EXPECT_TRUE(w->pg->isVisible());
    EXPECT_TRUE(w->pg2->isVisible());
    w->jgSopa->Bucle();
    EXPECT_EQ(w->Tiempo, tiempo);

    // The Pause key pauses too, and a click on the window resumes.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(w->jgSopa->Estado(), tejPausa);
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, w->pg->geometry().center());
    EXPECT_EQ(w->jgSopa->Estado(), tejJugar);

    // A new round started from the pause owes nothing to the paused time.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    QTest::qWait(300);
    Contestador si({components::trYes});
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(si.Textos().size(), 1u);
    EXPECT_EQ(w->jgSopa->Estado(), tejJugar);
    EXPECT_GE(static_cast<std::int32_t>(data::Tick() - w->UltimoSegundo), 0);
}

// The board is hidden while paused, and a hidden grid learns its new size
// only when it shows: a window resized in the pause must not bring back the
// letters at their old size.
TEST_F(PantallasVentana, UnaVentanaRedimensionadaEnLaPausaVuelveConLasLetrasASuMedida) {
    auto w = Abrir();
    w->resize(800, 600);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(w->jgSopa->Estado(), tejPausa);
    w->resize(400, 335);
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
    const QImage tras = w->CapaFija.copy();
    EXPECT_EQ(w->pg->RowHeight(), w->pg->height() / w->pg->RowCount());
    // Laid out afresh at this size, the layer is the same.
    w->resize(401, 335);
    w->resize(400, 335);
    EXPECT_EQ(w->CapaFija, tras);
}

} // namespace
