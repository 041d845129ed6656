// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/atraccion.h"

#include "data/azar.h"
#include "data/cifrado.h"
#include "support/carpeta_temporal.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

namespace {

// Checks every byte angle against lround(255·sin(2πa/256)). Coseno is Seno a quarter turn (64)
// ahead. Example: Seno(1) = lround(255 · 0.0245) = lround(6.26) = 6.
TEST(Atraccion, SenoYCosenoSonLaSenoidalRedondeadaATodoByte) {
    for (int a = 0; a < 256; ++a) {
        const int esperado = static_cast<int>(std::lround(255 * std::sin(2 * M_PI * a / 256)));
        EXPECT_EQ(app::Seno(static_cast<std::uint8_t>(a)), esperado) << a;
        EXPECT_EQ(app::Coseno(static_cast<std::uint8_t>(a)), app::Seno(static_cast<std::uint8_t>(a + 64))) << a;
    }
    EXPECT_EQ(app::Seno(1), 6);
    EXPECT_EQ(app::Seno(64), 255);
    EXPECT_EQ(app::Seno(192), -255);
    EXPECT_EQ(app::Coseno(0), 255);
    EXPECT_EQ(app::Coseno(128), -255);
}

// A 256 x 1 picture whose pixel x has palette index x.
QImage Indices() {
    // Each palette colour differs, but the checks read the raw indexes through scanLine.
    QImage imagen(256, 1, QImage::Format_Indexed8);
    QList<QRgb> paleta;
    for (int i = 0; i < 256; ++i) paleta.append(qRgb(i, 255 - i, 0));
    imagen.setColorTable(paleta);
    for (int x = 0; x < 256; ++x) imagen.scanLine(0)[x] = static_cast<uchar>(x);
    return imagen;
}

TEST(Atraccion, CiclarColoresGiraLosIndicesDeSeisEnAdelante) {
    struct Caso {
        int k, indice, esperado;
    };
    // Indexes 0 to 5 stay put, and 6 to 255 form a ring of 250. For k = 2, 254 + 2 = 256 runs past
    // 255 and wraps to 6. For k = -4, 6 - 4 = 2 falls below 6 and wraps to 252. 250 is a full
    // turn, and -254 equals -4 modulo 250.
    const Caso casos[] = {
        {2, 0, 0},     {2, 5, 5},     {2, 6, 8},     {2, 253, 255}, {2, 254, 6},
        {2, 255, 7},   {7, 249, 6}, // 249 + 7 = 256, past 255: 6
        {-4, 6, 252},  {-4, 9, 255},  {-4, 10, 6},   {-4, 3, 3},    {250, 100, 100},
        {0, 200, 200}, {-254, 6, 252}, // -254 turns like -4
    };
    for (const auto& c : casos) {
        QImage imagen = Indices();
        app::CiclarColores(imagen, c.k);
        EXPECT_EQ(imagen.scanLine(0)[c.indice], c.esperado) << "k " << c.k << " indice " << c.indice;
    }
}

TEST(Atraccion, CiclarColoresSeAcumulaYNoTocaOtrosFormatos) {
    // Two turns of 7 must equal one turn of 14.
    QImage dos = Indices();
    app::CiclarColores(dos, 7);
    app::CiclarColores(dos, 7);
    QImage una = Indices();
    app::CiclarColores(una, 14);
    EXPECT_EQ(dos, una);
    // 250 steps of any size bring every index back.
    QImage vuelta = Indices();
    // The 125 turns of -4 (-500) and the 100 turns of 5 (+500) are each two full turns of the
    // 250-index ring.
    for (int i = 0; i < 125; ++i) app::CiclarColores(vuelta, -4);
    for (int i = 0; i < 100; ++i) app::CiclarColores(vuelta, 5);
    EXPECT_EQ(vuelta, Indices());

    // A picture that is not indexed comes back unchanged.
    QImage rgb(4, 4, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    const QImage antes = rgb.copy();
    app::CiclarColores(rgb, 3);
    EXPECT_EQ(rgb, antes);
}

// Plain black pictures (indexes 0 to 5 do not turn) and a green mark.
struct Pantallas : public ::testing::Test {
    // Every palette entry of these pictures is black, so they add no colour to the buffer. The
    // mark is solid green with an all-black mask, and black mask pixels count as opaque, as Opaco
    // shows.
    QImage fondo{32, 32, QImage::Format_Indexed8};
    QImage pausa{32, 32, QImage::Format_Indexed8};
    QImage capa{32, 32, QImage::Format_Indexed8};
    components::TMultiBitmap marca{16, 16};
    QImage buffer{640, 480, QImage::Format_RGB32};
    CarpetaTemporal carpeta;

    void SetUp() override {
        // A fixed seed makes the letters' random flights repeat from run to run.
        data::IniciarClavePrograma();
        data::RandSeed(7);
        for (QImage* i : {&fondo, &pausa, &capa}) {
            i->setColorTable(QList<QRgb>(256, qRgb(0, 0, 0)));
            i->fill(0);
        }
        marca.Image().fill(QColor(0, 255, 0));
        marca.Mask().fill(Qt::black);
    }
};

// Runs of mark-green pixels along row y, left of x = 56.
int Marcas(const QImage& imagen, int y) {
    // Counts runs, not pixels: green, green, other, green gives 2. Touching marks would count as
    // one.
    int runs = 0;
    bool dentro = false;
    for (int x = 0; x < 56; ++x) {
        const bool verde = imagen.pixel(x, y) == qRgb(0, 255, 0);
        if (verde && !dentro) ++runs;
        dentro = verde;
    }
    return runs;
}

TEST_F(Pantallas, LaTablaDibujaNivelMasUnaMarcasPorFilaCuandoLlegaronLasLetras) {
    // The third argument sets the row's marks: levels 2, 0 and 1 should draw 3, 1 and 2 marks, and
    // the fourth row, which has no entry, none.
    components::THighScore tabla(carpeta.Ruta("t.rec"), 15);
    tabla.AddScore("Ana (12x12)", 3000, 2);
    tabla.AddScore("Beto (10x10)", 2000, 0);
    tabla.AddScore("Caro (8x8)", 1000, 1);
    app::TPantallas pantallas(fondo, pausa, capa, marca);
    pantallas.PrepararHighScore(buffer, tabla, components::THighScore::kFueraDeTabla);

    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(components::MulDiv(14, 96, 72));
    fuente.setBold(true);
    fuente.setItalic(true);
    const int altoFila = QFontMetrics(fuente).height();
    // The rows start at five twenty-fourths of the height: 480 / 24 · 5 = 100.
    const int tope = (480 / 24) * 5;
    const auto centroFila = [&](int i) { return tope + i * altoFila + altoFila / 2; };

    int cuadro = 0;
    pantallas.DibujarHighScore(buffer, static_cast<std::uint16_t>(cuadro++));
    EXPECT_EQ(Marcas(buffer, centroFila(0)), 0) << "no marks while the letters fly";
    // Draws until the second letter set reports Done, capped at 100 frames. Only the frame after
    // that is checked for marks.
    while (!pantallas.Letras2().Done && cuadro < 100)
        pantallas.DibujarHighScore(buffer, static_cast<std::uint16_t>(cuadro++));
    pantallas.DibujarHighScore(buffer, static_cast<std::uint16_t>(cuadro));
    EXPECT_EQ(Marcas(buffer, centroFila(0)), 3);
    EXPECT_EQ(Marcas(buffer, centroFila(1)), 1);
    EXPECT_EQ(Marcas(buffer, centroFila(2)), 2);
    EXPECT_EQ(Marcas(buffer, centroFila(3)), 0);
}

QString Letras(const components::TAnimLetras& set, int desde, int hasta) {
    QString s;
    for (int i = desde; i < hasta; ++i) s += set.Letra(i).Letter;
    return s;
}

TEST_F(Pantallas, LaEntradaRecienAnotadaVaAlPrimerJuegoDeLetras) {
    components::THighScore tabla(carpeta.Ruta("t.rec"), 15);
    tabla.AddScore("Ana (12x12)", 3000, 2);
    tabla.AddScore("Beto (10x10)", 2000, 0);
    app::TPantallas pantallas(fondo, pausa, capa, marca);

    // With no entry highlighted, the first set holds only the heading and the second holds every
    // row. Each row is its place number, then the name, then the score.
    pantallas.PrepararHighScore(buffer, tabla, components::THighScore::kFueraDeTabla);
    const QString encabezado = QStringLiteral("Mejores Puntajes");
    EXPECT_EQ(Letras(pantallas.Letras1(), 0, pantallas.Letras1().Count()), encabezado);
    EXPECT_EQ(Letras(pantallas.Letras2(), 0, pantallas.Letras2().Count()),
              QStringLiteral(" 1. Ana (12x12)3000 2. Beto (10x10)2000"));

    // Highlighting the entry at 1 (Beto's row) moves that row's letters into the first set, after
    // the heading.
    pantallas.PrepararHighScore(buffer, tabla, 1);
    EXPECT_EQ(Letras(pantallas.Letras1(), 0, pantallas.Letras1().Count()),
              encabezado + QStringLiteral(" 2. Beto (10x10)2000"));
    // The score ends 15 pixels from the right edge.
    const components::TAnimLetras& set = pantallas.Letras1();
    const components::TAnimLetra& ultima = set.Letra(set.Count() - 1);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(components::MulDiv(14, 96, 72));
    fuente.setBold(true);
    fuente.setItalic(true);
    EXPECT_EQ(ultima.Target.x() + QFontMetrics(fuente).horizontalAdvance(ultima.Letter), 640 - 15);
}

TEST_F(Pantallas, LaLineaDeElementosSoloConCategorias) {
    app::TPantallas pantallas(fondo, pausa, capa, marca);
    int sonado = -1;
    // Records which sound the presentation asks to loop. The presentation should ask for 4.
    pantallas.SonarEnBucle = [&](int s) { sonado = s; };
    pantallas.PrepararPresentacion(buffer, QStringLiteral("Sopa de Letras\r\nversión 2.51"), 120, 0);
    EXPECT_EQ(pantallas.Letras1().Count(), 2); // the two credit lines
    EXPECT_EQ(sonado, 4);
    // With 0 categories only the two credit letters are made. With 9, the counts line follows them
    // from letter 2, and its first letter lands at (5, 5).
    pantallas.PrepararPresentacion(buffer, QStringLiteral("Sopa de Letras\r\nversión 2.51"), 120, 9);
    const QString linea = QStringLiteral("120 elementos en 9 categorías");
    ASSERT_EQ(pantallas.Letras1().Count(), 2 + linea.size());
    EXPECT_EQ(Letras(pantallas.Letras1(), 2, pantallas.Letras1().Count()), linea);
    EXPECT_EQ(pantallas.Letras1().Letra(2).Target, QPoint(5, 5));
}

// The sprite's opaque part, found by its mask.
QRect Opaco(const components::TMultiBitmap& sprite) {
    // The bounding box of the mask's black pixels.
    QRect r;
    for (int y = 0; y < sprite.Height(); ++y)
        for (int x = 0; x < sprite.Width(); ++x)
            if (sprite.Mask().pixel(x, y) == qRgb(0, 0, 0)) r |= QRect(x, y, 1, 1);
    return r;
}

TEST_F(Pantallas, LaPausaDibujaDosVecesElLetreroDondeDicenLasTablas) {
    // A pause background of one bright colour, so the sprite's letters show.
    pausa.setColorTable(QList<QRgb>(256, qRgb(255, 0, 255)));
    app::TPantallas pantallas(fondo, pausa, capa, marca);
    pantallas.PrepararPausa(buffer);
    const components::TMultiBitmap* letrero = pantallas.Titulo();
    ASSERT_TRUE(letrero);
    const QRect opaco = Opaco(*letrero);
    ASSERT_FALSE(opaco.isEmpty());
    const int w = 640, h = 480, sw = letrero->Width(), sh = letrero->Height();
    for (int cuadro : {0, 20, 100}) {
        buffer.fill(Qt::white);
        pantallas.DibujarPausa(buffer, static_cast<std::uint16_t>(cuadro));
        // The frame is cut to 8 bits, and the angles wrap too: for frame 100, 4·f = 400 becomes
        // 144. At frame 0, Seno(0) = 0 and Coseno(0) = 255, so the first copy starts at ((640 - sw
        // - 20) / 2, (255 + 480 - sh - 20) / 2).
        const auto f = static_cast<std::uint8_t>(cuadro);
        const QPoint uno((app::Seno(std::uint8_t(4 * f)) + w - sw - 20) / 2,
                         (app::Coseno(std::uint8_t(4 * f)) + h - sh - 20) / 2);
        const QPoint dos((w - app::Coseno(std::uint8_t(2 * f)) - sw + 20) / 2,
                         (h - app::Seno(std::uint8_t(2 * f)) - sh + 20) / 2);
        QRect tinta;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (buffer.pixel(x, y) == qRgb(255, 0, 255)) tinta |= QRect(x, y, 1, 1);
        EXPECT_EQ(tinta, opaco.translated(uno) | opaco.translated(dos)) << cuadro;
    }
}


// Every screen fits every window the game allows, from 358 x 300 up: texts
// shrink to fit their band and nothing overlaps or leaves the window.
const QSize kVentanas[] = {QSize(358, 300), QSize(400, 330), QSize(623, 497), QSize(1600, 1000)};
// The pause sign and the score table must stay above this many pixels at the bottom of the window.
constexpr int kPie = 34; // the command buttons' strip

// Where a letter's ink ends to the right once it has arrived.
int Derecha(const components::TAnimLetra& l) {
    // FinalSize is converted to pixels at 96 per 72 points, in bold italic Arial, the font the
    // screens are drawn with.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(components::MulDiv(l.FinalSize, 96, 72));
    f.setBold(true);
    f.setItalic(true);
    return l.Target.x() + QFontMetrics(f).horizontalAdvance(l.Letter);
}

int Abajo(const components::TAnimLetra& l) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(components::MulDiv(l.FinalSize, 96, 72));
    // Only the height is needed, so the font is not made bold or italic.
    return l.Target.y() + QFontMetrics(f).height();
}

TEST_F(Pantallas, LaTablaCabeEnCadaVentana) {
    components::THighScore tabla(carpeta.Ruta("t.rec"), 15);
    // Fifteen entries with the widest names and seven-digit scores, the worst case for width.
    for (int i = 0; i < 15; ++i) tabla.AddScore("WWWWWWWWWWWWWWWWWWWW (20x20)", 9999999 - i, 2);
    for (const QSize v : kVentanas) {
        SCOPED_TRACE(testing::Message() << v.width() << "x" << v.height());
        QImage lienzo(v, QImage::Format_RGB32);
        app::TPantallas pantallas(fondo, pausa, capa, marca);
        pantallas.PrepararHighScore(lienzo, tabla, 3);
        // The title, then the rows: one in the first set, fourteen in the second.
        std::map<int, std::vector<const components::TAnimLetra*>> filas;
        int finTitulo = 0;
        for (const components::TAnimLetras* set : {&pantallas.Letras1(), &pantallas.Letras2()})
            for (int i = 0; i < set->Count(); ++i) {
                const components::TAnimLetra& l = set->Letra(i);
                EXPECT_GE(l.Target.x(), 0);
                EXPECT_LE(Derecha(l), v.width());
                // The first 16 letters of the first set spell "Mejores Puntajes". Every other
                // letter is grouped into a row by its target y, which should give 15 rows.
                if (set == &pantallas.Letras1() && i < 16) finTitulo = std::max(finTitulo, Abajo(l));
                else filas[l.Target.y()].push_back(&l);
            }
        ASSERT_EQ(filas.size(), 15u);
        // The title must end above the first row, and the last row must end above the button
        // strip.
        EXPECT_LE(finTitulo, filas.begin()->first);
        const auto& ultima = filas.rbegin()->second;
        EXPECT_LE(Abajo(*ultima.front()), v.height() - kPie);
        for (auto& [y, letras] : filas) {
            std::sort(letras.begin(), letras.end(),
                      [](auto* a, auto* b) { return a->Target.x() < b->Target.x(); });
            // Within a row, sorted by x, each letter may reach at most one pixel into the next
            // one.
            for (std::size_t k = 1; k < letras.size(); ++k)
                EXPECT_LE(Derecha(*letras[k - 1]), letras[k]->Target.x() + 1) << "row at " << y;
        }
    }
}

TEST_F(Pantallas, ElTituloYLosCreditosCabenEnCadaVentana) {
    for (const QSize v : kVentanas) {
        SCOPED_TRACE(testing::Message() << v.width() << "x" << v.height());
        QImage b(v, QImage::Format_RGB32);
        app::TPantallas pantallas(fondo, pausa, capa, marca);
        pantallas.PrepararPresentacion(b, QStringLiteral("Tuvi - La Sopa \r\nde Letras 2.51"), 1693, 41);
        const components::TMultiBitmap* titulo = pantallas.Titulo();
        ASSERT_TRUE(titulo);
        // The title sign keeps 20 pixels free across and fits within half the height less 60.
        EXPECT_LE(titulo->Width(), v.width() - 20);
        EXPECT_LE(titulo->Height(), v.height() / 2 - 60);
        for (const components::TAnimLetras* set : {&pantallas.Letras1(), &pantallas.Letras2()})
            for (int i = 0; i < set->Count(); ++i) {
                EXPECT_GE(set->Letra(i).Target.x(), 0);
                EXPECT_LE(Derecha(set->Letra(i)), v.width());
            }
    }
}

TEST_F(Pantallas, LaPausaNoSaleDeLaVentanaNiTapaLosBotones) {
    pausa.setColorTable(QList<QRgb>(256, qRgb(255, 0, 255)));
    for (const QSize v : {QSize(358, 300), QSize(400, 330), QSize(623, 497)}) {
        SCOPED_TRACE(testing::Message() << v.width() << "x" << v.height());
        QImage b(v, QImage::Format_RGB32);
        app::TPantallas pantallas(fondo, pausa, capa, marca);
        pantallas.PrepararPausa(b);
        const QRect permitido(0, 0, v.width(), v.height() - kPie);
        // The frame is cut to 8 bits, so frames 0 to 252 in steps of 4 sample one whole cycle of
        // the sign's path.
        for (int cuadro = 0; cuadro < 256; cuadro += 4) {
            b.fill(Qt::white);
            pantallas.DibujarPausa(b, static_cast<std::uint16_t>(cuadro));
            QRect tinta;
            for (int y = 0; y < v.height(); ++y)
                for (int x = 0; x < v.width(); ++x)
                    if (b.pixel(x, y) == qRgb(255, 0, 255)) tinta |= QRect(x, y, 1, 1);
            ASSERT_FALSE(tinta.isEmpty());
            // permitido leaves out the bottom kPie pixels where the command buttons are.
            EXPECT_TRUE(permitido.contains(tinta)) << cuadro;
        }
    }
}

} // namespace
