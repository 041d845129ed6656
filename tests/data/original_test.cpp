// The default topic set shipped beside the program: every player sees it first,
// and the bonus games draw their words from it.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/cp1252.h"
#include "data/dalini.h"
#include "data/temario.h"

namespace {

using data::TLineas;

const std::string kRuta = std::string(SOPA_ASSETS_DIR) + "Original.tsl";

std::string LeerBytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool EsMayuscula(unsigned char c) {
    // A-Z and the Windows-1252 capitals of Spanish: Á É Í Ñ Ó Ú Ü.
    static const std::string acentuadas = "\xC1\xC9\xCD\xD1\xD3\xDA\xDC";
    return (c >= 'A' && c <= 'Z') || acentuadas.find(static_cast<char>(c)) != std::string::npos;
}

bool TieneBlanco(const std::string& e) { return e.find(' ') != std::string::npos; }

std::size_t Letras(const std::string& e) {
    return e.size() - static_cast<std::size_t>(std::count(e.begin(), e.end(), ' '));
}

class Original : public ::testing::Test {
protected:
    // Read only: the object is never modified, so nothing is written back.
    data::TDalIniFile ini{kRuta};
    TLineas categorias = data::Categorias(ini);

    TLineas Elementos(const std::string& categoria) {
        TLineas lineas;
        ini.ReadSectionValues(categoria, lineas);
        return lineas;
    }
};

TEST_F(Original, HasManyWellFilledCategories) {
    ASSERT_FALSE(data::TemarioVacio(ini));
    EXPECT_GE(categorias.size(), 30u);
    for (const std::string& c : categorias)
        EXPECT_GE(Elementos(c).size(), 25u) << data::Cp1252ToUtf8(c);

    // Loading keeps only the first of two same-named sections; count the
    // headers in the file so a repeated category cannot vanish unnoticed.
    std::ifstream f(kRuta, std::ios::binary);
    int cabeceras = 0;
    for (std::string linea; std::getline(f, linea);)
        cabeceras += !linea.empty() && linea.front() == '[';
    EXPECT_EQ(cabeceras, ini.Sections().Count());
}

TEST_F(Original, ElementsAreCapitalWordsThatFitTheBoard) {
    for (const std::string& c : categorias) {
        for (const std::string& e : Elementos(c)) {
            const std::string visible = data::Cp1252ToUtf8(c) + ": " + data::Cp1252ToUtf8(e);
            ASSERT_FALSE(e.empty()) << visible;
            EXPECT_LE(e.size(), 20u) << visible;
            // Laid straight on the default 12 x 12 board.
            EXPECT_LE(Letras(e), 12u) << visible;
            // Capitals, with single blanks only between words: a stray blank at
            // an end or a lower-case letter would show up in the puzzle.
            EXPECT_NE(e.front(), ' ') << visible;
            EXPECT_NE(e.back(), ' ') << visible;
            EXPECT_EQ(e.find("  "), std::string::npos) << visible;
            for (unsigned char ch : e)
                EXPECT_TRUE(ch == ' ' || EsMayuscula(ch)) << visible;
        }
    }
}

TEST_F(Original, NoCategoryRepeatsAnElement) {
    for (const std::string& c : categorias) {
        std::set<std::string> vistos;
        for (const std::string& e : Elementos(c))
            EXPECT_TRUE(vistos.insert(e).second)
                << data::Cp1252ToUtf8(c) << ": " << data::Cp1252ToUtf8(e);
    }
}

// Each bonus game picks a category at random and looks there for a word it can
// use; every category must offer enough of them.
TEST_F(Original, EveryCategoryFeedsTheBonusGames) {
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

TEST(OriginalFile, IsWindows1252WithCrLfAndNoBom) {
    const std::string bytes = LeerBytes(kRuta);
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << "byte-order mark";
    EXPECT_FALSE(data::PareceUtf8(bytes)) << "UTF-8 text";
    // Spanish letters are really there, as single Windows-1252 bytes (Ñ, Ó).
    EXPECT_NE(bytes.find('\xD1'), std::string::npos);
    EXPECT_NE(bytes.find('\xD3'), std::string::npos);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

} // namespace
