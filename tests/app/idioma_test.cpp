// SPDX-License-Identifier: GPL-3.0-or-later
// The game in English: the environment asks for it, and the title screen, a
// message box, a dialog, the buttons and the help speak it. Qt's own dialogs
// speak the game's language.
#include "ventana_prueba.h"

#include "data/traduccion.h"
#include "dialogs/palabras.h"
#include "platform/visorayuda.h"
#include "support/entorno_idioma.h"
#include "support/manos.h"

#include <QInputDialog>
#include <QTextBrowser>

#include <map>
#include <optional>

namespace {

// A program folder with the build's English catalog and help file.
class ConCatalogoIngles : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        std::filesystem::create_directories(carpeta.Ruta("locale/en/LC_MESSAGES"));
        std::filesystem::copy_file(std::string(SOPA_CARPETA_BUILD) + "locale/en/LC_MESSAGES/sopa.mo",
                                   carpeta.Ruta("locale/en/LC_MESSAGES/sopa.mo"));
        std::filesystem::copy_file(std::string(SOPA_CARPETA_BUILD) + "zendra.chm", carpeta.Ruta("zendra.chm"));
    }
};

class Ingles : public ConCatalogoIngles {
protected:
    void SetUp() override {
        ConCatalogoIngles::SetUp();
        // C.UTF-8 is on every machine; the language comes from LANGUAGE.
        entorno_.emplace(std::map<std::string, std::string>{{"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}});
    }
    void TearDown() override { entorno_.reset(); }

private:
    std::optional<EntornoIdioma> entorno_;
};

TEST_F(Ingles, TheGameSpeaksEnglishWhenTheEnvironmentAsks) {
    // An empty topic set: the question, then the element editor.
    carpeta.Escribir("Prueba.tsl", "");
    Contestador cajas({components::trYes});
    Guion guion;
    guion.En<dialogs::TfmPalabras>([](dialogs::TfmPalabras& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Editing the elements of Prueba"));
        Clic(e, "ColorBtn4");
    });
    guion.En<QInputDialog>([](QInputDialog& caja) { Teclear(caja, QStringLiteral("ANIMALS")); });
    guion.En<dialogs::TfmPalabras>([](dialogs::TfmPalabras& e) {
        Escribir(e, {"CAT", "DOG", "COW", "OWL"});
        Clic(e, "btnAceptar");
    });
    app::TfmPrincipal w({QStringLiteral("Prueba")});
    EXPECT_TRUE(guion.Completo());
    ASSERT_FALSE(w.Terminado());
    EXPECT_EQ(cajas.Titulos(), (std::vector<QString>{QStringLiteral("Empty topic set")}));
    ASSERT_EQ(cajas.Textos().size(), 1u);
    EXPECT_TRUE(cajas.Textos()[0].contains(QStringLiteral("\"Prueba\""))) << cajas.Textos()[0].toStdString();

    // The title screen, as a screen reader hears it, and a button's hint.
    const QString titulo = app::TSonda(w).Avisos()->accessibleDescription();
    EXPECT_TRUE(titulo.contains(QStringLiteral("Press F5 to start playing"))) << titulo.toStdString();
    EXPECT_FALSE(titulo.contains(QStringLiteral("Presione"))) << titulo.toStdString();
    EXPECT_EQ(app::TSonda(w).BotonNueva()->toolTip(), QStringLiteral("New Puzzle (F5)"));

    // F1 opens the help on the English page of the main window.
    QTest::keyClick(&w, Qt::Key_F1);
    platform::TVisorAyuda* visor = nullptr;
    for (QWidget* v : QApplication::topLevelWidgets())
        if (auto* encontrado = qobject_cast<platform::TVisorAyuda*>(v)) visor = encontrado;
    ASSERT_NE(visor, nullptr);
    EXPECT_EQ(visor->Navegador()->source(), QUrl(QStringLiteral("qrc:/ayuda/en/juego.html")));
    EXPECT_TRUE(visor->Navegador()->toPlainText().contains(QStringLiteral("word"), Qt::CaseInsensitive));
}

TEST_F(Ingles, WithoutAnEnglishCatalogTheGameStaysSpanish) {
    std::filesystem::remove(carpeta.Ruta("locale/en/LC_MESSAGES/sopa.mo"));
    auto w = Abrir();
    EXPECT_EQ(app::TSonda(*w).BotonNueva()->toolTip(), QStringLiteral("Nueva Sopa (F5)"));
}

// The print dialog, the file and colour dialogs are Qt's: while the window is
// open they speak the game's language, Spanish by default whatever the
// locale, English only when the game is in English; and Qt's own English once
// it has closed.
TEST_F(ConCatalogoIngles, QtsDialogsSpeakTheGamesLanguage) {
    struct Caso {
        const char* nombre;
        std::map<std::string, std::string> entorno;
        const char* imprimir;
        const char* color;
    };
    const Caso casos[] = {
        {"the C locale", {{"LC_ALL", "C"}}, "Imprimir", "Selecciona color"},
        {"English asked for", {{"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}}, "Print", "Select Color"},
        {"a locale the game has no catalog for", {{"LANG", "de_DE.UTF-8"}}, "Imprimir", "Selecciona color"},
        {"an English locale", {{"LANG", "en_US.UTF-8"}}, "Print", "Select Color"},
        {"Spanish asked for", {{"LANGUAGE", "es"}, {"LC_ALL", "C.UTF-8"}}, "Imprimir", "Selecciona color"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoIdioma entorno(c.entorno);
        {
            auto w = Abrir();
            EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), c.imprimir);
            EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color").toStdString(), c.color);
        }
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(), "Print");
    }
}

} // namespace
