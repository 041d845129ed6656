// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of a puzzle, written as a PDF and read back as a reader
// sees it: its text through pdftotext, its drawing through pdftoppm.
#include "impresion/documento.h"
#include "impresion/hoja.h"

#include "core/sopa.h"
#include "data/azar.h"
#include "support/pdf_prueba.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using impresion::TPagina;

// The word pool every generated puzzle draws from. Tests read the number actually placed from
// Colocadas instead of assuming that the whole pool fits the board.
const std::vector<std::string> kHerramientas = {
    "MARTILLO", "SERRUCHO", "TENAZA", "ALICATE",   "DESTORNILLADOR", "LLAVE",    "TALADRO",
    "LIJA",     "LIMA",     "FORMON", "CINCEL",    "NIVEL",          "ESCUADRA", "METRO",
    "PINZA",    "SERRUCHO", "BROCA",  "TORNILLO",  "CLAVO",          "TUERCA",   "ARANDELA",
    "ESPATULA", "PALA",     "PICO",   "RASTRILLO", "AZADA",          "HOZ",      "HACHA",
    "MAZO",     "CEPILLO",  "GUBIA",  "BERBIQUI",  "PLOMADA",        "COMPAS",   "REGLA",
    "SIERRA",   "TIJERA",   "PUNZON", "GATO",      "YUNQUE",
};

// Builds puzzles in one of two ways, renders them to a PDF inside a per-test temporary folder, and
// measures the text or pixels that come back. Every Pdf call within one test writes over the same
// hoja.pdf.
class Hoja : public ::testing::Test {
protected:
    // A puzzle built by the game's generator.
    static std::unique_ptr<core::TSopa> Generada(int lado, int modo, bool oculta) {
        // A fixed seed makes the generated board, its placed words and their cells the same on
        // every run. The pixel-to-cell comparisons further down depend on that.
        data::RandSeed(11);
        auto sopa = std::make_unique<core::TSopa>(static_cast<std::uint8_t>(lado));
        // Options and Modo are set before Generar, which is the call that reads them.
        sopa->Opciones.OcultarPal = oculta;
        sopa->Opciones.MaxPal = 255;
        for (const std::string& p : kHerramientas)
            sopa->Agregar(p);
        sopa->Modo = static_cast<std::int8_t>(modo);
        sopa->Generar();
        return sopa;
    }
    // A board of filler with a list of our own.
    static std::unique_ptr<core::TSopa> ConLista(int lado, const std::vector<std::string>& lista) {
        auto sopa = std::make_unique<core::TSopa>(static_cast<std::uint8_t>(lado));
        // Every cell holds the filler letter, and each entry's Palab is nullptr. Colocadas is set
        // by hand to the list size so that the header count matches the list.
        sopa->Tablero.assign(static_cast<std::size_t>(lado * lado), 'E');
        for (const std::string& t : lista)
            sopa->Palabras().push_back({t, nullptr});
        sopa->Colocadas = static_cast<int>(lista.size());
        return sopa;
    }
    // The sheet keeps only a pointer to the puzzle, so the puzzle must outlive the sheet.
    static impresion::THoja HojaDe(const core::TSopa& sopa) {
        impresion::THoja hoja;
        hoja.Sopa = &sopa;
        hoja.Categoria = "HERRAMIENTAS";
        return hoja;
    }
    // Renders through GuardarPdf on A4 paper, the same way the program does. DibujarHoja receives
    // `nueva`, which starts another page when the word list overflows.
    QString Pdf(const impresion::THoja& hoja, TPagina tipo = TPagina::kSopa) {
        const QString ruta = dir.filePath(QStringLiteral("hoja.pdf"));
        impresion::GuardarPdf(
            ruta.toStdString(), impresion::FormatoPapel(impresion::TPapel::kA4),
            impresion::kResolucionPdf, QStringLiteral("prueba"),
            [&](QPainter& p, const QRect& pagina, const std::function<bool()>& nueva) {
                return impresion::DibujarHoja(p, pagina, hoja, tipo, nueva);
            });
        return ruta;
    }
    // Runs of dark pixels along a row, by their centres.
    static std::vector<double> Trazos(const QImage& img, int y, int desde, int hasta) {
        std::vector<double> centros;
        int inicio = -1;
        for (int x = desde; x <= hasta; ++x) {
            const bool oscuro = x < hasta && qGray(img.pixel(x, y)) < 128;
            if (oscuro && inicio < 0) inicio = x;
            if (!oscuro && inicio >= 0) {
                centros.push_back((inicio + x - 1) / 2.0);
                inicio = -1;
            }
        }
        return centros;
    }

