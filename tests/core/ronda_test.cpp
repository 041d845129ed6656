// SPDX-License-Identifier: GPL-3.0-or-later
// The round's rules without a window: scoring, the clock, the end of the
// round, the count of left-over time, the hidden word, the list's helps.
#include "core/puntaje.h"
#include "core/ronda.h"
#include "data/azar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using core::TRonda;

// A round on an 8 x 8 board with six short words, a clock moved by hand, and
// every report written down.
class Ronda : public ::testing::Test {
protected:
    void SetUp() override { data::RandSeed(7); }

    void Empezar(data::TOpciones o) {
        o.TamanoSopa = 8;
        o.MaxPal = 6;
        ronda.FijarOpciones(o);
        ronda.Preparar();
        ronda.NuevaSopa("ANIMALES", {"GATO", "PERRO", "LORO", "PATO", "OSO", "VACA"});
        ronda.ArrancarReloj();
        avisos.clear();
    }
    static data::TOpciones Opciones(bool usaTmp, bool ocultarPal = false) {
        data::TOpciones o;
        o.UsaTmp = usaTmp;
        o.OcultarPal = ocultarPal;
        return o;
    }
    const core::TSopa& Sopa() const { return *ronda.Sopa(); }
    const core::TPalab& Palabra(int i) const { return *Sopa().Palabras()[static_cast<std::size_t>(i)].Palab; }
    // Press on the first letter, release on the last.
    int Marcar(const core::TPalab& p) {
        ronda.Presionar(p.Celdas.front());
        return ronda.Soltar(p.Celdas.back());
    }
    // Ticks with the clock one second further each time.
    void Segundos(int n) {
        for (int i = 0; i < n; ++i) {
            ahora += 1001;
            ronda.Tick();
        }
    }
    int Contar(const std::string& aviso) const { return static_cast<int>(std::count(avisos.begin(), avisos.end(), aviso)); }

    std::uint32_t ahora = 0xFFFF0000u; // the counter wraps during the round
    std::vector<std::string> avisos;
    TRonda ronda{[this] { return ahora; }, [this] {
                     core::TAvisosRonda a;
                     a.Encontrada = [this](int i, bool premio) {
                         avisos.push_back((premio ? "encontrada " : "marcada ") + std::to_string(i));
                     };
                     a.Fallo = [this](int inicio, core::TCelda fin) {
                         avisos.push_back("fallo " + std::to_string(inicio) + " " + std::to_string(fin));
                     };
                     a.Oculta = [this] { avisos.push_back("oculta"); };
                     a.Segundo = [this] { avisos.push_back("segundo"); };
                     a.Fin = [this](bool ganada) { avisos.push_back(ganada ? "ganada" : "perdida"); };
                     a.Conteo = [this] { avisos.push_back("conteo"); };
                     a.Resultado = [this] { avisos.push_back("resultado"); };
                     return a;
                 }()};
};

TEST_F(Ronda, UnaPalabraPagaTiempoYPuntosYLaListaOcultaTresMilMas) {
    for (const bool oculta : {false, true}) {
        SCOPED_TRACE(oculta ? "masked list" : "plain list");
        data::TOpciones o = Opciones(true);
        o.OcultarLetras = oculta;
        o.TiempoMinimo = 30;
        o.TiempoLimite = 400;
        Empezar(o);
        ASSERT_GT(Sopa().Colocadas, 1);
        EXPECT_EQ(ronda.ListaOculta(), oculta);
        const int modo = Sopa().Modo;
        const std::int32_t tiempo = ronda.Tiempo();
        EXPECT_EQ(tiempo, std::max((modo + 2) * 8, 30));
        EXPECT_EQ(Marcar(Palabra(0)), 0);
        const int largo = static_cast<int>(Sopa().Palabras()[0].Texto.size());
        const std::int32_t propios = largo * 8 * 20 * (modo + 1) + (oculta ? 3000 : 0);
        EXPECT_GE(ronda.Puntos(), propios);
        EXPECT_LE(ronda.Puntos(), propios + 4);
        EXPECT_EQ(ronda.Tiempo(), tiempo + (modo + 2) * 8);
        EXPECT_EQ(avisos, std::vector<std::string>{"encontrada 0"});
        // A word found twice counts once: the second time is a miss.
        const std::int32_t puntos = ronda.Puntos();
        EXPECT_EQ(Marcar(Palabra(0)), core::kSinPalabra);
        EXPECT_EQ(ronda.Puntos(), puntos);
    }
}

