// SPDX-License-Identifier: GPL-3.0-or-later
// The word list's helps in the main window, driven by real mouse events: the
// first-letter hint, the double click, the pointer, the full text of a long
// entry and the web look-up menu.
#include "ventana_prueba.h"

#include "app/ayudas_lista.h"


#include <QMouseEvent>
#include <QTest>
#include <QUrl>

#include <set>
#include <vector>

namespace {

using components::tejJugar;
using components::tejPausa;

class ListaVentana : public VentanaPrueba {
protected:
    std::unique_ptr<app::TfmPrincipal> Jugar(const std::string& opciones) {
        carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n" + opciones));
        auto w = Abrir();
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(app::TSonda(*w).Estado(), tejJugar);
        return w;
    }
    static QPoint Fila(app::TfmPrincipal& w, int i) {
        return app::TSonda(w).Lista()->IndexRect(static_cast<std::uint16_t>(i)).center();
    }
    static void Mover(QWidget* widget, QPoint p) {
        QMouseEvent movimiento(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(widget, &movimiento);
    }
    // Press, release, the second press as the platform sends it, release.
    static void DobleClic(app::TfmPrincipal& w, int i) {
        QWidget* lista = app::TSonda(w).Lista();
        QTest::mouseClick(lista, Qt::LeftButton, {}, Fila(w, i));
        QTest::mouseDClick(lista, Qt::LeftButton, {}, Fila(w, i));
        QTest::mouseRelease(lista, Qt::LeftButton, {}, Fila(w, i));
    }
    // The menu of an entry a double click could still mark opens once the
    // double-click interval has passed.
    static bool MenuAbierto(app::TfmPrincipal& w) {
        return QTest::qWaitFor([&] { return app::TSonda(w).MenuBusqueda().isVisible(); }, 5000);
    }
    static QImage Fotograma(app::TfmPrincipal& w) {
        app::TSonda(w).Tick();
        return app::TSonda(w).BackBuffer().copy();
    }
};

TEST_F(ListaVentana, ElBotonDerechoRealzaLaPrimeraLetraYAceleraElReloj) {
    auto w = Jugar("Busquedas=0\r\n");
    app::TSonda s(*w);
    const QImage sin = Fotograma(*w);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    const std::string& texto = sopa.Palabras()[1].Texto;
    QTest::mousePress(s.Lista(), Qt::RightButton, {}, Fila(*w, 1));
    EXPECT_EQ(s.Ronda().PistaLetra(), texto.front());

    std::vector<int> celdas;
    for (int c = 0; c < s.Tablero()->CellCount(); ++c)
        if (sopa.Letra(c) == texto.front()) celdas.push_back(c);
    ASSERT_FALSE(celdas.empty());
    // 3 ms of the clock for every lit cell, in every tick the hint is held:
    // the second ends that many ticks sooner.
    const std::int32_t tiempo = s.Ronda().Tiempo();
    const int ticks = static_cast<int>(1000 / (3 * celdas.size()));
    for (int i = 0; i < ticks; ++i) s.Tick();
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo);
    s.Tick();
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo - 1);
    const QImage con = s.BackBuffer().copy();
    const std::set<int> lit(celdas.begin(), celdas.end());
    for (int c = 0; c < s.Tablero()->CellCount(); ++c) {
        const QRect r = s.Tablero()->CellBounds(static_cast<std::uint16_t>(c));
        bool cambia = false;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) cambia = cambia || con.pixel(x, y) != sin.pixel(x, y);
        EXPECT_EQ(cambia, lit.count(c) == 1) << "cell " << c;
    }

    // Releasing over the list puts the hint away; so does a move over the board.
    QTest::mouseRelease(s.Lista(), Qt::RightButton, {}, Fila(*w, 1));
    EXPECT_EQ(s.Ronda().PistaLetra(), 0);
    QTest::mousePress(s.Lista(), Qt::RightButton, {}, Fila(*w, 0));
    EXPECT_EQ(s.Ronda().PistaLetra(), sopa.Palabras()[0].Texto.front());
    Mover(s.Tablero(), s.Tablero()->IndexRect(3).center());
    EXPECT_EQ(s.Ronda().PistaLetra(), 0);
    // No button stays held for the tests that follow.
    QTest::mouseRelease(s.Tablero(), Qt::RightButton, {}, s.Tablero()->IndexRect(3).center());
}

