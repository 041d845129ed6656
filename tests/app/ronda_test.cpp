// SPDX-License-Identifier: GPL-3.0-or-later
// Whole rounds played with real mouse events on the board.
#include "ventana_prueba.h"

#include "data/cifrado.h"
#include "platform/visorayuda.h"
#include "data/textos_cifrados.h"

#include <QTest>

namespace {

using components::tejHighScore;
using components::tejJugar;
using components::tejPausa;

class Ronda : public VentanaPrueba {
protected:
    static QPoint Centro(app::TfmPrincipal& w, core::TCelda celda) {
        return app::TSonda(w).Tablero()->IndexRect(celda).center();
    }
    // Press on the first letter, release on the last.
    static void Marcar(app::TfmPrincipal& w, const core::TPalab& palabra) {
        QWidget* tablero = app::TSonda(w).Tablero();
        QTest::mousePress(tablero, Qt::LeftButton, {}, Centro(w, palabra.Celdas.front()));
        QTest::mouseRelease(tablero, Qt::LeftButton, {}, Centro(w, palabra.Celdas.back()));
    }
    static void MarcarTodas(app::TfmPrincipal& w) {
        const core::TSopa& sopa = *app::TSonda(w).Ronda().Sopa();
        for (int i = 0; i < sopa.Colocadas; ++i) Marcar(w, *sopa.Palabras()[static_cast<std::size_t>(i)].Palab);
    }
    // Ticks until the result is on screen.
    static void HastaElResultado(app::TfmPrincipal& w) {
        app::TSonda s(w);
        for (int i = 0; i < 400 && s.Ronda().Tiempo() >= 0; ++i) s.Tick();
    }
};

TEST_F(Ronda, SeJuegaEnteraConElMouse) {
    // A table this full leaves the round without a record.
    Records(900000);
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    ASSERT_TRUE(s.Ronda().Sopa());
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_GT(sopa.Colocadas, 1);
    EXPECT_EQ(s.Tablero()->CellCount(), 64);
    EXPECT_EQ(s.Ronda().Puntos(), 0);

    const int factor = 8 * 20 * (sopa.Modo + 1);
    for (int i = 0; i < sopa.Colocadas; ++i) {
        const core::TEntrada& e = sopa.Palabras()[static_cast<std::size_t>(i)];
        const std::int32_t antes = s.Ronda().Puntos();
        Marcar(*w, *e.Palab);
        EXPECT_TRUE(e.Palab->Encontrada) << e.Texto;
        const std::int32_t ganados = s.Ronda().Puntos() - antes;
        EXPECT_GE(ganados, static_cast<int>(e.Texto.size()) * factor) << e.Texto;
        EXPECT_LE(ganados, static_cast<int>(e.Texto.size()) * factor + 4) << e.Texto;
        EXPECT_EQ(s.Ronda().Terminada(), i + 1 == sopa.Colocadas);
        // The found word's letters fly to the list, but not the last one's.
        if (i + 1 < sopa.Colocadas) {
            EXPECT_FALSE(s.Animacion().Done) << e.Texto;
        }
    }
    EXPECT_EQ(sopa.Encontradas, sopa.Colocadas);
    EXPECT_FALSE(s.Motor().Jugando());
    EXPECT_FALSE(s.Ronda().Revelar());

    // An untimed round adds no time bonus; the score makes no record in the
    // table, so "Lo siento" waits for a key.
    const std::int32_t final = s.Ronda().Puntos();
    HastaElResultado(*w);
    EXPECT_EQ(s.Ronda().Tiempo(), -1);
    EXPECT_EQ(s.Ronda().Puntos(), final);
    EXPECT_TRUE(s.Esperando());
    ASSERT_TRUE(s.Resultado());
    EXPECT_EQ(s.Resultado()->Height(), 160);
    // Any other key goes on to the table.
    Contestador cajas;
    QTest::keyClick(w.get(), Qt::Key_Space);
    EXPECT_TRUE(cajas.Textos().empty());
    EXPECT_EQ(s.Estado(), tejHighScore);
    EXPECT_FALSE(s.Esperando());
}

// F5 on "Lo siento" plays again at once, as the green button does.
TEST_F(Ronda, F5TrasElResultadoEmpiezaOtraRonda) {
    Records(900000);
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa* primera = s.Ronda().Sopa();
    MarcarTodas(*w);
    HastaElResultado(*w);
    ASSERT_TRUE(s.Esperando());
    Contestador cajas;
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_TRUE(cajas.Textos().empty());
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_NE(s.Ronda().Sopa(), primera);
    EXPECT_FALSE(s.Esperando());
    EXPECT_FALSE(s.Ronda().Terminada());
}

TEST_F(Ronda, UnFalloNoPuntuaYLanzaDosSignos) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TPalab& palabra = *s.Ronda().Sopa()->Palabras()[0].Palab;
    // From the last letter back to the first is no word.
    QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, Centro(*w, palabra.Celdas.back()));
    QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, Centro(*w, palabra.Celdas.front()));
    EXPECT_FALSE(palabra.Encontrada);
    EXPECT_EQ(s.Ronda().Puntos(), 0);
    ASSERT_EQ(s.Animacion().Count(), 2);
    EXPECT_EQ(s.Animacion().Letra(0).Letter, QStringLiteral("¿"));
    EXPECT_LT(s.Animacion().Letra(0).Target.x(), 0);
    EXPECT_EQ(s.Animacion().Letra(1).Letter, QStringLiteral("?"));
    EXPECT_GT(s.Animacion().Letra(1).Target.x(), w->width());

    // A word found twice counts once.
    Marcar(*w, palabra);
    const std::int32_t puntos = s.Ronda().Puntos();
    EXPECT_GT(puntos, 0);
    Marcar(*w, palabra);
    EXPECT_EQ(s.Ronda().Puntos(), puntos);
}

