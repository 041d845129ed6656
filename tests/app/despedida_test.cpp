// SPDX-License-Identifier: GPL-3.0-or-later
// The exit window, and the main window showing it on two closings in ten.
#include "app/despedida.h"
#include "ventana_prueba.h"

#include "components/titulo.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

TEST(Despedida, AFixedWindowCentredWithAPictureTwoTextsAndACloseButton) {
    QImage foto(350, 330, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    app::TfmGpj gpj(foto);
    EXPECT_EQ(gpj.size(), QSize(350, 477));
    EXPECT_EQ(gpj.minimumSize(), gpj.maximumSize());
    EXPECT_EQ(gpj.windowTitle(), components::TituloUnaLinea());
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(gpj.geometry().center().x() - pantalla.center().x()), 1);
    EXPECT_LE(std::abs(gpj.geometry().center().y() - pantalla.center().y()), 1);
    EXPECT_FALSE(gpj.lblFoto->pixmap().isNull());
    EXPECT_FALSE(gpj.lblGracias->text().isEmpty());
    EXPECT_FALSE(gpj.lblVuelva->text().isEmpty());
    EXPECT_EQ(gpj.btnCerrar->text(), QStringLiteral("X"));

    QTimer::singleShot(0, [&] { QTest::mouseClick(gpj.btnCerrar, Qt::LeftButton); });
    EXPECT_EQ(gpj.exec(), QDialog::Accepted);
}

class Despedir : public VentanaPrueba {
protected:
    // A seed whose first draw of Random(10) is below 2, or not.
    static std::uint32_t Semilla(bool mostrar) {
        for (std::uint32_t s = 1;; ++s) {
            data::RandSeed(s);
            if ((data::Random(10) < 2) == mostrar) return s;
        }
    }
    // Closes the window, as the player does or as the system asks; true when
    // the exit window showed.
    bool Cerrar(app::TfmPrincipal& w, std::uint32_t semilla, bool pedidoPorElSistema = false) {
        bool vista = false;
        QTimer espera;
        espera.setInterval(10);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* gpj = qobject_cast<app::TfmGpj*>(QApplication::activeModalWidget());
            if (!gpj) return;
            vista = true;
            // The container's own picture.
            EXPECT_FALSE(gpj->lblFoto->pixmap().isNull());
            QTest::mouseClick(gpj->btnCerrar, Qt::LeftButton);
        });
        espera.start();
        data::RandSeed(semilla);
        if (pedidoPorElSistema)
            w.CerrarSinPreguntar();
        else
            w.close();
        return vista;
    }
};

TEST_F(Despedir, ClosingShowsTheExitWindowOnADrawBelowTwoInTen) {
    auto w = Abrir();
    EXPECT_TRUE(Cerrar(*w, Semilla(true)));
    EXPECT_FALSE(w->isVisible());
    auto otra = Abrir();
    EXPECT_FALSE(Cerrar(*otra, Semilla(false)));
}

// The system ending the game (a logout, say) is held up by no window.
TEST_F(Despedir, AnEndAskedByTheSystemShowsNoExitWindow) {
    auto w = Abrir();
    EXPECT_FALSE(Cerrar(*w, Semilla(true), true));
    EXPECT_FALSE(w->isVisible());
}

} // namespace
