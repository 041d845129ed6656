// SPDX-License-Identifier: GPL-3.0-or-later
// The topic sets shipped beside the program: every player sees one of them
// first, and the bonus games draw their words from it. Each is held to the same
// rules; only the capitals its language needs beyond A-Z differ.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "data/cifrado.h"
#include "data/cp1252.h"
#include "data/dalini.h"
#include "data/temario.h"

namespace {

using data::TLineas;

struct TTemarioIncluido {
    const char* Archivo;
    // Windows-1252 capitals the set may use besides A-Z; each must really be
    // there as a single byte, so a file re-saved in another encoding shows.
    std::string_view Acentuadas;
    // The language of its words, which the web look-ups search in whatever
    // language the game itself is shown in.
    const char* Idioma;
};

// A readable test name: the file's name without its extension.
void PrintTo(const TTemarioIncluido& t, std::ostream* os) { *os << t.Archivo; }

const TTemarioIncluido kTemarios[] = {
    // Spanish: Á É Í Ñ Ó Ú Ü.
    {"Original.tsl", "\xC1\xC9\xCD\xD1\xD3\xDA\xDC", "es"},
    {"English.tsl", "", "en"},
};

std::string LeerBytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool TieneBlanco(const std::string& e) { return e.find(' ') != std::string::npos; }

std::size_t Letras(const std::string& e) {
    return e.size() - static_cast<std::size_t>(std::count(e.begin(), e.end(), ' '));
}

class TemarioIncluido : public ::testing::TestWithParam<TTemarioIncluido> {
protected:
    static void SetUpTestSuite() { data::IniciarClavePrograma(); } // the scrambled option keys

    std::string Ruta() const { return std::string(SOPA_ASSETS_DIR) + GetParam().Archivo; }

    bool EsMayuscula(unsigned char c) const {
        return (c >= 'A' && c <= 'Z') || GetParam().Acentuadas.find(static_cast<char>(c)) != std::string_view::npos;
    }

    // Capitals, with single blanks only between words: a stray blank at an end
    // or a lower-case letter would show up in the puzzle.
    void EsperarMayusculas(const std::string& texto, const std::string& visible) const {
        ASSERT_FALSE(texto.empty()) << visible;
        EXPECT_NE(texto.front(), ' ') << visible;
        EXPECT_NE(texto.back(), ' ') << visible;
        EXPECT_EQ(texto.find("  "), std::string::npos) << visible;
        for (unsigned char ch : texto)
            EXPECT_TRUE(ch == ' ' || EsMayuscula(ch)) << visible;
    }

    // Read only: the object is never modified, so nothing is written back.
    data::TDalIniFile ini{Ruta()};
    TLineas categorias = data::Categorias(ini);

