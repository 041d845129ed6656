// SPDX-License-Identifier: GPL-3.0-or-later
// The window's timed animations on the test's clock: a new puzzle's letters
// flying in and its list sliding in, a bonus game's picture shattering away.
// The frame shown follows the time gone by, whatever steps the clock takes;
// meanwhile the window answers a close request, a resize, the pause, the help
// and a new puzzle.
#include "ventana_prueba.h"

#include "app/despedida.h"
#include "bonus/marco/subjuego.h"
#include "data/perfil.h"

#include <QPointer>
#include <QTest>

#include <functional>

namespace {

using components::tejJugar;
using components::tejPausa;

class Animaciones : public VentanaPrueba {
protected:
    // A timed round; for the break-up, words guess the word can use and a
    // hidden word that opens it again.
    static std::string TemarioConBonus() {
        return "[_Opciones]\r\nTamanoSopa=8\r\nMaxPal=6\r\nUsaTmp=1\r\nOcultarPal=1\r\nBonus=1\r\n"
               "[FRUTAS]\r\nBANANA\r\nCEREZA\r\nMANZANA\r\nFRESA\r\nPERA\r\nKIWI\r\n";
    }

    // The window with its opening animation, opened as the first of a test
    // or again as it was: the same random draws and the same clock.
    std::unique_ptr<app::TfmPrincipal> AbrirAnimada(const std::string& temario) {
        carpeta.Escribir("Prueba.tsl", temario);
        data::RandSeed(7);
        ahora = 0x7FFF0000u;
        auto w = Abrir();
        app::TSonda(*w).AnimarEntradas(true);
        return w;
    }
    std::unique_ptr<app::TfmPrincipal> AbrirAnimada() { return AbrirAnimada(Temario("UsaTmp=1\r\nOcultarPal=0\r\n")); }

    // The animations' frames, in milliseconds.
    static constexpr std::uint32_t kCuadroEntrada = 45;
    static constexpr std::uint32_t kCuadroRotura = 30;
};

// Leaves every bonus game that opens with Esc (a box then asks: the test's
// Contestador answers it).
class Salir {
public:
    Salir() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QPointer<bonus::TfmSubjuego> juego = qobject_cast<bonus::TfmSubjuego*>(QApplication::activeModalWidget());
            if (!juego || juego->property("dejado").toBool()) return;
            juego->setProperty("dejado", true);
            ++abiertos_;
            QTimer::singleShot(0, juego, [juego] { QTest::keyClick(juego, Qt::Key_Escape); });
        });
        timer_.start();
    }
    int Abiertos() const { return abiertos_; }

private:
    QTimer timer_;
    int abiertos_ = 0;
};

// Accepts the exit window, which may show on closing.
class Despedida {
public:
    Despedida() {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* gpj = qobject_cast<app::TfmGpj*>(QApplication::activeModalWidget())) gpj->accept();
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

TEST_F(Animaciones, LaEntradaMuestraElCuadroQueDiceElReloj) {
    auto w = AbrirAnimada();
    app::TSonda s(*w);
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_TRUE(s.Animando());
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_EQ(s.Cuadro(), 0);
    const std::int32_t tiempo = s.Ronda().Tiempo();
    // A frame every 45 ms of the clock, however late the look: the frames in
    // between are skipped.
    const struct {
        std::uint32_t ms;
        int cuadro;
    } pasos[] = {{44, 0}, {1, 1}, {405, 10}, {44, 10}, {1, 11}, {0, 11}};
    for (const auto& p : pasos) {
        Avanzar(p.ms);
        s.PasoAnimacion();
        EXPECT_EQ(s.Cuadro(), p.cuadro) << p.ms;
    }
    // The engine's ticks wait for it, and the round's clock has not started.
    for (int i = 0; i < 5; ++i) Segundo(*w);
    EXPECT_EQ(s.Cuadro(), 11);
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo);
    EXPECT_TRUE(s.Animando());
    // Nor does the board take a selection yet.
    const core::TPalab& palabra = *s.Ronda().Sopa()->Palabras()[0].Palab;
    QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(palabra.Celdas.front()).center());
    QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(palabra.Celdas.back()).center());
    EXPECT_FALSE(palabra.Encontrada);
    // Once the list is in, the clock runs from then on.
    AnimarHastaElFin(*w);
    EXPECT_EQ(s.Estado(), tejJugar);
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo);
    Segundo(*w);
    EXPECT_EQ(s.Ronda().Tiempo(), tiempo - 1);
}

