// The word list's helps in the main window, driven by real mouse events: the
// first-letter hint, the double click, the pointer, the full text of a long
// entry and the web look-up menu.
#include "ventana_prueba.h"

#include "data/globales.h"

#include <QMouseEvent>
#include <QTest>
#include <QUrl>

#include <set>

namespace {

using components::tejJugar;
using components::tejPausa;

class ListaVentana : public VentanaPrueba {
protected:
    std::unique_ptr<app::TfmPrincipal> Jugar(const std::string& opciones) {
        carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n" + opciones));
        auto w = Abrir();
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(w->jgSopa->Estado(), tejJugar);
        return w;
    }
    static QPoint Fila(app::TfmPrincipal& w, int i) { return w.pg2->IndexRect(static_cast<std::uint16_t>(i)).center(); }
    static void Mover(QWidget* widget, QPoint p) {
        QMouseEvent movimiento(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(widget, &movimiento);
    }
    // Press, release, the second press as the platform sends it, release.
    static void DobleClic(app::TfmPrincipal& w, int i) {
        QTest::mouseClick(w.pg2, Qt::LeftButton, {}, Fila(w, i));
        QTest::mouseDClick(w.pg2, Qt::LeftButton, {}, Fila(w, i));
        QTest::mouseRelease(w.pg2, Qt::LeftButton, {}, Fila(w, i));
    }
    // The menu of an entry a double click could still mark opens once the
    // double-click interval has passed.
    static bool MenuAbierto(app::TfmPrincipal& w) {
        for (int i = 0; i < 100 && !w.mnxBusqueda->isVisible(); ++i) QTest::qWait(10);
        return w.mnxBusqueda->isVisible();
    }
    // One frame drawn at a fixed frame counter, so two frames compare.
    static QImage Fotograma(app::TfmPrincipal& w) {
        w.Cuadro = 10;
        w.UltimoSegundo = data::Tick();
        w.jgSopa->Bucle();
        return w.BackBuffer.copy();
    }
};

TEST_F(ListaVentana, ElBotonDerechoRealzaLaPrimeraLetraYAceleraElReloj) {
    auto w = Jugar("Busquedas=0\r\n");
    const QImage sin = Fotograma(*w);
    const std::string& texto = w->Sopa->Palabras()[1].Texto;
    QTest::mousePress(w->pg2, Qt::RightButton, {}, Fila(*w, 1));
    EXPECT_EQ(w->PistaLetra, texto.front());

    std::vector<int> celdas;
    for (int c = 0; c < w->pg->CellCount(); ++c)
        if (w->Sopa->Letra(c) == texto.front()) celdas.push_back(c);
    ASSERT_FALSE(celdas.empty());
    w->Cuadro = 10;
    const std::uint32_t antes = data::Tick();
    w->UltimoSegundo = antes;
    w->jgSopa->Bucle();
    // 3 ms of the clock for every lit cell, in every frame the hint is held.
    EXPECT_EQ(antes - w->UltimoSegundo, 3u * celdas.size());
    const QImage con = w->BackBuffer.copy();
    const std::set<int> lit(celdas.begin(), celdas.end());
    for (int c = 0; c < w->pg->CellCount(); ++c) {
        const QRect r = w->pg->CellBounds(static_cast<std::uint16_t>(c));
        bool cambia = false;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) cambia = cambia || con.pixel(x, y) != sin.pixel(x, y);
        EXPECT_EQ(cambia, lit.count(c) == 1) << "cell " << c;
    }

