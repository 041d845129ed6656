// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/informativos.h"

#include <algorithm>

#include "data/rutas.h"
#include "data/traduccion.h"

namespace app {
namespace {

bool Tiene(const std::vector<std::string>& argumentos, const char* opcion) {
    return std::find(argumentos.begin(), argumentos.end(), opcion) != argumentos.end();
}

} // namespace

std::optional<int> AtenderInformativos(const std::vector<std::string>& argumentos, std::ostream& salida) {
    if (Tiene(argumentos, "--help")) {
        const data::TCarpetas carpetas = data::Carpetas();
        salida << _("Uso: sopa [-s] [-o] [-a] [TEMARIO]") << "\n\n"
               << _("Sopa de letras: encuentre las palabras escondidas en la grilla antes de que se acabe "
                    "el tiempo.")
               << "\n\n"
               << _("  TEMARIO    juega con ese temario en lugar del último elegido") << "\n"
               << _("  -s         sin sonidos") << "\n"
               << _("  -o         oculta el botón de opciones") << "\n"
               << _("  -a         sin ayuda: oculta el botón de ayuda") << "\n"
               << _("  --help     muestra esta ayuda y termina") << "\n"
               << _("  --version  muestra la versión y termina") << "\n\n"
               << _("Las opciones de una letra también se escriben con \"/\" (/s, /o, /a).") << "\n"
               << _("Configuración:") << ' ' << carpetas.Configuracion << "\n"
               << _("Récords y temarios propios:") << ' ' << carpetas.Usuario << "\n"
               << _("Temarios incluidos:") << ' ' << carpetas.Datos << "\n";
        return 0;
    }
    if (Tiene(argumentos, "--version")) {
        salida << "sopa " << SOPA_VERSION << "\n"
               << _("Licencia GPLv3+: GNU GPL versión 3 o posterior <https://gnu.org/licenses/gpl.html>.") << "\n"
               << _("Este es software libre: puede modificarlo y redistribuirlo.") << "\n"
               << _("No hay NINGUNA GARANTÍA, en la medida que lo permita la ley.") << "\n";
        return 0;
    }
    return std::nullopt;
}

} // namespace app
