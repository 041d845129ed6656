// SPDX-License-Identifier: GPL-3.0-or-later
#include "generador.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "carpeta_temporal.h"
#include "data/cp1252.h"
#include "data/textos.h"
#include "json_mini.h"

namespace {

// Three categories with letters of their own, so a puzzle tells which it came from.
const char* const kTemario =
    "[ANIMALES]\r\nGATO\r\nPERRO\r\nVACA\r\nOVEJA\r\nCABALLO\r\nOSO POLAR\r\n\r\n"
    "[PA\xCDSES]\r\nESPA\xD1" "A\r\nPER\xDA\r\nCHILE\r\nM\xC9XICO\r\nCUBA\r\n\r\n"
    "[N\xDAMEROS]\r\nUNO\r\nDOS\r\nTRES\r\nCUATRO\r\nCINCO\r\n\r\n";

// Holds the exit status together with everything written to the output and error streams.
struct Resultado {
    int codigo;
    std::string salida, error;
};

class SopaGen : public ::testing::Test {
protected:
    // Points the program folder at the temporary directory and writes Original.tsl there. Runs
    // without --topic-set still find the categories of kTemario, as the "números" and "países"
    // tests show.
    void SetUp() override {
        data::FijarCarpetaPrograma(dir.Carpeta());
        dir.Escribir("Original.tsl", kTemario);
    }
    // Runs the generator in process. The argument list holds no program name, and both streams are
    // captured as strings.
    Resultado Ejecutar(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int codigo = sopagen::Ejecutar(args, out, err);
        return {codigo, out.str(), err.str()};
    }
    // Appends --json and requires success. The output is then read as one JSON puzzle per line.
    std::vector<JsonValor> Json(std::vector<std::string> args) {
        args.push_back("--json");
        const Resultado r = Ejecutar(args);
        EXPECT_EQ(r.codigo, 0) << r.error;
        std::vector<JsonValor> puzzles;
        std::istringstream lineas(r.salida);
        for (std::string l; std::getline(lineas, l);) puzzles.push_back(JsonLector::Leer(l));
        return puzzles;
    }
    CarpetaTemporal dir;
};

// The letters a word's cells spell on the rows, in Windows-1252.
std::string Deletrear(const JsonValor& puzzle, const JsonValor& palabra) {
    // Cells are row-major indexes into a square of side "size": cell c sits in row c / lado and
    // column c % lado. For example, with lado 10, cell 23 is row 2, column 3. Each row is
    // converted to Windows-1252 so that every letter is one byte and can be indexed. at() throws
    // if a cell falls outside its row.
    const int lado = puzzle["size"].Entero();
    std::string r;
    for (const auto& c : palabra["cells"].lista) {
        const std::string fila = data::Utf8ToCp1252(puzzle["rows"][c.Entero() / lado].texto);
        r += fila.at(c.Entero() % lado);
    }
    return r;
}

// Multi-word entries such as "OSO POLAR" are laid in the grid without their blank, so they are
// compared after the blanks are removed.
std::string SinBlancos(std::string s) {
    std::erase(s, ' ');
    return s;
}

TEST_F(SopaGen, JsonDescribesConsistentPuzzles) {
    const auto puzzles = Json({"--seed", "5", "--size", "10", "--mode", "1", "--count", "3"});
    ASSERT_EQ(puzzles.size(), 3u);
    for (const auto& p : puzzles) {
        EXPECT_EQ(p["size"].Entero(), 10);
        EXPECT_EQ(p["mode"].Entero(), 1);
        ASSERT_EQ(p["rows"].lista.size(), 10u);
        const std::string relleno = data::Utf8ToCp1252(p["filler"].texto);
        for (const auto& fila : p["rows"].lista) {
            const std::string ansi = data::Utf8ToCp1252(fila.texto);
            EXPECT_EQ(ansi.size(), 10u);
            // Every letter of the grid must appear in the puzzle's "filler" text.
            for (char c : ansi) EXPECT_NE(relleno.find(c), std::string::npos);
        }
        ASSERT_FALSE(p["words"].lista.empty());
        for (const auto& w : p["words"].lista)
            EXPECT_EQ(Deletrear(p, w), SinBlancos(data::Utf8ToCp1252(w["text"].texto)));
        // Here the hidden word is an object and is checked just like a listed word. Other tests
        // show it can be null.
        ASSERT_EQ(p["hidden"].tipo, JsonValor::Objeto);
        EXPECT_EQ(Deletrear(p, p["hidden"]), SinBlancos(data::Utf8ToCp1252(p["hidden"]["text"].texto)));
    }
}

TEST_F(SopaGen, PlainOutputIsRowsThenWords) {
    // The category is given in lower case while the topic set spells "[NÚMEROS]", and --no-hidden
    // leaves only the listed words.
    const Resultado r = Ejecutar({"--seed", "2", "--size", "6", "--category", "números", "--no-hidden"});
    EXPECT_EQ(r.codigo, 0);
    std::istringstream in(r.salida);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(in, l);) lineas.push_back(l);
    ASSERT_GE(lineas.size(), 8u);
    // A row is six letters joined by single blanks, which makes 11 characters.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lineas[i].size(), 11u) << lineas[i]; // 6 letters, 5 blanks
    // A blank line ends the grid. Every line after it is one word of the chosen category.
    EXPECT_EQ(lineas[6], "");
    const std::set<std::string> numeros = {"CINCO", "CUATRO", "DOS", "TRES", "UNO"};
    for (std::size_t i = 7; i < lineas.size(); ++i) EXPECT_TRUE(numeros.count(lineas[i])) << lineas[i];
}

