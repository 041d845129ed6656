// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/informativos.h"

#include <gtest/gtest.h>
#include <sstream>

#include "proyecto.h"

namespace {

TEST(Informativos, HelpAndVersionPrintAndEndTheGameSwitchesDoNot) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::optional<int> codigo;
        const char* comienzo; // what the output starts with
    };
    const Caso casos[] = {
        {{"--help"}, 0, "Uso: sopa"},
        {{"-h"}, 0, "Uso: sopa"},
        {{"-s", "Original", "--help"}, 0, "Uso: sopa"},
        {{"--version"}, 0, "sopa 2.51\n"},
        {{"-V"}, 0, "sopa 2.51\n"},
        {{}, std::nullopt, ""},
        {{"-s", "-a", "/o", "Original"}, std::nullopt, ""},
        {{"-help"}, std::nullopt, ""}, // a one-dash word is one of the game's switches
        {{"--"}, std::nullopt, ""},
    };
    for (const Caso& c : casos) {
        std::ostringstream salida, errores;
        EXPECT_EQ(app::AtenderInformativos(c.argumentos, salida, errores), c.codigo) << c.comienzo;
        EXPECT_EQ(salida.str().rfind(c.comienzo, 0), 0u) << salida.str();
        EXPECT_TRUE(errores.str().empty()) << errores.str();
        if (!c.codigo) {
            EXPECT_TRUE(salida.str().empty());
        }
    }
}

// A mistyped "--" option ends the game with status 2 and says which, on the
// error stream; it is not taken for a topic set's name.
TEST(Informativos, UnaOpcionDesconocidaTerminaConDos) {
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{"--sonido"}, {"-s", "Original", "--verison"}}) {
        std::ostringstream salida, errores;
        EXPECT_EQ(app::AtenderInformativos(argumentos, salida, errores), 2);
        EXPECT_TRUE(salida.str().empty());
        EXPECT_NE(errores.str().find("opción desconocida: " + argumentos.back()), std::string::npos)
            << errores.str();
        EXPECT_NE(errores.str().find("--help"), std::string::npos) << errores.str();
    }
}

// The help ends with where to report problems.
TEST(Informativos, LaAyudaTerminaConDondeInformarProblemas) {
    std::ostringstream salida, errores;
    app::AtenderInformativos({"--help"}, salida, errores);
    const std::string fin = std::string(" ") + proyecto::kInformes + "\n";
    ASSERT_GE(salida.str().size(), fin.size());
    EXPECT_EQ(salida.str().substr(salida.str().size() - fin.size()), fin) << salida.str();
}

// The version names the licence and says there is no warranty.
TEST(Informativos, LaVersionDiceLaLicencia) {
    std::ostringstream salida, errores;
    app::AtenderInformativos({"--version"}, salida, errores);
    EXPECT_NE(salida.str().find("GPL"), std::string::npos) << salida.str();
    EXPECT_NE(salida.str().find("GARANT"), std::string::npos) << salida.str();
}

} // namespace
