// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/titulo.h"

#include "components/ansi.h"
#include "data/traduccion.h"

namespace components {

QString TituloAplicacion() {
    // The version number is appended outside the catalog, so it is never translated.
    return TextoQt(_("Tuvi - La Sopa \r\nde Letras")) + QStringLiteral(" 2.51");
}

QString TituloUnaLinea() {
    // Drops every "\r\n", joining "Sopa " and "de" on one line.
    return TituloAplicacion().remove(QStringLiteral("\r\n"));
}

} // namespace components
