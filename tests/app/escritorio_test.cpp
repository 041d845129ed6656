// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the desktop sees its windows: they name the desktop entry and
// show the game's icon, the build's own unless the desktop's icon theme has
// one of that name.
#include "ventana_prueba.h"

#include <QIcon>
#include <QImage>

namespace {

class Escritorio : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        // The icons the build lays out beside the program.
        std::filesystem::copy(std::string(SOPA_CARPETA_BUILD) + "icons", carpeta.Ruta("icons"),
                              std::filesystem::copy_options::recursive);
        // The desktop's icon themes: only those of the test.
        busquedaAntes_ = QIcon::themeSearchPaths();
        temaAntes_ = QIcon::themeName();
        QIcon::setThemeSearchPaths({QString::fromStdString(temas.Carpeta())});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    void TearDown() override {
        QIcon::setThemeSearchPaths(busquedaAntes_);
        QIcon::setThemeName(temaAntes_);
    }

    static QImage Imagen(const QIcon& icono, int lado) {
        return icono.pixmap(lado).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    CarpetaTemporal temas;

private:
    QStringList busquedaAntes_;
    QString temaAntes_;
};

const QString kId = QStringLiteral(SOPA_APP_ID);

TEST_F(Escritorio, TheWindowsOfABuildShowItsIconAndNameTheDesktopEntry) {
    auto w = Abrir();
    EXPECT_EQ(QGuiApplication::desktopFileName(), kId);
    const QIcon icono = w->windowIcon();
    ASSERT_FALSE(icono.isNull());
    for (int lado : {16, 48, 256}) {
        const QImage dibujado(QString::fromStdString(
            carpeta.Ruta("icons/hicolor/" + std::to_string(lado) + "x" + std::to_string(lado) + "/apps/" SOPA_APP_ID ".png")));
        ASSERT_FALSE(dibujado.isNull()) << lado;
        EXPECT_EQ(Imagen(icono, lado), dibujado.convertToFormat(QImage::Format_ARGB32)) << lado;
    }
    // The dialogs and the bonus games are windows of the same application.
    EXPECT_EQ(Imagen(QApplication::windowIcon(), 48), Imagen(icono, 48));
}

TEST_F(Escritorio, AnIconThemeThatHasTheGamesIconWins) {
    std::filesystem::create_directories(temas.Ruta("hicolor/48x48/apps"));
    temas.Escribir("hicolor/index.theme", "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                                          "[48x48/apps]\nSize=48\nType=Fixed\n");
    QImage verde(48, 48, QImage::Format_ARGB32);
    verde.fill(QColor(0, 160, 0));
    ASSERT_TRUE(verde.save(QString::fromStdString(temas.Ruta("hicolor/48x48/apps/" SOPA_APP_ID ".png"))));
    auto w = Abrir();
    EXPECT_EQ(Imagen(w->windowIcon(), 48), verde);
}

} // namespace
