// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher of the bonus games in the main window: which game opens, at
// which stake, its points in the round's score, the failure path and the
// developer keys. The games are played with real keys while they are open.
#include "ventana_prueba.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/armar/fmarmar.h"
#include "bonus/marco/eleccion.h"
#include "bonus/ordenar/fmordenar.h"
#include "bonus/pares/fmpares.h"
#include "bonus/recordar/fmrecordar.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using components::tejJugar;

// Plays every bonus game that opens with the next of the given moves.
class Jugador {
public:
    using Jugada = std::function<void(bonus::TfmSubjuego&)>;
    explicit Jugador(std::deque<Jugada> jugadas) : jugadas_(std::move(jugadas)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Jugar(); });
        timer_.start();
    }
    int Abiertos() const { return abiertos_; }

private:
    void Jugar() {
        auto* ventana = qobject_cast<bonus::TfmSubjuego*>(QApplication::activeModalWidget());
        if (!ventana || ventana->property("jugado").toBool()) return;
        ventana->setProperty("jugado", true);
        ++abiertos_;
        if (jugadas_.empty()) return;
        Jugada jugada = std::move(jugadas_.front());
        jugadas_.pop_front();
        jugada(*ventana);
    }

    std::deque<Jugada> jugadas_;
    int abiertos_ = 0;
    QTimer timer_;
};

// Guess the word: every letter after the first typed, then Esc. Keeps the stake.
Jugador::Jugada Adivinar(std::int32_t& premio) {
    return [&premio](bonus::TfmSubjuego& v) {
        auto& adi = dynamic_cast<bonus::TfmAdi&>(v);
        premio = adi.Juego().Premio();
        for (char c : adi.Juego().Palabra().substr(1)) QTest::keyClick(&v, c);
        QTest::keyClick(&v, Qt::Key_Escape);
    };
}

// Seven letters that are not in the word, then Esc and Yes.
Jugador::Jugada Fallar(std::int32_t& premio) {
    return [&premio](bonus::TfmSubjuego& v) {
        auto& adi = dynamic_cast<bonus::TfmAdi&>(v);
        premio = adi.Juego().Premio();
        int fallos = 0;
        for (char c = 'a'; c <= 'z' && fallos < 7; ++c)
            if (data::AnsiMayusculas(adi.Juego().Palabra()).find(data::AnsiMayuscula(c), 1) == std::string::npos) {
                QTest::keyClick(&v, c);
                ++fallos;
            }
        QTest::keyClick(&v, Qt::Key_Escape);
    };
}

class Subjuego : public VentanaPrueba {
protected:
    // Words of 6 to 13 letters for guess the word, and 20 without blanks for
    // remember the list.
    void TemarioDeBonus(const std::string& opciones) {
        carpeta.Escribir("Prueba.tsl", "[_Opciones]\r\nTamanoSopa=8\r\nMaxPal=6\r\nUsaTmp=0\r\n" + opciones +
                                           "[FRUTAS]\r\nBANANA\r\nCEREZA\r\nMANZANA\r\nFRESA\r\nPERA\r\nKIWI\r\n"
                                           "[ANIMALES]\r\nGATO\r\nPERRO\r\nLORO\r\nPATO\r\nOSO\r\nVACA\r\n"
                                           "[COLORES]\r\nROJO\r\nAZUL\r\nVERDE\r\nGRIS\r\nROSA\r\nOCRE\r\n"
                                           "[PAISES]\r\nPERU\r\nCHILE\r\nCUBA\r\n");
    }
    // Words for every game: long ones in three categories, twenty-four in all,
    // on a board of 12.
    void TemarioDeTodos(const std::string& opciones) {
        carpeta.Escribir("Prueba.tsl",
                         "[_Opciones]\r\nTamanoSopa=12\r\nUsaTmp=0\r\nOcultarPal=0\r\n" + opciones +
                             "[ANIMALES]\r\nELEFANTES\r\nHIPOPOTAMO\r\nCOCODRILO\r\nGATO\r\nPERRO\r\nLORO\r\n"
                             "PATO\r\nVACA\r\n"
                             "[FRUTAS]\r\nFRAMBUESA\r\nMANZANAS\r\nPERA\r\nKIWI\r\nUVA\r\nLIMA\r\nMANGO\r\n"
                             "HIGO\r\n"
                             "[PAISES]\r\nARGENTINA\r\nALEMANIA\r\nPERU\r\nCUBA\r\nCHILE\r\nIRAN\r\nMALI\r\n"
                             "FIJI\r\n");
    }
    // Once the game's picture has shattered away, the round plays.
    void EnJuegoYConReloj(app::TfmPrincipal& w) {
        AnimarHastaElFin(w);
        app::TSonda s(w);
        EXPECT_EQ(s.Estado(), tejJugar);
        EXPECT_TRUE(s.Motor().Activo());
        EXPECT_FALSE(s.PinturaEstatica());
    }
    static std::int32_t Puntos(app::TfmPrincipal& w) { return app::TSonda(w).Ronda().Puntos(); }
};