TEST_F(ListaVentana, ElDobleClicTachaSinPremioYLaUltimaGana) {
    auto w = Jugar("Busquedas=0\r\nEncontrarDblClic=1\r\n");
    app::TSonda s(*w);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_GT(sopa.Colocadas, 2);
    const std::int32_t tiempo = s.Ronda().Tiempo();
    const int animaciones = s.Animacion().Count();

    DobleClic(*w, 0);
    EXPECT_TRUE(sopa.Palabras()[0].Palab->Encontrada);
    EXPECT_EQ(sopa.Encontradas, 1);
    EXPECT_EQ(s.Ronda().Puntos(), 0);
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo);
    EXPECT_EQ(s.Animacion().Count(), animaciones);
    EXPECT_EQ(s.UltimaFila(), 0);

    // Two single presses are no double click, however quick.
    QTest::mouseClick(s.Lista(), Qt::LeftButton, {}, Fila(*w, 1));
    QTest::mouseClick(s.Lista(), Qt::LeftButton, {}, Fila(*w, 1));
    EXPECT_FALSE(sopa.Palabras()[1].Palab->Encontrada);

    // The once-a-second redraw may fall between the two clicks of a double
    // click: the platform's double click still marks.
    for (int i = 1; i < sopa.Colocadas; ++i) {
        QTest::mouseClick(s.Lista(), Qt::LeftButton, {}, Fila(*w, i));
        Segundo(*w);
        QTest::mouseDClick(s.Lista(), Qt::LeftButton, {}, Fila(*w, i));
        QTest::mouseRelease(s.Lista(), Qt::LeftButton, {}, Fila(*w, i));
        EXPECT_TRUE(sopa.Palabras()[static_cast<std::size_t>(i)].Palab->Encontrada) << i;
    }
    EXPECT_EQ(s.Ronda().Puntos(), 0);
    EXPECT_TRUE(s.Ronda().Terminada());
    EXPECT_FALSE(s.Motor().Jugando());
}

TEST_F(ListaVentana, ConBusquedasElDobleClicTachaSinAbrirElMenu) {
    auto w = Jugar("Busquedas=1\r\nEncontrarDblClic=1\r\n");
    app::TSonda s(*w);
    DobleClic(*w, 0);
    EXPECT_TRUE(s.Ronda().Sopa()->Palabras()[0].Palab->Encontrada);
    // The menu the first press held back was dropped by the second.
    EXPECT_FALSE(s.MenuPendiente());
    EXPECT_FALSE(s.MenuBusqueda().isVisible());
    // A found entry has nothing left to mark: its menu opens at once.
    QTest::mousePress(s.Lista(), Qt::LeftButton, {}, Fila(*w, 0));
    EXPECT_TRUE(s.MenuBusqueda().isVisible());
    s.MenuBusqueda().close();
}

TEST_F(ListaVentana, SinEncontrarDblClicElDobleClicNoTacha) {
    auto w = Jugar("Busquedas=0\r\nEncontrarDblClic=0\r\n");
    DobleClic(*w, 0);
    EXPECT_FALSE(app::TSonda(*w).Ronda().Sopa()->Palabras()[0].Palab->Encontrada);
}

