// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of sopa-gen, sopa-hojas and sopa-res as a packager runs
// them: --version, --help, and a wrong option, in Spanish and in English.
#include <gtest/gtest.h>

#include <string>

#include "ejecutar.h"
#include "proyecto.h"

namespace {

struct Herramienta {
    std::string nombre;
    std::string ruta;
    const char* sinValor; // one of its options, given without its value; nullptr if none takes one
};

const Herramienta kHerramientas[] = {
    {"sopa-gen", SOPA_GEN, "--size"},
    {"sopa-res", SOPA_RES, nullptr},
#ifdef SOPA_HOJAS
    {"sopa-hojas", SOPA_HOJAS, "--out"},
#endif
};

// The language is asked for through LANGUAGE, on the locale every machine has.
Resultado Correr(const Herramienta& h, const char* idioma, const std::string& argumentos) {
    const Carpeta carpeta;
    return Ejecutar(carpeta, std::string("LANGUAGE=") + idioma + " LC_ALL=C.UTF-8 '" + h.ruta +
                                 "' " + argumentos);
}

bool TerminaCon(const std::string& texto, const std::string& fin) {
    return texto.size() >= fin.size() &&
           texto.compare(texto.size() - fin.size(), fin.size(), fin) == 0;
}

TEST(Linea, LaVersionDiceElNombreLaVersionYLaLicencia) {
    for (const Herramienta& h : kHerramientas) {
        for (const char* opcion : {"--version", "-V"}) {
            SCOPED_TRACE(h.nombre + " " + opcion);
            const Resultado r = Correr(h, "es", opcion);
            EXPECT_EQ(r.estado, 0);
            EXPECT_EQ(r.salida.rfind(h.nombre + " " + proyecto::kVersion + "\n", 0), 0u)
                << r.salida;
            EXPECT_NE(r.salida.find("GNU GPL versión 3 o posterior"), std::string::npos)
                << r.salida;
            EXPECT_NE(r.salida.find("NINGUNA GARANTÍA"), std::string::npos) << r.salida;
            EXPECT_TRUE(r.errores.empty()) << r.errores;
        }
    }
}

TEST(Linea, LaAyudaTerminaConDondeInformarLosProblemas) {
    const std::string informes = std::string(" ") + proyecto::kInformes + "\n";
    for (const Herramienta& h : kHerramientas) {
        for (const auto& [idioma, fin] :
             {std::pair{"es", "\n\nInforme los problemas en:" + informes},
              std::pair{"en", "\n\nReport problems at:" + informes}}) {
            for (const char* opcion : {"--help", "-h"}) {
                SCOPED_TRACE(h.nombre + " " + opcion + " " + idioma);
                const Resultado r = Correr(h, idioma, opcion);
                EXPECT_EQ(r.estado, 0);
                EXPECT_TRUE(TerminaCon(r.salida, fin)) << r.salida;
                EXPECT_TRUE(r.errores.empty()) << r.errores;
            }
        }
    }
}

// glibc says what is wrong behind the program's name; the tool adds the hint
// in the player's language and ends with status 2, printing nothing else.
TEST(Linea, UnaOpcionEquivocadaTerminaConDosYLaPista) {
    for (const Herramienta& h : kHerramientas) {
        std::vector<std::pair<std::string, std::string>> casos = {
            {"--frobnicate", "--frobnicate"}, {"--help=1", "--help"}, {"-x", ""}};
        if (h.sinValor) casos.emplace_back(h.sinValor, h.sinValor);
        for (const auto& [idioma, pista] :
             {std::pair{"es", "Pruebe «" + h.nombre + " --help» para más información.\n"},
              std::pair{"en", "Try '" + h.nombre + " --help' for more information.\n"}}) {
            for (const auto& [argumentos, dicho] : casos) {
                SCOPED_TRACE(h.nombre + " " + argumentos + " " + idioma);
                const Resultado r = Correr(h, idioma, argumentos);
                EXPECT_EQ(r.estado, 2);
                EXPECT_TRUE(r.salida.empty()) << r.salida;
                EXPECT_EQ(r.errores.rfind(h.nombre + ": ", 0), 0u) << r.errores;
                EXPECT_NE(r.errores.find(dicho), std::string::npos) << r.errores;
                EXPECT_TRUE(TerminaCon(r.errores, pista)) << r.errores;
            }
        }
    }
}

} // namespace
