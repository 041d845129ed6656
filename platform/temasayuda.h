// SPDX-License-Identifier: GPL-3.0-or-later
// The topics of the help file by context number. The help file is a binary Qt
// resource whose pages live under ":/ayuda", the English ones under
// ":/ayuda/en"; a page is shown in the language of the texts when it exists
// in it.
#pragma once

#include <QString>
#include <QUrl>
#include <span>

namespace platform {

struct TemaAyuda {
    int contexto;
    const char* pagina;
};

// Every context number the program asks for, with its page.
std::span<const TemaAyuda> TemasAyuda();

// The page of a context number, or an empty URL when the number has none.
QUrl PaginaDeContexto(int contexto);

// The contents page, which links every topic, and the welcome page.
QUrl PaginaContenido();
QUrl PaginaInicio();

// The resource path (":/ayuda/...") of a page URL ("qrc:/ayuda/...").
QString RutaRecurso(const QUrl& pagina);

} // namespace platform