TEST_F(Subjuego, ARoundOpensWithGuessTheWordAtTheReducedStake) {
    TemarioDeBonus("OcultarPal=0\r\nBonus=1\r\n");
    auto w = Abrir();
    std::int32_t premio = 0;
    bool conReloj = true, estatica = false;
    Jugador jugador({[&](bonus::TfmSubjuego& v) {
        // While the game is open the round's clock stands and only the
        // background is painted.
        conReloj = app::TSonda(*w).Motor().Activo();
        estatica = app::TSonda(*w).PinturaEstatica();
        Adivinar(premio)(v);
    }});
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(jugador.Abiertos(), 1);
    EXPECT_FALSE(conReloj);
    EXPECT_TRUE(estatica);
    EXPECT_EQ(premio, 10101);
    // Won without a miss: seven tries, the round's first points.
    EXPECT_EQ(Puntos(*w), 7 * 10101);
    EnJuegoYConReloj(*w);
}

TEST_F(Subjuego, TheHiddenWordOpensAGameAtTheFullStakeAndALossAddsNothing) {
    TemarioDeBonus("OcultarPal=1\r\nBonus=1\r\n");
    auto w = Abrir();
    std::int32_t apertura = 0, oculta = 0;
    Jugador jugador({Adivinar(apertura), Fallar(oculta)});
    Contestador si({components::trYes});
    QTest::keyClick(w.get(), Qt::Key_F5);
    AnimarHastaElFin(*w);
    app::TSonda s(*w);
    const core::TSopa& sopa = *s.Ronda().Sopa();
    ASSERT_TRUE(sopa.OcultaPalab);
    const std::int32_t antes = Puntos(*w);
    const core::TPalab& palabra = *sopa.OcultaPalab;
    QTest::mousePress(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(palabra.Celdas.front()).center());
    QTest::mouseRelease(s.Tablero(), Qt::LeftButton, {}, s.Tablero()->IndexRect(palabra.Celdas.back()).center());
    // The same game twice in a row: it is the only one enabled.
    EXPECT_EQ(jugador.Abiertos(), 2);
    EXPECT_EQ(apertura, 10101);
    EXPECT_EQ(oculta, 20000);
    ASSERT_EQ(si.Textos().size(), 1u);
    EXPECT_EQ(si.Textos()[0], QStringLiteral("¿Abandona este subjuego?"));
    EXPECT_EQ(Puntos(*w) - antes, sopa.Colocadas * 500 * (sopa.Modo + 1));
    EnJuegoYConReloj(*w);
}

TEST_F(Subjuego, WithoutSuitableWordsTheGameSaysSoAndTheRoundGoesOn) {
    // Lines of twelve letters and more: a round on a board of 20, but no
    // tile for the pairs and no word to place in build the puzzle.
    const std::string largas = "[_Opciones]\r\nTamanoSopa=20\r\nUsaTmp=0\r\nOcultarPal=0\r\nBonus=%\r\n"
                               "[ANIMALES]\r\nHIPOPOTAMOGRANDE\r\nCOCODRILOVERDE\r\nELEFANTEAFRICANO\r\n"
                               "RINOCERONTEBLANCO\r\nGUACAMAYOROJO\r\n";
    struct Caso {
        std::string temario;
        const char* mensaje;
    };
    const Caso casos[] = {
        // Short words only, twelve of them.
        {Temario("UsaTmp=0\r\nOcultarPal=0\r\nBonus=1\r\n"), "No se encuentran palabras apropiadas para adivinar"},
        {Temario("UsaTmp=0\r\nOcultarPal=0\r\nBonus=2\r\n"), "No se encuentran palabras apropiadas para ordenar"},
        {Temario("UsaTmp=0\r\nOcultarPal=0\r\nBonus=4\r\n"), "No se encuentran suficientes palabras para recordar"},
        {std::string(largas).replace(largas.find('%'), 1, "8"), "No se encuentran palabras apropiadas para formar pares"},
        {std::string(largas).replace(largas.find('%'), 1, "16"),
         "No se encuentran palabras apropiadas para armar la sopa"},
    };
    for (const Caso& c : casos) {
        carpeta.Escribir("Prueba.tsl", c.temario);
        auto w = Abrir();
        Jugador jugador({});
        Contestador cajas;
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(jugador.Abiertos(), 0);
        ASSERT_EQ(cajas.Textos().size(), 1u);
        EXPECT_EQ(cajas.Textos()[0], QString::fromUtf8(c.mensaje));
        EXPECT_EQ(Puntos(*w), 0);
        EnJuegoYConReloj(*w);
    }
}