TEST_F(SopaGen, TheSameSeedGivesTheSamePuzzles) {
    const auto a = Ejecutar({"--seed", "77", "--count", "4"});
    const auto b = Ejecutar({"--seed", "77", "--count", "4"});
    const auto c = Ejecutar({"--seed", "78", "--count", "4"});
    EXPECT_EQ(a.salida, b.salida);
    // A different seed must change the output, so the seed really drives the generator.
    EXPECT_NE(a.salida, c.salida);
}

TEST_F(SopaGen, WalksTheShuffledCategoryOrder) {
    // Three puzzles in a row must come from three different categories, because each one takes the
    // next category of the shuffled order.
    const auto puzzles = Json({"--seed", "9", "--count", "3", "--case", "0"});
    std::set<char> iniciales;
    for (const auto& p : puzzles) {
        // Each category's words are told apart by one of them.
        std::string todas;
        for (const auto& w : p["words"].lista) todas += w["text"].texto + " ";
        todas += p["hidden"]["text"].texto;
        // GATO or PERRO marks the animals and UNO or DOS the numbers; anything else is taken as
        // the countries. Three distinct marks mean that no category was used twice.
        iniciales.insert(todas.find("GATO") != std::string::npos || todas.find("PERRO") != std::string::npos ? 'A'
                         : todas.find("UNO") != std::string::npos || todas.find("DOS") != std::string::npos ? 'N'
                                                                                                             : 'P');
    }
    EXPECT_EQ(iniciales.size(), 3u);
}

