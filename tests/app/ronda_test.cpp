// Whole rounds played with real mouse events on the board.
#include "ventana_prueba.h"

#include "data/cifrado.h"
#include "data/globales.h"
#include "data/textos_cifrados.h"

#include <QTest>

namespace {

using components::tejHighScore;
using components::tejJugar;

class Ronda : public VentanaPrueba {
protected:
    QPoint Centro(app::TfmPrincipal& w, core::TCelda celda) {
        return w.pg->IndexRect(celda).center();
    }
    // Press on the first letter, release on the last.
    void Marcar(app::TfmPrincipal& w, const core::TPalab& palabra) {
        QTest::mousePress(w.pg, Qt::LeftButton, {}, Centro(w, palabra.Celdas.front()));
        QTest::mouseRelease(w.pg, Qt::LeftButton, {}, Centro(w, palabra.Celdas.back()));
    }
    // Ticks until the result is on screen.
    void HastaElResultado(app::TfmPrincipal& w) {
        for (int i = 0; i < 200 && w.Tiempo >= 0; ++i) w.jgSopa->Bucle();
    }
};

TEST_F(Ronda, SeJuegaEnteraConElMouse) {
    auto w = Abrir();
    // A table this full leaves the round without a record.
    for (int i = 0; i < 15; ++i) w->HighScore->AddScore("X", 900000, 0);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
    ASSERT_TRUE(w->Sopa);
    core::TSopa& sopa = *w->Sopa;
    ASSERT_GT(sopa.Colocadas, 1);
    EXPECT_EQ(w->pg->CellCount(), 64);
    EXPECT_EQ(data::Puntos, 0);

    const int factor = 8 * 20 * (sopa.Modo + 1);
    for (int i = 0; i < sopa.Colocadas; ++i) {
        const core::TEntrada& e = sopa.Palabras()[static_cast<std::size_t>(i)];
        const std::int32_t antes = data::Puntos;
        Marcar(*w, *e.Palab);
        EXPECT_TRUE(e.Palab->Encontrada) << e.Texto;
        const std::int32_t ganados = data::Puntos - antes;
        EXPECT_GE(ganados, static_cast<int>(e.Texto.size()) * factor) << e.Texto;
        EXPECT_LE(ganados, static_cast<int>(e.Texto.size()) * factor + 4) << e.Texto;
        EXPECT_EQ(w->Terminada, i + 1 == sopa.Colocadas);
    }
    EXPECT_EQ(sopa.Encontradas, sopa.Colocadas);
    EXPECT_FALSE(w->jgSopa->Jugando());
    EXPECT_FALSE(w->Revelar);

    // An untimed round adds no time bonus; the score makes no record in the
    // default table, so "Lo siento" waits for a key.
    const std::int32_t final = data::Puntos;
    HastaElResultado(*w);
    EXPECT_EQ(w->Tiempo, -1);
    EXPECT_EQ(data::Puntos, final);
    EXPECT_TRUE(w->Esperando);
    ASSERT_TRUE(w->Resultado);
    EXPECT_EQ(w->Resultado->Height(), 160);
    // Any other key goes on to the table.
    Contestador cajas;
    QTest::keyClick(w.get(), Qt::Key_Space);
    EXPECT_TRUE(cajas.Textos().empty());
    EXPECT_EQ(w->jgSopa->Estado(), tejHighScore);
    EXPECT_FALSE(w->Esperando);
}

// F5 on "Lo siento" plays again at once, as the green button does.
TEST_F(Ronda, F5TrasElResultadoEmpiezaOtraRonda) {
    auto w = Abrir();
    for (int i = 0; i < 15; ++i) w->HighScore->AddScore("X", 900000, 0);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa* primera = w->Sopa.get();
    for (int i = 0; i < w->Sopa->Colocadas; ++i) Marcar(*w, *w->Sopa->Palabras()[static_cast<std::size_t>(i)].Palab);
    HastaElResultado(*w);
    ASSERT_TRUE(w->Esperando);
    Contestador cajas;
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_TRUE(cajas.Textos().empty());
    EXPECT_EQ(w->jgSopa->Estado(), tejJugar);
    EXPECT_NE(w->Sopa.get(), primera);
    EXPECT_FALSE(w->Esperando);
    EXPECT_FALSE(w->Terminada);
}

TEST_F(Ronda, UnFalloNoPuntuaYLanzaDosSignos) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TPalab& palabra = *w->Sopa->Palabras()[0].Palab;
    // From the last letter back to the first is no word.
    QTest::mousePress(w->pg, Qt::LeftButton, {}, Centro(*w, palabra.Celdas.back()));
    QTest::mouseRelease(w->pg, Qt::LeftButton, {}, Centro(*w, palabra.Celdas.front()));
    EXPECT_FALSE(palabra.Encontrada);
    EXPECT_EQ(data::Puntos, 0);
    ASSERT_EQ(w->Animacion.Count(), 2);
    EXPECT_EQ(w->Animacion.Letra(0).Letter, QStringLiteral("¿"));
    EXPECT_LT(w->Animacion.Letra(0).Target.x(), 0);
    EXPECT_EQ(w->Animacion.Letra(1).Letter, QStringLiteral("?"));
    EXPECT_GT(w->Animacion.Letra(1).Target.x(), w->width());

