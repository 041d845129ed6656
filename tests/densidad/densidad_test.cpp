// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2, as
// a 4K screen gives): every picture it composes has twice the pixels each way,
// so letters keep detail finer than a logical pixel, and the layout is the
// same as at 1x.
#include "ventana_prueba.h"


#include <QTest>

#include <cstdlib>

namespace {

// Before main creates the application, which reads the scale once.
const bool kEscala = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

// Square blocks of 2 x 2 pixels, aligned as logical pixels, whose pixels
// differ: none in a picture drawn at 1x and enlarged.
int BloquesConDetalle(const QImage& imagen, const QRect& zona) {
    int n = 0;
    for (int y = zona.top() * 2; y < zona.bottom() * 2; y += 2)
        for (int x = zona.left() * 2; x < zona.right() * 2; x += 2) {
            const QRgb p = imagen.pixel(x, y);
            if (imagen.pixel(x + 1, y) != p || imagen.pixel(x, y + 1) != p || imagen.pixel(x + 1, y + 1) != p) ++n;
        }
    return n;
}

class Densidad : public VentanaPrueba {};

TEST_F(Densidad, PicturesAtTheScreensRatioLayoutInLogicalPixels) {
    ASSERT_TRUE(kEscala);
    auto w = Abrir();
    app::TSonda s(*w);
    ASSERT_EQ(w->devicePixelRatioF(), 2.0);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_TRUE(s.Ronda().Sopa());
    for (const QImage* imagen : {&s.BackBuffer(), &s.CapaFija()}) {
        EXPECT_EQ(imagen->devicePixelRatio(), 2.0);
        EXPECT_EQ(imagen->size(), w->size() * 2);
    }
    EXPECT_EQ(s.TiraGauge().size(), s.Gauge()->size() * 2);
    EXPECT_EQ(s.TiraEstado().devicePixelRatio(), 2.0);
    // The board's place is the 1x layout's: 8 from the left, 32 from the top,
    // square, 72 pixels shorter than the window.
    EXPECT_EQ(s.Tablero()->geometry(), QRect(8, 32, w->height() - 72, w->height() - 72));

    // The letters of the board, in the frame shown, have detail below a
    // logical pixel; so do the lines of the header.
    const QRect tablero = s.Tablero()->geometry();
    EXPECT_GT(BloquesConDetalle(s.BackBuffer(), tablero), tablero.width() * tablero.height() / 50);
    EXPECT_GT(BloquesConDetalle(s.BackBuffer(), QRect(10, 10, 200, 14)), 100);
}

TEST_F(Densidad, TheAttractScreensTitleIsDrawnAtTheScreensRatio) {
    auto w = Abrir();
    app::TSonda s(*w);
    // The title screen's first frame.
    ASSERT_EQ(s.Estado(), components::tejPresentacion);
    s.Tick();
    // The title's letters are sharp-edged, drawn at 2x: their outlines fall
    // between logical pixels.
    EXPECT_GT(BloquesConDetalle(s.BackBuffer(), QRect(0, 0, w->width(), w->height() / 2)), 200);
}

} // namespace
