// SPDX-License-Identifier: GPL-3.0-or-later
// sopa-hojas: worksheets of sopa-gen's puzzles, read back from the PDF.
#include "generador.h"
#include "hojas.h"

#include "carpeta_temporal.h"
#include "data/cp1252.h"
#include "data/textos.h"
#include "impresion/hoja.h"
#include "json_mini.h"
#include "pdf_prueba.h"

#include <QFile>

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// Two categories, of 14 animals and 12 countries, in Windows-1252 with CRLF. The "OSO POLAR" entry
// is only split across string literals and stays one line.
const char* const kTemario =
    "[ANIMALES]\r\nGATO\r\nPERRO\r\nVACA\r\nOVEJA\r\nCABALLO\r\nOSO "
    "POLAR\r\nLOBO\r\nZORRO\r\nCIERVO\r\n"
    "LEON\r\nTIGRE\r\nJIRAFA\r\nCEBRA\r\nCAMELLO\r\n\r\n"
    "[PA\xCDSES]\r\nESPA\xD1"
    "A\r\nPER\xDA\r\nCHILE\r\nM\xC9XICO\r\nCUBA\r\nBOLIVIA\r\nPARAGUAY\r\nURUGUAY\r\n"
    "ECUADOR\r\nVENEZUELA\r\nCOLOMBIA\r\nPANAM\xC1\r\n\r\n";

struct Resultado {
    int codigo;
    std::string salida, error;
};

class SopaHojas : public ::testing::Test {
protected:
    // Sets the program folder and its Original.tsl the same way as the sopa-gen tests, so both
    // tools read the same categories.
    void SetUp() override {
        data::FijarCarpetaPrograma(dir.Carpeta());
        dir.Escribir("Original.tsl", kTemario);
    }
    // Runs sopa-hojas in process and captures its status and both streams.
    Resultado Hojas(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int codigo = sopahojas::Ejecutar(args, out, err);
        return {codigo, out.str(), err.str()};
    }
    // Runs sopa-gen with the same arguments, requires success and returns its output, for
    // comparing with what sopa-hojas printed.
    std::string Gen(std::vector<std::string> args) {
        std::ostringstream out, err;
        EXPECT_EQ(sopagen::Ejecutar(args, out, err), 0) << err.str();
        return out.str();
    }
    // Every run writes to this one path, so each check reads the PDF left by the most recent run.
    QString Pdf() const { return QString::fromStdString(dir.Ruta("hojas.pdf")); }

    CarpetaTemporal dir;
};

std::vector<JsonValor> Lineas(const std::string& texto) {
    std::vector<JsonValor> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);)
        r.push_back(JsonLector::Leer(l));
    return r;
}

// The cell indexes of a word as a set, so that shared cells count once when words are merged.
std::set<int> Celdas(const JsonValor& palabra) {
    std::set<int> r;
    for (const auto& c : palabra["cells"].lista)
        r.insert(c.Entero());
    return r;
}

TEST_F(SopaHojas, NPuzzlesGiveTwoNPagesAndNWithoutKeys) {
    // With answer keys, three puzzles take six pages; with --no-key they take three. Both runs
    // overwrite the same file.
    for (const auto& [clave, paginas] : {std::pair{true, 6}, std::pair{false, 3}}) {
        std::vector<std::string> args = {"--seed", "4",  "--count", "3",
                                         "--size", "12", "--out",   Pdf().toStdString()};
        if (!clave) args.push_back("--no-key");
        const Resultado r = Hojas(args);
        ASSERT_EQ(r.codigo, 0) << r.error;
        EXPECT_EQ(pdfprueba::Paginas(Pdf()), paginas);
    }
    // Each page says which puzzle it is.
    EXPECT_TRUE(pdfprueba::Texto(Pdf(), 3).contains(QStringLiteral("Sopa 3")));
    ASSERT_EQ(
        Hojas({"--seed", "4", "--count", "2", "--size", "12", "--out", Pdf().toStdString()}).codigo,
        0);
    // With two puzzles and keys, the puzzle pages come first, so page 4 is the key of the second
    // puzzle.
    EXPECT_TRUE(pdfprueba::Texto(Pdf(), 4).contains(QStringLiteral("Solución de la sopa 2")));
}