    QTemporaryDir dir;
};

// A 20 x 20 board prints 20 squares of page width / 25, 2.5 squares from
// either edge, in two frames s(25) and s(5) out, its top at s(700).
TEST_F(Hoja, TwentySquaresOfAFifthOfTheWidthWithTwoAndAHalfEachSide) {
    const auto sopa = Generada(20, core::kLineal, false);
    // Rasterised at 300 dpi, so w is the page width in pixels.
    const QImage img = pdfprueba::Imagen(Pdf(HojaDe(*sopa)), 1, 300);
    ASSERT_FALSE(img.isNull());
    const double w = img.width();
    // Twenty squares plus 2.5 squares of margin on each side make 25 squares across the page.
    const double celda = w / 25;
    // Converts n units of a page 4950 units wide into pixels, so s(4950) == w.
    const auto s = [w](double n) { return n * w / 4950; };
    // Across the middle of the board: outer and inner frame on each side.
    const int medio = static_cast<int>(s(700) + 10 * celda);
    // Only the margin strip is scanned. Its two runs are the outer frame at [0] and the inner
    // frame at [1].
    const std::vector<double> izquierda = Trazos(img, medio, 0, static_cast<int>(2.5 * celda));
    ASSERT_EQ(izquierda.size(), 2u);
    const std::vector<double> derecha =
        Trazos(img, medio, static_cast<int>(w - 2.5 * celda), static_cast<int>(w));
    ASSERT_EQ(derecha.size(), 2u);
    // The inner frame lies s(5) outside the grid, so moving s(5) inward from each inner frame
    // gives the grid's own edges.
    const double bordeIzquierdo = izquierda[1] + s(5);
    const double bordeDerecho = derecha[0] - s(5);
    EXPECT_NEAR((bordeDerecho - bordeIzquierdo) / celda, 20, 0.05);
    EXPECT_NEAR(bordeIzquierdo / celda, 2.5, 0.05);
    EXPECT_NEAR((w - bordeDerecho) / celda, 2.5, 0.05);
    // The frames at s(25) and s(5) out have centres s(20) apart. The 1.5 px tolerance allows for
    // rasterising.
    EXPECT_NEAR(izquierda[1] - izquierda[0], s(20), 1.5);
    // Down the middle: the outer frame's top.
    std::vector<double> arriba;
    // Scans down the page centre. The first dark run should be the outer frame's top at s(700) -
    // s(25) = s(675). A run still dark at s(720) is never closed, but only the first run is used.
    for (int y = static_cast<int>(s(600)), inicio = -1; y < s(720); ++y) {
        const bool oscuro = qGray(img.pixel(static_cast<int>(w / 2), y)) < 128;
        if (oscuro && inicio < 0) inicio = y;
        if (!oscuro && inicio >= 0) {
            arriba.push_back((inicio + y - 1) / 2.0);
            inicio = -1;
        }
    }
    ASSERT_GE(arriba.size(), 1u);
    EXPECT_NEAR(arriba[0], s(675), 2);
}

TEST_F(Hoja, TheSecondLineSaysHowManyWordsOfWhichCategoryInWhichMode) {
    const auto sopa = Generada(20, core::kGusano, false);
    impresion::THoja hoja = HojaDe(*sopa);
    // The expected line below shows this category converted to Unicode, so the encoding is
    // converted on its way to the page.
    hoja.Categoria = "HERRAMIENTAS \xDATILES"; // Windows-1252
    const QString texto = pdfprueba::Texto(Pdf(hoja));
    // The count comes from Colocadas, not from the size of the pool.
    EXPECT_TRUE(texto.contains(
        QStringLiteral("Encuentre %1 HERRAMIENTAS ÚTILES de la lista de abajo (Modo Gusano)")
            .arg(sopa->Colocadas)))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Tuvi - Sopa de Letras")));
    // The application's title beside the frame, reading upwards.
    EXPECT_TRUE(texto.contains(QStringLiteral("2.51")));
}

