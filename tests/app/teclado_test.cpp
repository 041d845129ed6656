// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard alone: the cursor moves, and whole rounds played
// by keys score as the mouse does.
#include "ventana_prueba.h"

#include "app/teclado.h"
#include "components/ansi.h"

#include <QAccessible>
#include <QTest>

namespace {

using components::tejJugar;

TEST(Teclado, ElCursorDelTableroSeMueveYSeDetieneEnLosBordes) {
    struct Caso {
        int desde;
        components::TCodigoTecla tecla;
        int hasta;
    };
    // A board 5 wide and 4 high.
    const Caso casos[] = {
        {7, app::VK_LEFT, 6},   {5, app::VK_LEFT, 5},   {7, app::VK_RIGHT, 8},  {9, app::VK_RIGHT, 9},
        {7, app::VK_UP, 2},     {2, app::VK_UP, 2},     {7, app::VK_DOWN, 12},  {17, app::VK_DOWN, 17},
        {7, app::VK_HOME, 5},   {7, app::VK_END, 9},    {17, app::VK_PRIOR, 2}, {2, app::VK_NEXT, 17},
        {7, components::VK_SPACE, 7},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(app::MoverCursorTablero(c.desde, c.tecla, 5, 4), c.hasta) << c.desde << " key " << c.tecla;
}

TEST(Teclado, ElCursorDeLaListaVaDeLaPrimeraALaUltima) {
    EXPECT_EQ(app::MoverCursorLista(0, app::VK_UP, 6), 0);
    EXPECT_EQ(app::MoverCursorLista(0, app::VK_DOWN, 6), 1);
    EXPECT_EQ(app::MoverCursorLista(5, app::VK_DOWN, 6), 5);
    EXPECT_EQ(app::MoverCursorLista(3, app::VK_HOME, 6), 0);
    EXPECT_EQ(app::MoverCursorLista(3, app::VK_NEXT, 6), 5);
    EXPECT_EQ(app::MoverCursorLista(3, app::VK_DOWN, 0), -1);
}

class TecladoVentana : public VentanaPrueba {
protected:
    // Arrow keys from wherever the cursor is to the cell.
    static void IrA(app::TfmPrincipal& w, int celda) {
        app::TSonda s(w);
        const int ancho = s.Tablero()->ColCount();
        if (!s.TecladoVisible()) QTest::keyClick(&w, Qt::Key_Home); // shows the cursor
        while (s.CursorTablero() % ancho < celda % ancho) QTest::keyClick(&w, Qt::Key_Right);
        while (s.CursorTablero() % ancho > celda % ancho) QTest::keyClick(&w, Qt::Key_Left);
        while (s.CursorTablero() / ancho < celda / ancho) QTest::keyClick(&w, Qt::Key_Down);
        while (s.CursorTablero() / ancho > celda / ancho) QTest::keyClick(&w, Qt::Key_Up);
        ASSERT_EQ(s.CursorTablero(), celda);
    }
    static void Marcar(app::TfmPrincipal& w, const core::TPalab& palabra, Qt::Key tecla = Qt::Key_Return) {
        IrA(w, palabra.Celdas.front());
        QTest::keyClick(&w, tecla);
        IrA(w, palabra.Celdas.back());
        QTest::keyClick(&w, tecla);
    }
};

// The same round as with the mouse: every word found by keys alone earns the
// same points, and the last one ends the round.
TEST_F(TecladoVentana, UnaRondaEnteraSoloConTeclas) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_EQ(s.Estado(), tejJugar);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_GT(sopa.Colocadas, 1);
    const int factor = 8 * 20 * (sopa.Modo + 1);
    for (int i = 0; i < sopa.Colocadas; ++i) {
        const core::TEntrada& e = sopa.Palabras()[static_cast<std::size_t>(i)];
        const std::int32_t antes = s.Ronda().Puntos();
        Marcar(*w, *e.Palab, i % 2 ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_TRUE(e.Palab->Encontrada) << e.Texto;
        const std::int32_t ganados = s.Ronda().Puntos() - antes;
        EXPECT_GE(ganados, static_cast<int>(e.Texto.size()) * factor) << e.Texto;
        EXPECT_LE(ganados, static_cast<int>(e.Texto.size()) * factor + 4) << e.Texto;
    }
    EXPECT_EQ(sopa.Encontradas, sopa.Colocadas);
    EXPECT_TRUE(s.Ronda().Terminada());
    EXPECT_FALSE(s.Motor().Jugando());
}

TEST_F(TecladoVentana, EscapeDejaLaSeleccionEmpezada) {
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TPalab& palabra = *s.Ronda().Sopa()->Palabras()[0].Palab;
    IrA(*w, palabra.Celdas.front());
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(s.Ronda().InicioSeleccion(), palabra.Celdas.front());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(s.Ronda().Seleccionando());
    // Enter on the last letter now starts a selection instead of ending one.
    IrA(*w, palabra.Celdas.back());
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_FALSE(palabra.Encontrada);
    EXPECT_EQ(s.Ronda().Puntos(), 0);
    // The round's own keys still work: Pause pauses.
    QTest::keyClick(w.get(), Qt::Key_Pause);
    EXPECT_EQ(s.Estado(), components::tejPausa);
}

// Tab walks into the word list: Space held lights up the entry's first
// letter, Enter opens its look-up menu, Tab goes back to the board.
TEST_F(TecladoVentana, LaListaSeRecorreConTeclas) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=0\r\nOcultarPal=0\r\nBusquedas=1\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    QTest::keyClick(w.get(), Qt::Key_Tab);
    ASSERT_TRUE(s.ListaConFoco());
    QTest::keyClick(w.get(), Qt::Key_Down);
    EXPECT_EQ(s.FilaTeclado(), 1);
    QTest::keyPress(w.get(), Qt::Key_Space);
    EXPECT_EQ(s.Ronda().PistaLetra(), s.Ronda().Sopa()->Palabras()[1].Texto.front());
    QTest::keyRelease(w.get(), Qt::Key_Space);
    EXPECT_EQ(s.Ronda().PistaLetra(), 0);
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_TRUE(s.MenuBusqueda().isVisible());
    EXPECT_EQ(s.FilaBusqueda(), 1);
    s.MenuBusqueda().close();
    QTest::keyClick(w.get(), Qt::Key_Tab);
    EXPECT_FALSE(s.ListaConFoco());
}

} // namespace