TEST_F(ListaVentana, LaManoYElMenuSoloDondeSePuedeBuscar) {
    struct Caso {
        bool busquedas, ocultarLetras, hallada, mano;
    };
    for (const Caso c : {Caso{true, false, false, true}, Caso{true, true, false, false},
                         Caso{true, true, true, true}, Caso{false, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "Busquedas " << c.busquedas << " OcultarLetras " << c.ocultarLetras
                                        << " found " << c.hallada);
        auto w = Jugar(std::string(c.busquedas ? "Busquedas=1\r\n" : "Busquedas=0\r\n") +
                       (c.ocultarLetras ? "OcultarLetras=1\r\n" : "OcultarLetras=0\r\n"));
        app::TSonda s(*w);
        const core::TPalab& palabra = *s.Ronda().Sopa()->Palabras()[0].Palab;
        if (c.hallada) {
            QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(palabra.Celdas.front()).center());
            QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(palabra.Celdas.back()).center());
            ASSERT_TRUE(palabra.Encontrada);
        }
        Mover(s.Lista(), Fila(*w, 0));
        EXPECT_EQ(s.Lista()->cursor().shape(), c.mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // A cell below the entries is no entry.
        Mover(s.Lista(), Fila(*w, s.Ronda().Sopa()->Colocadas));
        EXPECT_EQ(s.Lista()->cursor().shape(), Qt::ArrowCursor);

        QTest::mousePress(s.Lista(), Qt::LeftButton, {}, Fila(*w, 0));
        if (c.mano) {
            EXPECT_TRUE(MenuAbierto(*w));
        } else {
            // Nothing opened and nothing held back to open later.
            EXPECT_FALSE(s.MenuPendiente());
            EXPECT_FALSE(s.MenuBusqueda().isVisible());
        }
        s.MenuBusqueda().close();
    }
}

// On a window this small even the list's smallest font leaves long entries
// wider than their column: hovering one shows its full text.
TEST_F(ListaVentana, UnaEntradaLargaMuestraSuTextoCompleto) {
    // A word as long as the board is wide, among enough short ones to need
    // two columns: its column is too narrow for it even at the list's
    // smallest font.
    std::string cortas;
    for (const char* p : {"MAR", "PAN", "RED", "OSO", "AVE", "UVA", "ORO", "ARCO", "NUBE", "LAGO", "TREN", "PATO",
                          "MESA", "ROCA", "VELA", "LIMA", "CASA", "FARO", "DADO", "HILO", "SAPO", "TAZA", "LOMA",
                          "RANA", "GATO", "PESO", "MIEL", "COPA", "TORO", "ALGA"})
        cortas += std::string(p) + "\r\n";
    carpeta.Escribir("Prueba.tsl", "[_Opciones]\r\nTamanoSopa=20\r\nUsaTmp=0\r\nOcultarPal=0\r\nModos=1\r\n"
                                   "Bonus=0\r\nBusquedas=0\r\nMinPal=32\r\n"
                                   "[LARGAS]\r\nOTORRINOLARINGOLOGOS\r\nSOL\r\nLUZ\r\n" + cortas);
    auto w = Abrir();
    app::TSonda s(*w);
    w->resize(400, 330);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    int larga = -1, corta = -1;
    for (int i = 0; i < sopa.Colocadas; ++i) {
        if (sopa.Palabras()[i].Texto == "OTORRINOLARINGOLOGOS") larga = i;
        if (sopa.Palabras()[i].Texto == "SOL") corta = i;
    }
    ASSERT_GE(larga, 0);
    ASSERT_GE(corta, 0);
    const QRect celda = s.Lista()->CellBounds(static_cast<std::uint16_t>(larga));
    // Yellow on black, ending at the cell's right edge and running left of it.
    const auto amarillos = [&] {
        int n = 0;
        for (int x = std::max(0, celda.left() - 200); x <= celda.right(); ++x)
            for (int y = celda.top(); y < celda.bottom(); ++y) {
                // Yellowish: the small font's strokes are mostly smoothed.
                const QColor c(s.BackBuffer().pixel(x, y));
                n += c.red() > 160 && c.green() > 160 && c.blue() < 80;
            }
        return n;
    };
    const auto negrosALaIzquierda = [&] {
        int n = 0;
        for (int x = std::max(0, celda.left() - 200); x < celda.left(); ++x)
            for (int y = celda.top(); y < celda.bottom(); ++y) n += s.BackBuffer().pixel(x, y) == qRgb(0, 0, 0);
        return n;
    };
    Mover(s.Lista(), Fila(*w, corta));
    EXPECT_EQ(s.FilaEncima(), core::kNinguna);
    s.Tick();
    EXPECT_EQ(amarillos(), 0);
    Mover(s.Lista(), Fila(*w, larga));
    ASSERT_EQ(s.FilaEncima(), larga);
    s.Tick();
    EXPECT_GT(amarillos(), 5);
    EXPECT_GT(negrosALaIzquierda(), 0);
    // Back on a short entry, the overlay goes.
    Mover(s.Lista(), Fila(*w, corta));
    EXPECT_EQ(s.FilaEncima(), core::kNinguna);
    s.Tick();
    EXPECT_EQ(amarillos(), 0);
}