TEST_F(Hoja, ALongCategoryIsShortenedBeforeTheStars) {
    const auto sopa = ConLista(12, {"SOL"});
    sopa->Modo = core::kGusano;
    impresion::THoja hoja = HojaDe(*sopa);
    // A 100-character category cannot fit, so it must be cut with an ellipsis while the mode
    // suffix stays whole.
    hoja.Categoria = std::string(20, 'X') + " " + std::string(80, 'Y');
    const QString pdf = Pdf(hoja);
    const QString texto = pdfprueba::Texto(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("…"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("(Modo Gusano)")));
    // The line ends left of the three stars, which end s(400) from the edge.
    const double ancho = pdfprueba::TamanoPagina(pdf).width();
    double fin = -1;
    for (const pdfprueba::Palabra& p : pdfprueba::Palabras(pdf, 1))
        if (p.texto == QStringLiteral("Gusano)")) fin = p.caja.right();
    ASSERT_GT(fin, 0);
    EXPECT_LT(fin, ancho * (1 - 400.0 / 4950) - 40);
}

TEST_F(Hoja, MaskedWordsPrintMaskedUntilFoundAndTheKeyListsThemInFull) {
    const auto sopa = ConLista(12, {"CABALLO", "ARCO IRIS", "SOL"});
    sopa->Palabras()[2].Palab = nullptr;
    impresion::THoja hoja = HojaDe(*sopa);
    // Each masked entry keeps its first and last letters and its blanks: CABALLO prints as C-----O
    // and ARCO IRIS as A--- ---S.
    hoja.ListaOculta = true;
    QString texto = pdfprueba::Texto(Pdf(hoja));
    EXPECT_TRUE(texto.contains(QStringLiteral("C-----O")));
    EXPECT_TRUE(texto.contains(QStringLiteral("A--- ---S")));
    EXPECT_FALSE(texto.contains(QStringLiteral("CABALLO")));
    texto = pdfprueba::Texto(Pdf(hoja, TPagina::kSolucion));
    EXPECT_TRUE(texto.contains(QStringLiteral("CABALLO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ARCO IRIS")));
}

TEST_F(Hoja, TheModeShowsOneStarMoreThanItsNumberDrawnWithoutAFont) {
    // The stars are counted from pixels, and each mode should show modo + 1 of them.
    for (int modo : {core::kLineal, core::kDoblado, core::kGusano}) {
        SCOPED_TRACE(modo);
        const auto sopa = ConLista(12, {"SOL"});
        sopa->Modo = static_cast<std::int8_t>(modo);
        const QImage img = pdfprueba::Imagen(Pdf(HojaDe(*sopa)), 1, 200);
        const double w = img.width();
        // The search box runs from 80% of the width to the stars' right end, s(400) from the edge,
        // plus 2 px of slack.
        const int desde = static_cast<int>(w * 0.8),
                  hasta = static_cast<int>(w - 400 * w / 4950) + 2;
        // The stars' rows, then the count across their middle.
        int primera = -1, ultima = -1;
        // The first and last rows holding a dark pixel bound the stars vertically. The count is
        // then taken on a row 45% of the way down that band.
        for (int y = static_cast<int>(450 * w / 4950); y < 700 * w / 4950; ++y)
            for (int x = desde; x < hasta; ++x)
                if (qGray(img.pixel(x, y)) < 128) {
                    if (primera < 0) primera = y;
                    ultima = y;
                    break;
                }
        ASSERT_GE(primera, 0);
        EXPECT_EQ(Trazos(img, primera + (ultima - primera) * 45 / 100, desde, hasta).size(),
                  static_cast<std::size_t>(modo + 1));
    }
}