// The same seed gives sopa-gen's puzzles: the pages hold their rows, and each
// answer key marks exactly the cells of the listed words and the hidden word.
TEST_F(SopaHojas, TheKeysMarkExactlyTheCellsSopaGenGives) {
    const std::vector<std::string> comunes = {"--seed", "21", "--count", "3", "--size", "13"};
    std::vector<std::string> gen = comunes, hojas = comunes;
    gen.push_back("--json");
    hojas.insert(hojas.end(), {"--json", "--out", Pdf().toStdString()});
    const std::string json = Gen(gen);
    const Resultado r = Hojas(hojas);
    ASSERT_EQ(r.codigo, 0) << r.error;
    // With --json, sopa-hojas prints exactly what sopa-gen prints for the same arguments, so the
    // PDF shows the very puzzles whose JSON is checked below.
    EXPECT_EQ(r.salida, json);
    const std::vector<JsonValor> sopas = Lineas(json);
    ASSERT_EQ(sopas.size(), 3u);
    ASSERT_EQ(pdfprueba::Paginas(Pdf()), 6);
    for (std::size_t i = 0; i < sopas.size(); ++i) {
        SCOPED_TRACE(i);
        const JsonValor& sopa = sopas[i];
        const int lado = sopa["size"].Entero();
        // The puzzle's page: its rows, letter by letter.
        QString texto = pdfprueba::Texto(Pdf(), static_cast<int>(i) + 1);
        texto.remove(QLatin1Char(' '));
        for (const auto& fila : sopa["rows"].lista)
            EXPECT_TRUE(texto.contains(QString::fromStdString(fila.texto))) << fila.texto;
        // Its key.
        std::set<int> palabras;
        for (const auto& w : sopa["words"].lista) {
            const std::set<int> c = Celdas(w);
            palabras.insert(c.begin(), c.end());
        }
        ASSERT_EQ(sopa["hidden"].tipo, JsonValor::Objeto);
        const std::set<int> oculta = Celdas(sopa["hidden"]);
        // Key pages follow all the puzzle pages: puzzle i's key is page i + 3 + 1, for example
        // page 4 for puzzle 0. The page is rendered at 100, and Medir lays out the grid's cells on
        // that image.
        const QImage img = pdfprueba::Imagen(Pdf(), static_cast<int>(i + sopas.size()) + 1, 100);
        const impresion::TMedidas m = impresion::Medir(img.rect(), lado, lado);
        // Every cell is checked both ways: it must carry the word mark exactly when some listed
        // word uses it, and the hidden mark exactly when the hidden word does.
        for (int c = 0; c < lado * lado; ++c) {
            const pdfprueba::Marca marca =
                pdfprueba::MarcaDeCelda(img, m.CeldaRect(c % lado, c / lado));
            EXPECT_EQ(marca.palabra, palabras.count(c) > 0) << "celda " << c;
            EXPECT_EQ(marca.oculta, oculta.count(c) > 0) << "celda " << c;
        }
    }
}

TEST_F(SopaHojas, AWordListNamesItsPagesAndSixtyOneWordsFitOnePage) {
    std::string lista;
    // Word i joins silabas[i % 8] with silabas[(i / 8) % 8]; for example, i = 9 gives "PEPE" and i
    // = 60 gives "RICE". Since i stays below 64, all 61 words differ.
    const char* silabas[] = {"MA", "PE", "LO", "SU", "RI", "TA", "NO", "CE"};
    for (int i = 0; i < 61; ++i)
        lista += std::string(silabas[i % 8]) + silabas[(i / 8) % 8] + "\n";
    dir.Escribir("silabas.txt", lista);
    const Resultado r =
        Hojas({"--words", dir.Ruta("silabas.txt"), "--size", "20", "--mode", "0", "--no-hidden",
               "--max", "60", "--seed", "5", "--json", "--out", Pdf().toStdString()});
    ASSERT_EQ(r.codigo, 0) << r.error;
    // The test expects all 61 words in the puzzle, even though --max is 60.
    ASSERT_EQ(Lineas(r.salida).front()["words"].lista.size(), 61u);
    // One puzzle page and its key page mean the 61-word list fits on one page.
    EXPECT_EQ(pdfprueba::Paginas(Pdf()), 2);
    // The title counts the words and names them after the list file's base name.
    EXPECT_TRUE(pdfprueba::Texto(Pdf(), 1).contains(QStringLiteral("Encuentre 61 silabas")));
}

