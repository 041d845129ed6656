// One play frame, checked at known pixels: the found word's red path and its
// struck list entry, an unfound word revealed in blue, the hidden word in
// yellow, the time gauge and the header.
#include "ventana_prueba.h"

#include "data/globales.h"

#include <QTest>

namespace {

using core::TCelda;

// A word laid by hand on chosen cells.
struct PalabraFija : core::TPalab {
    explicit PalabraFija(std::vector<TCelda> celdas) {
        Celdas = std::move(celdas);
        Colocada = true;
    }
};

class DibujoJuego : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        // A flat grey background leaves every drawn colour pure.
        carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=1\r\nPlano=1\r\nColorFondo=8421504\r\n"
                                               "TiempoLimite=120\r\n"));
    }

    // An 8 x 8 board of thin letters with GATO found on row 0, LORO unfound on
    // row 3 and the hidden OSO on row 6.
    void Preparar(app::TfmPrincipal& w) {
        QTest::keyClick(&w, Qt::Key_F5);
        auto sopa = std::make_unique<core::TSopa>(8);
        sopa->Tablero.assign(64, 'I');
        sopa->Opciones.OcultarPal = true;
        auto& palabras = sopa->Palabras();
        palabras.push_back({"GATO", std::make_unique<PalabraFija>(std::vector<TCelda>{0, 1, 2, 3})});
        palabras.push_back({"LORO", std::make_unique<PalabraFija>(std::vector<TCelda>{24, 25, 26, 27})});
        palabras[0].Palab->Encontrada = true;
        sopa->Colocadas = 2;
        sopa->Encontradas = 1;
        sopa->Oculta = "OSO";
        sopa->OcultaPalab = std::make_unique<PalabraFija>(std::vector<TCelda>{48, 49, 50});
        sopa->Generada = true;
        w.Sopa = std::move(sopa);
        w.Revelar = true; // the clock ran out: unfound words show in blue
        w.Tiempo = 60;
        w.DibujarGauge();
        w.DibujarCapaFija(false);
        w.DibujarJuego();
    }

    // Halfway between the centres of two neighbouring cells: on the path, and
    // clear of the letters' ink.
    static QPoint Entre(app::TfmPrincipal& w, TCelda a, TCelda b) {
        return (w.pg->CellBounds(a).center() + w.pg->CellBounds(b).center()) / 2;
    }

    static int Contar(const QImage& imagen, const QRect& zona, QRgb color) {
        int n = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                if ((imagen.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
        return n;
    }
};

TEST_F(DibujoJuego, CaminosTachaduraGaugeYCabecera) {
    auto w = Abrir();
    Preparar(*w);
    const QImage& f = w->BackBuffer;
    const QRgb rojo = qRgb(255, 0, 0), azul = qRgb(0, 0, 255), amarillo = qRgb(255, 255, 0);
    const QRgb gris = qRgb(128, 128, 128);

    // Paths, each along its own row and nowhere else.
    EXPECT_EQ(f.pixel(Entre(*w, 0, 1)) & 0xFFFFFF, rojo & 0xFFFFFF);
    EXPECT_EQ(f.pixel(Entre(*w, 2, 3)) & 0xFFFFFF, rojo & 0xFFFFFF);
    EXPECT_EQ(f.pixel(Entre(*w, 24, 25)) & 0xFFFFFF, azul & 0xFFFFFF);
    EXPECT_EQ(f.pixel(Entre(*w, 48, 49)) & 0xFFFFFF, amarillo & 0xFFFFFF);
    EXPECT_EQ(f.pixel(Entre(*w, 60, 61)) & 0xFFFFFF, gris & 0xFFFFFF);
    const QRect fila1 = w->pg->CellBounds(8) | w->pg->CellBounds(15);
    EXPECT_EQ(Contar(f, fila1.adjusted(0, 12, 0, -12), rojo), 0);
    // The path thins towards the last letter.
    const QRect primera = w->pg->CellBounds(0) | w->pg->CellBounds(1);
    const QRect ultima = w->pg->CellBounds(2) | w->pg->CellBounds(3);
    EXPECT_GT(Contar(f, primera, rojo), Contar(f, ultima, rojo));

    // The found entry is struck in red; the unfound one is not.
    EXPECT_GT(Contar(f, w->pg2->CellBounds(0), rojo), 40);
    EXPECT_EQ(Contar(f, w->pg2->CellBounds(1), rojo), 0);

    // The gauge: half of 120 seconds gone, cyan above, red below.
    const QRect gauge = w->gauge->geometry();
    EXPECT_EQ(gauge.left(), w->pg->geometry().right() + 1 + 8);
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
}

TEST_F(DibujoJuego, SinRevelarSoloSeVeLoHallado) {
    auto w = Abrir();
    Preparar(*w);
    w->Revelar = false;
    w->DibujarJuego();
    const QImage& f = w->BackBuffer;
    EXPECT_EQ(f.pixel(Entre(*w, 0, 1)) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(f.pixel(Entre(*w, 24, 25)) & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(f.pixel(Entre(*w, 48, 49)) & 0xFFFFFF, 0x808080u);
}

} // namespace