namespace {

// What a screen reader is told: the board's letters only in play, the list
// with its found words checked, the gauge's time and points, the buttons by
// their hints, which press.
TEST_F(TecladoVentana, LaTecnologiaDeAsistenciaLeeTableroListaYGauge) {
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=1\r\nOcultarPal=0\r\n"));
    auto w = Abrir();
    app::TSonda s(*w);
    QAccessibleInterface* tablero = QAccessible::queryAccessibleInterface(s.Tablero());
    ASSERT_TRUE(tablero);
    EXPECT_EQ(tablero->childCount(), 0);
    QTest::keyClick(w.get(), Qt::Key_F5);
    const core::TSopa& sopa = *s.Ronda().Sopa();

    EXPECT_EQ(tablero->role(), QAccessible::Table);
    EXPECT_EQ(tablero->childCount(), 64);
    auto* tabla = tablero->tableInterface();
    ASSERT_TRUE(tabla);
    EXPECT_EQ(tabla->rowCount(), 8);
    for (int celda : {0, 9, 63}) {
        QAccessibleInterface* c = tabla->cellAt(celda / 8, celda % 8);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->text(QAccessible::Name), components::DeAnsi(std::string(1, sopa.Letra(celda))));
        EXPECT_EQ(c->tableCellInterface()->rowIndex(), celda / 8);
    }

    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(s.Lista());
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->role(), QAccessible::List);
    ASSERT_EQ(lista->childCount(), sopa.Colocadas);
    EXPECT_EQ(lista->child(0)->text(QAccessible::Name), components::DeAnsi(sopa.Palabras()[0].Texto));
    EXPECT_FALSE(lista->child(0)->state().checked);
    Marcar(*w, *sopa.Palabras()[0].Palab);
    EXPECT_TRUE(lista->child(0)->state().checked);
    EXPECT_TRUE(s.Avisos()->accessibleDescription().contains(components::DeAnsi(sopa.Palabras()[0].Texto)));

    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(s.Gauge());
    ASSERT_TRUE(gauge);
    EXPECT_TRUE(gauge->text(QAccessible::Description).contains(QString::number(s.Ronda().Puntos())));
    EXPECT_TRUE(gauge->text(QAccessible::Description).contains(QString::number(s.Ronda().Tiempo())));
    // A second later the gauge says so.
    Segundo(*w);
    EXPECT_TRUE(gauge->text(QAccessible::Description).contains(QString::number(s.Ronda().Tiempo())));

    QAccessibleInterface* nueva = QAccessible::queryAccessibleInterface(s.BotonNueva());
    EXPECT_EQ(nueva->role(), QAccessible::Button);
    EXPECT_EQ(nueva->text(QAccessible::Name), QStringLiteral("Nueva Sopa (F5)"));
    ASSERT_TRUE(nueva->actionInterface());
    EXPECT_TRUE(nueva->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(TecladoVentana, LaPantallaDeTituloDiceSusTextosALaAsistencia) {
    auto w = Abrir();
    const QString avisos = app::TSonda(*w).Avisos()->accessibleDescription();
    EXPECT_TRUE(avisos.startsWith(QStringLiteral("Tuvi - La Sopa de Letras"))) << avisos.toStdString();
    EXPECT_TRUE(avisos.contains(QStringLiteral("Presione F5 para comenzar a jugar"))) << avisos.toStdString();
}

} // namespace