// However big the clock's steps, the opening and the break-up end at the
// same moment, in the same state: the frames a late look skips still pass.
TEST_F(Animaciones, TerminanIgualConPasosChicosOGrandes) {
    struct Final {
        std::uint32_t duracion;
        int lista;
        std::uint16_t cuadro;
        std::int32_t puntos;
        QImage juego; // the first play frame
    };
    struct Caso {
        const char* animacion;
        std::uint32_t periodo;
        std::function<std::unique_ptr<app::TfmPrincipal>()> abrir;
    };
    const Caso casos[] = {
        {"entrada", kCuadroEntrada, [&] { return AbrirAnimada(); }},
        {"rotura",
         kCuadroRotura,
         [&] {
             auto w = AbrirAnimada(TemarioConBonus());
             app::TSonda(*w).AnimarEntradas(false);
             return w;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.animacion);
        std::vector<Final> finales;
        const std::uint32_t pasos[] = {1, c.periodo, 700, 60000};
        for (const std::uint32_t paso : pasos) {
            SCOPED_TRACE(paso);
            auto w = c.abrir();
            app::TSonda s(*w);
            Salir salir;
            Contestador si({components::trYes});
            QTest::keyClick(w.get(), Qt::Key_F5);
            ASSERT_TRUE(s.Animando());
            const std::uint32_t desde = ahora;
            AnimarHastaElFin(*w, paso);
            ASSERT_EQ(s.Estado(), tejJugar);
            ASSERT_TRUE(s.Ronda().EnJuego());
            const Final f{ahora - desde, s.Lista()->x(), s.Cuadro(), s.Ronda().Puntos(), QImage()};
            s.Tick();
            finales.push_back(f);
            finales.back().juego = s.BackBuffer().copy();
        }
        // Looked at every millisecond or every frame, it ends on a frame's
        // moment; looked at seldom, at the first look after that.
        const std::uint32_t fin = finales[0].duracion;
        EXPECT_EQ(fin % c.periodo, 0u);
        for (std::size_t i = 1; i < finales.size(); ++i) {
            SCOPED_TRACE(pasos[i]);
            EXPECT_EQ(finales[i].duracion, (fin + pasos[i] - 1) / pasos[i] * pasos[i]);
            EXPECT_EQ(finales[i].lista, finales[0].lista);
            EXPECT_EQ(finales[i].cuadro, finales[0].cuadro);
            EXPECT_EQ(finales[i].puntos, finales[0].puntos);
            EXPECT_TRUE(finales[i].juego == finales[0].juego);
        }
    }
}

// A dialog, the pause and the help stop an animation where it is; it goes on
// from that frame when they are gone.
TEST_F(Animaciones, LaEntradaSeDetieneBajoUnaPreguntaLaPausaOLaAyuda) {
    std::filesystem::copy_file(std::string(SOPA_CARPETA_BUILD) + "zendra.chm", carpeta.Ruta("zendra.chm"));
    struct Caso {
        const char* que;
        std::function<void(app::TfmPrincipal&)> tapar;
        std::function<void(app::TfmPrincipal&)> destapar;
    };
    const Caso casos[] = {
        {"F5, and No to leaving the round",
         [&](app::TfmPrincipal& w) {
             // The player reads the question for a minute.
             Contestador no({components::trNo}, [&] {
                 Avanzar(60000);
                 app::TSonda(w).PasoAnimacion();
                 app::TSonda(w).Tick();
             });
             QTest::keyClick(&w, Qt::Key_F5);
             EXPECT_EQ(no.Textos(), std::vector<QString>{QStringLiteral("¿Abandona el juego actual?")});
         },
         {}},
        {"Pause", [](app::TfmPrincipal& w) { QTest::keyClick(&w, Qt::Key_Pause); },
         [](app::TfmPrincipal& w) { QTest::keyClick(&w, Qt::Key_Pause); }},
        {"F1", [](app::TfmPrincipal& w) { QTest::keyClick(&w, Qt::Key_F1); },
         [](app::TfmPrincipal& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(5, 5)); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        auto w = AbrirAnimada();
        app::TSonda s(*w);
        QTest::keyClick(w.get(), Qt::Key_F5);
        Avanzar(10 * kCuadroEntrada);
        s.PasoAnimacion();
        ASSERT_EQ(s.Cuadro(), 10);
        const core::TSopa* sopa = s.Ronda().Sopa();
        c.tapar(*w);
        if (c.destapar) {
            EXPECT_EQ(s.Estado(), tejPausa);
            Avanzar(60000);
            s.PasoAnimacion();
            EXPECT_TRUE(s.Animando());
            c.destapar(*w);
        }
        EXPECT_EQ(s.Estado(), tejJugar);
        EXPECT_EQ(s.Ronda().Sopa(), sopa);
        EXPECT_FALSE(s.Ronda().Pausada());
        // The same frame again, then the next one a period later.
        EXPECT_EQ(s.Cuadro(), 10);
        Avanzar(kCuadroEntrada);
        s.PasoAnimacion();
        EXPECT_EQ(s.Cuadro(), 11);
        AnimarHastaElFin(*w);
        EXPECT_EQ(s.Ronda().Sopa(), sopa);
    }
}

// A close request during any animation closes the window at once (the round
// under way asks first, as ever), storing the window's placement.
TEST_F(Animaciones, UnPedidoDeCierreCierraEnElActo) {
    const std::string ini = carpeta.Ruta("sopa.ini");
    struct Caso {
        const char* animacion;
        std::function<std::unique_ptr<app::TfmPrincipal>()> empezar;
    };
    const Caso casos[] = {
        {"entrada",
         [&] {
             auto w = AbrirAnimada();
             QTest::keyClick(w.get(), Qt::Key_F5);
             return w;
         }},
        {"rotura al abrir la ronda",
         [&] {
             auto w = AbrirAnimada(TemarioConBonus());
             Salir salir;
             Contestador si({components::trYes});
             QTest::keyClick(w.get(), Qt::Key_F5);
             EXPECT_EQ(salir.Abiertos(), 1);
             return w;
         }},
        {"rotura tras la palabra oculta",
         [&] {
             auto w = AbrirAnimada(TemarioConBonus());
             app::TSonda s(*w);
             s.AnimarEntradas(false);
             Salir salir;
             Contestador si({components::trYes, components::trYes});
             QTest::keyClick(w.get(), Qt::Key_F5);
             AnimarHastaElFin(*w);
             EXPECT_TRUE(s.Ronda().Sopa()->OcultaPalab);
             const core::TPalab& oculta = *s.Ronda().Sopa()->OcultaPalab;
             QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(oculta.Celdas.front()).center());
             QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(oculta.Celdas.back()).center());
             EXPECT_EQ(salir.Abiertos(), 2);
             // The round's steps wait meanwhile.
             const std::uint16_t cuadro = s.Cuadro();
             s.Tick();
             s.Tick();
             EXPECT_EQ(s.Cuadro(), cuadro);
             return w;
         }},
    };
    int ancho = 700;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.animacion);
        auto w = c.empezar();
        app::TSonda s(*w);
        ancho += 10; // each window's own placement
        w->resize(ancho, 540);
        Avanzar(150);
        s.PasoAnimacion();
        ASSERT_TRUE(s.Animando());
        const core::TSopa* sopa = s.Ronda().Sopa();
        {
            Despedida despedida;
            Contestador si({components::trYes});
            w->close();
            EXPECT_EQ(si.Textos(), std::vector<QString>{QStringLiteral("¿Abandona el juego actual?")});
        }
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(s.Animando());
        EXPECT_EQ(data::LeerPerfilEntero(ini, "PosfmPrincipal", "Width", 0), ancho);
        EXPECT_EQ(data::LeerPerfilEntero(ini, "PosfmPrincipal", "Height", 0), 540);
        // Nothing of it follows the close: no new puzzle, no clock.
        Avanzar(60000);
        s.PasoAnimacion();
        EXPECT_EQ(s.Ronda().Sopa(), sopa);
    }
}

