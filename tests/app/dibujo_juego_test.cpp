// SPDX-License-Identifier: GPL-3.0-or-later
// One play frame, checked at known pixels: the found word's red path and its
// struck list entry, an unfound word revealed in blue once the time has run
// out, the hidden word in yellow, the time gauge and the header.
#include "ventana_prueba.h"

#include <QTest>

#include <algorithm>

namespace {

using core::TCelda;

class DibujoJuego : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        // A flat grey background leaves every drawn colour pure; words of
        // thin letters, each of its own letter, in straight lines, keep the
        // letters' ink off the paths and the paths off each other.
        carpeta.Escribir("Prueba.tsl", "[_Opciones]\r\nTamanoSopa=8\r\nUsaTmp=1\r\nOcultarPal=1\r\nPlano=1\r\n"
                                       "ColorFondo=8421504\r\nTiempoLimite=120\r\nTiempoMinimo=60\r\nModos=1\r\n"
                                       "Bonus=0\r\n"
                                       "[DELGADAS]\r\nIIIII\r\n\xCD\xCD\xCD\xCD\r\n\xCC\xCC\xCC\xCC\xCC\r\n"
                                       "\xCF\xCF\xCF\xCF\r\n");
    }

    // Halfway between the centres of two neighbouring cells: on the path, and
    // clear of the letters' ink.
    static QPoint Entre(app::TSonda& s, TCelda a, TCelda b) {
        return (s.Tablero()->CellBounds(a).center() + s.Tablero()->CellBounds(b).center()) / 2;
    }
    static QRgb Color(app::TSonda& s, const core::TPalab& p, std::size_t segmento) {
        return s.BackBuffer().pixel(Entre(s, p.Celdas[segmento], p.Celdas[segmento + 1])) & 0xFFFFFF;
    }

    static int Contar(const QImage& imagen, const QRect& zona, QRgb color) {
        int n = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                if ((imagen.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
        return n;
    }

    static constexpr QRgb kRojo = 0xFF0000, kAzul = 0x0000FF, kAmarillo = 0xFFFF00, kGris = 0x808080;
};

TEST_F(DibujoJuego, CaminosTachaduraGaugeYCabecera) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_GE(sopa.Colocadas, 2);
    ASSERT_TRUE(sopa.OcultaPalab);
    // The longest listed word is found; another stays unfound.
    int hallada = 0;
    for (int i = 1; i < sopa.Colocadas; ++i)
        if (sopa.Palabras()[i].Palab->Celdas.size() > sopa.Palabras()[hallada].Palab->Celdas.size()) hallada = i;
    const int otra = hallada == 0 ? 1 : 0;
    const core::TPalab& encontrada = *sopa.Palabras()[hallada].Palab;
    const core::TPalab& pendiente = *sopa.Palabras()[otra].Palab;
    const core::TPalab& oculta = *sopa.OcultaPalab;
    QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(encontrada.Celdas.front()).center());
    QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(encontrada.Celdas.back()).center());
    ASSERT_TRUE(encontrada.Encontrada);
    // Back to half of the 120-second limit.
    while (s.Ronda().Tiempo() > 60) Segundo(*w);
    ASSERT_EQ(s.Ronda().Tiempo(), 60);
    // The pointer away from the board: no hover highlight.
    QTest::mouseMove(w.get(), QPoint(w->width() - 2, w->height() - 2));
    s.Tick();
    const QImage& f = s.BackBuffer();

    // The found path is red from its first segment to its last, and thins
    // towards the last letter; the unfound and the hidden word are not drawn.
    const std::size_t n = encontrada.Celdas.size();
    EXPECT_EQ(Color(s, encontrada, 0), kRojo);
    // The last segment is two pixels wide: red right around its middle.
    EXPECT_GT(Contar(f, QRect(Entre(s, encontrada.Celdas[n - 2], encontrada.Celdas[n - 1]) - QPoint(2, 2), QSize(5, 5)),
                     kRojo),
              0);
    EXPECT_EQ(Color(s, pendiente, 0), kGris);
    EXPECT_EQ(Color(s, oculta, 0), kGris);
    const QRect primera = s.Tablero()->CellBounds(encontrada.Celdas[0]) | s.Tablero()->CellBounds(encontrada.Celdas[1]);
    const QRect ultima =
        s.Tablero()->CellBounds(encontrada.Celdas[n - 2]) | s.Tablero()->CellBounds(encontrada.Celdas[n - 1]);
    EXPECT_GT(Contar(f, primera, kRojo), Contar(f, ultima, kRojo));
    // No red on the board away from the path and its neighbours.
    const int lado = s.Tablero()->ColCount();
    for (int c = 0; c < lado * lado; ++c) {
        const bool cerca = std::any_of(encontrada.Celdas.begin(), encontrada.Celdas.end(), [&](TCelda p) {
            return std::abs(p / lado - c / lado) <= 1 && std::abs(p % lado - c % lado) <= 1;
        });
        if (!cerca) {
            EXPECT_EQ(Contar(f, s.Tablero()->CellBounds(static_cast<TCelda>(c)), kRojo), 0) << "cell " << c;
        }
    }

    // The found entry is struck in red; the unfound one is not.
    EXPECT_GT(Contar(f, s.Lista()->CellBounds(static_cast<std::uint16_t>(hallada)), kRojo), 40);
    EXPECT_EQ(Contar(f, s.Lista()->CellBounds(static_cast<std::uint16_t>(otra)), kRojo), 0);

    // The gauge: half of 120 seconds gone, cyan above, red below.
    const QRect gauge = s.Gauge()->geometry();
    EXPECT_EQ(gauge.left(), s.Tablero()->geometry().right() + 1 + 8);
    const QRgb arriba = f.pixel(gauge.right() - 2, gauge.top() + gauge.height() / 4);
    const QRgb abajo = f.pixel(gauge.right() - 2, gauge.top() + gauge.height() * 3 / 4);
    EXPECT_EQ(qRed(arriba), 0);
    EXPECT_GT(qGreen(arriba), 90);
    EXPECT_EQ(qGreen(arriba), qBlue(arriba));
    EXPECT_GT(qRed(abajo), 90);
    EXPECT_EQ(qGreen(abajo), 0);
    EXPECT_EQ(qBlue(abajo), 0);

    // The header, in black at the top left, above the board.
    const QRect cabecera(10, 10, 300, 14);
    int oscuros = 0;
    for (int y = cabecera.top(); y <= cabecera.bottom(); ++y)
        for (int x = cabecera.left(); x <= cabecera.right(); ++x) oscuros += qGray(f.pixel(x, y)) < 60;
    EXPECT_GT(oscuros, 100);

    // The time runs out: the unfound word shows in blue, the hidden one in
    // yellow, the found one stays red.
    while (!s.Ronda().Terminada()) Segundo(*w);
    ASSERT_TRUE(s.Ronda().Revelar());
    s.DibujarJuego();
    EXPECT_EQ(Color(s, encontrada, 0), kRojo);
    EXPECT_EQ(Color(s, pendiente, 0), kAzul);
    EXPECT_EQ(Color(s, oculta, 0), kAmarillo);
}

} // namespace
