// SPDX-License-Identifier: GPL-3.0-or-later
// The gauge in words: the pointer over it gets a tooltip, and assistive
// technology a value, with the seconds left and the points, both as the round
// has them at the moment they are read.
#include "ventana_prueba.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

class Gauge : public VentanaPrueba {
protected:
    // What the pointer resting at p of the window shows, as the platform asks
    // for it: a help event to the window (the gauge lets the pointer through).
    // Empty when the window shows no tip of its own there.
    static QString TipEn(app::TfmPrincipal& w, QPoint p) {
        QHelpEvent ayuda(QEvent::ToolTip, p, w.mapToGlobal(p));
        ayuda.ignore();
        QApplication::sendEvent(&w, &ayuda);
        return ayuda.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    static QString TipDelGauge(app::TfmPrincipal& w) {
        return TipEn(w, app::TSonda(w).Gauge()->geometry().center());
    }
    static QString Esperado(const app::TSonda& s) {
        return QStringLiteral("Tiempo: quedan %1 segundos (la parte roja de la barra)\nPuntos: %2")
            .arg(s.Ronda().Tiempo())
            .arg(s.Ronda().Puntos());
    }
    static void Marcar(app::TfmPrincipal& w, const core::TPalab& palabra) {
        components::TPaintGrid* tablero = app::TSonda(w).Tablero();
        QTest::mousePress(tablero, Qt::LeftButton, {}, tablero->IndexRect(palabra.Celdas.front()).center());
        QTest::mouseRelease(tablero, Qt::LeftButton, {}, tablero->IndexRect(palabra.Celdas.back()).center());
    }
    void TearDown() override { QToolTip::hideText(); }
};

TEST_F(Gauge, ElTipYElValorDicenLosSegundosYLosPuntosDeAhora) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nTiempoLimite=90\r\nTiempoMinimo=30\r\nOcultarPal=0\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), components::tejJugar);
    const std::int32_t inicio = s.Ronda().Tiempo();
    ASSERT_GT(inicio, 2);

    EXPECT_EQ(TipDelGauge(*w), Esperado(s));
    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(s.Gauge());
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->text(QAccessible::Name), QStringLiteral("Tiempo y puntos"));
    EXPECT_EQ(gauge->text(QAccessible::Value), Esperado(s));
    QAccessibleValueInterface* valor = gauge->valueInterface();
    ASSERT_TRUE(valor);
    EXPECT_EQ(valor->currentValue().toInt(), inicio);
    EXPECT_EQ(valor->maximumValue().toInt(), 90);
    EXPECT_EQ(valor->minimumValue().toInt(), 0);

    // Time passes under a tooltip left open: it follows the clock.
    Segundo(*w);
    Segundo(*w);
    ASSERT_EQ(s.Ronda().Tiempo(), inicio - 2);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Esperado(s));
    EXPECT_EQ(valor->currentValue().toInt(), inicio - 2);
    EXPECT_EQ(gauge->text(QAccessible::Value), Esperado(s));

    // A word found: the points and the time it earned.
    Marcar(*w, *s.Ronda().Sopa()->Palabras()[0].Palab);
    ASSERT_GT(s.Ronda().Puntos(), 0);
    EXPECT_EQ(TipDelGauge(*w), Esperado(s));
    EXPECT_EQ(gauge->text(QAccessible::Value), Esperado(s));

    // Asking does not change the round.
    const std::int32_t tiempo = s.Ronda().Tiempo(), puntos = s.Ronda().Puntos();
    for (int i = 0; i < 5; ++i) TipDelGauge(*w);
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo);
    EXPECT_EQ(s.Ronda().Puntos(), puntos);

    // Beside it, between the board and the gauge, no tip.
    const QRect barra = s.Gauge()->geometry();
    EXPECT_TRUE(TipEn(*w, QPoint(barra.left() - 4, barra.center().y())).isEmpty());
}

// One second left reads in the singular; an untimed round draws no bar, so the
// pointer gets no tip there, and the value is the points alone.
TEST_F(Gauge, UnSegundoYUnaRondaSinReloj) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n"));
    {
        auto w = Abrir();
        app::TSonda s(*w);
        QTest::keyClick(w.get(), Qt::Key_F5);
        while (s.Ronda().Tiempo() > 1) Segundo(*w);
        EXPECT_EQ(TipDelGauge(*w), QStringLiteral("Tiempo: queda 1 segundo (la parte roja de la barra)\nPuntos: 0"));
    }
    QToolTip::hideText();
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=0\r\nOcultarPal=0\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), components::tejJugar);
    EXPECT_TRUE(TipDelGauge(*w).isEmpty());
    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(s.Gauge());
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->text(QAccessible::Value), QStringLiteral("Puntos: 0"));
    EXPECT_FALSE(gauge->valueInterface()->currentValue().isValid());
}

} // namespace
