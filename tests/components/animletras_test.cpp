// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/animletras.h"

#include "data/azar.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using components::TAnimLetra;
using components::TAnimLetras;

// A white canvas with black text, like a frame of the game before the letters.
struct Lienzo {
    QImage imagen{400, 200, QImage::Format_RGB32};
    QPainter p;
    Lienzo() {
        imagen.fill(Qt::white);
        p.begin(&imagen);
        p.setPen(Qt::black);
    }
    void Borrar() { p.fillRect(imagen.rect(), Qt::white); }
    // The smallest rectangle holding every dark pixel of the area.
    QRect Tinta(const QRect& area) {
        QRect r;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(imagen.pixel(x, y)) < 128) r |= QRect(x, y, 1, 1);
        return r;
    }
    QRect Tinta() { return Tinta(imagen.rect()); }
};

// Where the ink of text drawn with its top-left corner at (x, y) should be.
QRect TintaEsperada(const QString& familia, int pixeles, const QString& texto, int x, int y) {
    QFont f(familia);
    f.setPixelSize(pixeles);
    const QFontMetrics m(f);
    return m.tightBoundingRect(texto).translated(x, y + m.ascent());
}

void ExpectCerca(const QRect& real, const QRect& esperado) {
    EXPECT_NEAR(real.left(), esperado.left(), 1) << "left";
    EXPECT_NEAR(real.top(), esperado.top(), 1) << "top";
    EXPECT_NEAR(real.right(), esperado.right(), 1) << "right";
    EXPECT_NEAR(real.bottom(), esperado.bottom(), 1) << "bottom";
}

class AnimLetras : public ::testing::Test {
protected:
    void SetUp() override { data::RandSeed(1234); }
};

TEST_F(AnimLetras, ALetterFliesInAndArrivesAtTheDrawAfterItsSteps) {
    Lienzo l;
    TAnimLetras set(1);
    TAnimLetra& h = set.AddLetter("H", 0, 150, 300, 20, 30, 30);
    const int n = h.Steps;
    ASSERT_GE(n, 20);
    ASSERT_LE(n, 39);
    EXPECT_EQ(h.Velocity, QPoint(300 / n, -130 / n));

    // The first frame is Steps velocities short of the target (30 points = 40 px).
    set.Draw(l.p);
    ExpectCerca(l.Tinta(), TintaEsperada("Liberation Sans", 40, "H", 300 - n * (300 / n),
                                         20 - n * (-130 / n)));
    for (int i = 2; i <= n; ++i) {
        EXPECT_FALSE(set.Done);
        l.Borrar();
        set.Draw(l.p);
    }
    EXPECT_FALSE(h.Done);
    EXPECT_FALSE(set.Done);
    l.Borrar();
    set.Draw(l.p);
    EXPECT_TRUE(h.Done);
    EXPECT_TRUE(set.Done);
    ExpectCerca(l.Tinta(), TintaEsperada("Liberation Sans", 40, "H", 300, 20));
    // Arrived letters stay drawn at their target.
    l.Borrar();
    set.Draw(l.p);
    ExpectCerca(l.Tinta(), TintaEsperada("Liberation Sans", 40, "H", 300, 20));
}

TEST_F(AnimLetras, ALetterCloserThanItsStepsSitsAtItsTargetFromTheStart) {
    Lienzo l;
    TAnimLetras set(1);
    TAnimLetra& e = set.AddLetter("E", 90, 50, 100, 50, 24, 24);
    EXPECT_EQ(e.Velocity, QPoint(0, 0));
    set.Draw(l.p);
    ExpectCerca(l.Tinta(), TintaEsperada("Liberation Sans", 32, "E", 100, 50));
}

TEST_F(AnimLetras, SizesOnTheWayAreHeldToOneToEighty) {
    Lienzo l;
    // Start 100, final 18, 20 steps: size step -82 div 20 = -4, first frame
    // 18 + 80 = 98, drawn at 80 points.
    TAnimLetra a;
    a.Letter = "A";
    a.FinalSize = 18;
    a.SizeStep = -4;
    a.Steps = 20;
    a.Draw(l.p);
    EXPECT_EQ(l.p.font().pixelSize(), 107); // 80 points at 96 dpi
    a.Steps = 10;
    a.SizeStep = 5; // 18 - 50 < 1
    a.Draw(l.p);
    EXPECT_EQ(l.p.font().pixelSize(), 1);
    // At the target the final size is not limited.
    a.Steps = 0;
    a.FinalSize = 90;
    a.Draw(l.p);
    EXPECT_EQ(l.p.font().pixelSize(), 120);
}

