// The launcher of the bonus games in the main window: which game opens, at
// which stake, its points in the round's score, the failure path and the
// developer keys. The games are played with real keys while they are open.
#include "ventana_prueba.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/recordar/fmrecordar.h"
#include "data/globales.h"

#include <QTest>

#include <functional>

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
    static void EnJuegoYConReloj(app::TfmPrincipal& w) {
        EXPECT_EQ(w.jgSopa->Estado(), tejJugar);
        EXPECT_TRUE(w.jgSopa->Activo());
        EXPECT_FALSE(w.PinturaEstatica);
    }
};

TEST_F(Subjuego, ARoundOpensWithGuessTheWordAtTheReducedStake) {
    TemarioDeBonus("OcultarPal=0\r\nBonus=1\r\n");
    auto w = Abrir();
    std::int32_t premio = 0;
    bool conReloj = true, estatica = false;
    Jugador jugador({[&](bonus::TfmSubjuego& v) {
        // While the game is open the round's clock stands and only the
        // background is painted.
        conReloj = w->jgSopa->Activo();
        estatica = w->PinturaEstatica;
        Adivinar(premio)(v);
    }});
    QTest::keyClick(w.get(), Qt::Key_F5);
    EXPECT_EQ(jugador.Abiertos(), 1);
    EXPECT_FALSE(conReloj);
    EXPECT_TRUE(estatica);
    EXPECT_EQ(premio, 10101);
    // Won without a miss: seven tries, the round's first points.
    EXPECT_EQ(data::Puntos, 7 * 10101);
    EnJuegoYConReloj(*w);
}

TEST_F(Subjuego, TheHiddenWordOpensAGameAtTheFullStakeAndALossAddsNothing) {
    TemarioDeBonus("OcultarPal=1\r\nBonus=1\r\n");
    auto w = Abrir();
    std::int32_t apertura = 0, oculta = 0;
    Jugador jugador({Adivinar(apertura), Fallar(oculta)});
    Contestador si({components::trYes});
    QTest::keyClick(w.get(), Qt::Key_F5);
    core::TSopa& sopa = *w->Sopa;
    ASSERT_TRUE(sopa.OcultaPalab);
    const std::int32_t antes = data::Puntos;
    const core::TPalab& palabra = *sopa.OcultaPalab;
    QTest::mousePress(w->pg, Qt::LeftButton, {}, w->pg->IndexRect(palabra.Celdas.front()).center());
    QTest::mouseRelease(w->pg, Qt::LeftButton, {}, w->pg->IndexRect(palabra.Celdas.back()).center());
    // The same game twice in a row: it is the only one enabled.
    EXPECT_EQ(jugador.Abiertos(), 2);
    EXPECT_EQ(apertura, 10101);
    EXPECT_EQ(oculta, 20000);
    ASSERT_EQ(si.Textos().size(), 1u);
    EXPECT_EQ(si.Textos()[0], QStringLiteral("¿Abandona este subjuego?"));
    EXPECT_EQ(data::Puntos - antes, sopa.Colocadas * 500 * (sopa.Modo + 1));
    EnJuegoYConReloj(*w);
}

TEST_F(Subjuego, WithoutSuitableWordsTheGameSaysSoAndTheRoundGoesOn) {
    struct Caso {
        const char* bonus;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"Bonus=1\r\n", "No se encuentran palabras apropiadas para adivinar"},
                          Caso{"Bonus=4\r\n", "No se encuentran suficientes palabras para recordar"}}) {
        // Short words only, twelve of them.
        carpeta.Escribir("Prueba.tsl", Temario(std::string("UsaTmp=0\r\nOcultarPal=0\r\n") + c.bonus));
        auto w = Abrir();
        Jugador jugador({});
        Contestador cajas;
        QTest::keyClick(w.get(), Qt::Key_F5);
        EXPECT_EQ(jugador.Abiertos(), 0);
        ASSERT_EQ(cajas.Textos().size(), 1u);
        EXPECT_EQ(cajas.Textos()[0], QString::fromUtf8(c.mensaje));
        EXPECT_EQ(data::Puntos, 0);
        EnJuegoYConReloj(*w);
    }
}

TEST_F(Subjuego, DeveloperKeysOpenRememberTheListFirst) {
    // Every game enabled; remember the list needs twenty words.
    TemarioDeBonus("OcultarPal=0\r\n");
    auto w = Abrir();
    std::int32_t premio = 0;
    bool apertura = false;
    auto recordar = [&](bonus::TfmSubjuego& v) {
        auto& mem = dynamic_cast<bonus::TfmMem&>(v);
        premio = mem.Juego().Premio();
        apertura = mem.Apertura();
        QTest::keyClick(&v, Qt::Key_Escape);
    };
    Jugador jugador({recordar, recordar});
    Contestador si({components::trYes, components::trYes});
    // Nothing happens outside the developer mode.
    QTest::keyClick(w.get(), Qt::Key_F3);
    QTest::keyClick(w.get(), Qt::Key_F11);
    EXPECT_EQ(jugador.Abiertos(), 0);

    QTest::keyClicks(w.get(), QStringLiteral("tuvisopa"));
    ASSERT_TRUE(w->ModoDesarrollo);
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_EQ(jugador.Abiertos(), 1);
    EXPECT_EQ(premio, 1000);
    EXPECT_TRUE(apertura);
    // The first random choice is never guess the word.
    QTest::keyClick(w.get(), Qt::Key_F11);
    EXPECT_EQ(jugador.Abiertos(), 2);
    EXPECT_EQ(premio, 3000);
    EXPECT_FALSE(apertura);
    EXPECT_EQ(si.Textos().size(), 2u);
    EXPECT_EQ(data::Puntos, 0);
    EXPECT_TRUE(w->jgSopa->Activo());
}

} // namespace
