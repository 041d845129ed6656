// SPDX-License-Identifier: GPL-3.0-or-later
// The word list's lines under the printed grid.
#include "impresion/lista_impresa.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Ancho measures with the same QFont and image device that Repartir receives. Measured widths and
// the layout therefore agree exactly, whichever font actually resolves.
class ListaImpresa : public ::testing::Test {
protected:
    // A 10 x 10 RGB image serves as the paint device. The font is set to 20 pixels.
    ListaImpresa() : dispositivo(10, 10, QImage::Format_RGB32) { fuente.setPixelSize(20); }
    int Ancho(const QString& s) const {
        return QFontMetrics(fuente, &dispositivo).horizontalAdvance(s);
    }

    QImage dispositivo;
    QFont fuente{QStringLiteral("Liberation Sans")};
};

TEST_F(ListaImpresa, EntriesKeepTheirOrderWholeAndWithinTheBand) {
    QStringList entradas;
    for (int i = 0; i < 40; ++i)
        entradas << QStringLiteral("PALABRA %1").arg(QString(i % 7 + 1, QLatin1Char('X')));
    const int ancho = Ancho(QStringLiteral("PALABRA XXXXXXX")) * 3;
    const impresion::TRenglones r = impresion::Repartir(entradas, fuente, &dispositivo, ancho);
    ASSERT_EQ(r.Trozos.size(), static_cast<std::size_t>(entradas.size()));
    int renglon = 0, x = -1;
    for (std::size_t i = 0; i < r.Trozos.size(); ++i) {
        const impresion::TTrozo& t = r.Trozos[i];
        EXPECT_EQ(t.Texto, entradas[static_cast<int>(i)]);
        EXPECT_LE(t.X + Ancho(t.Texto), ancho) << i;
        // Left to right, then down one line at a time.
        if (t.Renglon == renglon) {
            EXPECT_GT(t.X, x);
        } else {
            EXPECT_EQ(t.Renglon, renglon + 1);
            EXPECT_EQ(t.X, 0);
        }
        renglon = t.Renglon;
        x = t.X;
    }
    // Cantidad counts lines, which is the last line index plus one.
    EXPECT_EQ(r.Cantidad, renglon + 1);
    // Three blanks apart on a line.
    EXPECT_EQ(r.Trozos[1].X, Ancho(entradas[0]) + Ancho(QStringLiteral("   ")));
}

TEST_F(ListaImpresa, AnEntryWiderThanTheBandTakesLinesOfItsOwnBrokenAtBlanks) {
    const QString larga =
        QStringLiteral("UNA ENTRADA MUCHO MAS LARGA QUE LA BANDA ENTERA DE LA LISTA");
    // The band is just wide enough for "UNA ENTRADA MUCHO". The long entry must therefore break at
    // blanks into several pieces, each starting at X 0.
    const int ancho = Ancho(QStringLiteral("UNA ENTRADA MUCHO"));
    const impresion::TRenglones r = impresion::Repartir(
        {QStringLiteral("SOL"), larga, QStringLiteral("MAR")}, fuente, &dispositivo, ancho);
    QStringList piezas;
    for (const impresion::TTrozo& t : r.Trozos) {
        EXPECT_LE(Ancho(t.Texto), ancho) << t.Texto.toStdString();
        if (t.Texto != QStringLiteral("SOL") && t.Texto != QStringLiteral("MAR")) {
            EXPECT_EQ(t.X, 0);
            piezas << t.Texto;
        }
    }
    EXPECT_GT(piezas.size(), 2);
    // Joining the pieces with single blanks restores the entry, so breaks fall only at blanks and
    // each blank is dropped at its break.
    EXPECT_EQ(piezas.join(QLatin1Char(' ')), larga);
    // SOL alone on the first line, MAR after the long entry's last line.
    EXPECT_EQ(r.Trozos.front().Renglon, 0);
    EXPECT_EQ(r.Trozos[1].Renglon, 1);
    // MAR starts the line after the long entry's last piece, not beside it.
    EXPECT_EQ(r.Trozos.back().Renglon, r.Trozos[r.Trozos.size() - 2].Renglon + 1);
}

TEST_F(ListaImpresa, AWordWiderThanTheBandIsBrokenBetweenLetters) {
    const QString palabra(80, QLatin1Char('M'));
    // 80 M's against a band 20 M's wide: with no blank to break at, the word splits between
    // letters into pieces that concatenate back exactly, one piece per line.
    const int ancho = Ancho(QString(20, QLatin1Char('M')));
    const impresion::TRenglones r = impresion::Repartir({palabra}, fuente, &dispositivo, ancho);
    QString junta;
    for (const impresion::TTrozo& t : r.Trozos) {
        EXPECT_LE(Ancho(t.Texto), ancho);
        junta += t.Texto;
    }
    EXPECT_EQ(junta, palabra);
    EXPECT_EQ(r.Cantidad, static_cast<int>(r.Trozos.size()));
}

TEST_F(ListaImpresa, TheFontShrinksUntilTheLinesFitThenRunsOnToFurtherPages) {
    QStringList entradas;
    for (int i = 0; i < 60; ++i)
        entradas << QStringLiteral("ENTRADA%1").arg(i);
    const int ancho = 600;
    // Plenty of room: the largest size.
    impresion::TPlanLista plan =
        impresion::PlanificarLista(entradas, fuente, &dispositivo, ancho, 100000, 100000);
    EXPECT_EQ(plan.Fuente.pointSize(), impresion::kPuntosLista);
    EXPECT_EQ(plan.PaginasExtra(), 0);
    // Room for what the smallest size needs, and not for the largest.
    QFont chica = fuente;
    chica.setPointSize(impresion::kPuntosListaMinimo);
    const impresion::TRenglones minimos = impresion::Repartir(entradas, chica, &dispositivo, ancho);
    // Exactly the height the smallest size needs, so some size between the largest and the
    // smallest must be chosen.
    const int alto = minimos.Cantidad * QFontMetrics(chica, &dispositivo).lineSpacing();
    plan = impresion::PlanificarLista(entradas, fuente, &dispositivo, ancho, alto, alto);
    EXPECT_LT(plan.Fuente.pointSize(), impresion::kPuntosLista);
    EXPECT_LE(plan.Renglones.Cantidad, plan.RenglonesPrimera);
    EXPECT_EQ(plan.PaginasExtra(), 0);
    // Not even that: the smallest size, and the rest on further pages.
    plan = impresion::PlanificarLista(entradas, fuente, &dispositivo, ancho, alto / 3, alto / 3);
    EXPECT_EQ(plan.Fuente.pointSize(), impresion::kPuntosListaMinimo);
    const int extra = plan.PaginasExtra();
    EXPECT_GE(extra, 2);
    // Enough further pages for every line, and not one more.
    EXPECT_GE(plan.RenglonesPrimera + extra * plan.RenglonesSiguiente, plan.Renglones.Cantidad);
    EXPECT_LT(plan.RenglonesPrimera + (extra - 1) * plan.RenglonesSiguiente,
              plan.Renglones.Cantidad);
}

} // namespace
