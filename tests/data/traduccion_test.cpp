// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/traduccion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "carpeta_temporal.h"
#include "entorno_idioma.h"
#include "data/cifrado.h"
#include "data/temario.h"
#include "data/textos.h"

namespace {

// A program folder whose catalog folder holds small English and Spanish
// catalogs.
class Catalogo : public ::testing::Test {
protected:
    // The test catalogs are copied to locale/<language>/LC_MESSAGES/sopa.mo under the program
    // folder. The language lookup reads them from there.
    void SetUp() override {
        data::IniciarClavePrograma();
        data::FijarCarpetaPrograma(carpeta.Carpeta());
        for (const std::string idioma : {"en", "es"}) {
            std::filesystem::create_directories(carpeta.Ruta("locale/" + idioma + "/LC_MESSAGES"));
            std::filesystem::copy_file(SOPA_CATALOGOS_PRUEBA "catalogo_prueba_" + idioma + ".mo",
                                       carpeta.Ruta("locale/" + idioma + "/LC_MESSAGES/sopa.mo"));
        }
    }
    CarpetaTemporal carpeta;
};

// Without any catalog the Spanish source text is shown as it is, and the language reported is
// "es".
TEST(CatalogoAusente, WithoutACatalogTheSpanishTextShowsUnchanged) {
    CarpetaTemporal dir;
    data::IniciarClavePrograma();
    data::FijarCarpetaPrograma(dir.Carpeta());
    EntornoIdioma entorno({{"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}});
    EXPECT_STREQ(_("Original"), "Original");
    EXPECT_STREQ(_("¿Abandona el juego actual?"), "¿Abandona el juego actual?");
    EXPECT_EQ(data::IdiomaTextos(), "es");
}

// Among the LANGUAGE entries, the first one that has a catalog wins, so "fr" is skipped. LANGUAGE
// is still obeyed under the C locale. A locale that was never generated on the machine still names
// the language.
TEST_F(Catalogo, TheLanguageFollowsTheEnvironmentAsGettextReadsIt) {
    struct Caso {
        std::map<std::string, std::string> entorno;
        const char* idioma;
    } casos[] = {
        {{}, "es"},                                                   // nothing set: Spanish
        {{{"LANG", "C"}}, "es"},
        {{{"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}}, "en"},
        {{{"LANGUAGE", "en"}, {"LANG", "C"}}, "en"},                  // LANGUAGE is not lost under C
        {{{"LANGUAGE", "fr:en_GB:es"}, {"LC_ALL", "C.UTF-8"}}, "en"}, // the first with a catalog
        {{{"LANGUAGE", "es:en"}, {"LC_ALL", "C.UTF-8"}}, "es"},       // Spanish asked for first
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, "es"},          // no catalog: Spanish
        // A locale this machine may not have generated still chooses the language.
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "en_AU.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, "en"},
        {{{"LC_ALL", "es_ES.UTF-8"}}, "es"},
    };
    for (const Caso& c : casos) {
        std::string nombre;
        // Builds a readable trace name from the case's variables.
        for (const auto& [v, valor] : c.entorno) nombre += v + "=" + valor + " ";
        SCOPED_TRACE(nombre);
        EntornoIdioma entorno(c.entorno);
        EXPECT_EQ(data::IdiomaTextos(), c.idioma);
        EXPECT_STREQ(_("¿Abandona el juego actual?"),
                     std::string(c.idioma) == "en" ? "Quit the current game?" : "¿Abandona el juego actual?");
    }
}

// In English the default set switches to "English" only once English.tsl exists in the folder.
TEST_F(Catalogo, InEnglishTheDefaultTopicSetIsTheEnglishOneWhenItIsThere) {
    EntornoIdioma entorno({{"LANGUAGE", "en"}, {"LC_ALL", "C.UTF-8"}});
    EXPECT_EQ(data::NombreTemarioOriginal(), "Original") << "no English topic set in the folder";
    carpeta.Escribir("English.tsl", "[ANIMALS]\r\nCAT\r\n");
    EXPECT_EQ(data::NombreTemarioOriginal(), "English");
}

} // namespace