TEST_F(ListaVentana, ElMenuAbreLaDireccionCodificadaYPausa) {
    carpeta.Escribir("Prueba.tsl", "[_Opciones]\r\nTamanoSopa=8\r\nUsaTmp=0\r\nOcultarPal=0\r\nBonus=0\r\n"
                                   "Busquedas=1\r\nOcultarLetras=0\r\n"
                                   "[Cosas & m\xE1s]\r\nA&B #1 \"x\"\r\nGATO\r\nPERRO\r\n");
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Ronda().Categoria(), "Cosas & m\xE1s");
    const core::TSopa& sopa = *s.Ronda().Sopa();
    int fila = -1;
    for (int i = 0; i < sopa.Colocadas; ++i)
        if (sopa.Palabras()[i].Texto == "A&B #1 \"x\"") fila = i;
    ASSERT_GE(fila, 0);
    std::vector<QUrl> abiertas;
    s.FijarNavegador([&](const QUrl& url) {
        abiertas.push_back(url);
        return true;
    });
    QTest::mousePress(s.Lista(), Qt::LeftButton, {}, Fila(*w, fila));
    ASSERT_TRUE(MenuAbierto(*w));
    s.MenuBusqueda().close();
    const QList<QAction*> items = s.MenuBusqueda().actions();
    ASSERT_EQ(items.size(), 5);

    items[2]->trigger(); // Google
    EXPECT_EQ(s.UltimaDireccion(), QStringLiteral("https://www.google.com/search?q=Cosas%20%26%20m%C3%A1s%20A%26B%20%231%20%22x%22"));
    EXPECT_EQ(s.Estado(), tejPausa);
    ASSERT_EQ(abiertas.size(), 1u);
    EXPECT_EQ(abiertas[0].host(), QStringLiteral("www.google.com"));
    EXPECT_FALSE(abiertas[0].hasFragment());

    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(s.Estado(), tejJugar);
    items[3]->trigger(); // the dictionary
    EXPECT_EQ(s.UltimaDireccion(), QStringLiteral("https://dle.rae.es/a%26b%20%231%20%22x%22"));
    EXPECT_EQ(s.Estado(), tejPausa);

    QTest::keyClick(w.get(), Qt::Key_Pause);
    items[1]->trigger(); // the encyclopedia, paused by the engine
    EXPECT_TRUE(s.UltimaDireccion().startsWith(QStringLiteral("https://es.wikipedia.org/wiki/A%26")));
    EXPECT_EQ(s.Estado(), tejPausa);
    EXPECT_EQ(abiertas.size(), 3u);
}

} // namespace