    TLineas Elementos(const std::string& categoria) {
        TLineas lineas;
        ini.ReadSectionValues(categoria, lineas);
        return lineas;
    }
};

TEST_P(TemarioIncluido, HasManyWellFilledCategories) {
    ASSERT_FALSE(data::TemarioVacio(ini));
    EXPECT_GE(categorias.size(), 30u);
    for (const std::string& c : categorias) {
        EXPECT_GE(Elementos(c).size(), 25u) << data::Cp1252ToUtf8(c);
        EsperarMayusculas(c, "category " + data::Cp1252ToUtf8(c));
    }

    // Loading keeps only the first of two same-named sections; count the
    // headers in the file so a repeated category cannot vanish unnoticed.
    std::ifstream f(Ruta(), std::ios::binary);
    int cabeceras = 0;
    for (std::string linea; std::getline(f, linea);)
        cabeceras += !linea.empty() && linea.front() == '[';
    EXPECT_EQ(cabeceras, ini.Sections().Count());
}

TEST_P(TemarioIncluido, ElementsAreCapitalWordsThatFitTheBoard) {
    // Laid straight on the set's own board, which its options may change.
    const int lado = data::LeerOpciones(ini).TamanoSopa;
    for (const std::string& c : categorias) {
        for (const std::string& e : Elementos(c)) {
            const std::string visible = data::Cp1252ToUtf8(c) + ": " + data::Cp1252ToUtf8(e);
            EXPECT_LE(e.size(), 20u) << visible;
            EXPECT_LE(Letras(e), static_cast<std::size_t>(lado)) << visible;
            EsperarMayusculas(e, visible);
        }
    }
}

TEST_P(TemarioIncluido, NoCategoryRepeatsAnElement) {
    for (const std::string& c : categorias) {
        std::set<std::string> vistos;
        for (const std::string& e : Elementos(c))
            EXPECT_TRUE(vistos.insert(e).second)
                << data::Cp1252ToUtf8(c) << ": " << data::Cp1252ToUtf8(e);
    }
}

// Each bonus game picks a category at random and looks there for a word it can
// use; every category must offer enough of them.
TEST_P(TemarioIncluido, EveryCategoryFeedsTheBonusGames) {
    struct Necesidad {
        const char* juego;
        std::function<bool(const std::string&)> sirve;
        std::size_t minimo;
    };
    const Necesidad necesidades[] = {
        // Guess the word: plain A-Z only, 6 to 13 letters.
        {"guess the word",
         [](const std::string& e) {
             return e.size() >= 6 && e.size() <= 13 &&
                    std::all_of(e.begin(), e.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
         },
         5},
        // Order the letters: no blank, 8 to 14 characters.
        {"order the letters",
         [](const std::string& e) { return !TieneBlanco(e) && e.size() >= 8 && e.size() <= 14; }, 3},
        // Find the pairs (at most 10) and build the puzzle (no blank, at most 11).
        {"pairs and build",
         [](const std::string& e) { return !TieneBlanco(e) && e.size() <= 10; }, 10},
    };
    for (const std::string& c : categorias) {
        const TLineas elementos = Elementos(c);
        for (const Necesidad& n : necesidades) {
            const auto cuantos = std::count_if(elementos.begin(), elementos.end(), n.sirve);
            EXPECT_GE(static_cast<std::size_t>(cuantos), n.minimo)
                << data::Cp1252ToUtf8(c) << " for " << n.juego;
        }
    }
}

// Remember the list draws twenty different blank-free words from the whole set.
TEST_P(TemarioIncluido, FeedsRememberTheList) {
    std::set<std::string> palabras;
    for (const std::string& c : categorias)
        for (const std::string& e : Elementos(c))
            if (!TieneBlanco(e)) palabras.insert(e);
    EXPECT_GE(palabras.size(), 20u);
}

TEST_P(TemarioIncluido, IsWindows1252WithCrLfAndNoBom) {
    const std::string bytes = LeerBytes(Ruta());
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "byte-order mark";
    EXPECT_FALSE(data::PareceUtf8(bytes)) << "UTF-8 text";
    // The language's own letters are really there, as single bytes, and no
    // other byte outside ASCII is.
    for (char letra : GetParam().Acentuadas)
        EXPECT_NE(bytes.find(letra), std::string::npos) << "no byte " << +static_cast<unsigned char>(letra);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80) {
            EXPECT_TRUE(EsMayuscula(b)) << "byte " << +b << " at " << i;
        }
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_P(TemarioIncluido, NamesTheLanguageOfItsWords) {
    EXPECT_EQ(data::LeerOpciones(ini).Idioma, GetParam().Idioma);
}

// Every option the set holds is one the program reads, with a value it keeps as
// it stands: the options read and written back give the same lines. A
// misspelt key or a value out of range would be silently replaced.
TEST_P(TemarioIncluido, OptionsAreReadAsWritten) {
    TLineas lineas;
    ini.ReadSectionValues(data::kSeccionOpciones, lineas);
    data::TDalIniFile releidas("");
    data::EscribirOpciones(releidas, data::LeerOpciones(ini));
    releidas.Modified = false; // a scratch copy, never written anywhere
    for (const std::string& linea : lineas) {
        const std::size_t igual = linea.find('=');
        ASSERT_NE(igual, std::string::npos) << linea;
        const std::string clave = linea.substr(0, igual);
        EXPECT_EQ(releidas.ReadString(data::kSeccionOpciones, clave, "(unknown key)"), linea.substr(igual + 1))
            << clave;
    }
}

INSTANTIATE_TEST_SUITE_P(Incluidos, TemarioIncluido, ::testing::ValuesIn(kTemarios),
                         [](const ::testing::TestParamInfo<TTemarioIncluido>& caso) {
                             const std::string archivo = caso.param.Archivo;
                             return archivo.substr(0, archivo.find('.'));
                         });

} // namespace