TEST_F(SopaHojas, LetterPaper) {
    // Letter paper measures 612 × 792 points. The second run, without --paper, must give A4, which
    // is 595 × 842.
    ASSERT_EQ(Hojas({"--seed", "1", "--paper", "letter", "--out", Pdf().toStdString()}).codigo, 0);
    EXPECT_EQ(pdfprueba::TamanoPagina(Pdf()), QSizeF(612, 792));
    ASSERT_EQ(Hojas({"--seed", "1", "--out", Pdf().toStdString()}).codigo, 0);
    EXPECT_EQ(pdfprueba::TamanoPagina(Pdf()), QSizeF(595, 842));
}

// Its own options and sopa-gen's, read together, take "--opt=value" as well.
TEST_F(SopaHojas, SusOpcionesYLasDeSopaGenTomanSuValorTrasUnIgual) {
    // The tool's own options and sopa-gen's are mixed, all in "--opt=value" form. The JSON must
    // match sopa-gen's, the paper must be letter, and --no-key must leave two pages for two
    // puzzles.
    const Resultado r = Hojas({"--seed=7", "--paper=letter", "--count=2", "--no-key", "--size=10",
                               "--json", "--out=" + Pdf().toStdString()});
    ASSERT_EQ(r.codigo, 0) << r.error;
    EXPECT_EQ(r.salida, Gen({"--seed", "7", "--count", "2", "--size", "10", "--json"}));
    EXPECT_EQ(pdfprueba::TamanoPagina(Pdf()), QSizeF(612, 792));
    EXPECT_EQ(pdfprueba::Paginas(Pdf()), 2);
}

TEST_F(SopaHojas, ErrorsSayWhatWentWrongAndWriteNothing) {
    const std::string pista = "Pruebe «sopa-hojas --help» para más información.\n";
    struct Caso {
        std::vector<std::string> args;
        int codigo;
        std::string mensaje;
    };
    // --out is required. A bad command line or value gives status 2, while a missing list or an
    // output folder that does not exist gives status 1. Each message names the option, value or
    // path at fault.
    const Caso casos[] = {
        {{"--seed", "1"}, 2, "--out"},
        {{"--out"}, 2, pista},
        {{"--paper", "a3", "--out", Pdf().toStdString()}, 2, "a3"},
        {{"--paper=a3", "--out=" + Pdf().toStdString()}, 2, "a3"},
        {{"--frobnicate", "--out", Pdf().toStdString()}, 2, pista},
        {{"--no-key=1", "--out", Pdf().toStdString()}, 2, pista},
        {{"--size", "40", "--out", Pdf().toStdString()}, 2, "--size"},
        {{"--words", dir.Ruta("no-existe.txt"), "--out", Pdf().toStdString()}, 1, "no-existe.txt"},
        {{"--out", dir.Ruta("no-existe/hojas.pdf")}, 1, "no-existe/hojas.pdf"},
    };
    for (const auto& c : casos) {
        const Resultado r = Hojas(c.args);
        EXPECT_EQ(r.codigo, c.codigo) << c.args[0];
        EXPECT_NE(r.error.find(c.mensaje), std::string::npos) << r.error;
        // A wrong command line always ends with the hint.
        EXPECT_EQ(r.error.find(pista) != std::string::npos, c.codigo == 2) << r.error;
        EXPECT_TRUE(r.salida.empty()) << c.args[0];
        // No failure may leave a PDF behind; that holds even for the file errors, which fail after
        // the command line was read.
        EXPECT_FALSE(QFile::exists(Pdf())) << c.args[0];
    }
    const Resultado ayuda = Hojas({"--help"});
    EXPECT_EQ(ayuda.codigo, 0);
    // The help must name each of the tool's options and the sopa-gen options it passes on.
    for (const char* opcion : {"--out", "--paper", "--no-key", "--words", "--seed", "--json"})
        EXPECT_NE(ayuda.salida.find(opcion), std::string::npos) << opcion;
}

} // namespace