TEST_F(SopaGen, OptionsComeFromTheTopicSetUnlessGiven) {
    // The topic set's [_Opciones] section supplies the defaults. With it, the test expects a size
    // of 8, no hidden word and rows in lower case.
    dir.Escribir("t.tsl", std::string("[_Opciones]\r\nTamanoSopa=8\r\nOcultarPal=0\r\nConvertir=1\r\n") + kTemario);
    const std::string ruta = dir.Ruta("t.tsl");
    auto p = Json({"--topic-set", ruta, "--seed", "1", "--category", "ANIMALES"});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]["size"].Entero(), 8);
    EXPECT_EQ(p[0]["hidden"].tipo, JsonValor::Nulo);
    // A row equal to its own lower-case form holds only lower-case letters.
    EXPECT_EQ(p[0]["rows"][0].texto, data::Cp1252ToUtf8(data::AnsiMinusculas(data::Utf8ToCp1252(p[0]["rows"][0].texto))));

    // Options given on the command line win over the topic set: size 9, a hidden word, and "--case
    // 2" giving upper-case words.
    p = Json({"--topic-set", ruta, "--seed", "1", "--category", "ANIMALES", "--size", "9", "--hidden", "--case", "2"});
    EXPECT_EQ(p[0]["size"].Entero(), 9);
    EXPECT_EQ(p[0]["hidden"].tipo, JsonValor::Objeto);
    for (const auto& w : p[0]["words"].lista) EXPECT_EQ(w["text"].texto, data::Cp1252ToUtf8(data::AnsiMayusculas(data::Utf8ToCp1252(w["text"].texto))));
}

TEST_F(SopaGen, CategoriesAreFoundWhateverTheirCase) {
    // "países" must match "[PAÍSES]". The raised --max leaves room for the category's words, so
    // both ESPAÑA and MÉXICO are expected, in UTF-8.
    const auto p = Json({"--seed", "4", "--category", "países", "--no-hidden", "--max", "60"});
    ASSERT_EQ(p.size(), 1u);
    std::set<std::string> palabras;
    for (const auto& w : p[0]["words"].lista) palabras.insert(w["text"].texto);
    EXPECT_TRUE(palabras.count("ESPAÑA"));
    EXPECT_TRUE(palabras.count("MÉXICO"));
}

TEST_F(SopaGen, EasyStraightWordsRunRightOrDown) {
    // With --easy in mode 0, the step from a word's first cell to its second must be 1 (right), 12
    // (down) or 13 (down and right) on a side of 12. One-cell words have no step and are skipped.
    for (const auto& p : Json({"--seed", "3", "--mode", "0", "--easy", "--count", "5", "--size", "12"})) {
        for (const auto& w : p["words"].lista) {
            const auto& c = w["cells"].lista;
            if (c.size() < 2) continue;
            const int paso = c[1].Entero() - c[0].Entero();
            EXPECT_TRUE(paso == 1 || paso == 12 || paso == 13) << paso;
        }
    }
}

TEST_F(SopaGen, WordListsInEitherEncoding) {
    // The same three words are given once as UTF-8 with LF, with an empty line to skip, and once
    // as Windows-1252 with CRLF. Both must give the same list, which comes out in a different
    // order than the file's.
    dir.Escribir("utf8.txt", "ÑANDÚ\nCAMIÓN\n\nPIÑA\n");
    dir.Escribir("ansi.txt", "\xD1" "AND\xDA\r\nCAMI\xD3N\r\nPI\xD1" "A\r\n");
    for (const char* archivo : {"utf8.txt", "ansi.txt"}) {
        const auto p = Json({"--words", dir.Ruta(archivo), "--seed", "6", "--no-hidden", "--mode", "2"});
        ASSERT_EQ(p.size(), 1u);
        std::vector<std::string> palabras;
        for (const auto& w : p[0]["words"].lista) palabras.push_back(w["text"].texto);
        EXPECT_EQ(palabras, (std::vector<std::string>{"CAMIÓN", "ÑANDÚ", "PIÑA"})) << archivo;
    }
}