    // Releasing over the list puts the hint away; so does a move over the board.
    QTest::mouseRelease(w->pg2, Qt::RightButton, {}, Fila(*w, 1));
    EXPECT_EQ(w->PistaLetra, 0);
    QTest::mousePress(w->pg2, Qt::RightButton, {}, Fila(*w, 0));
    EXPECT_EQ(w->PistaLetra, w->Sopa->Palabras()[0].Texto.front());
    Mover(w->pg, w->pg->IndexRect(3).center());
    EXPECT_EQ(w->PistaLetra, 0);
    // No button stays held for the tests that follow.
    QTest::mouseRelease(w->pg, Qt::RightButton, {}, w->pg->IndexRect(3).center());
}

TEST_F(ListaVentana, ElDobleClicTachaSinPremioYLaUltimaGana) {
    auto w = Jugar("Busquedas=0\r\nEncontrarDblClic=1\r\n");
    core::TSopa& sopa = *w->Sopa;
    ASSERT_GT(sopa.Colocadas, 2);
    const std::int32_t tiempo = w->Tiempo;
    const int animaciones = w->Animacion.Count();

    DobleClic(*w, 0);
    EXPECT_TRUE(sopa.Palabras()[0].Palab->Encontrada);
    EXPECT_EQ(sopa.Encontradas, 1);
    EXPECT_EQ(data::Puntos, 0);
    EXPECT_EQ(w->Tiempo, tiempo);
    EXPECT_EQ(w->Animacion.Count(), animaciones);
    EXPECT_EQ(w->UltimaFila, 0);

    // Two single presses are no double click, however quick.
    QTest::mouseClick(w->pg2, Qt::LeftButton, {}, Fila(*w, 1));
    QTest::mouseClick(w->pg2, Qt::LeftButton, {}, Fila(*w, 1));
    EXPECT_FALSE(sopa.Palabras()[1].Palab->Encontrada);

    // The once-a-second redraw may fall between the two clicks of a double
    // click: the platform's double click still marks.
    for (int i = 1; i < sopa.Colocadas; ++i) {
        QTest::mouseClick(w->pg2, Qt::LeftButton, {}, Fila(*w, i));
        w->DibujarGauge();
        w->jgSopa->Bucle();
        QTest::mouseDClick(w->pg2, Qt::LeftButton, {}, Fila(*w, i));
        QTest::mouseRelease(w->pg2, Qt::LeftButton, {}, Fila(*w, i));
        EXPECT_TRUE(sopa.Palabras()[static_cast<std::size_t>(i)].Palab->Encontrada) << i;
    }
    EXPECT_EQ(data::Puntos, 0);
    EXPECT_TRUE(w->Terminada);
    EXPECT_FALSE(w->jgSopa->Jugando());
}

TEST_F(ListaVentana, ConBusquedasElDobleClicTachaSinAbrirElMenu) {
    auto w = Jugar("Busquedas=1\r\nEncontrarDblClic=1\r\n");
    DobleClic(*w, 0);
    EXPECT_TRUE(w->Sopa->Palabras()[0].Palab->Encontrada);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_FALSE(w->mnxBusqueda->isVisible());
    // A found entry has nothing left to mark: its menu opens at once.
    QTest::mousePress(w->pg2, Qt::LeftButton, {}, Fila(*w, 0));
    EXPECT_TRUE(w->mnxBusqueda->isVisible());
    w->mnxBusqueda->close();
}

TEST_F(ListaVentana, SinEncontrarDblClicElDobleClicNoTacha) {
    auto w = Jugar("Busquedas=0\r\nEncontrarDblClic=0\r\n");
    DobleClic(*w, 0);
    EXPECT_FALSE(w->Sopa->Palabras()[0].Palab->Encontrada);
}

TEST_F(ListaVentana, LaManoYElMenuSoloDondeSePuedeBuscar) {
    struct Caso {
        bool busquedas, ocultarLetras, hallada, mano;
    };
    for (const Caso c : {Caso{true, false, false, true}, Caso{true, true, false, false},
                         Caso{true, true, true, true}, Caso{false, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "Busquedas " << c.busquedas << " OcultarLetras " << c.ocultarLetras
                                        << " found " << c.hallada);
        auto w = Jugar(c.busquedas ? "Busquedas=1\r\n" : "Busquedas=0\r\n");
        data::Opciones.OcultarLetras = c.ocultarLetras;
        const core::TPalab& palabra = *w->Sopa->Palabras()[0].Palab;
        if (c.hallada) {
            QTest::mousePress(w->pg, Qt::LeftButton, {}, w->pg->IndexRect(palabra.Celdas.front()).center());
            QTest::mouseRelease(w->pg, Qt::LeftButton, {}, w->pg->IndexRect(palabra.Celdas.back()).center());
            ASSERT_TRUE(palabra.Encontrada);
        }
        Mover(w->pg2, Fila(*w, 0));
        EXPECT_EQ(w->pg2->cursor().shape(), c.mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // A cell below the entries is no entry.
        Mover(w->pg2, Fila(*w, w->Sopa->Colocadas));
        EXPECT_EQ(w->pg2->cursor().shape(), Qt::ArrowCursor);

        QTest::mousePress(w->pg2, Qt::LeftButton, {}, Fila(*w, 0));
        EXPECT_EQ(MenuAbierto(*w), c.mano);
        w->mnxBusqueda->close();
    }
}

TEST_F(ListaVentana, UnaEntradaLargaMuestraSuTextoCompleto) {
    auto w = Jugar("Busquedas=0\r\n");
    w->resize(1000, 700);
    w->Sopa->Palabras()[0].Texto = "PALABRA MUY LARGA QUE NO CABE EN SU CELDA NI POR ASOMO";
    Mover(w->pg2, Fila(*w, 1));
    EXPECT_EQ(w->FilaEncima, app::kNinguna);
    Mover(w->pg2, Fila(*w, 0));
    ASSERT_EQ(w->FilaEncima, 0);
    w->jgSopa->Bucle();
    // Yellow on black, ending at the cell's right edge and running left of it.
    const QRect celda = w->pg2->CellBounds(0);
    bool amarillo = false;
    for (int x = celda.left() - 200; x < celda.left(); ++x)
        for (int y = celda.top(); y < celda.bottom(); ++y)
            amarillo = amarillo || w->BackBuffer.pixel(x, y) == qRgb(255, 255, 0);
    EXPECT_TRUE(amarillo);
    // Back on a short entry, the overlay goes.
    Mover(w->pg2, Fila(*w, 1));
    EXPECT_EQ(w->FilaEncima, app::kNinguna);
}

TEST_F(ListaVentana, ElMenuAbreLaDireccionCodificadaYPausa) {
    auto w = Jugar("Busquedas=1\r\nOcultarLetras=0\r\n");
    std::vector<QUrl> abiertas;
    w->url1.FijarAbridor([&](const QUrl& url) {
        abiertas.push_back(url);
        return true;
    });
    w->Categoria = "Cosas & m\xE1s";
    w->Sopa->Palabras()[1].Texto = "A&B #1 \"x\"";
    QTest::mousePress(w->pg2, Qt::LeftButton, {}, Fila(*w, 1));
    ASSERT_TRUE(MenuAbierto(*w));
    w->mnxBusqueda->close();
    const QList<QAction*> items = w->mnxBusqueda->actions();
    ASSERT_EQ(items.size(), 5);

    items[2]->trigger(); // Google
    EXPECT_EQ(w->url1.Url, QStringLiteral("https://www.google.com/search?q=Cosas%20%26%20m%C3%A1s%20A%26B%20%231%20%22x%22"));
    EXPECT_EQ(w->jgSopa->Estado(), tejPausa);
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].host(), QStringLiteral("www.google.com"));
    EXPECT_FALSE(abiertas[0].hasFragment());

    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
    items[3]->trigger(); // the dictionary
    EXPECT_EQ(w->url1.Url, QStringLiteral("https://dle.rae.es/a%26b%20%231%20%22x%22"));
    EXPECT_EQ(w->jgSopa->Estado(), tejPausa);

    QTest::keyClick(w.get(), Qt::Key_Pause);
    items[1]->trigger(); // the encyclopedia, paused by the engine
    EXPECT_TRUE(w->url1.Url.startsWith(QStringLiteral("https://es.wikipedia.org/wiki/A%26")));
    EXPECT_EQ(w->jgSopa->Estado(), tejPausa);
    EXPECT_EQ(abiertas.size(), 3u);
}

} // namespace