    // A word found twice counts once.
    Marcar(*w, palabra);
    const std::int32_t puntos = data::Puntos;
    EXPECT_GT(puntos, 0);
    Marcar(*w, palabra);
    EXPECT_EQ(data::Puntos, puntos);
}

TEST_F(Ronda, ElTiempoSobranteSeConvierteEnPuntos) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\nTiempoMinimo=7\r\nTiempoLimite=200\r\n"));
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    core::TSopa& sopa = *w->Sopa;
    for (int i = 0; i < sopa.Colocadas; ++i) Marcar(*w, *sopa.Palabras()[static_cast<std::size_t>(i)].Palab);
    ASSERT_TRUE(w->Terminada);
    // Each two seconds left (or the last odd one) pay board size x 11.
    w->Tiempo = 7;
    const std::int32_t antes = data::Puntos;
    HastaElResultado(*w);
    EXPECT_EQ(data::Puntos - antes, 4 * 8 * 11);
}

TEST_F(Ronda, ElRelojTerminaLaRondaYRevelaLasPalabras) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n"));
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    // (mode + 2) x 8 cells is at most 32 seconds: the minimum of 60 holds.
    EXPECT_EQ(w->Tiempo, 60);
    w->Tiempo = 1;
    w->UltimoSegundo -= 2000;
    w->PasoDelReloj();
    EXPECT_EQ(w->Tiempo, 0);
    EXPECT_FALSE(w->Terminada);
    w->UltimoSegundo -= 2000;
    w->PasoDelReloj();
    EXPECT_TRUE(w->Terminada);
    EXPECT_TRUE(w->Revelar);
    EXPECT_FALSE(w->jgSopa->Jugando());
    // The board no longer plays.
    const core::TPalab& palabra = *w->Sopa->Palabras()[0].Palab;
    QTest::mousePress(w->pg, Qt::LeftButton, {}, Centro(*w, palabra.Celdas.front()));
    QTest::mouseRelease(w->pg, Qt::LeftButton, {}, Centro(*w, palabra.Celdas.back()));
    EXPECT_FALSE(palabra.Encontrada);
}

TEST_F(Ronda, LaPalabraOcultaPagaPorLasPalabrasListadas) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=0\r\nOcultarPal=1\r\n"));
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    core::TSopa& sopa = *w->Sopa;
    ASSERT_TRUE(sopa.OcultaPalab);
    Marcar(*w, *sopa.OcultaPalab);
    EXPECT_TRUE(sopa.OcultaEncontrada);
    EXPECT_EQ(data::Puntos, sopa.Colocadas * 500 * (sopa.Modo + 1));
    EXPECT_EQ(w->InicioSeleccion, app::kTrasOculta);
    EXPECT_FALSE(w->Terminada);
}

