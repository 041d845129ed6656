// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/cifrado.h"
#include "data/textos_cifrados.h"

#include <gtest/gtest.h>

namespace {

TEST(Descifrar, HandWorkedExamples) {
    // Worked out by hand from the routines' rules.
    EXPECT_EQ(data::Descifrar1("abc", "K"), "*)(");
    EXPECT_EQ(data::Descifrar1("abc", "AB"), "##!");
    EXPECT_EQ(data::Descifrar2("abc", "AB"), "$$&");
    EXPECT_EQ(data::Descifrar3("abc", "AB"), " # ");
}

TEST(Descifrar, ControlResultsAndApostrophesPassThrough) {
    // When the combined byte would be 0 or an apostrophe, the input character is kept as it is.
    EXPECT_EQ(data::Descifrar1("a", "a"), "a");   // 'a' xor 'a' is 0
    EXPECT_EQ(data::Descifrar1("f", "A"), "f");   // 'f' xor 'A' is the apostrophe
    EXPECT_EQ(data::Descifrar2("", "AB"), "");
    EXPECT_EQ(data::Descifrar3("", "AB"), "");
}

// Keys both shorter and longer than the texts are tried. Variants 1 and 2 applied twice give back
// the text. Cifrar3 keeps the length, and Descifrar3 reverses it.
TEST(Descifrar, VariantsOneAndTwoUndoThemselvesAndThreeHasItsInverse) {
    const std::string textos[] = {"Sopa de letras", "TamanoSopa", "*.tsl", "x",
                                  "Una frase bastante larga para que la clave se repita varias veces"};
    const std::string claves[] = {"K", "AB", "TuviSopa2.51", "LetrasEnLaSopaDeTuvi25"};
    for (const auto& clave : claves) {
        for (const auto& t : textos) {
            EXPECT_EQ(data::Descifrar1(data::Descifrar1(t, clave), clave), t);
            EXPECT_EQ(data::Descifrar2(data::Descifrar2(t, clave), clave), t);
            const std::string cifrado = data::Cifrar3(t, clave);
            EXPECT_EQ(cifrado.size(), t.size());
            EXPECT_EQ(data::Descifrar3(cifrado, clave), t) << t << " / " << clave;
        }
    }
}

// Descifrar1 rejects an empty key and Descifrar2 rejects a 256-character text, both with
// std::length_error.
TEST(Descifrar, RefusesWhatItCannotTake) {
    EXPECT_THROW(data::Descifrar1("abc", ""), std::length_error);
    EXPECT_THROW(data::Descifrar2(std::string(256, 'a'), "k"), std::length_error);
}

// IniciarClavePrograma must run before ClavePrograma is read; the resulting key is 22 characters
// long.
TEST(ClavePrograma, IsTwentyTwoCharacters) {
    data::IniciarClavePrograma();
    EXPECT_EQ(data::ClavePrograma().size(), 22u);
}

// The program key is set first, since Descifrado relies on it to turn each scrambled entry back
// into its plain name.
TEST(TextosCifrados, UnscrambleToTheirChosenNames) {
    data::IniciarClavePrograma();
    using data::Cifrado;
    const std::pair<Cifrado, const char*> casos[] = {
        {Cifrado::ClaveTamano, "TamanoSopa"},
        {Cifrado::ClaveTiempoLimite, "TiempoLimite"},
        {Cifrado::ClaveTiempoMinimo, "TiempoMinimo"},
        {Cifrado::ClaveModos, "Modos"},
        {Cifrado::ClaveAnimar, "Animar"},
        {Cifrado::ClavePlano, "Plano"},
        {Cifrado::ClaveColorFondo, "ColorFondo"},
        {Cifrado::ClaveFondo, "Fondo"},
        {Cifrado::ClaveEstirar, "Estirar"},
        {Cifrado::ClaveAclarar, "Aclarar"},
        {Cifrado::ClaveOcultarLetras, "OcultarLetras"},
        {Cifrado::ClaveTemarioActual, "TemarioActual"},
        {Cifrado::ClaveSonido, "Sonido"},
        {Cifrado::ExtensionTemario, ".tsl"},
        {Cifrado::PatronTemarios, "*.tsl"},
        {Cifrado::ExtensionRecords, "hsc"},
        {Cifrado::NombreContenedor, "sopa.res"},
        {Cifrado::NombreFondo, "fondo.jpg"},
        {Cifrado::FondoPresentacion, "pres"},
        {Cifrado::FondoPausa, "pausa"},
        {Cifrado::PalabraDesarrollo, "tuvisopa"},
        {Cifrado::FormatoDesarrollo, "Desarrollo %dx%d %d ms T=%d P=%d [%s]"},
        {Cifrado::FormatoPuesto, "%2d. %s"},
        {Cifrado::FormatoSufijo, " (%dx%d)"},
        {Cifrado::TecladoAdivinar, "QWERTYUIOPASDFGHJKL\xD1ZXCVBNM"},
    };
    // On a mismatch, the entry's enumerator value is printed so the failing text can be
    // identified.
    for (const auto& [cual, plano] : casos)
        EXPECT_EQ(data::Descifrado(cual), plano) << static_cast<int>(cual);
}

} // namespace