// The list's font lets every entry fit its column, at any window size, down
// to a smallest size where accents still read; below that the full text of a
// hovered entry helps.
TEST_F(ListaVentana, LaFuenteDeLaListaHaceCaberCadaEntrada) {
    carpeta.Escribir("Prueba.tsl",
                     "[_Opciones]\r\nTamanoSopa=14\r\nUsaTmp=0\r\nOcultarPal=0\r\nModos=1\r\nBonus=0\r\n"
                     "[LARGAS]\r\nIMPERMEABLE\r\nARCHIPI\xC9LAGO\r\nBUENOS AIRES\r\nCORTAU\xD1" "AS\r\n"
                     "PARACAIDISTA\r\nLAVAPLATOS\r\nSOL\r\nLA\xDA" "D\r\n\xD3RGANO\r\n");
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_GT(w->Sopa->Colocadas, 5);
    for (const QSize tamano : {QSize(623, 497), QSize(955, 800), QSize(1600, 1000), QSize(400, 330)}) {
        w->resize(tamano);
        SCOPED_TRACE(testing::Message() << tamano.width() << "x" << tamano.height());
        const QFont fuente = w->FuenteLista();
        const QFontMetrics m(fuente);
        const int ancho = w->pg2->CellBounds(0).width();
        EXPECT_LE(fuente.pixelSize(), w->AlturaLista() * 7 / 8);
        EXPECT_GE(fuente.pixelSize(), std::min(12, w->AlturaLista() * 7 / 8));
        int anchoMayor = 0;
        for (int i = 0; i < w->Sopa->Colocadas; ++i) anchoMayor = std::max(anchoMayor, m.horizontalAdvance(w->TextoLista(i)));
        if (fuente.pixelSize() > 12) {
            EXPECT_LE(anchoMayor, ancho - 12);
        } else {
            // At the smallest size an entry may still overflow; then hovering shows it.
            for (int i = 0; i < w->Sopa->Colocadas; ++i)
                if (m.horizontalAdvance(w->TextoLista(i)) > ancho - 12) {
                    Mover(w->pg2, Fila(*w, i));
                    EXPECT_EQ(w->FilaEncima, i);
                }
        }
    }
}
