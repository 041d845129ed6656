// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/acerca.h"

#include "data/traduccion.h"
#include "proyecto.h"

namespace data {

// The version line, then three catalog-translated lines, each ending in a newline.
std::string TextoVersion(const std::string& programa) {
    return programa + " " + proyecto::kVersion + "\n" +
           _("Licencia GPLv3+: GNU GPL versión 3 o posterior <https://gnu.org/licenses/gpl.html>.") + "\n" +
           _("Este es software libre: puede modificarlo y redistribuirlo.") + "\n" +
           _("No hay NINGUNA GARANTÍA, en la medida que lo permita la ley.") + "\n";
}

// The leading newline gives the blank line between the help text and the report address taken from
// proyecto::kInformes.
std::string FinDeAyuda() {
    return std::string("\n") + _("Informe los problemas en:") + " " + proyecto::kInformes + "\n";
}

} // namespace data
