// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/juego.h"

#include "data/textos.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using components::EAbort;
using components::TCodigoTecla;
using components::TEstadoJuego;
using components::TJuego;
using components::TJugador;
using components::TShiftState;
using namespace components; // the tej* states and VK_* codes

// Looks up the name by using the state's value as an index, so it relies on the tej* states
// running from 0 to 8 in this order. Any value outside the nine has no entry.
std::string Texto(TEstadoJuego e) {
    static const char* const nombres[] = {"Iniciando", "Presentacion", "Creditos", "HighScore", "Jugar",
                                          "Pausa",     "Menu",         "Opciones", "Demo"};
    return nombres[e];
}

// ---- The cycle, on real timers -------------------------------------------

class JuegoCiclo : public ::testing::Test {
protected:
    // Read only by tests that install it with SetReloj. The others leave the game on its own
    // clock.
    std::uint32_t ahora = 0; // the clock of the tests that hand one in
    TJuego jg;
    std::vector<std::string> cambios;

    void SetUp() override {
        // The interval follows the frequency (see ActivoAndTheTimerInterval), so ticks come every
        // 5 ms and a whole round fits well inside the 5 s wait.
        jg.SetFrecuenciaJuego(5);
        // Records every change as "Old>New", so a test can compare the exact sequence, repeats
        // included.
        jg.OnStatusChange = [this](TJuego&, TEstadoJuego old, TEstadoJuego nuevo) {
            cambios.push_back(Texto(old) + ">" + Texto(nuevo));
        };
    }
    // qWaitFor keeps the event loop running, so timers fire while it polls. After 5000 ms it
    // returns false, and the ASSERT fails instead of the test hanging.
    bool Esperar(const std::function<bool()>& condicion) { return QTest::qWaitFor(condicion, 5000); }
};

// One unattended round runs Presentacion, Menu, Creditos, Demo, HighScore and back to
// Presentacion. Menu, Creditos and Demo have no handler, so each moves on at the next tick.
TEST_F(JuegoCiclo, GoesRoundWithUnassignedStepsLastingOneTick) {
    std::vector<std::string> vistos;
    // The step handler runs before the state switch and after the next switch is armed, so it sees
    // the old state with an event already pending.
    jg.OnPresentacion = [&](TJuego& j) {
        // Armed already; the state is still the previous one.
        vistos.push_back("presentacion en " + Texto(j.Estado()) + (j.EventoProgramado() ? " armado" : ""));
    };
    jg.OnHighScore = [&](TJuego& j) { vistos.push_back("highscore en " + Texto(j.Estado())); };
    // The first switch to Presentacion happens at once. Every later one needs ticks, which only
    // start with SetActivo(true).
    jg.Presentacion();
    jg.SetActivo(true);
    // Six changes close the round back at Presentacion.
    ASSERT_TRUE(Esperar([&] { return cambios.size() >= 6; }));
    jg.SetActivo(false);
    const std::vector<std::string> esperado{
        "Iniciando>Presentacion", "Presentacion>Menu", "Menu>Creditos",
        "Creditos>Demo",          "Demo>HighScore",    "HighScore>Presentacion",
    };
    // Only the first six changes are compared, because the cycle can go on between the wait and
    // the stop.
    EXPECT_EQ(std::vector<std::string>(cambios.begin(), cambios.begin() + 6), esperado);
    EXPECT_EQ(vistos[0], "presentacion en Iniciando armado");
    // HighScore is entered from Demo, the step before it in the round.
    EXPECT_EQ(vistos[1], "highscore en Demo");
    EXPECT_EQ(vistos[2], "presentacion en HighScore armado");
}

