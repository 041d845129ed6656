// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/informativos.h"

#include <algorithm>

#include "data/acerca.h"
#include "data/rutas.h"
#include "data/traduccion.h"

namespace app {
namespace {

// Matches whole arguments only, so "--help=x" or "-hs" count as neither form.
bool Tiene(const std::vector<std::string>& argumentos, const char* opcion, const char* corta) {
    return std::any_of(argumentos.begin(), argumentos.end(),
                       [&](const std::string& a) { return a == opcion || a == corta; });
}

} // namespace

// Returns the exit status when the process must stop here: 0 after help or version, 2 for an
// unknown long option. Returns nothing when the game should start. When both help and version are
// asked, help wins.
std::optional<int> AtenderInformativos(const std::vector<std::string>& argumentos, std::ostream& salida,
                                       std::ostream& errores) {
    const bool ayuda = Tiene(argumentos, "--help", "-h");
    const bool version = Tiene(argumentos, "--version", "-V");
    if (!ayuda && !version) {
        // A mistyped option must not start the game with it taken for a
        // topic set's name.
        for (const std::string& a : argumentos) {
            // Only arguments longer than two characters that start with "--" are rejected. A bare
            // "--", single-dash options and "/" options pass on untouched, so "--sonido" stops
            // with 2 while "-x" does not.
            if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
                errores << "sopa: " << _("opción desconocida:") << ' ' << a << '\n'
                        << _("Pruebe «sopa --help» para ver las opciones.") << '\n';
                return 2;
            }
        }
        return std::nullopt;
    }
    if (ayuda) {
        // The folders are looked up only when help is printed, so the user sees where
        // configuration, records and topic sets live.
        const data::TCarpetas carpetas = data::Carpetas();
        salida << _("Uso: sopa [-s] [-o] [-a] [TEMARIO]") << "\n\n"
               << _("Sopa de letras: encuentre las palabras escondidas en la grilla antes de que se acabe "
                    "el tiempo.")
               << "\n\n"
               << _("  TEMARIO        juega con ese temario en lugar del último elegido") << "\n"
               << _("  -s             sin sonidos") << "\n"
               << _("  -o             oculta el botón de opciones") << "\n"
               << _("  -a             sin ayuda: oculta el botón de ayuda") << "\n"
               << _("  -h, --help     muestra esta ayuda y termina") << "\n"
               << _("  -V, --version  muestra la versión y termina") << "\n\n"
               << _("Las opciones de una letra también se escriben con \"/\" (/s, /o, /a).") << "\n"
               << _("Configuración:") << ' ' << carpetas.Configuracion << "\n"
               << _("Récords y temarios propios:") << ' ' << carpetas.Usuario << "\n"
               << _("Temarios incluidos:") << ' ' << carpetas.Datos << "\n"
               << data::FinDeAyuda();
        return 0;
    }
    // Reached only when -V or --version came without a help option.
    salida << data::TextoVersion("sopa");
    return 0;
}

} // namespace app