// The list's font lets every entry fit its column, at any window size. It
// stays at or above the size where accents read with ease unless an entry
// would not fit there, and never goes below the smallest size; below that
// the full text of a hovered entry helps.
TEST_F(ListaVentana, LaFuenteDeLaListaHaceCaberCadaEntrada) {
    carpeta.Escribir("Prueba.tsl",
                     "[_Opciones]\r\nTamanoSopa=14\r\nUsaTmp=0\r\nOcultarPal=0\r\nModos=1\r\nBonus=0\r\n"
                     "[LARGAS]\r\nIMPERMEABLE\r\nARCHIPI\xC9LAGO\r\nBUENOS AIRES\r\nCORTAU\xD1" "AS\r\n"
                     "PARACAIDISTA\r\nLAVAPLATOS\r\nSOL\r\nLA\xDA" "D\r\n\xD3RGANO\r\n");
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_GT(sopa.Colocadas, 5);
    for (const QSize tamano : {QSize(623, 497), QSize(955, 800), QSize(1600, 1000), QSize(400, 330)}) {
        w->resize(tamano);
        SCOPED_TRACE(testing::Message() << tamano.width() << "x" << tamano.height());
        const QFont fuente = s.FuenteLista();
        const QFontMetrics m(fuente);
        const int ancho = s.Lista()->CellBounds(0).width();
        EXPECT_LE(fuente.pixelSize(), s.AlturaLista() * 7 / 8);
        EXPECT_GE(fuente.pixelSize(), std::min(app::kMinimoFuenteListaApretada, s.AlturaLista() * 7 / 8));
        int anchoMayor = 0;
        for (int i = 0; i < sopa.Colocadas; ++i) anchoMayor = std::max(anchoMayor, m.horizontalAdvance(s.TextoLista(i)));
        if (fuente.pixelSize() < std::min(app::kMinimoFuenteLista, s.AlturaLista() * 7 / 8)) {
            // Smaller than the easy size only because a size more would not fit.
            QFont mayor = fuente;
            mayor.setPixelSize(fuente.pixelSize() + 1);
            int anchoMayorMas = 0;
            for (int i = 0; i < sopa.Colocadas; ++i)
                anchoMayorMas = std::max(anchoMayorMas, QFontMetrics(mayor).horizontalAdvance(s.TextoLista(i)));
            EXPECT_GT(anchoMayorMas, ancho - 12);
        }
        if (fuente.pixelSize() > app::kMinimoFuenteListaApretada) {
            EXPECT_LE(anchoMayor, ancho - 12);
        } else {
            // At the smallest size an entry may still overflow; then hovering shows it.
            for (int i = 0; i < sopa.Colocadas; ++i)
                if (m.horizontalAdvance(s.TextoLista(i)) > ancho - 12) {
                    Mover(s.Lista(), Fila(*w, i));
                    EXPECT_EQ(s.FilaEncima(), i);
                }
        }
    }
}