TEST_F(JuegoCiclo, AStepLastsItsDurationInSeconds) {
    // The timer ticks for real; only the clock the ticks read is the test's.
    ahora = 5000;
    // From here on, every deadline is measured on this value, in milliseconds.
    jg.SetReloj([this] { return ahora; });
    int bucles = 0;
    jg.OnBucle = [&](TJuego&) { ++bucles; };
    jg.OnPresentacion = [](TJuego&) {};
    // This is in seconds: entered at 5000, the deadline is 5000 + 2 * 1000 = 7000.
    jg.DuracionPresentacion = 2;
    jg.Presentacion();
    jg.SetActivo(true);
    // Waits until OnBucle has run again, so each clock value set below is read by at least one
    // real tick.
    const auto tictac = [&] {
        const int antes = bucles;
        return Esperar([&] { return bucles > antes; });
    };
    // 7000 is the deadline itself, and a tick at the deadline does not switch yet.
    for (const std::uint32_t t : {5000u, 6000u, 6999u, 7000u}) {
        ahora = t;
        ASSERT_TRUE(tictac());
        EXPECT_EQ(jg.Estado(), tejPresentacion) << "at " << t;
    }
    // One millisecond past the deadline, the next tick switches to Menu.
    ahora = 7001;
    ASSERT_TRUE(tictac());
    jg.SetActivo(false);
    // Menu has no handler, so its deadline is 7001 + 10 = 7011. The clock stays at 7001, so no
    // third change appears.
    EXPECT_EQ(cambios, (std::vector<std::string>{"Iniciando>Presentacion", "Presentacion>Menu"}));
}

TEST_F(JuegoCiclo, PlayingLeavesTheCycle) {
    int bucles = 0;
    int jugar = 0;
    jg.OnPresentacion = [](TJuego&) {};
    jg.OnBucle = [&](TJuego&) { ++bucles; };
    // Jugando is already true inside the handler, but the state only becomes tejJugar after the
    // handler returns.
    jg.OnJugar = [&](TJuego& j) {
        ++jugar;
        EXPECT_TRUE(j.Jugando());
        EXPECT_EQ(j.Estado(), tejPresentacion); // entered after the handler
    };
    jg.Presentacion();
    // Jugar drops the switch that Presentacion armed and runs one tick at once, before returning.
    jg.Jugar();
    EXPECT_EQ(jugar, 1);
    EXPECT_EQ(bucles, 1); // one tick at once
    EXPECT_EQ(jg.Estado(), tejJugar);
    EXPECT_FALSE(jg.EventoProgramado());
    jg.SetActivo(true);
    // More than ten ticks at 5 ms pass with no switch, because no event is armed while playing.
    ASSERT_TRUE(Esperar([&] { return bucles > 10; }));
    EXPECT_EQ(jg.Estado(), tejJugar); // no switch to the menu
    // Perder clears Jugando without touching the state.
    jg.Perder();
    EXPECT_FALSE(jg.Jugando());
    EXPECT_EQ(jg.Estado(), tejJugar); // ending a game leaves the state to the host
}

TEST_F(JuegoCiclo, AnOnJugarHandlerCanKeepTheCurrentGame) {
    int bucles = 0;
    jg.OnBucle = [&](TJuego&) { ++bucles; };
    jg.OnPresentacion = [](TJuego&) {};
    // 100 seconds keeps Presentacion's own switch far away, so the empty EventoProgramado below
    // can only come from Jugar itself.
    jg.DuracionPresentacion = 100;
    jg.Presentacion();
    jg.OnJugar = [](TJuego&) { throw EAbort(); };
    // EAbort thrown by the handler is caught inside Jugar. The game stays on, but the state change
    // and the first tick are skipped.
    EXPECT_NO_THROW(jg.Jugar());
    EXPECT_TRUE(jg.Jugando());
    EXPECT_FALSE(jg.EventoProgramado());
    EXPECT_EQ(jg.Estado(), tejPresentacion);
    EXPECT_EQ(bucles, 0);
    // Other errors are the caller's.
    jg.OnJugar = [](TJuego&) { throw std::runtime_error("x"); };
    // Any other exception leaves Jugar unchanged and reaches the caller.
    EXPECT_THROW(jg.Jugar(), std::runtime_error);
}

TEST_F(JuegoCiclo, EndingAGameRaisesItsEvent) {
    std::vector<std::string> eventos;
    jg.OnGanar = [&](TJuego&) { eventos.push_back("ganar"); };
    jg.OnPerder = [&](TJuego&) { eventos.push_back("perder"); };
    jg.OnPausa = [&](TJuego& j) { eventos.push_back("pausa " + Texto(j.Estado())); };
    // No timer runs here: the calls are made directly and in order.
    jg.Jugar();
    // The pause handler sees tejJugar, so it runs before any state change that Pausa might make.
    jg.Pausa();
    // Ganar ends the game even while paused, and Jugar can then start a new one.
    jg.Ganar();
    EXPECT_FALSE(jg.Jugando());
    jg.Jugar();
    jg.Perder();
    EXPECT_EQ(eventos, (std::vector<std::string>{"pausa Jugar", "ganar", "perder"}));
}

