// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/codigo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using core::TCodigo;
using core::TFalloCodigo;

// 32 symbols, so each one carries 5 bits. The reader accepts O and l as 0 and 1, and rejects U.
constexpr std::string_view kSimbolos = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

TCodigo Campos(std::uint8_t temario, std::uint16_t categoria, std::uint32_t semilla, std::uint8_t tamano,
               std::int8_t modo, bool facil, std::uint8_t convertir, bool espacios, bool oculta,
               std::uint8_t min, std::uint8_t max) {
    TCodigo c;
    c.Temario = temario;
    c.Categoria = categoria;
    c.Semilla = semilla;
    c.Tamano = tamano;
    c.Modo = modo;
    c.Facilitado = facil;
    c.Convertir = convertir;
    c.Espacios = espacios;
    c.OcultarPal = oculta;
    c.MinPal = min;
    c.MaxPal = max;
    return c;
}

// The first two entries use the lowest and highest values the writer accepts for each field. The
// rejection test sets the limits: Tamano 6 to 20, Modo up to 2, Convertir up to 5, Semilla below
// kSemillasCodigo, Categoria below 2^14.
const std::vector<TCodigo> kCodigos = {
    Campos(0, 0, 0, 6, 0, false, 0, false, false, 0, 0),
    Campos(255, 16383, core::kSemillasCodigo - 1, 20, 2, false, 5, true, true, 255, 255),
    Campos(0x5A, 0x2A5A, 0x15A5A, 12, 0, true, 3, false, true, 1, 60),
    Campos(1, 2, 3, 13, 1, false, 4, true, false, 60, 1),
    Campos(0x80, 0x2000, 0x20000, 7, 0, false, 1, false, true, 128, 3),
    Campos(0x7F, 0x1FFF, 0x1FFFF, 19, 2, false, 2, true, true, 127, 254),
};

std::string Simbolos(const std::string& codigo) {
    std::string s;
    for (const char c : codigo)
        if (c != '-') s += c;
    return s;
}

// Only the fault is kept, so a caller can tell check failures apart from the other rejections.
TFalloCodigo Fallo(std::string_view texto) { return core::LeerCodigo(texto).Fallo; }

// The code of a valid check for fourteen given symbols: the last two hold
// the check's ten bits, so exactly one of their 1024 values passes.
std::string ConCheck(const std::string& catorce) {
    // At most 32 * 32 = 1024 tries; the first suffix that gets past the check is returned, even if
    // the code then fails for version or field.
    for (const char a : kSimbolos)
        for (const char b : kSimbolos) {
            const std::string codigo = catorce + a + b;
            if (Fallo(codigo) != TFalloCodigo::kCheck) return codigo;
        }
    ADD_FAILURE() << "no check fits " << catorce;
    return {};
}

// 16 symbols in four groups of four, joined by dashes at 4, 9 and 14, give 19 characters. Reading
// each code back must restore every field exactly.
TEST(Codigo, EveryFieldComesBackFromItsCode) {
    for (const TCodigo& c : kCodigos) {
        const std::string codigo = core::EscribirCodigo(c);
        ASSERT_EQ(codigo.size(), 19u) << codigo;
        for (const std::size_t guion : {4u, 9u, 14u}) EXPECT_EQ(codigo[guion], '-') << codigo;
        EXPECT_EQ(Simbolos(codigo).find_first_not_of(kSimbolos), std::string::npos) << codigo;
        const auto leido = core::LeerCodigo(codigo);
        ASSERT_EQ(leido.Fallo, TFalloCodigo::kNinguno) << codigo;
        EXPECT_EQ(*leido.Codigo, c) << codigo;
    }
}

// Each variant changes a single field of the base, so each field must reach the written code.
TEST(Codigo, TwoBoardsThatDifferInOneFieldHaveTwoCodes) {
    const TCodigo base = kCodigos[2];
    std::vector<TCodigo> variantes(11, base);
    ++variantes[0].Temario;
    ++variantes[1].Categoria;
    ++variantes[2].Semilla;
    ++variantes[3].Tamano;
    variantes[4].Modo = 1;
    variantes[5].Facilitado = false;
    ++variantes[6].Convertir;
    variantes[7].Espacios = true;
    variantes[8].OcultarPal = false;
    ++variantes[9].MinPal;
    ++variantes[10].MaxPal;
    for (const TCodigo& v : variantes) EXPECT_NE(core::EscribirCodigo(v), core::EscribirCodigo(base));
}

