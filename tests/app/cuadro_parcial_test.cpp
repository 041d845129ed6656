// SPDX-License-Identifier: GPL-3.0-or-later
// The play frame that each tick and each input draw only where something
// changed is, pixel for pixel, the frame drawn whole from the same state:
// across a round's events, from the first tick to the name typed for a record.
#include "ventana_prueba.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>

namespace {

using components::tejJugar;

class CuadroParcial : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=1\r\n"));
    }

    // Where the frame on screen differs from the whole frame drawn anew
    // (which then stays on screen); empty when they are the same.
    static QRect Diferencias(app::TfmPrincipal& w) {
        app::TSonda s(w);
        // A deep copy, so that the back buffer keeps its own pixels and key.
        const QImage parcial = s.BackBuffer().copy();
        s.DibujarJuego();
        const QImage& entero = s.BackBuffer();
        QRect distintos;
        for (int y = 0; y < entero.height(); ++y)
            for (int x = 0; x < entero.width(); ++x)
                if (parcial.pixel(x, y) != entero.pixel(x, y)) distintos |= QRect(x, y, 1, 1);
        return distintos;
    }

    // Where the window on screen differs from the frame in its back buffer:
    // a zone drawn but never painted. The window paints when its platform
    // next asks for a frame, so this waits for it (the time limit only bounds
    // a failure); the window's own timer may tick meanwhile, so each look
    // compares with the frame as it then stands.
    static QRect NoPintado(app::TfmPrincipal& w) {
        const auto pantalla = [&w] {
            return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const auto cuadro = [&w] { return app::TSonda(w).BackBuffer().convertToFormat(QImage::Format_RGB32); };
        if (QTest::qWaitFor([&] { return pantalla() == cuadro(); }, 5000)) return {};
        const QImage visto = pantalla();
        const QImage dibujado = cuadro();
        QRect distintos;
        for (int y = 0; y < std::min(visto.height(), dibujado.height()); ++y)
            for (int x = 0; x < std::min(visto.width(), dibujado.width()); ++x)
                if (visto.pixel(x, y) != dibujado.pixel(x, y)) distintos |= QRect(x, y, 1, 1);
        return distintos;
    }

    // Ticks of the window's 55 ms, each frame checked on screen and against
    // the whole one. Counts the frames drawn in part.
    void Ticks(app::TfmPrincipal& w, int n, const char* momento) {
        app::TSonda s(w);
        for (int i = 0; i < n; ++i) {
            Avanzar(55);
            s.Tick();
            if (s.Estado() != tejJugar || s.Animando()) continue;
            const QRect p = NoPintado(w);
            ASSERT_TRUE(p.isNull()) << momento << ", tick " << i << ": not painted within " << p.x() << ","
                                    << p.y() << " " << p.width() << "x" << p.height();
            const QRegion zona = s.ZonaCuadro();
            if (!zona.isEmpty() && zona != QRegion(w.rect())) ++parciales;
            const QRect d = Diferencias(w);
            ASSERT_TRUE(d.isNull()) << momento << ", tick " << i << ": differs within " << d.x() << "," << d.y()
                                    << " " << d.width() << "x" << d.height();
        }
    }

    static QPoint Centro(app::TfmPrincipal& w, core::TCelda celda) {
        return app::TSonda(w).Tablero()->IndexRect(celda).center();
    }
    static void Mover(QWidget* widget, QPoint p) {
        QMouseEvent movimiento(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(widget, &movimiento);
    }

    int parciales = 0;
};

TEST_F(CuadroParcial, CadaCuadroEsElCuadroEntero) {
    Records(1); // the round's score makes a record
    auto w = Abrir();
    app::TSonda s(*w);
    w->resize(700, 540);
    w->show();
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_GT(sopa.Colocadas, 2);
    const auto palabra = [&](int i) -> const core::TPalab& { return *sopa.Palabras()[static_cast<std::size_t>(i)].Palab; };

    // A quiet round: the status line, and the gauge once a second.
    Ticks(*w, 40, "quiet");
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(parciales, 30);
    // The pointer over the board, then a press that starts a selection.
    Mover(s.Tablero(), Centro(*w, palabra(0).Celdas.front()));
    Ticks(*w, 2, "hover");
    QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, Centro(*w, palabra(0).Celdas.front()));
    Mover(s.Tablero(), Centro(*w, palabra(0).Celdas.back()));
    Ticks(*w, 2, "selecting");
    // A found word: its letters fly to the list.
    QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, Centro(*w, palabra(0).Celdas.back()));
    ASSERT_TRUE(palabra(0).Encontrada);
    Ticks(*w, 45, "found word in flight");
    // A miss: two question marks fly away.
    QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, Centro(*w, palabra(1).Celdas.back()));
    QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, Centro(*w, palabra(1).Celdas.front()));
    Ticks(*w, 45, "miss in flight");
    // A list hint: the word's first cell raised on the board.
    QTest::mouseClick(s.Lista(), Qt::RightButton, {}, s.Lista()->IndexRect(1).center());
    Ticks(*w, 3, "hint");
    // The keyboard's cursor, a selection under way, the list's cursor.
    QTest::keyClick(w.get(), Qt::Key_Home);
    QTest::keyClick(w.get(), Qt::Key_Right);
    QTest::keyClick(w.get(), Qt::Key_Return);
    QTest::keyClick(w.get(), Qt::Key_Down);
    QTest::keyClick(w.get(), Qt::Key_Right);
    Ticks(*w, 3, "keyboard selection");
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Tab);
    QTest::keyClick(w.get(), Qt::Key_Down);
    Ticks(*w, 3, "list cursor");
    QTest::keyClick(w.get(), Qt::Key_Tab);
    // A pause and its end, then a smaller window.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    Ticks(*w, 3, "paused");
    QTest::keyClick(w.get(), Qt::Key_Pause);
    Ticks(*w, 3, "resumed");
    w->resize(623, 497);
    Ticks(*w, 3, "resized");
    // The rest found: the time left is counted into the score, the score
    // blinks, and the table takes the record, whose name is typed.
    for (int i = 1; i < sopa.Colocadas; ++i) {
        QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, Centro(*w, palabra(i).Celdas.front()));
        QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, Centro(*w, palabra(i).Celdas.back()));
    }
    ASSERT_TRUE(s.Ronda().Terminada());
    ASSERT_GT(s.Ronda().Tiempo(), 0);
    for (int i = 0; i < 400 && s.Ronda().Tiempo() >= 0; ++i) Ticks(*w, 1, "end-of-round count");
    ASSERT_LT(s.Ronda().Tiempo(), 0);
    Ticks(*w, 40, "blinking score");
    ASSERT_TRUE(s.Motor().Editando());
    for (Qt::Key tecla : {Qt::Key_A, Qt::Key_N, Qt::Key_A, Qt::Key_Backspace}) {
        QTest::keyClick(w.get(), tecla);
        Ticks(*w, 2, "name typed");
    }
    EXPECT_GT(parciales, 150);
}