// Order the letters: every row put in order by dragging its letters.
Jugador::Jugada Ordenar(std::int32_t& premio) {
    return [&premio](bonus::TfmSubjuego& v) {
        auto& anag = dynamic_cast<bonus::TfmAnag&>(v);
        premio = anag.Juego().Premio();
        const char* filas[] = {"pg0", "pg1", "pg2"};
        for (int w = 0; w < 3; ++w) {
            auto* fila = v.findChild<components::TPaintGrid*>(QString::fromLatin1(filas[w]));
            const std::string palabra = data::AnsiMayusculas(anag.Juego().Palabra(w));
            for (std::size_t i = 0; i < palabra.size(); ++i) {
                const std::string orden = data::AnsiMayusculas(anag.Juego().Orden(w));
                if (orden[i] == palabra[i]) continue;
                const auto k = static_cast<std::uint16_t>(orden.find(palabra[i], i + 1));
                const QPoint desde = fila->IndexRect(k).center();
                const QPoint hasta = fila->IndexRect(static_cast<std::uint16_t>(i)).center();
                QTest::mousePress(fila, Qt::LeftButton, {}, desde);
                QTest::mouseMove(fila, hasta);
                QTest::mouseRelease(fila, Qt::LeftButton, {}, hasta);
            }
        }
        QTest::keyClick(&v, Qt::Key_Escape);
    };
}

// Find the pairs: every pair found at the first try, read from the board,
// each shown for its moment on the clock ahora.
Jugador::Jugada Emparejar(std::int32_t& premio, std::uint32_t& ahora) {
    return [&premio, &ahora](bonus::TfmSubjuego& v) {
        auto& pares = dynamic_cast<bonus::TfmPares&>(v);
        premio = pares.Juego().Premio();
        auto* pg = v.findChild<components::TPaintGrid*>(QStringLiteral("pg"));
        auto clic = [pg](int c, int f) {
            QTest::mouseClick(pg, Qt::LeftButton, {}, pg->CellRect(static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(f)).center());
        };
        while (!pares.Juego().Fin()) {
            // The first tile left and another one with its word.
            const bonus::TParejas::TTablero t = pares.Juego().Tablero();
            std::vector<std::pair<int, int>> fichas;
            for (int c = 0; c < bonus::TParejas::kColumnas; ++c)
                for (int f = 0; f < bonus::TParejas::kFilas; ++f)
                    if (!t[c][f].empty()) fichas.push_back({c, f});
            const auto [c, f] = fichas[0];
            const auto par = std::find_if(fichas.begin() + 1, fichas.end(),
                                          [&](const auto& o) { return t[o.first][o.second] == t[c][f]; });
            clic(c, f);
            clic(par->first, par->second);
            ahora += bonus::TfmPares::kPausaPar;
            pares.MirarReloj();
        }
        clic(0, 0); // a click on the finished board leaves
    };
}

// Build the puzzle: the first word placed where the mouse points (moved on
// the window, as the pointer would), then Esc and Yes.
Jugador::Jugada Armar(std::int32_t& premio, std::int32_t& total) {
    return [&premio, &total](bonus::TfmSubjuego& v) {
        auto& armar = dynamic_cast<bonus::TfmArmar&>(v);
        premio = armar.Juego().Premio();
        auto* pg = v.findChild<components::TPaintGrid*>(QStringLiteral("pg"));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        QTest::mouseMove(v.windowHandle(), pg->CellBoundsAt(6, 3).center());
        QTest::mouseMove(v.windowHandle(), pg->CellBoundsAt(6, 4).center());
        QTest::keyClick(&v, Qt::Key_Space);
        total = armar.Juego().Total();
        QTest::keyClick(&v, Qt::Key_Escape);
    };
}

TEST_F(Subjuego, TheOtherGamesOpenFromARoundAndTheirPointsReachTheScore) {
    auto abrir = [&](const char* bonus) {
        TemarioDeTodos(bonus);
        return Abrir();
    };
    {
        auto w = abrir("Bonus=2\r\n");
        std::int32_t premio = 0;
        Jugador jugador({Ordenar(premio)});
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(jugador.Abiertos(), 1);
        EXPECT_EQ(premio, 50000);
        EXPECT_EQ(Puntos(*w), 3 * 50000);
        EnJuegoYConReloj(*w);
    }
    {
        auto w = abrir("Bonus=8\r\n");
        std::int32_t premio = 0;
        Jugador jugador({Emparejar(premio, ahora)});
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(jugador.Abiertos(), 1);
        EXPECT_EQ(premio, 75000);
        EXPECT_EQ(Puntos(*w), 75000 + 14 * 4500);
        EnJuegoYConReloj(*w);
    }
    {
        auto w = abrir("Bonus=16\r\n");
        std::int32_t premio = 0, total = 0;
        Jugador jugador({Armar(premio, total)});
        Contestador si({components::trYes});
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(jugador.Abiertos(), 1);
        EXPECT_EQ(premio, 500);
        EXPECT_GE(total, 4 * 500);
        EXPECT_EQ(Puntos(*w), total);
        ASSERT_EQ(si.Textos().size(), 1u);
        EnJuegoYConReloj(*w);
    }
}