// Facilitado is dropped unless Modo is 0; here Modo 1 reads back with Facilitado false.
TEST(Codigo, EasyStraightWordsAreOnlyAStraightBoard) {
    // Bent and snaking words are laid the same either way.
    TCodigo c = kCodigos[3];
    c.Facilitado = true;
    const auto leido = core::LeerCodigo(core::EscribirCodigo(c));
    ASSERT_TRUE(leido.Codigo);
    EXPECT_FALSE(leido.Codigo->Facilitado);
    EXPECT_EQ(leido.Codigo->Modo, 1);
}

// The reader ignores letter case, dashes and whitespace, and takes O and l as 0 and 1.
TEST(Codigo, ReadsAsTypedOrReadAloud) {
    const std::string codigo = core::EscribirCodigo(kCodigos[2]);
    std::string pequenas, sinGuiones = Simbolos(codigo), conBlancos;
    for (const char c : codigo) pequenas += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char c : sinGuiones) (conBlancos += c) += ' ';
    // 0 and 1 as the letters they look like.
    std::string letras = codigo;
    for (char& c : letras) c = c == '0' ? 'O' : c == '1' ? 'l' : c;
    for (const std::string& escrito : {pequenas, sinGuiones, conBlancos, "  " + codigo + " ", letras}) {
        const auto leido = core::LeerCodigo(escrito);
        ASSERT_EQ(leido.Fallo, TFalloCodigo::kNinguno) << escrito;
        EXPECT_EQ(*leido.Codigo, kCodigos[2]) << escrito;
    }
}

// The check must reject every single-symbol substitution and every swap of two unequal neighbours,
// at every position of every sample code.
TEST(Codigo, AnyOneSymbolChangedOrTwoNeighboursSwappedIsMistyped) {
    for (const TCodigo& c : kCodigos) {
        const std::string codigo = Simbolos(core::EscribirCodigo(c));
        for (std::size_t i = 0; i < codigo.size(); ++i) {
            for (const char otro : kSimbolos) {
                if (otro == codigo[i]) continue;
                std::string cambiado = codigo;
                cambiado[i] = otro;
                EXPECT_EQ(Fallo(cambiado), TFalloCodigo::kCheck) << cambiado;
            }
            if (i + 1 < codigo.size() && codigo[i] != codigo[i + 1]) {
                std::string cruzado = codigo;
                std::swap(cruzado[i], cruzado[i + 1]);
                EXPECT_EQ(Fallo(cruzado), TFalloCodigo::kCheck) << cruzado;
            }
        }
    }
}