TEST_F(Ronda, UnFalloDiceDondeEmpezoYDondeTerminoYNoPuntua) {
    Empezar(Opciones(false));
    const core::TPalab& p = Palabra(0);
    ronda.Presionar(p.Celdas.back());
    EXPECT_TRUE(ronda.Seleccionando());
    EXPECT_EQ(ronda.Soltar(p.Celdas.front()), core::kSinPalabra);
    EXPECT_EQ(avisos, std::vector<std::string>{"fallo " + std::to_string(p.Celdas.back()) + " " +
                                               std::to_string(p.Celdas.front())});
    EXPECT_FALSE(ronda.Seleccionando());
    EXPECT_EQ(ronda.Puntos(), 0);
    // A release with no press before it is a miss from nowhere.
    avisos.clear();
    EXPECT_EQ(ronda.Soltar(p.Celdas.back()), core::kSinPalabra);
    EXPECT_EQ(avisos, std::vector<std::string>{"fallo " + std::to_string(core::kNinguna) + " " +
                                               std::to_string(p.Celdas.back())});
}

TEST_F(Ronda, LaUltimaPalabraGanaYLasSeleccionesDejanDeContar) {
    Empezar(Opciones(false));
    const int n = Sopa().Colocadas;
    ASSERT_GT(n, 1);
    for (int i = 0; i < n; ++i) {
        EXPECT_FALSE(ronda.Terminada()) << i;
        EXPECT_EQ(Marcar(Palabra(i)), i);
    }
    EXPECT_TRUE(ronda.Terminada());
    EXPECT_FALSE(ronda.Revelar());
    EXPECT_FALSE(ronda.EnJuego());
    ASSERT_GE(avisos.size(), 2u);
    EXPECT_EQ(avisos[avisos.size() - 2], "encontrada " + std::to_string(n - 1));
    EXPECT_EQ(avisos.back(), "ganada");
    EXPECT_EQ(Contar("ganada"), 1);
    // An untimed round has no time to count: the result is due at once.
    EXPECT_EQ(ronda.Tiempo(), 0);
    const std::int32_t puntos = ronda.Puntos();
    ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), -1);
    EXPECT_EQ(ronda.Puntos(), puntos);
    EXPECT_EQ(avisos.back(), "resultado");
    // Nothing counts any more.
    ronda.Presionar(Palabra(0).Celdas.front());
    EXPECT_FALSE(ronda.Seleccionando());
    Segundos(5);
    EXPECT_EQ(Contar("resultado"), 1);
    EXPECT_EQ(ronda.Puntos(), puntos);
}

TEST_F(Ronda, SinTiempoLimiteNuncaSeAcaba) {
    data::TOpciones o = Opciones(false);
    o.TiempoLimite = 30;
    Empezar(o);
    EXPECT_EQ(ronda.Tiempo(), 30);
    Segundos(500);
    EXPECT_EQ(ronda.Tiempo(), 30);
    EXPECT_FALSE(ronda.Terminada());
    EXPECT_EQ(Contar("perdida"), 0);
    EXPECT_EQ(Contar("segundo"), 500);
    // Nor does a found word add time or pay for time past the limit.
    Marcar(Palabra(0));
    EXPECT_EQ(ronda.Tiempo(), 30);
}

TEST_F(Ronda, ElRelojAcabaLaRondaYRevela) {
    data::TOpciones o = Opciones(true);
    o.TiempoMinimo = 60;
    Empezar(o);
    // (mode + 2) x 8 is at most 32: the minimum of 60 holds.
    ASSERT_EQ(ronda.Tiempo(), 60);
    // Exactly a second is not yet more than a second.
    ahora += 1000;
    ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), 60);
    Segundos(60);
    EXPECT_EQ(ronda.Tiempo(), 0);
    EXPECT_FALSE(ronda.Terminada());
    Segundos(1);
    EXPECT_TRUE(ronda.Terminada());
    EXPECT_TRUE(ronda.Revelar());
    EXPECT_EQ(avisos.back(), "perdida");
    EXPECT_EQ(Contar("segundo"), 60);
    ronda.Tick();
    EXPECT_EQ(avisos.back(), "resultado");
    EXPECT_EQ(ronda.Tiempo(), -1);
}