// Won with time left, each two seconds (or the last odd one) pay board size
// x 11, one step a tick; a resize or a repaint in between counts nothing.
TEST_F(Ronda, ElTiempoSobranteSeConvierteEnPuntosSoloConElTick) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\nTiempoMinimo=20\r\nTiempoLimite=200\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    MarcarTodas(*w);
    ASSERT_TRUE(s.Ronda().Terminada());
    const std::int32_t tiempo = s.Ronda().Tiempo();
    const std::int32_t antes = s.Ronda().Puntos();
    ASSERT_GT(tiempo, 2);
    s.Tick();
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo - 2);
    for (const QSize tamano : {QSize(800, 600), QSize(700, 560), QSize(800, 600)}) {
        w->resize(tamano);
        w->repaint();
    }
    s.DibujarJuego();
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo - 2);
    EXPECT_EQ(s.Ronda().Puntos(), antes + 8 * 11);
    HastaElResultado(*w);
    EXPECT_EQ(s.Ronda().Puntos() - antes, (tiempo + 1) / 2 * 8 * 11);
}

TEST_F(Ronda, ElRelojTerminaLaRondaYRevelaLasPalabras) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    // (mode + 2) x 8 cells is at most 32 seconds: the minimum of 60 holds.
    EXPECT_EQ(s.Ronda().Tiempo(), 60);
    // Ticks without a second going by change nothing.
    for (int i = 0; i < 30; ++i) s.Tick();
    EXPECT_EQ(s.Ronda().Tiempo(), 60);
    for (int i = 0; i < 60; ++i) Segundo(*w);
    EXPECT_EQ(s.Ronda().Tiempo(), 0);
    EXPECT_FALSE(s.Ronda().Terminada());
    EXPECT_TRUE(s.Motor().Jugando());
    Segundo(*w);
    EXPECT_TRUE(s.Ronda().Terminada());
    EXPECT_TRUE(s.Ronda().Revelar());
    EXPECT_FALSE(s.Motor().Jugando());
    // The board no longer plays.
    const core::TPalab& palabra = *s.Ronda().Sopa()->Palabras()[0].Palab;
    Marcar(*w, palabra);
    EXPECT_FALSE(palabra.Encontrada);
}

