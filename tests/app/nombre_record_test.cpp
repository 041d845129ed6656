// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/nombre_record.h"

#include "data/cifrado.h"
#include "support/carpeta_temporal.h"

#include <gtest/gtest.h>

namespace {

// Each test here starts with data::IniciarClavePrograma having run in SetUp.
class NombreRecord : public ::testing::Test {
protected:
    void SetUp() override { data::IniciarClavePrograma(); }
};

// The cut keeps exactly twenty characters: a 20-character name comes back false and unchanged,
// while "AAAAAAAAAAAAAAAAAAAAB" (21) comes back true with its final B dropped.
TEST_F(NombreRecord, RecortarSoloPasadosLosVeinte) {
    std::string veinte(20, 'A');
    EXPECT_FALSE(app::RecortarNombre(veinte));
    EXPECT_EQ(veinte.size(), 20u);

    std::string veintiuno = std::string(20, 'A') + 'B';
    EXPECT_TRUE(app::RecortarNombre(veintiuno));
    EXPECT_EQ(veintiuno, std::string(20, 'A'));
}

// The engine's order for each typed key: the key goes down (the cut may
// swallow it), then its character is appended. Enter ends the entry.
std::string Teclear(const std::string& teclas) {
    std::string texto;
    // With 25 keys the text reaches 21 characters after the 21st key, then each later press cuts
    // it back to 20 before its character is added, so it swings between 20 and 21.
    for (char c : teclas) {
        app::RecortarNombre(texto);
        texto += c;
    }
    app::RecortarNombre(texto); // Enter going down
    return texto;
}

TEST_F(NombreRecord, VeinticincoCaracteresSeGuardanComoLosPrimerosVeinteYElTablero) {
    const std::string tecleado = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    const std::string texto = Teclear(tecleado);
    EXPECT_EQ(texto, tecleado.substr(0, 20));
    // A board size of 12 adds the suffix " (12x12)" after the twenty letters.
    EXPECT_EQ(app::NombreRecord(texto, 12), tecleado.substr(0, 20) + " (12x12)");
}

TEST_F(NombreRecord, UnTextoLargoNuncaPasaDeVeinteAunqueNoSeRecorte) {
    // NombreRecord caps the name itself, so an uncut 21-character text still yields 20 letters,
    // and an empty name leaves only the suffix.
    EXPECT_EQ(app::NombreRecord(std::string(21, 'Z'), 8), std::string(20, 'Z') + " (8x8)");
    EXPECT_EQ(app::NombreRecord("", 20), " (20x20)");
}

TEST_F(NombreRecord, AnotarRecordLoPoneEnLaTablaConElModoComoNivel) {
    CarpetaTemporal carpeta;
    components::THighScore tabla(carpeta.Ruta("t.rec"), 15);
    tabla.AddScore("Otro (12x12)", 9000, 0);
    // The name is 24 bytes, with \xF1 counted as one, so it is cut to "Ma\xF1ana que viene sie".
    // The score 12345 beats 9000, so the entry goes to row 0, and the last argument becomes its
    // Level.
    app::AnotarRecord(tabla, "Ma\xF1" "ana que viene siempre", 15, 12345, 2);
    ASSERT_EQ(tabla.Count(), 2);
    EXPECT_EQ(tabla.Entry(0).Name, "Ma\xF1" "ana que viene sie (15x15)");
    EXPECT_EQ(tabla.Entry(0).Score, 12345);
    EXPECT_EQ(tabla.Entry(0).Level, 2);
    // And the file holds it too.
    components::THighScore releida(carpeta.Ruta("t.rec"), 15);
    EXPECT_EQ(releida.Entry(0).Name, tabla.Entry(0).Name);
}

} // namespace