// The game that opened and its stake.
std::pair<int, std::int32_t> Identificar(bonus::TfmSubjuego& v) {
    if (auto* g = dynamic_cast<bonus::TfmAdi*>(&v)) return {bonus::kAdivinar, g->Juego().Premio()};
    if (auto* g = dynamic_cast<bonus::TfmAnag*>(&v)) return {bonus::kOrdenar, g->Juego().Premio()};
    if (auto* g = dynamic_cast<bonus::TfmMem*>(&v)) return {bonus::kRecordar, g->Juego().Premio()};
    if (auto* g = dynamic_cast<bonus::TfmPares*>(&v)) return {bonus::kPares, g->Juego().Premio()};
    if (auto* g = dynamic_cast<bonus::TfmArmar*>(&v)) return {bonus::kArmar, g->Juego().Premio()};
    return {-1, 0};
}

TEST_F(Subjuego, ASetTooSmallForOneGameOpensAnotherWithoutAMessage) {
    // Twelve short words: tiles for find the pairs, not the twenty words of
    // remember the list. Enabled alone, remember the list says so (above);
    // beside the pairs, the pairs open every round, although the draw never
    // repeats a game when both could open.
    carpeta.Escribir("Prueba.tsl", Temario("UsaTmp=0\r\nOcultarPal=0\r\nBonus=12\r\n"));
    auto w = Abrir();
    std::vector<int> juegos;
    auto salir = [&](bonus::TfmSubjuego& v) {
        juegos.push_back(Identificar(v).first);
        QTest::keyClick(&v, Qt::Key_Escape);
    };
    Jugador jugador({salir, salir, salir});
    // Per round: the question before leaving the game, and from the second
    // round on the one before leaving the round.
    Contestador cajas({components::trYes, components::trYes, components::trYes, components::trYes,
                       components::trYes});
    for (int ronda = 0; ronda < 3; ++ronda) QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(juegos, (std::vector<int>{bonus::kPares, bonus::kPares, bonus::kPares}));
    for (const QString& texto : cajas.Textos())
        EXPECT_FALSE(texto.contains(QStringLiteral("No se encuentran"))) << texto.toStdString();
    EnJuegoYConReloj(*w);
}

TEST_F(Subjuego, DeveloperKeysOpenRememberTheListAndTheLauncher) {
    // Every game enabled.
    TemarioDeTodos("");
    auto w = Abrir();
    int juego = -1;
    std::int32_t premio = 0;
    bool apertura = false;
    auto recordar = [&](bonus::TfmSubjuego& v) {
        auto& mem = dynamic_cast<bonus::TfmMem&>(v);
        premio = mem.Juego().Premio();
        apertura = mem.Apertura();
        QTest::keyClick(&v, Qt::Key_Escape);
    };
    auto cualquiera = [&](bonus::TfmSubjuego& v) {
        std::tie(juego, premio) = Identificar(v);
        QTest::keyClick(&v, Qt::Key_Escape);
    };
    Jugador jugador({recordar, cualquiera});
    Contestador si({components::trYes, components::trYes});
    // Nothing happens outside the developer mode.
    QTest::keyClick(w.get(), Qt::Key_F3);
    QTest::keyClick(w.get(), Qt::Key_F11);
    EXPECT_EQ(jugador.Abiertos(), 0);

    QTest::keyClicks(w.get(), QStringLiteral("tuvisopa"));
    ASSERT_TRUE(app::TSonda(*w).ModoDesarrollo());
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_EQ(jugador.Abiertos(), 1);
    EXPECT_EQ(premio, 1000);
    EXPECT_TRUE(apertura);
    // The launcher, at the full stake; its first random choice is never
    // guess the word.
    QTest::keyClick(w.get(), Qt::Key_F11);
    EXPECT_EQ(jugador.Abiertos(), 2);
    const std::int32_t completos[] = {20000, 100000, 3000, 150000, 1000};
    ASSERT_GT(juego, bonus::kAdivinar);
    EXPECT_EQ(premio, completos[juego]) << juego;
    EXPECT_EQ(si.Textos().size(), 2u);
    EXPECT_EQ(Puntos(*w), 0) << juego;
    EXPECT_TRUE(app::TSonda(*w).Motor().Activo());
}

} // namespace