// Each step turns two seconds (or the last odd one) into board size x 11
// points, one step a tick; then the result, once.
TEST_F(Ronda, ElTiempoSobranteSeCuentaUnPasoPorTick) {
    data::TOpciones o = Opciones(true);
    o.TiempoMinimo = 20;
    o.TiempoLimite = 400;
    Empezar(o);
    const int n = Sopa().Colocadas;
    for (int i = 0; i < n; ++i) Marcar(Palabra(i));
    ASSERT_TRUE(ronda.Terminada());
    const std::int32_t tiempo = ronda.Tiempo();
    ASSERT_GT(tiempo, 0);
    const std::int32_t puntos = ronda.Puntos();
    EXPECT_TRUE(ronda.Contando());
    const int pasos = (tiempo + 1) / 2;
    // Reading the round, however often, moves nothing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ronda.Tiempo(), tiempo);
    for (int i = 1; i <= pasos; ++i) {
        ronda.Tick();
        EXPECT_EQ(ronda.Tiempo(), std::max(tiempo - 2 * i, 0)) << i;
        EXPECT_EQ(ronda.Puntos(), puntos + i * 8 * 11) << i;
    }
    EXPECT_FALSE(ronda.Contando());
    EXPECT_EQ(Contar("conteo"), pasos);
    EXPECT_EQ(Contar("resultado"), 0);
    ronda.Tick();
    ronda.Tick();
    EXPECT_EQ(Contar("resultado"), 1);
    EXPECT_EQ(ronda.Puntos(), puntos + pasos * 8 * 11);
}

TEST_F(Ronda, LaPalabraOcultaPagaPorLasListadasSinTiempo) {
    data::TOpciones o = Opciones(true, true);
    Empezar(o);
    ASSERT_TRUE(Sopa().OcultaPalab);
    const std::int32_t tiempo = ronda.Tiempo();
    EXPECT_EQ(Marcar(*Sopa().OcultaPalab), core::kPalabraOculta);
    EXPECT_EQ(avisos, std::vector<std::string>{"oculta"});
    EXPECT_EQ(ronda.Puntos(), Sopa().Colocadas * 500 * (Sopa().Modo + 1));
    EXPECT_EQ(ronda.Tiempo(), tiempo);
    EXPECT_EQ(ronda.InicioSeleccion(), core::kTrasOculta);
    EXPECT_FALSE(ronda.Seleccionando());
    EXPECT_FALSE(ronda.Terminada());
    // Points a bonus game wins add to the score.
    ronda.SumarPuntos(10101);
    EXPECT_EQ(ronda.Puntos(), Sopa().Colocadas * 500 * (Sopa().Modo + 1) + 10101);
}

TEST_F(Ronda, AzarSorteaTresOpcionesEnCadaRonda) {
    data::TOpciones o = Opciones(false);
    o.Azar = true;
    o.Modos = 1;
    o.TamanoSopa = 8;
    o.MaxPal = 6;
    ronda.FijarOpciones(o);
    std::set<bool> ocultas, locas;
    for (int i = 0; i < 12; ++i) {
        ronda.Preparar();
        ronda.NuevaSopa("ANIMALES", {"GATO", "PERRO", "LORO", "PATO", "OSO", "VACA"});
        EXPECT_EQ(ronda.Opciones().Modos, 15);
        EXPECT_EQ(ronda.ListaOculta(), ronda.Opciones().OcultarLetras);
        ocultas.insert(ronda.Opciones().OcultarLetras);
        locas.insert(ronda.Opciones().Locas);
    }
    // Both ways come up over a dozen rounds.
    EXPECT_EQ(ocultas.size(), 2u);
    EXPECT_EQ(locas.size(), 2u);
    // The topic set's own options come back when they are set again.
    ronda.FijarOpciones(o);
    EXPECT_EQ(ronda.Opciones().Modos, 1);
    // Without Azar nothing is drawn.
    o.Azar = false;
    o.OcultarLetras = true;
    ronda.FijarOpciones(o);
    ronda.Preparar();
    ronda.NuevaSopa("ANIMALES", {"GATO", "PERRO"});
    EXPECT_EQ(ronda.Opciones().Modos, 1);
    EXPECT_TRUE(ronda.ListaOculta());
    EXPECT_EQ(Sopa().Modo, core::kLineal);
}

TEST_F(Ronda, LaPistaAdelantaElRelojPorCadaCeldaQueRealza) {
    data::TOpciones o = Opciones(true);
    o.TiempoMinimo = 60;
    Empezar(o);
    const char letra = Sopa().Palabras()[0].Texto.front();
    ronda.Pista(letra);
    const std::vector<int> celdas = ronda.CeldasPista();
    ASSERT_FALSE(celdas.empty());
    for (int c : celdas) EXPECT_EQ(Sopa().Letra(c), letra);
    EXPECT_EQ(static_cast<std::size_t>(std::count(Sopa().Tablero.begin(), Sopa().Tablero.end(), letra)),
              celdas.size());
    // With k cells lit, every tick takes 3k ms off the second under way: the
    // second ends that much sooner.
    const std::uint32_t paso = 3u * static_cast<std::uint32_t>(celdas.size());
    const int ticks = static_cast<int>(1000 / paso) + 1;
    for (int i = 0; i < ticks - 1; ++i) ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), 60);
    ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), 59);
    // Put away, the clock runs at its pace.
    ronda.Pista(0);
    EXPECT_TRUE(ronda.CeldasPista().empty());
    for (int i = 0; i < 100; ++i) ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), 59);
}