// The list slides in to where the layout puts it, also when the window
// changes size on its way.
TEST_F(Animaciones, LaListaEntraHastaDondeLaPoneElMaquetado) {
    auto w = AbrirAnimada();
    app::TSonda s(*w);
    const auto lugar = [&] { return s.Gauge()->x() + s.Gauge()->width() + 16; };
    QTest::keyClick(w.get(), Qt::Key_F5);
    // The letters fly; then the list starts on its way from the right edge.
    for (int i = 0; i < 60 && s.Lista()->x() <= lugar(); ++i) {
        Avanzar(kCuadroEntrada);
        s.PasoAnimacion();
    }
    ASSERT_TRUE(s.Animando());
    ASSERT_GT(s.Lista()->x(), lugar());
    ASSERT_LT(s.Lista()->x(), w->width());
    w->resize(w->width() + 120, w->height() + 100);
    // The gauge is drawn anew for the new layout: its bar, cyan or red all
    // along its edge.
    const QImage& gauge = s.TiraGauge();
    ASSERT_EQ(gauge.height(), s.Gauge()->height());
    for (int y = 2; y < gauge.height() - 2; y += 20) {
        const QRgb p = gauge.pixel(gauge.width() - 3, y);
        const bool cian = qRed(p) == 0 && qGreen(p) > 90 && qGreen(p) == qBlue(p);
        const bool rojo = qRed(p) > 90 && qGreen(p) == 0 && qBlue(p) == 0;
        EXPECT_TRUE(cian || rojo) << y << ": " << std::hex << p;
    }
    AnimarHastaElFin(*w, kCuadroEntrada);
    EXPECT_EQ(lugar(), s.Tablero()->geometry().right() + 1 + 48);
    EXPECT_EQ(s.Lista()->x(), lugar());
    // A resize lays it out where it already is.
    w->resize(w->width() + 1, w->height());
    EXPECT_EQ(s.Lista()->x(), lugar());
}

} // namespace