TEST_F(AnimLetras, EachLetterUsesItsOwnFontOrTheSets) {
    Lienzo l;
    TAnimLetras set(2);
    set.FontName = "Liberation Mono";
    set.AddLetter("WWW", 20, 20, 20, 20, 30, 30);
    set.AddLetter("WWW", 20, 110, 20, 110, 30, 30).FontName = "Liberation Sans";
    for (int i = 0; i < 40; ++i) set.Draw(l.p);
    ExpectCerca(l.Tinta(QRect(0, 0, 400, 100)), TintaEsperada("Liberation Mono", 40, "WWW", 20, 20));
    ExpectCerca(l.Tinta(QRect(0, 100, 400, 100)),
                TintaEsperada("Liberation Sans", 40, "WWW", 20, 110));
}

TEST_F(AnimLetras, TheDefaultFontIsArial) {
    Lienzo l;
    TAnimLetras set;
    EXPECT_EQ(set.FontName, "Arial");
    set.AddLetter("Q", 50, 50, 50, 50, 30, 30);
    set.Draw(l.p);
    EXPECT_EQ(QFontInfo(l.p.font()).family(), "Liberation Sans");
}

TEST_F(AnimLetras, AddCenteredDriftsIntoTheMiddleOfItsRectangle) {
    Lienzo l;
    // Where the ink of "M" sits in its advance depends on the typeface.
    l.p.setFont(QFont(QStringLiteral("Liberation Sans")));
    components::SetFontSize(l.p, 30);
    TAnimLetras set(1);
    const QRect celda(100, 40, 80, 60);
    TAnimLetra& m = set.AddCentered(l.p, "M", 30, celda);
    EXPECT_GE(m.Steps, 20);
    EXPECT_LE(m.Steps, 39);
    EXPECT_LE(std::abs(m.Velocity.x()), 7);
    EXPECT_LE(std::abs(m.Velocity.y()), 7);
    EXPECT_LE(std::abs(m.SizeStep), 1);
    const QFontMetrics fm(l.p.font());
    EXPECT_EQ(m.Target, QPoint((100 + 180 - fm.horizontalAdvance("M")) / 2, (40 + 100 - fm.height()) / 2));
    while (!set.Done) {
        l.Borrar();
        set.Draw(l.p);
    }
    const QRect tinta = l.Tinta();
    // The ink sits in the middle horizontally; vertically the text cell does.
    EXPECT_NEAR(tinta.center().x(), celda.center().x(), 2);
    EXPECT_NEAR(m.Target.y() + fm.height() / 2, celda.center().y(), 1);
    EXPECT_TRUE(celda.contains(tinta));
}

TEST_F(AnimLetras, AddTextLaysOutOneLetterPerCharacterFromOutsideTheRectangle) {
    Lienzo l;
    l.p.setFont(QFont("Liberation Sans"));
    TAnimLetras set(8);
    const QRect zona(50, 50, 300, 100);
    set.AddText("Sopa", 60, 80, 20, zona, l.p);
    ASSERT_EQ(set.Count(), 4);
    std::vector<int> offsets;
    components::LetterOffsets(l.p, "Sopa", offsets);
    for (int i = 0; i < 4; ++i) {
        const TAnimLetra& a = set.Letra(i);
        EXPECT_EQ(a.Letter, QString("Sopa"[i]));
        EXPECT_EQ(a.Target, QPoint(60 + offsets[i + 1], 80));
        EXPECT_EQ(a.FinalSize, 20);
        // The start lies within 20 pixels outside one side; the truncated
        // velocity may bring the first frame up to Steps pixels closer.
        const QPoint inicio = a.Target - a.Steps * a.Velocity;
        EXPECT_TRUE(zona.adjusted(-20 - a.Steps, -20 - a.Steps, 20 + a.Steps, 20 + a.Steps).contains(inicio));
        EXPECT_FALSE(zona.adjusted(a.Steps, a.Steps, -a.Steps, -a.Steps).contains(inicio));
    }
    // Once all have arrived the word reads as its letters side by side.
    while (!set.Done) {
        l.Borrar();
        set.Draw(l.p);
    }
    QRect palabra;
    for (int i = 0; i < 4; ++i)
        palabra |= TintaEsperada("Liberation Sans", 27, QString("Sopa"[i]), 60 + offsets[i + 1], 80);
    ExpectCerca(l.Tinta(), palabra);
}