TEST_F(SopaGen, ErrorsSayWhatWentWrong) {
    // The first topic set has options but no category; the second is bytes that are no text at
    // all.
    dir.Escribir("vacio.tsl", "[_Opciones]\r\nMinPal=1\r\n");
    dir.Escribir("binario.tsl", std::string("\0\x01\x02\xff\xfe", 5));
    struct Caso {
        std::vector<std::string> args;
        int codigo;
        std::string mensaje;
    };
    // Status 2 is expected for a wrong value on the command line and status 1 for a file that is
    // missing, empty, unreadable or a folder. The seed 4294967296 is 2^32, one more than an
    // unsigned 32-bit value holds. Each message must name the option or file at fault.
    const Caso casos[] = {
        {{"--size", "5"}, 2, "--size"},
        {{"--size=5"}, 2, "--size"},
        {{"--size", "12x"}, 2, "12x"},
        {{"--mode", "3"}, 2, "--mode"},
        {{"--case", "-1"}, 2, "--case"},
        {{"--count", "0"}, 2, "--count"},
        {{"--seed", "4294967296"}, 2, "--seed"},
        {{"--category", "PLANETAS"}, 2, "PLANETAS"},
        {{"--topic-set", dir.Ruta("no-existe.tsl")}, 1, "no-existe.tsl"},
        {{"--topic-set", dir.Ruta("vacio.tsl")}, 1, "vacio.tsl"},
        {{"--topic-set", dir.Ruta("binario.tsl")}, 1, "binario.tsl"},
        {{"--words", dir.Ruta("no-existe.txt")}, 1, "no-existe.txt"},
        {{"--topic-set", dir.Carpeta()}, 1, dir.Carpeta()},
    };
    // Every failure must leave the output stream empty, so no partial puzzle is printed.
    for (const auto& c : casos) {
        const Resultado r = Ejecutar(c.args);
        EXPECT_EQ(r.codigo, c.codigo) << c.args[0];
        EXPECT_NE(r.error.find(c.mensaje), std::string::npos) << r.error;
        EXPECT_TRUE(r.salida.empty());
    }
}

// Every option takes its value as "--opt value" or "--opt=value", and a long
// option may be cut short while it stays unambiguous, as in every GNU program.
TEST_F(SopaGen, LasOpcionesTomanSuValorAparteOTrasUnIgual) {
    dir.Escribir("lista.txt", "PERA\nKIWI\nMANGO\nCIRUELA\n");
    const std::string lista = dir.Ruta("lista.txt"), temario = dir.Ruta("Original.tsl");
    using Args = std::vector<std::string>;
    // Each pair must give identical, non-empty output. The joined side uses "--opt=value",
    // unambiguous prefixes such as --cat, --see and --no-h, and -h and -V standing for --help and
    // --version.
    const std::pair<Args, Args> casos[] = {
        {{"--size=9", "--mode=1", "--case=2", "--seed=4"},
         {"--size", "9", "--mode", "1", "--case", "2", "--seed", "4"}},
        {{"--category=números", "--topic-set=" + temario, "--seed=8", "--count=3"},
         {"--category", "números", "--topic-set", temario, "--seed", "8", "--count", "3"}},
        {{"--words=" + lista, "--min=2", "--max=3", "--seed=1", "--json"},
         {"--words", lista, "--min", "2", "--max", "3", "--seed", "1", "--json"}},
        {{"--cat", "países", "--see=5", "--no-h"},
         {"--category", "países", "--seed", "5", "--no-hidden"}},
        {{"-h"}, {"--help"}},
        {{"-V"}, {"--version"}},
    };
    for (const auto& [juntos, aparte] : casos) {
        const Resultado a = Ejecutar(juntos), b = Ejecutar(aparte);
        EXPECT_EQ(a.codigo, 0) << juntos[0] << ": " << a.error;
        EXPECT_FALSE(a.salida.empty()) << juntos[0];
        EXPECT_EQ(a.salida, b.salida) << juntos[0];
    }
}

