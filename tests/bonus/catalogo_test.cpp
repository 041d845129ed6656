// SPDX-License-Identifier: GPL-3.0-or-later
// Every game of the catalogue: its window, at the launcher's two stakes.
#include "prueba_bonus.h"

#include "bonus/adivinar/fmadivinar.h"
#include "bonus/armar/fmarmar.h"
#include "bonus/catalogo.h"
#include "bonus/ordenar/fmordenar.h"
#include "bonus/pares/fmpares.h"
#include "bonus/recordar/fmrecordar.h"

#include <functional>
#include <stdexcept>

namespace {

using namespace bonus;

// The fixture adds only a topic set that every game can draw from; the window factory, clicks, and
// the recorded questions and points come from PruebaBonus.
class Catalogo : public PruebaBonus {
protected:
    // Enough for all five: long and short words in three categories.
    void TemarioDeTodos() {
        // There are three categories of eight words each, from three letters (OSO, UVA) up to ten
        // (HIPOPOTAMO).
        Temario("[ANIMALES]\r\nELEFANTE\r\nHIPOPOTAMO\r\nCOCODRILO\r\nGATO\r\nPERRO\r\nLORO\r\nPATO\r\nOSO\r\n"
                "[FRUTAS]\r\nMANZANAS\r\nFRAMBUESA\r\nBANANA\r\nPERA\r\nKIWI\r\nUVA\r\nMANGO\r\nLIMA\r\n"
                "[PAISES]\r\nARGENTINA\r\nALEMANIA\r\nCHILE\r\nPERU\r\nCUBA\r\nIRAN\r\nMALI\r\nFIJI\r\n");
    }
};

TEST_F(Catalogo, EveryGameOpensAtItsStakeForTheHiddenWordAndForARound) {
    TemarioDeTodos();
    struct Caso {
        int juego;
        QSize cliente;
        std::int32_t premio, premioApertura;
        // Reads the stake from the game behind the window. The reference dynamic_cast throws
        // std::bad_cast if CrearSubjuego built another window type, and the braces convert
        // remember the list's stake to std::int32_t without narrowing.
        std::function<std::int32_t(TfmSubjuego&)> Premio;
    };
    // Four games open at half their regular stake (50000, 1500, 75000, 500), while guess the word
    // opens at 10101 against 20000.
    const Caso casos[] = {
        {kAdivinar, {361, 296}, 20000, 10101, [](TfmSubjuego& v) { return dynamic_cast<TfmAdi&>(v).Juego().Premio(); }},
        {kOrdenar, {356, 342}, 100000, 50000, [](TfmSubjuego& v) { return dynamic_cast<TfmAnag&>(v).Juego().Premio(); }},
        {kRecordar, {418, 398}, 3000, 1500,
         [](TfmSubjuego& v) { return std::int32_t{dynamic_cast<TfmMem&>(v).Juego().Premio()}; }},
        {kPares, {489, 380}, 150000, 75000, [](TfmSubjuego& v) { return dynamic_cast<TfmPares&>(v).Juego().Premio(); }},
        {kArmar, {534, 335}, 1000, 500, [](TfmSubjuego& v) { return dynamic_cast<TfmArmar&>(v).Juego().Premio(); }},
    };
    for (const Caso& c : casos) {
        for (bool apertura : {false, true}) {
            // Each game is built twice, without and with apertura, and must come back non-null,
            // unfinished and at its fixed client size.
            auto ventana = CrearSubjuego(c.juego, contexto, apertura);
            ASSERT_TRUE(ventana);
            EXPECT_EQ(ventana->Buffer().size(), c.cliente) << c.juego;
            EXPECT_EQ(c.Premio(*ventana), apertura ? c.premioApertura : c.premio) << c.juego;
            EXPECT_FALSE(ventana->Terminado()) << c.juego;
        }
    }
    // A game number past the five listed is refused with std::invalid_argument.
    EXPECT_THROW(CrearSubjuego(5, contexto, false), std::invalid_argument);
}

// Leaving early says what it costs where it costs points: find the pairs
// pays its running score only at the end; the others keep what they paid
// (build the puzzle pays its counter on leaving) or hold nothing yet.
TEST_F(Catalogo, TheLeaveQuestionSaysWhatLeavingLosesOnlyWhereItLosesPoints) {
    TemarioDeTodos();
    const QString pregunta = QStringLiteral("¿Abandona este subjuego?");
    // A single QChar(0xA0) groups the thousands in the figures the question quotes: 150,
    // separator, 000.
    const QString nb = QString(QChar(0xA0));
    auto pierde = [&](const QString& cifras) {
        return pregunta + QStringLiteral("\nPerderá los ") + cifras + QStringLiteral(" puntos de este subjuego");
    };
    struct Caso {
        int juego;
        bool apertura;
        QString esperada;
    };
    // Only find the pairs asks with a loss line, and before any move it quotes its full stake at
    // either level.
    const Caso casos[] = {
        {kAdivinar, false, pregunta},
        {kOrdenar, false, pregunta},
        {kRecordar, false, pregunta},
        {kPares, false, pierde(QStringLiteral("150") + nb + QStringLiteral("000"))},
        {kPares, true, pierde(QStringLiteral("75") + nb + QStringLiteral("000"))},
        {kArmar, false, pregunta},
    };
    for (const Caso& c : casos) {
        auto ventana = CrearSubjuego(c.juego, contexto, c.apertura);
        ventana->show();
        preguntas.clear();
        // Answering no keeps the window open, which is checked below; pgVolver is the button that
        // raises the question.
        respuestas = {false};
        Clic(*ventana, "pgVolver");
        ASSERT_EQ(preguntas.size(), 1u) << c.juego;
        EXPECT_EQ(preguntas[0], c.esperada) << c.juego;
        EXPECT_TRUE(ventana->isVisible()) << c.juego;
    }
    // The figure is the counter's as it stands: a tile uncovered cost 1000.
    auto pares = CrearSubjuego(kPares, contexto, false);
    pares->show();
    {
        components::TPaintGrid* pg = Area(*pares, "pg");
        QTest::mouseClick(pg, Qt::LeftButton, {}, pg->CellRect(0, 0).center());
    }
    preguntas.clear();
    respuestas = {true};
    // Escape raises the same question. Answering yes closes the window, and, as the loss line
    // warned, no points are added.
    QTest::keyClick(pares.get(), Qt::Key_Escape);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0], pierde(QStringLiteral("149") + nb + QStringLiteral("000")));
    EXPECT_FALSE(pares->isVisible());
    EXPECT_EQ(puntos, 0);
}

} // namespace