// The opening's list sliding in: after its first frame each one draws only
// the list's band and the status line.
TEST_F(CuadroParcial, LaListaQueEntraEsElCuadroEntero) {
    auto w = Abrir();
    app::TSonda s(*w);
    s.AnimarEntradas(true);
    w->show();
    QTest::keyClick(w.get(), Qt::Key_F5);
    int deslizados = 0;
    for (int miradas = 0; s.Animando() && miradas < 1000; ++miradas) {
        const int antes = s.Lista()->x();
        Avanzar(45);
        s.PasoAnimacion();
        // The letters still flying in, or the opening over.
        if (!s.Animando() || s.Lista()->x() == antes) continue;
        const QRect p = NoPintado(*w);
        ASSERT_TRUE(p.isNull()) << "frame " << miradas << ": not painted within " << p.x() << "," << p.y();
        const QRect d = Diferencias(*w);
        ASSERT_TRUE(d.isNull()) << "frame " << miradas << ": differs within " << d.x() << "," << d.y() << " "
                                << d.width() << "x" << d.height();
        ++deslizados;
    }
    EXPECT_FALSE(s.Animando());
    EXPECT_GT(deslizados, 3);
    // The round's first frame, the buttons back, is on screen.
    const QRect p = NoPintado(*w);
    EXPECT_TRUE(p.isNull()) << "not painted within " << p.x() << "," << p.y() << " " << p.width() << "x" << p.height();
}

// A quiet tick draws the status line, and the gauge when it changed; not the
// window.
TEST_F(CuadroParcial, UnTickQuietoDibujaPoco) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    Avanzar(55);
    s.Tick();
    Avanzar(55);
    s.Tick();
    const QRegion zona = s.ZonaCuadro();
    ASSERT_FALSE(zona.isEmpty());
    // The status line's strip, the gauge at most.
    EXPECT_TRUE((zona - QRegion(s.Avisos()->geometry()) - QRegion(s.Gauge()->geometry())).isEmpty());
}

} // namespace