TEST_F(AnimLetras, LetterOffsetsMeasureEachCharacterAlone) {
    Lienzo l;
    QFont f("Liberation Sans");
    f.setPixelSize(40);
    l.p.setFont(f);
    const QFontMetrics m(f);
    std::vector<int> offsets;
    const int total = components::LetterOffsets(l.p, "ab", offsets);
    const int a = m.horizontalAdvance('a');
    const int b = m.horizontalAdvance('b');
    EXPECT_EQ(offsets, (std::vector<int>{2, 0, a, a + b}));
    EXPECT_EQ(total, a + b);
    EXPECT_EQ(components::LetterOffsets(l.p, "", offsets), 0);
    EXPECT_EQ(offsets, (std::vector<int>{0, 0}));
}

TEST_F(AnimLetras, DoneAndClear) {
    Lienzo l;
    TAnimLetras set;
    EXPECT_FALSE(set.Done);
    set.Draw(l.p); // an empty set has nothing left to do
    EXPECT_TRUE(set.Done);
    set.Done = false;
    set.Clear(); // nothing to clear: Done stays
    EXPECT_FALSE(set.Done);
    set.AddLetter("x", 0, 0, 100, 100, 10, 10);
    set.AddLetter("y", 0, 0, 100, 100, 10, 10);
    set.AddLetter("z", 0, 0, 100, 100, 10, 10);
    set.Draw(l.p);
    EXPECT_FALSE(set.Done);
    set.Truncate(1);
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.Letra(0).Letter, "x");
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_TRUE(set.Done);
}

// An owner that comes late skips frames: the letters it then paints are where
// drawing every frame would have taken them, and painting moves nothing.
TEST_F(AnimLetras, SkippedFramesLandWhereEveryFrameDrawnWouldAndPaintingMovesNothing) {
    const QRect zona(40, 30, 300, 120);
    auto conjunto = [&](Lienzo& l) {
        data::RandSeed(99);
        l.p.setFont(QFont(QStringLiteral("Liberation Sans")));
        auto set = std::make_unique<TAnimLetras>(6);
        set->AddText(QStringLiteral("SALTOS"), 60, 60, 30, zona, l.p);
        return set;
    };
    for (const int saltados : {0, 1, 7, 25, 80}) {
        SCOPED_TRACE(saltados);
        Lienzo cadaCuadro, salteado;
        auto a = conjunto(cadaCuadro);
        auto b = conjunto(salteado);
        const int antes = b->FramesLeft();
        ASSERT_GE(antes, 20);
        for (int i = 0; i < saltados; ++i) a->Draw(cadaCuadro.p);
        b->Advance(saltados);
        EXPECT_EQ(b->FramesLeft(), std::max(0, antes - saltados));
        cadaCuadro.Borrar();
        a->Paint(cadaCuadro.p);
        salteado.Borrar();
        b->Paint(salteado.p);
        EXPECT_EQ(cadaCuadro.imagen, salteado.imagen);
        // Painted again, the same frame.
        const QImage una = salteado.imagen.copy();
        salteado.Borrar();
        b->Paint(salteado.p);
        EXPECT_EQ(salteado.imagen, una);
        EXPECT_EQ(b->FramesLeft(), std::max(0, antes - saltados));
    }
}

TEST_F(AnimLetras, CenterInMovesTheTargetToTheMiddleOfAnotherRectangle) {
    Lienzo l;
    l.p.setFont(QFont(QStringLiteral("Liberation Sans")));
    components::SetFontSize(l.p, 30);
    TAnimLetras set(1);
    TAnimLetra& m = set.AddCentered(l.p, "M", 30, QRect(100, 40, 80, 60));
    const QPoint primero = m.Target;
    // The same rectangle 50 pixels right and down, with the same font: the
    // target follows it.
    m.CenterIn(l.p.fontMetrics(), QRect(150, 90, 80, 60));
    EXPECT_EQ(m.Target, primero + QPoint(50, 50));
}

} // namespace