TEST_F(Ronda, LaPalabraOcultaPagaPorLasPalabrasListadas) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=0\r\nOcultarPal=1\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_TRUE(sopa.OcultaPalab);
    Marcar(*w, *sopa.OcultaPalab);
    EXPECT_TRUE(sopa.OcultaEncontrada);
    EXPECT_EQ(s.Ronda().Puntos(), sopa.Colocadas * 500 * (sopa.Modo + 1));
    EXPECT_EQ(s.Ronda().InicioSeleccion(), core::kTrasOculta);
    EXPECT_FALSE(s.Ronda().Terminada());
}

TEST_F(Ronda, AbandonarPreguntaYUnNoSigueLaRonda) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa* primera = s.Ronda().Sopa();
    Marcar(*w, *primera->Palabras()[0].Palab);
    const std::int32_t puntos = s.Ronda().Puntos();
    {
        Contestador no({components::trNo});
        QTest::keyClick(w.get(), Qt::Key_F5);
        ASSERT_EQ(no.Textos().size(), 1u);
        EXPECT_EQ(no.Textos()[0], QStringLiteral("¿Abandona el juego actual?"));
    }
    EXPECT_EQ(s.Ronda().Sopa(), primera);
    EXPECT_EQ(s.Ronda().Puntos(), puntos);
    EXPECT_EQ(s.Estado(), tejJugar);
    {
        Contestador si({components::trYes});
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(si.Textos().size(), 1u);
    }
    EXPECT_NE(s.Ronda().Sopa(), primera);
    EXPECT_EQ(s.Ronda().Puntos(), 0);
}

