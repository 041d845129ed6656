// SPDX-License-Identifier: GPL-3.0-or-later
// Looking a listed word up on the web: the addresses of the encyclopedia, the
// search engine and the dictionary, and the pop-up menu that offers them. The
// encyclopedia and the dictionary are those of the words' language.
#pragma once

#include "platform/popupmenux.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace app {

// Texts are Windows-1252 bytes. The entry's text (and the category) go into
// the address percent-encoded as UTF-8, so that blanks, "&", "#" or quotes in
// an element can never change the address's path or query.
//
// The language the look-ups search in: the topic set's (data::TOpciones's
// Idioma) when it names one, else the interface's (data::IdiomaTextos).
std::string IdiomaBusqueda(std::string_view idiomaTemario, std::string_view idiomaTextos);

// The encyclopedia's article in its edition of that language (Spanish by
// default): trimmed, in proper-name case, blanks as "_".
QString UrlWikipedia(std::string_view texto, std::string_view idioma = "es");
// The search engine's query: the category name, a blank and the trimmed text.
QString UrlGoogle(std::string_view categoria, std::string_view texto);
// The Spanish dictionary's query for the trimmed text.
QString UrlRae(std::string_view texto);
// A dictionary of that language for the trimmed text: the Spanish one for
// "es", the free dictionary's edition of the language otherwise.
QString UrlDiccionario(std::string_view texto, std::string_view idioma);
// The menu's name for that dictionary, through the catalog.
QString NombreDiccionario(std::string_view idioma);

// What the menu's items need from the window when one of them is chosen.
struct TAccionesBusqueda {
    // The entry the menu acts on (FilaBusqueda's text) and the round's category.
    std::function<std::string()> Texto;
    std::function<std::string()> Categoria;
    // The language to search in (IdiomaBusqueda), asked each time the menu
    // opens, since the topic set may have changed; Spanish when unset.
    std::function<std::string()> Idioma;
    // The encyclopedia pauses through the engine, the other two through the
    // pause command; both run before the browser opens.
    std::function<void()> PausaMotor;
    std::function<void()> ComandoPausa;
    // Opens the address, through platform::TpvlUrl and never a shell; throws
    // platform::ENavegador when the browser cannot be started.
    std::function<void(const QString& url)> Abrir;
    // Told the user message when the browser cannot be started.
    std::function<void(const QString& mensaje)> Error;
};

// The look-up menu: a separator, "Wikipedia", "Google", the dictionary of the
// language ("Diccionario RAE" for Spanish) and a separator.
std::unique_ptr<platform::TPopupMenuX> CrearMenuBusqueda(QWidget* parent, TAccionesBusqueda acciones);

} // namespace app