TEST_F(JuegoCiclo, SetEstadoAlwaysReports) {
    // No comparison with the current state is made. Setting the same state twice reports both
    // changes.
    jg.SetEstado(tejPausa);
    jg.SetEstado(tejPausa);
    EXPECT_EQ(cambios, (std::vector<std::string>{"Iniciando>Pausa", "Pausa>Pausa"}));
}

TEST_F(JuegoCiclo, ActivoAndTheTimerInterval) {
    TJuego nuevo;
    // A new game is inactive, yet its interval is already the frequency, not kIntervaloInactivo.
    EXPECT_FALSE(nuevo.Activo());
    EXPECT_EQ(nuevo.FrecuenciaJuego(), 1000);
    EXPECT_EQ(nuevo.IntervaloTimer(), 1000);
    nuevo.SetFrecuenciaJuego(55);
    EXPECT_EQ(nuevo.IntervaloTimer(), 55);
    nuevo.SetActivo(true);
    EXPECT_TRUE(nuevo.Activo());
    nuevo.SetActivo(false);
    EXPECT_FALSE(nuevo.Activo());
    // Stopping parks the timer on the inactive interval, while the frequency is kept.
    EXPECT_EQ(nuevo.IntervaloTimer(), TJuego::kIntervaloInactivo);
    // The new frequency takes effect at once, even while stopped, and survives the next start.
    nuevo.SetFrecuenciaJuego(40); // also while stopped
    EXPECT_EQ(nuevo.IntervaloTimer(), 40);
    nuevo.SetActivo(true);
    EXPECT_EQ(nuevo.IntervaloTimer(), 40);
}

// ---- Timed transitions, on a clock of the test's own -------------------------

class JuegoPlazos : public ::testing::Test {
protected:
    std::uint32_t ahora = 0;
    TJuego jg;
    int highScores = 0;
    void SetUp() override {
        // No timer is started in these tests. Each tick is a direct Bucle() call, read against
        // this clock.
        jg.SetReloj([this] { return ahora; });
        // Counts the HighScore entries, which shows whether an armed transition ran.
        jg.OnHighScore = [this](TJuego&) { ++highScores; };
    }
};

TEST_F(JuegoPlazos, TheTransitionRunsAtTheFirstTickPastItsDeadline) {
    struct Caso {
        std::uint32_t ahora, delay, tick;
        bool corre;
    };
    // Each case lists the clock at arming, the delay, the clock at the tick, and whether the
    // transition runs.
    const Caso casos[] = {
        {1000, 25000, 26000, false}, // at the deadline: not yet
        {1000, 25000, 26001, true},
        {1000, 0, 1000, false},      // even no delay waits for a later tick
        {1000, 0, 1001, true},
        {0xFFFFFF00u, 0x200, 0xFFFFFFF0u, false}, // deadline past the wrap-around
        {0xFFFFFF00u, 0x200, 0x100, false},
        {0xFFFFFF00u, 0x200, 0x101, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ahora) + "+" + std::to_string(c.delay) + " at " + std::to_string(c.tick));
        // The same game serves every case. A case whose event did not run leaves it pending until
        // the next ProgramarEvento replaces it.
        highScores = 0;
        ahora = c.ahora;
        // The deadline is the current clock plus delay, and the member function is what runs when
        // it is passed.
        jg.ProgramarEvento(c.delay, &TJuego::HighScore);
        ahora = c.tick;
        // A single tick at the case's time decides the case.
        jg.Bucle();
        EXPECT_EQ(highScores, c.corre ? 1 : 0);
    }
}

