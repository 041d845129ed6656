// SPDX-License-Identifier: GPL-3.0-or-later
// Colour button: face colour, embossed disabled caption, double clicks.
#include "components/colorbtn.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace components;

namespace {

// Only the RGB bytes are compared, so the alpha byte of a grabbed pixel does not matter.
QRect InkBox(const QImage& image, QRgb color) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
    return box;
}

// Distinct highlight and shadow colours, so both copies of a caption show.
class ColorBtnTest : public ::testing::Test {
protected:
    // Light and Dark are set to colours the face and caption never use, so each copy of the
    // embossed caption can be found by colour; the palette is restored in TearDown.
    void SetUp() override {
        saved = QApplication::palette();
        QPalette palette = saved;
        palette.setColor(QPalette::All, QPalette::Light, QColor(255, 0, 255));
        palette.setColor(QPalette::All, QPalette::Dark, QColor(0, 255, 0));
        QApplication::setPalette(palette);
        button = std::make_unique<TColorBtn>(QStringLiteral("HOLA"));
        button->resize(120, 40);
        QFont font(QStringLiteral("Liberation Sans"), 14);
        // Without antialiasing, glyph edges keep the exact palette colours.
        font.setStyleStrategy(QFont::NoAntialias);
        button->setFont(font);
        button->SetButtonColor(RGB(200, 100, 50));
    }
    void TearDown() override { QApplication::setPalette(saved); }
    QImage Picture() { return button->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QPalette saved;
    std::unique_ptr<TColorBtn> button;
};

} // namespace

TEST_F(ColorBtnTest, FillsTheFaceWithItsColour) {
    const QImage picture = Picture();
    EXPECT_EQ(picture.pixel(10, 20), qRgb(200, 100, 50));
    EXPECT_EQ(picture.pixel(60, 6), qRgb(200, 100, 50));
    // Pixels of the highlight colour show the raised frame is drawn.
    EXPECT_EQ(InkBox(picture, qRgb(255, 0, 255)).isEmpty(), false); // the raised frame's highlight
}

TEST_F(ColorBtnTest, DisabledCaptionIsEmbossed) {
    button->setEnabled(false);
    const QImage picture = Picture();
    // The inner area, away from the frame, so only caption pixels are counted.
    const QRect shadow = InkBox(picture.copy(8, 8, 104, 24), qRgb(0, 255, 0));
    const QRect highlight = InkBox(picture.copy(8, 8, 104, 24), qRgb(255, 0, 255));
    ASSERT_FALSE(shadow.isEmpty());
    ASSERT_FALSE(highlight.isEmpty());
    // The highlight copy lies one pixel right and one down from the shadow copy.
    EXPECT_EQ(highlight.bottomRight() - shadow.bottomRight(), QPoint(1, 1));
    // The caption is centred on the face.
    EXPECT_NEAR(shadow.center().x() + 8, 60, 3);
}

TEST_F(ColorBtnTest, EnabledCaptionIsDrawnOnce) {
    const QImage picture = Picture();
    // Enabled, no shadow-coloured copy of the caption appears.
    EXPECT_TRUE(InkBox(picture.copy(8, 8, 104, 24), qRgb(0, 255, 0)).isEmpty());
}

// Press, release, double-click press, release: the double-click press must count as a second
// click, giving two clicked signals.
TEST_F(ColorBtnTest, ADoubleClickCountsAsASecondPress) {
    QSignalSpy clicks(button.get(), &QPushButton::clicked);
    const QPointF at(20, 20);
    const auto send = [&](QEvent::Type type) {
        // The buttons held are the left one except on release.
        QMouseEvent event(type, at, button->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button.get(), &event);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ColorBtnTest, ChangingTheColourRepaints) {
    button->SetButtonColor(RGB(0, 0, 255));
    // Grabbing right after SetButtonColor already shows the new face.
    EXPECT_EQ(Picture().pixel(10, 20), qRgb(0, 0, 255));
}