TEST_F(Ronda, LaPausaNoCuenta) {
    data::TOpciones o = Opciones(true);
    o.TiempoMinimo = 60;
    Empezar(o);
    ahora += 600;
    ronda.Pausar();
    ahora += 5000;
    ronda.Reanudar();
    ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), 60);
    // The 600 ms before the pause still count towards the second.
    ahora += 401;
    ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), 59);
}

// A question over a paused round pauses it again and answers: the clock stays
// still through both, and through the ticks the frame clock goes on sending.
TEST_F(Ronda, LaPausaNoCuentaAunqueLleguenTicksYSeRepita) {
    data::TOpciones o = Opciones(true);
    o.TiempoMinimo = 60;
    Empezar(o);
    ronda.Pausar();
    for (int i = 0; i < 10; ++i) {
        ahora += 1500;
        ronda.Tick();
        ronda.Pausar();
    }
    EXPECT_EQ(ronda.Tiempo(), 60);
    ronda.Reanudar();
    ronda.Reanudar();
    ahora += 1001;
    ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), 59);
    // A round paused and never resumed: the next one's clock runs.
    ronda.Pausar();
    ronda.NuevaSopa("ANIMALES", {"GATO", "PERRO", "LORO"});
    ronda.ArrancarReloj();
    const std::int32_t inicial = ronda.Tiempo();
    ahora += 1001;
    ronda.Tick();
    EXPECT_EQ(ronda.Tiempo(), inicial - 1);
}

TEST_F(Ronda, MarcarSinPremioNoPagaYLaUltimaGana) {
    for (const bool usaTmp : {true, false}) {
        SCOPED_TRACE(usaTmp ? "timed" : "untimed");
        data::TOpciones o = Opciones(usaTmp);
        o.OcultarLetras = true; // no 3000 either
        Empezar(o);
        const int n = Sopa().Colocadas;
        const std::int32_t tiempo = ronda.Tiempo();
        ronda.MarcarSinPremio(0);
        EXPECT_TRUE(Palabra(0).Encontrada);
        EXPECT_EQ(Sopa().Encontradas, 1);
        EXPECT_EQ(ronda.Puntos(), 0);
        EXPECT_EQ(ronda.Tiempo(), tiempo);
        EXPECT_EQ(avisos, std::vector<std::string>{"marcada 0"});
        // Marked twice, nothing more happens.
        ronda.MarcarSinPremio(0);
        EXPECT_EQ(Sopa().Encontradas, 1);
        for (int i = 1; i < n; ++i) ronda.MarcarSinPremio(i);
        EXPECT_TRUE(ronda.Terminada());
        EXPECT_EQ(avisos.back(), "ganada");
        EXPECT_EQ(ronda.Puntos(), 0);
        // The time left is counted as at any win; an untimed round has none.
        EXPECT_EQ(ronda.Tiempo(), usaTmp ? tiempo : 0);
    }
}

TEST_F(Ronda, ElModoDesarrolloGanaYDejaUnSegundo) {
    data::TOpciones o = Opciones(true);
    Empezar(o);
    ronda.DejarUnSegundo();
    EXPECT_EQ(ronda.Tiempo(), 1);
    ronda.Ganar();
    EXPECT_TRUE(ronda.Terminada());
    EXPECT_FALSE(ronda.Revelar());
    EXPECT_EQ(avisos, std::vector<std::string>{"ganada"});
    // Once the round is over, neither does anything.
    ronda.Ganar();
    ronda.Tick();
    ronda.DejarUnSegundo();
    EXPECT_EQ(ronda.Tiempo(), 0);
    EXPECT_EQ(Contar("ganada"), 1);
}

TEST_F(Ronda, LosUltimosSegundosAvisan) {
    data::TOpciones o = Opciones(true);
    o.TiempoMinimo = 20;
    Empezar(o);
    const std::int32_t inicio = ronda.Tiempo();
    ASSERT_GT(inicio, core::kSegundosDeAviso);
    Segundos(inicio - core::kSegundosDeAviso - 1);
    EXPECT_FALSE(ronda.AvisoDeTiempo());
    Segundos(1);
    EXPECT_TRUE(ronda.AvisoDeTiempo());
    // Untimed rounds never warn, though their time be short.
    o = Opciones(false);
    o.TiempoLimite = 10;
    Empezar(o);
    ASSERT_EQ(ronda.Tiempo(), 10);
    EXPECT_FALSE(ronda.AvisoDeTiempo());
}

} // namespace