// Bits are counted from the first symbol's high bit, 5 per symbol, so symbol 8 holds bits 40 to 44
// and symbol 9 holds 45 to 49. OR-ing an index with 0x03 sets its low two bits, and with 0x18 its
// high two. Each altered 14-symbol prefix gets a passing check, so the version and field tests are
// reached. G is index 16, binary 10000, whose top three bits give 4. AND with 0x03 clears the top
// three bits, giving version 0.
TEST(Codigo, EachFaultHasItsOwnAnswer) {
    const std::string codigo = Simbolos(core::EscribirCodigo(kCodigos[2]));
    // The version is the first symbol's three high bits: G is 16, version 4.
    std::string posterior = codigo.substr(0, 14);
    posterior[0] = 'G';
    // The size is bits 43 to 46: the low two of symbol 8 and the high two
    // of symbol 9. All set is 6 + 15 = 21 cells a side.
    std::string grande = codigo.substr(0, 14);
    grande[8] = kSimbolos[kSimbolos.find(grande[8]) | 0x03];
    grande[9] = kSimbolos[kSimbolos.find(grande[9]) | 0x18];
    // Letter case is bits 49 to 51: symbol 9's lowest and symbol 10's high
    // two. All set is 7, no case.
    std::string letraCaso = codigo.substr(0, 14);
    letraCaso[9] = kSimbolos[kSimbolos.find(letraCaso[9]) | 0x01];
    letraCaso[10] = kSimbolos[kSimbolos.find(letraCaso[10]) | 0x18];
    // Version 0 was never written.
    std::string cero = codigo.substr(0, 14);
    cero[0] = kSimbolos[kSimbolos.find(cero[0]) & 0x03];

    // 15 or 17 symbols fail on length before any character is checked. A symbol outside the
    // alphabet, or a foreign byte, fails as a character. A newer version gets its own fault,
    // separate from an out-of-range field.
    const struct {
        std::string texto;
        TFalloCodigo fallo;
    } casos[] = {
        {"", TFalloCodigo::kLargo},
        {codigo.substr(0, 15), TFalloCodigo::kLargo},
        {codigo + "0", TFalloCodigo::kLargo},
        {codigo.substr(0, 15) + "U", TFalloCodigo::kCaracter},
        {codigo.substr(0, 7) + "*" + codigo.substr(8), TFalloCodigo::kCaracter},
        {codigo.substr(0, 7) + "\xD1" + codigo.substr(8), TFalloCodigo::kCaracter},
        {codigo.substr(0, 4) + "_" + codigo.substr(4), TFalloCodigo::kCaracter},
        {ConCheck(posterior), TFalloCodigo::kVersion},
        {ConCheck(grande), TFalloCodigo::kCampo},
        {ConCheck(letraCaso), TFalloCodigo::kCampo},
        {ConCheck(cero), TFalloCodigo::kCampo},
    };
    for (const auto& caso : casos) {
        const auto leido = core::LeerCodigo(caso.texto);
        EXPECT_EQ(leido.Fallo, caso.fallo) << caso.texto;
        EXPECT_FALSE(leido.Codigo) << caso.texto;
    }
}

// Writing throws std::invalid_argument instead of encoding a value one step beyond each limit.
TEST(Codigo, AFieldOutOfRangeIsRefusedWhenWritten) {
    std::vector<TCodigo> malos(6, kCodigos[2]);
    malos[0].Tamano = 5;
    malos[1].Tamano = 21;
    malos[2].Modo = 3;
    malos[3].Convertir = 6;
    malos[4].Semilla = core::kSemillasCodigo;
    malos[5].Categoria = 1u << 14;
    for (const TCodigo& c : malos) EXPECT_THROW(core::EscribirCodigo(c), std::invalid_argument);
}

// The fingerprint is deterministic and fits the 14 bits of Categoria. The boundaries between the
// name and the elements count, so moving a letter across one changes the result, as does
// reordering. Topic fingerprints are case-sensitive.
TEST(Codigo, AnEditedCategoryGetsAnotherFingerprint) {
    const std::vector<std::string> elementos = {"ALMEJA", "BELUGA", "CALAMAR"};
    const std::uint16_t huella = core::HuellaCategoria("ANIMALES MARINOS", elementos);
    EXPECT_EQ(core::HuellaCategoria("ANIMALES MARINOS", elementos), huella);
    EXPECT_LT(huella, 1u << 14);
    const struct {
        const char* que;
        std::string categoria;
        std::vector<std::string> elementos;
    } ediciones[] = {
        {"renamed", "ANIMALES DEL MAR", elementos},
        {"an element changed", "ANIMALES MARINOS", {"ALMEJA", "BELUGA", "CALAMAR\xC9S"}},
        {"an element added", "ANIMALES MARINOS", {"ALMEJA", "BELUGA", "CALAMAR", "FOCA"}},
        {"an element removed", "ANIMALES MARINOS", {"ALMEJA", "BELUGA"}},
        {"reordered", "ANIMALES MARINOS", {"BELUGA", "ALMEJA", "CALAMAR"}},
        {"a letter moved across", "ANIMALES MARINOS", {"ALMEJAB", "ELUGA", "CALAMAR"}},
        {"into the name", "ANIMALES MARINOSALMEJA", {"BELUGA", "CALAMAR"}},
    };
    for (const auto& e : ediciones) EXPECT_NE(core::HuellaCategoria(e.categoria, e.elementos), huella) << e.que;
    EXPECT_NE(core::HuellaTemario("Original"), core::HuellaTemario("original"));
}

} // namespace