TEST_F(JuegoPlazos, ArmingReplacesThePendingTransition) {
    int menus = 0;
    jg.OnMenu = [&](TJuego&) { ++menus; };
    ahora = 0;
    jg.ProgramarEvento(10, &TJuego::Menu);
    // Only one transition can be pending: this call drops the Menu event armed at 10.
    jg.ProgramarEvento(100, &TJuego::HighScore);
    ahora = 50;
    jg.Bucle();
    // At 50 the first deadline (10) has passed, but that event is gone.
    EXPECT_EQ(menus, 0);
    ahora = 101;
    jg.Bucle();
    EXPECT_EQ(highScores, 1);
    EXPECT_EQ(menus, 0);
}

TEST_F(JuegoPlazos, StepsArmBeforeTheirEventSoTheEventCanReplaceTheSwitch) {
    ahora = 0;
    // The step arms its own switch before calling the handler, so the handler's ProgramarEvento
    // replaces it. Without that, the 18 s switch would win.
    jg.OnPresentacion = [](TJuego& j) { j.ProgramarEvento(500, &TJuego::HighScore); };
    jg.DuracionPresentacion = 18;
    jg.Presentacion();
    ahora = 501;
    jg.Bucle();
    EXPECT_EQ(highScores, 1);
    // An unassigned step lasts 10 ms whatever its duration.
    jg.OnHighScore = nullptr;
    jg.DuracionHighScore = 16;
    ahora = 1000;
    jg.HighScore();
    ahora = 1011;
    jg.Bucle();
    EXPECT_EQ(jg.Estado(), tejPresentacion);
}

// ---- Players ----------------------------------------------------------------

TEST(JuegoJugadores, CreatedOnceOnDemand) {
    TJuego jg;
    // A new game has one player, created with the game and named by its number.
    EXPECT_EQ(jg.CantidadJugadores(), 1);
    ASSERT_NE(jg.Jugador(1), nullptr);
    EXPECT_EQ(jg.Jugador(1)->Nombre, "1");
    // Numbering starts at 1. A player beyond the count that was never created gives nullptr.
    EXPECT_EQ(jg.Jugador(2), nullptr);
    jg.SetCantidadJugadores(3);
    TJugador* tres = jg.Jugador(3);
    ASSERT_NE(tres, nullptr);
    EXPECT_EQ(tres->Nombre, "3");
    jg.SetCantidadJugadores(1);
    // Lowering the count keeps the objects, and the lookup still finds a player created earlier.
    EXPECT_EQ(jg.Jugador(3), tres); // kept
    jg.SetCantidadJugadores(3);
    EXPECT_EQ(jg.Jugador(3), tres); // not created again
    // The rejected count leaves the old one in place.
    EXPECT_THROW(jg.SetCantidadJugadores(11), std::out_of_range);
    EXPECT_EQ(jg.CantidadJugadores(), 3);

    std::vector<std::string> avisos;
    jg.OnPuntosChange = [&](TJuego&, TJugador& j) { avisos.push_back("puntos " + j.Nombre); };
    jg.OnVidasChange = [&](TJuego&, TJugador& j) { avisos.push_back("vidas " + j.Nombre); };
    tres->SetPuntos(10);
    // The same points again raise no event, so notices come only on a real change.
    tres->SetPuntos(10);
    // Player 2 was created by the earlier rise to 3, and the notice names it.
    jg.Jugador(2)->SetVidas(3);
    EXPECT_EQ(avisos, (std::vector<std::string>{"puntos 3", "vidas 2"}));
}

TEST(JuegoVida, CreateAndDestroyEvents) {
    std::vector<std::string> eventos;
    {
        // The third constructor argument is the create handler, and the players already exist when
        // it runs.
        TJuego jg(nullptr, {}, [&](TJuego& j) { eventos.push_back("create " + j.Jugador(1)->Nombre); });
        // OnDestroy runs when the game is destroyed at the end of the block.
        jg.OnDestroy = [&](TJuego&) { eventos.push_back("destroy"); };
    }
    EXPECT_EQ(eventos, (std::vector<std::string>{"create 1", "destroy"}));
}

// ---- Input hooks on a window --------------------------------------------------

