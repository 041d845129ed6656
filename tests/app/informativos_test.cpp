// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/informativos.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(Informativos, HelpAndVersionPrintAndEndTheGameSwitchesDoNot) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::optional<int> codigo;
        const char* comienzo; // what the output starts with
    };
    const Caso casos[] = {
        {{"--help"}, 0, "Uso: sopa"},
        {{"-s", "Original", "--help"}, 0, "Uso: sopa"},
        {{"--version"}, 0, "sopa 2.51\n"},
        {{}, std::nullopt, ""},
        {{"-s", "-a", "/o", "Original"}, std::nullopt, ""},
        {{"-help"}, std::nullopt, ""}, // a one-dash word is one of the game's switches
    };
    for (const Caso& c : casos) {
        std::ostringstream salida;
        EXPECT_EQ(app::AtenderInformativos(c.argumentos, salida), c.codigo) << c.comienzo;
        EXPECT_EQ(salida.str().rfind(c.comienzo, 0), 0u) << salida.str();
        if (!c.codigo) {
            EXPECT_TRUE(salida.str().empty());
        }
    }
}

// The version names the licence and says there is no warranty.
TEST(Informativos, LaVersionDiceLaLicencia) {
    std::ostringstream salida;
    app::AtenderInformativos({"--version"}, salida);
    EXPECT_NE(salida.str().find("GPL"), std::string::npos) << salida.str();
    EXPECT_NE(salida.str().find("GARANT"), std::string::npos) << salida.str();
}

} // namespace