TEST_F(Ronda, AbandonarPreguntaYUnNoSigueLaRonda) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa* primera = w->Sopa.get();
    Marcar(*w, *w->Sopa->Palabras()[0].Palab);
    const std::int32_t puntos = data::Puntos;
    {
        Contestador no({components::trNo});
        QTest::keyClick(w.get(), Qt::Key_F5);
        ASSERT_EQ(no.Textos().size(), 1u);
        EXPECT_EQ(no.Textos()[0], QStringLiteral("¿Abandona el juego actual?"));
    }
    EXPECT_EQ(w->Sopa.get(), primera);
    EXPECT_EQ(data::Puntos, puntos);
    EXPECT_EQ(w->jgSopa->Estado(), tejJugar);
    {
        Contestador si({components::trYes});
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(si.Textos().size(), 1u);
    }
    EXPECT_NE(w->Sopa.get(), primera);
    EXPECT_EQ(data::Puntos, 0);
}

TEST_F(Ronda, UnRecordPideElNombreYEntraEnLaTabla) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    core::TSopa& sopa = *w->Sopa;
    for (int i = 0; i < sopa.Colocadas; ++i) Marcar(*w, *sopa.Palabras()[static_cast<std::size_t>(i)].Palab);
    data::Puntos = 200000; // above every default entry
    HastaElResultado(*w);
    ASSERT_TRUE(w->jgSopa->Editando());
    EXPECT_EQ(w->PosicionRecord, 0);
    QTest::keyClicks(w.get(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(w->jgSopa->Estado(), tejHighScore);
    EXPECT_EQ(w->HighScore->Entry(0).Score, 200000);
    EXPECT_EQ(w->HighScore->Entry(0).Name, "ABCDEFGHIJKLMNOPQRST (8x8)");
    // The new entry is the one highlighted: its letters fly in the first set.
    EXPECT_EQ(w->PosicionRecord, 0);
    QString resaltadas;
    for (int i = 0; i < w->Pantallas->Letras1().Count(); ++i) resaltadas += w->Pantallas->Letras1().Letra(i).Letter;
    EXPECT_TRUE(resaltadas.contains(QStringLiteral("ABCDEFGHIJKLMNOPQRST"))) << resaltadas.toStdString();
    EXPECT_FALSE(resaltadas.contains(QStringLiteral("Sopa"))) << resaltadas.toStdString();
}

// A new round started while the name of a record is being typed keeps the
// record under the name typed so far and takes its keys back.
TEST_F(Ronda, UnaRondaNuevaTerminaElNombreDelRecord) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    core::TSopa& sopa = *w->Sopa;
    for (int i = 0; i < sopa.Colocadas; ++i) Marcar(*w, *sopa.Palabras()[static_cast<std::size_t>(i)].Palab);
    data::Puntos = 78310;
    HastaElResultado(*w);
    ASSERT_TRUE(w->jgSopa->Editando());
    QTest::keyClicks(w.get(), QStringLiteral("Ana"));

    Contestador cajas;
    QTest::mouseClick(w->pgCmd1, Qt::LeftButton);
    EXPECT_TRUE(cajas.Textos().empty()) << "a round that is over is not abandoned";
    ASSERT_EQ(w->jgSopa->Estado(), tejJugar);
    EXPECT_FALSE(w->jgSopa->Editando());
    EXPECT_EQ(data::Puntos, 0);
    const int posicion = w->HighScore->ScorePosition(78310) - 1;
    ASSERT_GE(posicion, 0);
    EXPECT_EQ(w->HighScore->Entry(posicion).Score, 78310);
    EXPECT_EQ(w->HighScore->Entry(posicion).Name, "Ana (8x8)");

    // Enter belongs to the new round now; Pause works again.
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(w->jgSopa->Estado(), tejJugar);
    EXPECT_EQ(w->HighScore->Entry(posicion).Score, 78310);
    QTest::keyClick(w.get(), Qt::Key_Pause);
    EXPECT_EQ(w->jgSopa->Estado(), components::tejPausa);
}