// A wrong command line ends with status 2 and the hint towards --help on the
// error stream, and prints nothing else; the next command line is read from
// its start whatever the last one left behind.
TEST_F(SopaGen, UnaLineaEquivocadaTerminaConDosYLaPista) {
    const std::vector<std::string> bien = {"--seed", "3", "--size", "8"};
    const std::string esperada = Ejecutar(bien).salida;
    ASSERT_FALSE(esperada.empty());
    // All of these are refused with status 2. "--" turns "-n" into an operand, which is refused
    // like any other; "--size 5" is a value out of range; "-hx" fails on the unknown x even though
    // -h alone would print the help.
    const std::vector<std::string> casos[] = {
        {"--frobnicate"},            // unknown option
        {"-x"},                      // unknown short option
        {"--seed", "1", "--size"},   // a value missing
        {"--easy=1"},                // a value to an option without one
        {"--c", "1"},                // ambiguous: --category, --case, --count
        {"--size", "8", "sobra"},    // an operand
        {"--seed", "3", "--", "-n"}, // "--" makes the rest operands
        {"--size", "5", "--seed", "3"},
        {"-hx"},
    };
    for (const auto& args : casos) {
        const Resultado r = Ejecutar(args);
        EXPECT_EQ(r.codigo, 2) << args.back();
        EXPECT_TRUE(r.salida.empty()) << args.back();
        // The hint must be the very last text on the error stream, after whatever message names
        // the problem.
        const std::string pista = "Pruebe «sopa-gen --help» para más información.\n";
        ASSERT_GE(r.error.size(), pista.size()) << args.back();
        EXPECT_EQ(r.error.substr(r.error.size() - pista.size()), pista) << args.back();
        // Re-running the good command line after each failure must reproduce its output exactly,
        // so no parsing state is carried from one run to the next.
        EXPECT_EQ(Ejecutar(bien).salida, esperada) << "after " << args.back();
    }
    // This is the exact message for an extra operand.
    EXPECT_NE(Ejecutar({"--size", "8", "sobra"}).error.find("sopa-gen: argumento de más: sobra\n"),
              std::string::npos);
}

// A topic set typed in a Linux editor (UTF-8, LF) plays exactly like its
// Windows-1252 twin: same seed, same puzzle.
TEST_F(SopaGen, UnTemarioUtf8DaLaMismaSopaQueSuGemeloWindows1252) {
    // The same fruits are written as Windows-1252 with CRLF and as UTF-8 with LF. With the same
    // seed, both must give byte-identical JSON with no warnings, and the JSON text is UTF-8, as
    // the search for "LIMÓN" shows.
    dir.Escribir("ansi.tsl", "[FRUTAS]\r\nLIM\xD3N\r\nPI\xD1" "A\r\nPERA\r\nMEL\xD3N\r\nKIWI\r\n");
    dir.Escribir("utf8.tsl", "[FRUTAS]\nLIMÓN\nPIÑA\nPERA\nMELÓN\nKIWI\n");
    const Resultado ansi = Ejecutar({"--topic-set", dir.Ruta("ansi.tsl"), "--seed", "5", "--json"});
    const Resultado utf8 = Ejecutar({"--topic-set", dir.Ruta("utf8.tsl"), "--seed", "5", "--json"});
    ASSERT_EQ(ansi.codigo, 0) << ansi.error;
    ASSERT_EQ(utf8.codigo, 0) << utf8.error;
    EXPECT_EQ(utf8.salida, ansi.salida);
    EXPECT_NE(utf8.salida.find("LIMÓN"), std::string::npos);
    EXPECT_TRUE(utf8.error.empty()) << utf8.error;

    // A character Windows-1252 cannot hold is reported, in a word list too.
    dir.Escribir("lista.txt", "PERA\nΩMEGA\nKIWI\n");
    // Ω has no Windows-1252 byte. The run still ends with status 0, but the error stream must name
    // the character.
    const Resultado lista = Ejecutar({"--words", dir.Ruta("lista.txt"), "--seed", "5"});
    EXPECT_EQ(lista.codigo, 0);
    EXPECT_NE(lista.error.find("Ω"), std::string::npos) << lista.error;
}

} // namespace
