// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, shared by the windows, the title screen and the
// printed pages.
#pragma once

#include <QString>

namespace components {

// "Tuvi - La Sopa \r\nde Letras 2.51" through the catalog, with the line break
// the title screen wraps at.
QString TituloAplicacion();
// The same on one line, for captions and paper.
QString TituloUnaLinea();

} // namespace components