TEST_F(Ronda, LaListaEntraHastaDondeLaPoneElMaquetado) {
    auto w = Abrir();
    w->AnimarEntradas(true);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const int lugar = w->gauge->x() + w->gauge->width() + 16;
    EXPECT_EQ(lugar, w->pg->geometry().right() + 1 + 48);
    EXPECT_EQ(w->pg2->x(), lugar);
    // A resize lays it out where it already is.
    w->resize(w->width() + 1, w->height());
    EXPECT_EQ(w->pg2->x(), lugar);
}

TEST_F(Ronda, LaPalabraClaveAlternaElModoDesarrollo) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    QTest::keyClicks(w.get(), QString::fromStdString(data::Descifrado(data::Cifrado::PalabraDesarrollo)));
    EXPECT_TRUE(w->ModoDesarrollo);
    EXPECT_TRUE(w->jgSopa->Tecleado.empty());
    w->jgSopa->Bucle();
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Desarrollo ")));
    // A click on the three cells at the top right wins the round.
    QTest::mousePress(w->pg3, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w->Terminada);
    EXPECT_FALSE(w->Revelar);
    QTest::keyClicks(w.get(), QString::fromStdString(data::Descifrado(data::Cifrado::PalabraDesarrollo)));
    EXPECT_FALSE(w->ModoDesarrollo);
    EXPECT_EQ(w->windowTitle(), w->TituloUnaLinea);
}

TEST_F(Ronda, RedimensionarVuelveAMaquetar) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    w->resize(900, 700);
    EXPECT_EQ(w->pg->height(), w->pg->width());
    EXPECT_EQ(w->pg->height(), 700 - 72);
    EXPECT_EQ(w->pg2->x(), w->gauge->x() + w->gauge->width() + 16);
    EXPECT_EQ(w->BackBuffer.size(), QSize(900, 700));
    EXPECT_EQ(w->CapaFija.size(), QSize(900, 700));
    // Narrower than 512 x height / 429 is refused.
    w->resize(400, 700);
    EXPECT_EQ(w->width(), components::MulDiv(512, 700, 429));
}

TEST_F(Ronda, LaListaTieneUnaCeldaParaCadaPalabra) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    struct Caso {
        int palabras, columnas, filas;
    };
    for (const Caso c : {Caso{10, 1, 14}, Caso{29, 1, 29}, Caso{45, 2, 23}, Caso{60, 3, 20}, Caso{75, 3, 25}}) {
        w->Sopa->Colocadas = c.palabras;
        w->Sopa->Palabras().resize(static_cast<std::size_t>(c.palabras));
        for (auto& e : w->Sopa->Palabras()) e.Texto = "PALABRA";
        w->DibujarCapaFija(false);
        EXPECT_EQ(w->pg2->ColCount(), c.columnas) << c.palabras;
        EXPECT_EQ(w->pg2->RowCount(), c.filas) << c.palabras;
    }
}

TEST_F(Ronda, ListaOcultaMuestraPrimeraYUltimaLetra) {
    auto w = Abrir();
    QTest::keyClick(w.get(), Qt::Key_F5);
    w->ListaOculta = true;
    auto& palabras = w->Sopa->Palabras();
    palabras.resize(3);
    palabras[0].Texto = "CABALLO";
    palabras[1].Texto = "ARCO IRIS";
    palabras[2].Texto = "A";
    EXPECT_EQ(w->TextoLista(0), QStringLiteral("C-----O"));
    EXPECT_EQ(w->TextoLista(1), QStringLiteral("A--- ---S"));
    EXPECT_EQ(w->TextoLista(2), QStringLiteral("A"));
}

} // namespace