class JuegoEntrada : public ::testing::Test {
protected:
    QWidget ventana;
    QLineEdit* edit = new QLineEdit(&ventana);
    QLabel* etiqueta = new QLabel("etiqueta", &ventana);
    QWidget* panel = new QWidget(&ventana); // takes the focus but no keys
    std::vector<std::string> log;
    // Held by pointer so TearDown can destroy the game, and with it the hooks, before the window
    // and its children.
    std::unique_ptr<TJuego> jg;

    void SetUp() override {
        ventana.resize(400, 300);
        edit->setGeometry(10, 10, 100, 25);
        etiqueta->setGeometry(10, 50, 100, 25);
        panel->setGeometry(10, 90, 100, 25);
        // The panel can take the focus, but as a plain QWidget it ignores keys, so Qt passes them
        // to the window.
        panel->setFocusPolicy(Qt::StrongFocus);
        // These form handlers log each event, so the tests can check their order against the
        // game's OnUser* hooks.
        components::TEventosForm form;
        form.OnKeyDown = [this](TCodigoTecla& k, TShiftState) { log.push_back("form down " + std::to_string(k)); };
        form.OnKeyUp = [this](TCodigoTecla& k, TShiftState) { log.push_back("form up " + std::to_string(k)); };
        form.OnKeyPress = [this](char& c) { log.push_back(std::string("form char ") + c); };
        form.OnMouseDown = [this](Qt::MouseButton, TShiftState, int x, int y) {
            log.push_back("form mdown " + std::to_string(x) + "," + std::to_string(y));
        };
        form.OnMouseUp = [this](Qt::MouseButton, TShiftState, int, int) { log.push_back("form mup"); };
        // Giving the window to the constructor installs the input hooks on it.
        jg = std::make_unique<TJuego>(&ventana, form);
        jg->OnUserDown = [this](TJuego& j, TCodigoTecla k) {
            log.push_back("user down " + std::to_string(k) + " [" + j.Texto + "]");
        };
        jg->OnUserUp = [this](TJuego&, TCodigoTecla k) { log.push_back("user up " + std::to_string(k)); };
        ventana.show();
        // The window must be exposed before synthetic key and mouse events reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }
    void TearDown() override { jg.reset(); }
};

TEST_F(JuegoEntrada, KeysReachTheHooksBeforeTheFocusedChild) {
    edit->setFocus();
    // The code logged for 'a' is that of upper-case 'A', as the 'Z' case below also shows for
    // letters.
    QTest::keyClick(edit, 'a');
    // For keys, the form handler comes before the user hook on both down and up.
    const std::vector<std::string> esperado{"form down 65", "user down 65 []", "form char a",
                                            "user up 65", "form up 65"};
    EXPECT_EQ(log, esperado);
    EXPECT_EQ(edit->text(), "a"); // nothing is consumed
    EXPECT_EQ(jg->Tecleado, "a");
}

TEST_F(JuegoEntrada, TheGameKeysHaveTheirCodes) {
    struct Caso {
        Qt::Key tecla;
        const char* texto; // what the keyboard types with it
        TCodigoTecla codigo;
    };
    // Each case gives a key, the text the keyboard sends with it, and the code OnUserDown must
    // get. Keys with no text add nothing to Tecleado.
    const Caso casos[] = {
        {Qt::Key_F1, "", VK_F1},           {Qt::Key_F3, "", VK_F3},
        {Qt::Key_F5, "", VK_F5},           {Qt::Key_F9, "", VK_F9},
        {Qt::Key_F11, "", VK_F11},         {Qt::Key_Pause, "", VK_PAUSE},
        {Qt::Key_Return, "\r", VK_RETURN}, {Qt::Key_Enter, "\r", VK_RETURN},
        {Qt::Key_Escape, "\x1b", VK_ESCAPE}, {Qt::Key_Backspace, "\b", VK_BACK},
        {Qt::Key_Z, "z", 'Z'},             {Qt::Key_7, "7", '7'},
    };
    std::vector<TCodigoTecla> codigos;
    jg->OnUserDown = [&](TJuego&, TCodigoTecla k) { codigos.push_back(k); };
    for (const Caso& c : casos) {
        codigos.clear();
        // The key is sent straight to the window, with no focused child involved.
        QTest::sendKeyEvent(QTest::Click, &ventana, c.tecla, QString::fromLatin1(c.texto), Qt::NoModifier);
        EXPECT_EQ(codigos, std::vector<TCodigoTecla>{c.codigo}) << c.tecla;
    }
    // Tecleado keeps the raw characters typed, control characters included: both Enter keys, Esc,
    // Backspace, then z and 7.
    EXPECT_EQ(jg->Tecleado, std::string("\r\r\x1b\b", 4) + "z7");
}

TEST_F(JuegoEntrada, AKeyPassedOnToTheParentsCountsOnce) {
    panel->setFocus();
    // The key is seen first on the panel and then again on the window it is passed to. The hook
    // must log it once in total.
    QTest::keyClick(panel, Qt::Key_F5); // the panel ignores it: Qt hands it to the window
    QTest::keyClick(ventana.windowHandle(), Qt::Key_F3); // from the window system
    // Each press must log its code only once, even though it crosses more than one object.
    EXPECT_EQ(std::count(log.begin(), log.end(), "user down 116 []"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "user down 114 []"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "user up 114"), 1);
}

TEST_F(JuegoEntrada, TheFormHandlerCanChangeTheKey) {
    // The form's key-down handler takes the key by reference and runs before the user hook, so its
    // change is what OnUserDown receives.
    jg->EventosForm.OnKeyDown = [](TCodigoTecla& k, TShiftState) { if (k == VK_F1) k = 0; };
    QTest::keyClick(&ventana, Qt::Key_F1);
    EXPECT_EQ(log.front(), "user down 0 []");
}

TEST_F(JuegoEntrada, TypingAName) {
    std::vector<std::string> vistos;
    // Starts an entry with an empty text.
    jg->EditarTexto();
    EXPECT_TRUE(jg->Editando());
    QTest::keyClick(&ventana, Qt::Key_Backspace); // on empty text: nothing
    EXPECT_EQ(jg->Texto, "");
    QTest::keyClicks(&ventana, "Jo");
    // Backspace drops the last character: "Jo" becomes "J", and "os" then makes "Jos".
    QTest::keyClick(&ventana, Qt::Key_Backspace);
    QTest::keyClicks(&ventana, "os");
    EXPECT_EQ(jg->Texto, "Jos");
    // The text is a byte string: é is stored as the single Latin-1 byte 0xE9.
    QTest::sendKeyEvent(QTest::Click, &ventana, Qt::Key_Eacute, QString::fromUtf8("é"), Qt::NoModifier);
    EXPECT_EQ(jg->Texto, "Jos\xe9");
    // Without a handler Enter and Esc neither end the entry nor join the text.
    QTest::keyClick(&ventana, Qt::Key_Return);
    QTest::keyClick(&ventana, Qt::Key_Escape);
    EXPECT_TRUE(jg->Editando());
    EXPECT_EQ(jg->Texto, "Jos\xe9");
    jg->OnTextoEditado = [&](TJuego& j) { vistos.push_back("editado " + j.Texto); };
    // Once a handler is set, Enter on a non-empty text ends the entry and reports it exactly once.
    QTest::keyClick(&ventana, Qt::Key_Return);
    EXPECT_FALSE(jg->Editando());
    EXPECT_EQ(vistos, std::vector<std::string>{"editado Jos\xe9"});
    // Out of the entry mode keys no longer edit the text.
    QTest::keyClicks(&ventana, "x");
    EXPECT_EQ(jg->Texto, "Jos\xe9");
    // An empty entry does not end: Enter and Esc wait for a name.
    jg->EditarTexto();
    EXPECT_EQ(jg->Texto, "");
    // On an empty text, Esc and Enter are both ignored, and the handler is not called.
    QTest::keyClick(&ventana, Qt::Key_Escape);
    QTest::keyClick(&ventana, Qt::Key_Return);
    EXPECT_TRUE(jg->Editando());
    EXPECT_EQ(vistos.size(), 1u);
}

// An entry may start with a text, selected: Enter keeps it, the first key
// typed or Backspace replaces it, and Esc puts it back.
TEST_F(JuegoEntrada, ANameOfferedSelected) {
    std::vector<std::string> vistos;
    jg->OnTextoEditado = [&](TJuego& j) { vistos.push_back(j.Texto); };
    struct Caso {
        const char* teclas;
        std::string esperado;
    };
    // "\r" Enter, "\x1b" Esc, "\b" Backspace.
    const Caso casos[] = {
        {"\r", "Ana"},       {"Eva\r", "Eva"},   {"\bEva\r", "Eva"},
        {"x\x1b", "Ana"},    {"\b\r\x1b", "Ana"}, {"A\bna\r", "na"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.teclas);
        vistos.clear();
        // Each case starts a fresh entry with "Ana" offered and selected.
        jg->EditarTexto("Ana");
        EXPECT_TRUE(jg->TextoSeleccionado());
        for (const char* k = c.teclas; *k; ++k) {
            switch (*k) {
            case '\r': QTest::keyClick(&ventana, Qt::Key_Return); break;
            case '\x1b': QTest::keyClick(&ventana, Qt::Key_Escape); break;
            case '\b': QTest::keyClick(&ventana, Qt::Key_Backspace); break;
            default: QTest::keyClicks(&ventana, QString(QLatin1Char(*k))); break;
            }
        }
        EXPECT_FALSE(jg->Editando());
        // Every sequence ends the entry and reports the final text once.
        EXPECT_EQ(vistos, std::vector<std::string>{c.esperado});
    }
}

TEST_F(JuegoEntrada, KeyDownSeesTheTextBeforeItsCharacter) {
    jg->EditarTexto();
    QTest::keyClicks(&ventana, "ab");
    // The key-down hook for 'b' sees "a": the character joins the text only after that hook has
    // run.
    EXPECT_NE(std::find(log.begin(), log.end(), "user down 66 [a]"), log.end());
    EXPECT_EQ(jg->Texto, "ab");
}

TEST_F(JuegoEntrada, TecleadoKeepsTheLastThirtyWhenFull) {
    const QString primeros = QString(125, 'a') + QString(125, 'b');
    // Up to 250 characters are kept in full.
    QTest::keyClicks(&ventana, primeros);
    EXPECT_EQ(jg->Tecleado.size(), 250u);
    QTest::keyClick(&ventana, 'c');
    // The 251st character first cuts the buffer to its last 30 characters and is then appended,
    // leaving 31.
    EXPECT_EQ(jg->Tecleado, std::string(30, 'b') + "c");
}

TEST_F(JuegoEntrada, ClicksOnTheWindowItselfBecomeButtonCodes) {
    const QPoint vacio(300, 200);
    QTest::mouseMove(ventana.windowHandle(), vacio);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(ventana.windowHandle(), b, {}, vacio);
    // Left, right and middle become codes 1, 2 and 4. For the mouse, the user hook runs before the
    // form handler, the opposite of the order for keys.
    const std::vector<std::string> esperado{
        "user down 1 []", "form mdown 300,200", "user up 1", "form mup",
        "user down 2 []", "form mdown 300,200", "user up 2", "form mup",
        "user down 4 []", "form mdown 300,200", "user up 4", "form mup",
    };
    EXPECT_EQ(log, esperado);
    // A click on a child is the child's, even one that hands it on.
    log.clear();
    // The label does not use the press and hands it on to the window, yet the game does not log it
    // as a click on the window.
    QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {}, etiqueta->geometry().center());
    QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {}, edit->geometry().center());
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(JuegoEntrada, AFailingHandlerInATickIsReportedNotFatal) {
    std::vector<std::string> mensajes;
    // Replaces the message presenter so that a reported error is recorded instead of opening a
    // blocking box.
    data::FijarPresentadorMensajes([&](const std::string& texto, unsigned) {
        mensajes.push_back(texto);
        return data::kBotonOk;
    });
    int bucles = 0;
    jg->OnBucle = [&](TJuego&) {
        // Throws on the second tick only, so the later ticks show that the timer kept running.
        if (++bucles == 2) throw std::runtime_error("fallo de prueba");
    };
    jg->SetFrecuenciaJuego(5);
    jg->SetActivo(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bucles > 4; }, 3000));
    // Removed before the lambda's captured vector goes out of scope.
    data::FijarPresentadorMensajes(nullptr);
    EXPECT_EQ(mensajes, std::vector<std::string>{"fallo de prueba"});
}

} // namespace