// The round's clock stands still while "¿Abandona el juego actual?" waits,
// whether F5 or the window's close button asked; "No" goes on with the same
// round, "Sí" to the close.
TEST_F(Ronda, LaPreguntaDeAbandonarDetieneElRelojYCerrarTambienPregunta) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\nTiempoMinimo=60\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    w->show();
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_TRUE(s.Ronda().EnJuego());
    Segundo(*w);
    const core::TSopa* sopa = s.Ronda().Sopa();
    // Ten seconds of reading, the frame clock ticking all along.
    const auto leer = [&] {
        for (int i = 0; i < 10; ++i) Segundo(*w);
    };
    struct Caso {
        const char* como;
        std::function<void()> preguntar;
    };
    const Caso casos[] = {
        {"F5", [&] { QTest::keyClick(w.get(), Qt::Key_F5); }},
        {"close", [&] { w->close(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        const std::int32_t tiempo = s.Ronda().Tiempo();
        Contestador no({components::trNo}, leer);
        c.preguntar();
        ASSERT_EQ(no.Textos(), std::vector<QString>{QStringLiteral("¿Abandona el juego actual?")});
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(s.Ronda().Sopa(), sopa);
        EXPECT_EQ(s.Ronda().Tiempo(), tiempo);
        EXPECT_EQ(s.Estado(), tejJugar);
        // And after the answer it runs again.
        Segundo(*w);
        Segundo(*w);
        EXPECT_EQ(s.Ronda().Tiempo(), tiempo - 2);
        Segundo(*w);
        EXPECT_EQ(s.Ronda().Tiempo(), tiempo - 3);
    }
    // Paused, it asks too, and the pause stays after a "No".
    QTest::keyClick(w.get(), Qt::Key_Pause);
    ASSERT_EQ(s.Estado(), tejPausa);
    {
        Contestador no({components::trNo}, leer);
        w->close();
        EXPECT_EQ(no.Textos().size(), 1u);
    }
    EXPECT_EQ(s.Estado(), tejPausa);
    EXPECT_TRUE(s.Ronda().Pausada());
    {
        Contestador si({components::trYes});
        w->close();
        EXPECT_EQ(si.Textos().size(), 1u);
    }
    EXPECT_FALSE(w->isVisible());
}

// The system's request to end (a logout, SIGTERM) closes without a question,
// also while the question is open.
TEST_F(Ronda, ElFinPedidoPorElSistemaNoPregunta) {
    auto w = Abrir();
    app::TSonda s(*w);
    w->show();
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_TRUE(s.Ronda().EnJuego());
    {
        Contestador nada;
        w->CerrarSinPreguntar();
        EXPECT_TRUE(nada.Textos().empty());
    }
    EXPECT_FALSE(w->isVisible());
    auto otra = Abrir();
    otra->show();
    QTest::keyClick(otra.get(), Qt::Key_F5);
    {
        Contestador no({components::trNo}, [&] { otra->CerrarSinPreguntar(); });
        otra->close();
        EXPECT_EQ(no.Textos().size(), 1u);
    }
    EXPECT_FALSE(otra->isVisible());
}

// F1 during a round opens the help over a paused round: the clock stands
// still while the player reads, and a click goes on as after any pause.
TEST_F(Ronda, LaAyudaPausaLaRonda) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n"));
    std::filesystem::copy_file(std::string(SOPA_CARPETA_BUILD) + "zendra.chm", carpeta.Ruta("zendra.chm"));
    auto w = Abrir();
    app::TSonda s(*w);
    w->show();
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    const std::int32_t tiempo = s.Ronda().Tiempo();
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_EQ(s.Estado(), tejPausa);
    bool ayuda = false;
    for (QWidget* v : QApplication::topLevelWidgets())
        ayuda = ayuda || (qobject_cast<platform::TVisorAyuda*>(v) && v->isVisible());
    EXPECT_TRUE(ayuda);
    for (int i = 0; i < 60; ++i) Segundo(*w);
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo);
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(s.Estado(), tejJugar);
    Segundo(*w);
    Segundo(*w);
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo - 2);
    // Paused already, F1 leaves the pause as it is.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    QTest::keyClick(w.get(), Qt::Key_F1);
    EXPECT_EQ(s.Estado(), tejPausa);
}