// With many long entries under a 20 x 20 board the list's font shrinks: no
// entry is cut and none runs off the page.
TEST_F(Hoja, ASixtyOneWordListFitsItsPage) {
    std::vector<std::string> lista;
    for (int i = 0; i < 61; ++i)
        lista.push_back("ELECTROENCEFALOGRAMA" + std::string(1, static_cast<char>('A' + i % 26)) +
                        std::to_string(i));
    const auto sopa = ConLista(20, lista);
    const QString pdf = Pdf(HojaDe(*sopa));
    // The font must shrink rather than spill onto a second page.
    ASSERT_EQ(pdfprueba::Paginas(pdf), 1);
    const QSizeF pagina = pdfprueba::TamanoPagina(pdf);
    std::set<QString> vistas;
    double abajo = 0;
    for (const pdfprueba::Palabra& p : pdfprueba::Palabras(pdf, 1)) {
        if (!p.texto.startsWith(QStringLiteral("ELECTRO"))) continue;
        vistas.insert(p.texto);
        abajo = std::max(abajo, p.caja.bottom());
        EXPECT_LE(p.caja.right(), pagina.width());
    }
    // Every entry is found whole, because a broken entry would not match its full text.
    EXPECT_EQ(vistas.size(), lista.size());
    for (const std::string& t : lista)
        EXPECT_TRUE(vistas.count(QString::fromStdString(t))) << t;
    EXPECT_LT(abajo, pagina.height());
}

// A list no size fits goes on to a second page, with the header again.
TEST_F(Hoja, AListThatNeverFitsRunsOnToAnotherPage) {
    std::vector<std::string> lista;
    for (int i = 0; i < 61; ++i)
        lista.push_back(std::string(60, static_cast<char>('A' + i % 26)) + std::to_string(i));
    const auto sopa = ConLista(20, lista);
    const QString pdf = Pdf(HojaDe(*sopa));
    ASSERT_EQ(pdfprueba::Paginas(pdf), 2);
    std::set<QString> vistas;
    for (int pagina : {1, 2}) {
        for (const pdfprueba::Palabra& p : pdfprueba::Palabras(pdf, pagina))
            if (p.texto.size() > 60) vistas.insert(p.texto);
        // The header is drawn again on the overflow page.
        EXPECT_TRUE(
            pdfprueba::Texto(pdf, pagina).contains(QStringLiteral("Tuvi - Sopa de Letras")));
    }
    EXPECT_EQ(vistas.size(), lista.size());
}

// The answer key marks exactly the cells of every listed word, and the
// hidden word's in a colour of its own.
TEST_F(Hoja, TheKeyMarksExactlyTheWordsCells) {
    for (int modo : {core::kLineal, core::kDoblado, core::kGusano}) {
        SCOPED_TRACE(modo);
        // Passing oculta = true makes the generator add a hidden word in every mode.
        const auto sopa = Generada(14, modo, true);
        ASSERT_TRUE(sopa->OcultaPalab);
        const QImage img = pdfprueba::Imagen(Pdf(HojaDe(*sopa), TPagina::kSolucion), 1, 100);
        // Medir on the image rectangle reproduces the drawing's cell geometry at 100 dpi. Cell c
        // is column c % Ancho, row c / Ancho: with Ancho 14, c = 31 is (3, 2).
        const impresion::TMedidas m = impresion::Medir(img.rect(), sopa->Ancho, sopa->Alto);
        std::set<int> palabras,
            oculta(sopa->OcultaPalab->Celdas.begin(), sopa->OcultaPalab->Celdas.end());
        for (const core::TEntrada& e : sopa->Palabras())
            palabras.insert(e.Palab->Celdas.begin(), e.Palab->Celdas.end());
        for (int c = 0; c < sopa->Ancho * sopa->Alto; ++c) {
            const pdfprueba::Marca marca =
                pdfprueba::MarcaDeCelda(img, m.CeldaRect(c % sopa->Ancho, c / sopa->Ancho));
            // Both directions are checked: every word cell is marked and no other cell is.
            EXPECT_EQ(marca.palabra, palabras.count(c) > 0) << "celda " << c;
            EXPECT_EQ(marca.oculta, oculta.count(c) > 0) << "celda " << c;
        }
    }
}

TEST_F(Hoja, ThePuzzlePageMarksNothing) {
    // Even with a hidden word present, the puzzle page must leave every cell unmarked.
    const auto sopa = Generada(14, core::kDoblado, true);
    const QImage img = pdfprueba::Imagen(Pdf(HojaDe(*sopa)), 1, 100);
    const impresion::TMedidas m = impresion::Medir(img.rect(), sopa->Ancho, sopa->Alto);
    for (int c = 0; c < sopa->Ancho * sopa->Alto; ++c)
        EXPECT_FALSE(
            pdfprueba::MarcaDeCelda(img, m.CeldaRect(c % sopa->Ancho, c / sopa->Ancho)).Alguna())
            << c;
}

} // namespace