// A 20 x 20 board listing (nearly always) 48 countries, at the size the window opens with:
// the two columns are narrow, and the list's font goes down until every
// country fits its column, so no word is cut against its neighbour. Read from
// the font and the cells the window draws the list with.
TEST_F(ListaVentana, CuarentaYOchoPaisesCabenSinPisarse) {
    carpeta.Escribir("Prueba.tsl",
                     "[_Opciones]\r\nTamanoSopa=20\r\nUsaTmp=0\r\nOcultarPal=0\r\nModos=1\r\nBonus=0\r\n"
                     "MinPal=47\r\n[PA\xCD" "SES]\r\n"
                     "ALEMANIA\r\nARGENTINA\r\nAUSTRALIA\r\nAUSTRIA\r\nB\xC9LGICA\r\nBOLIVIA\r\nBRASIL\r\n"
                     "CANAD\xC1\r\nCHILE\r\nCHINA\r\nCOLOMBIA\r\nCOREA\r\nCUBA\r\nDINAMARCA\r\nECUADOR\r\n"
                     "EGIPTO\r\nESPA\xD1" "A\r\nESTONIA\r\nFINLANDIA\r\nFRANCIA\r\nGRECIA\r\nHUNGR\xCD" "A\r\n"
                     "INDIA\r\nIRLANDA\r\nISLANDIA\r\nITALIA\r\nJAP\xD3N\r\nKENIA\r\nLETONIA\r\nMALTA\r\n"
                     "MARRUECOS\r\nM\xC9XICO\r\nNORUEGA\r\nPANAM\xC1\r\nPARAGUAY\r\nPER\xDA\r\nPOLONIA\r\n"
                     "PORTUGAL\r\nRUMANIA\r\nRUSIA\r\nSERBIA\r\nSUECIA\r\nSUIZA\r\nTURQU\xCD" "A\r\n"
                     "UCRANIA\r\nURUGUAY\r\nVENEZUELA\r\nVIETNAM\r\n");
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_GE(sopa.Colocadas, 47);
    ASSERT_EQ(s.Lista()->ColCount(), 2);
    for (const QSize tamano : {w->size(), QSize(560, 440), QSize(800, 600)}) {
        w->resize(tamano);
        SCOPED_TRACE(testing::Message() << tamano.width() << "x" << tamano.height());
        const QFont fuente = s.FuenteLista();
        const QFontMetrics m(fuente);
        EXPECT_GE(fuente.pixelSize(), app::kMinimoFuenteListaApretada);
        EXPECT_LE(fuente.pixelSize(), s.AlturaLista() * 7 / 8);
        // Where each entry's text is drawn: from its cell's left edge, its
        // own width along.
        std::vector<QRect> escritos;
        for (int i = 0; i < sopa.Colocadas; ++i) {
            const QRect celda = s.Lista()->CellBounds(static_cast<std::uint16_t>(i));
            const QRect escrito(celda.left(), celda.top(), m.horizontalAdvance(s.TextoLista(i)), celda.height());
            EXPECT_LE(escrito.right(), celda.right() - app::kHolguraCelda) << s.TextoLista(i).toStdString();
            escritos.push_back(escrito);
        }
        for (std::size_t i = 0; i < escritos.size(); ++i) {
            for (std::size_t j = i + 1; j < escritos.size(); ++j) {
                EXPECT_FALSE(escritos[i].intersects(escritos[j]))
                    << s.TextoLista(int(i)).toStdString() << " / " << s.TextoLista(int(j)).toStdString();
            }
        }
    }
}

// A topic set of English words is looked up in English, although the game
// speaks Spanish: the menu names an English dictionary and opens it, and the
// encyclopedia is the English one.
TEST_F(ListaVentana, UnTemarioEnInglesSeBuscaEnIngles) {
    carpeta.Escribir("Prueba.tsl", "[_Opciones]\r\nTamanoSopa=8\r\nUsaTmp=0\r\nOcultarPal=0\r\nBonus=0\r\n"
                                   "Busquedas=1\r\nOcultarLetras=0\r\nIdioma=en\r\n"
                                   "[ANIMALS]\r\nHORSE\r\nSHEEP\r\nGOAT\r\n");
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    s.FijarNavegador([](const QUrl&) { return true; });
    const std::string palabra = s.Ronda().Sopa()->Palabras()[0].Texto;
    const QString minusculas = QString::fromStdString(palabra).toLower();
    QTest::mousePress(s.Lista(), Qt::LeftButton, {}, Fila(*w, 0));
    ASSERT_TRUE(MenuAbierto(*w));
    s.MenuBusqueda().close();
    const QList<QAction*> items = s.MenuBusqueda().actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[3]->text(), QStringLiteral("Wiktionary (diccionario libre)"));
    items[3]->trigger();
    EXPECT_EQ(s.UltimaDireccion(), QStringLiteral("https://en.wiktionary.org/wiki/") + minusculas);
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(s.Estado(), tejJugar);
    items[1]->trigger();
    EXPECT_TRUE(s.UltimaDireccion().startsWith(QStringLiteral("https://en.wikipedia.org/wiki/")))
        << s.UltimaDireccion().toStdString();
}