TEST_F(Ronda, UnRecordPideElNombreYEntraEnLaTabla) {
    Records(1); // every score beats them
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    MarcarTodas(*w);
    const std::int32_t puntos = s.Ronda().Puntos();
    HastaElResultado(*w);
    ASSERT_TRUE(s.Motor().Editando());
    EXPECT_EQ(s.PosicionRecord(), 0);
    QTest::keyClicks(w.get(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(s.Estado(), tejHighScore);
    EXPECT_EQ(s.Records()->Entry(0).Score, puntos);
    EXPECT_EQ(s.Records()->Entry(0).Name, "ABCDEFGHIJKLMNOPQRST (8x8)");
    // The new entry is the one highlighted: its letters fly in the first set.
    EXPECT_EQ(s.PosicionRecord(), 0);
    QString resaltadas;
    for (int i = 0; i < s.Pantallas().Letras1().Count(); ++i) resaltadas += s.Pantallas().Letras1().Letra(i).Letter;
    EXPECT_TRUE(resaltadas.contains(QStringLiteral("ABCDEFGHIJKLMNOPQRST"))) << resaltadas.toStdString();
    EXPECT_FALSE(resaltadas.contains(QStringLiteral("X"))) << resaltadas.toStdString();
}

// The name entry offers the name entered last, selected: Enter keeps it, a
// key typed replaces it. Esc on an empty entry stores no nameless row.
TEST_F(Ronda, ElNombreDelRecordOfreceElUltimo) {
    Records(1);
    auto w = Abrir();
    app::TSonda s(*w);
    const auto record = [&] {
        QTest::keyClick(w.get(), Qt::Key_F5);
        MarcarTodas(*w);
        HastaElResultado(*w);
        return s.Motor().Editando();
    };
    ASSERT_TRUE(record());
    EXPECT_EQ(s.Motor().Texto, "");
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(s.Motor().Editando());
    QTest::keyClicks(w.get(), QStringLiteral("Ana"));
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(s.Records()->Entry(0).Name, "Ana (8x8)");

    ASSERT_TRUE(record());
    EXPECT_EQ(s.Motor().Texto, "Ana");
    EXPECT_TRUE(s.Motor().TextoSeleccionado());
    s.DibujarJuego(); // the selection drawn over the name
    const int segundo = s.PosicionRecord();
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(s.Records()->Entry(segundo).Name, "Ana (8x8)");

    ASSERT_TRUE(record());
    const int posicion = s.PosicionRecord();
    QTest::keyClicks(w.get(), QStringLiteral("Eva"));
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(s.Records()->Entry(posicion).Name, "Eva (8x8)");
}

// A new round started while the name of a record is being typed keeps the
// record under the name typed so far and takes its keys back.
TEST_F(Ronda, UnaRondaNuevaTerminaElNombreDelRecord) {
    Records(1);
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    MarcarTodas(*w);
    const std::int32_t puntos = s.Ronda().Puntos();
    HastaElResultado(*w);
    ASSERT_TRUE(s.Motor().Editando());
    QTest::keyClicks(w.get(), QStringLiteral("Ana"));

    Contestador cajas;
    QTest::mouseClick(s.BotonNueva(), Qt::LeftButton);
    EXPECT_TRUE(cajas.Textos().empty()) << "a round that is over is not abandoned";
    ASSERT_EQ(s.Estado(), tejJugar);
    EXPECT_FALSE(s.Motor().Editando());
    EXPECT_EQ(s.Ronda().Puntos(), 0);
    const int posicion = s.Records()->ScorePosition(puntos) - 1;
    ASSERT_GE(posicion, 0);
    EXPECT_EQ(s.Records()->Entry(posicion).Score, puntos);
    EXPECT_EQ(s.Records()->Entry(posicion).Name, "Ana (8x8)");

    // Enter belongs to the new round now; Pause works again.
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_EQ(s.Records()->Entry(posicion).Score, puntos);
    QTest::keyClick(w.get(), Qt::Key_Pause);
    EXPECT_EQ(s.Estado(), components::tejPausa);
}

TEST_F(Ronda, LaPalabraClaveAlternaElModoDesarrollo) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    QTest::keyClicks(w.get(), QString::fromStdString(data::Descifrado(data::Cifrado::PalabraDesarrollo)));
    EXPECT_TRUE(s.ModoDesarrollo());
    EXPECT_TRUE(s.Motor().Tecleado.empty());
    s.Tick();
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Desarrollo ")));
    // A click on the three cells at the top right wins the round.
    QTest::mousePress(s.Marcas(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(s.Ronda().Terminada());
    EXPECT_FALSE(s.Ronda().Revelar());
    EXPECT_FALSE(s.Motor().Jugando());
    QTest::keyClicks(w.get(), QString::fromStdString(data::Descifrado(data::Cifrado::PalabraDesarrollo)));
    EXPECT_FALSE(s.ModoDesarrollo());
    EXPECT_EQ(w->windowTitle(), s.TituloUnaLinea());
}

TEST_F(Ronda, RedimensionarVuelveAMaquetar) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    w->resize(900, 700);
    EXPECT_EQ(s.Tablero()->height(), s.Tablero()->width());
    EXPECT_EQ(s.Tablero()->height(), 700 - 72);
    EXPECT_EQ(s.Lista()->x(), s.Gauge()->x() + s.Gauge()->width() + 16);
    EXPECT_EQ(s.BackBuffer().size(), QSize(900, 700));
    EXPECT_EQ(s.CapaFija().size(), QSize(900, 700));
    // Narrower than 512 x height / 429 is refused.
    w->resize(400, 700);
    EXPECT_EQ(w->width(), components::MulDiv(512, 700, 429));
}

} // namespace
