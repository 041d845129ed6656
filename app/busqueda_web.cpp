// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busqueda_web.h"

#include "components/ansi.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "platform/url.h"

#include <QUrl>

namespace app {

namespace {

// The query is appended right after "q=", so it has to arrive already percent-encoded
// (Componente), or an "&" or "#" in it would start another parameter or a fragment.
const QString kGoogle = QStringLiteral("https://www.google.com/search?q=");
// The Spanish dictionary's public address: the word is the path after it.
const QString kRae = QStringLiteral("https://dle.rae.es/");
// The default language: an empty language in UrlWikipedia, UrlDiccionario and NombreDiccionario,
// or a menu without an Idioma callback, falls back to it.
constexpr std::string_view kEspanol = "es";

// The encyclopedia and the free dictionary have one edition per language,
// named by its code in the host name (data::LeerOpciones keeps codes to
// letters only).
QString Edicion(std::string_view idioma, const char* sitio) {
    return QStringLiteral("https://") + QString::fromLatin1(idioma.data(), static_cast<qsizetype>(idioma.size())) +
           QLatin1Char('.') + QLatin1String(sitio) + QStringLiteral("/wiki/");
}

// Trims both ends of the view and copies only once at the end: "  casa\t" becomes "casa", and an
// all-blank text becomes empty.
std::string Recortado(std::string_view texto) {
    // Every byte up to the space counts as blank, control characters included; the unsigned cast
    // keeps Windows-1252 letters above 127, negative as plain char, from counting as blank.
    const auto blanco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
    return std::string(texto);
}

// One component of an address: UTF-8, every byte outside the unreserved
// characters percent-encoded.
QString Componente(std::string_view ansi) {
    // toPercentEncoding writes the text as UTF-8 and escapes every byte but letters, digits and
    // "-._~", so the result is plain ASCII and the Latin-1 conversion loses nothing: a blank
    // becomes "%20".
    return QString::fromLatin1(QUrl::toPercentEncoding(components::DeAnsi(ansi)));
}

} // namespace

std::string IdiomaBusqueda(std::string_view idiomaTemario, std::string_view idiomaTextos) {
    // A non-empty topic-set language always wins; both empty gives an empty string, which the
    // address builders read as Spanish.
    return std::string(idiomaTemario.empty() ? idiomaTextos : idiomaTemario);
}

QString UrlWikipedia(std::string_view texto, std::string_view idioma) {
    std::string articulo = data::NombrePropio(Recortado(texto));
    // Blanks become "_" before encoding, so they never reach the article's path as "%20".
    data::Reemplazar(" ", "_", articulo);
    return Edicion(idioma.empty() ? kEspanol : idioma, "wikipedia.org") + Componente(articulo);
}

QString UrlGoogle(std::string_view categoria, std::string_view texto) {
    // The category always leads, followed by one blank; an empty category still leaves that blank,
    // encoded as "%20".
    return kGoogle + Componente(std::string(categoria) + ' ' + Recortado(texto));
}

// Only trimmed and lower-cased: blanks stay blanks and are encoded as "%20", unlike the other two
// sites' "_".
QString UrlRae(std::string_view texto) { return kRae + Componente(data::AnsiMinusculas(Recortado(texto))); }

QString UrlDiccionario(std::string_view texto, std::string_view idioma) {
    // The same test as NombreDiccionario, so the item's label and the address it opens always name
    // the same dictionary.
    if (idioma.empty() || idioma == kEspanol) return UrlRae(texto);
    // The free dictionary's entries are the words in lower case, blanks as "_".
    std::string entrada = data::AnsiMinusculas(Recortado(texto));
    data::Reemplazar(" ", "_", entrada);
    return Edicion(idioma, "wiktionary.org") + Componente(entrada);
}

QString NombreDiccionario(std::string_view idioma) {
    if (idioma.empty() || idioma == kEspanol) return components::TextoQt(_("Diccionario RAE"));
    return components::TextoQt(_("Wiktionary (diccionario libre)"));
}

// Text, category and language are asked only when an item is chosen, so one menu serves whatever
// entry is current at that moment.
std::unique_ptr<platform::TPopupMenuX> CrearMenuBusqueda(QWidget* parent, TAccionesBusqueda acciones) {
    auto menu = std::make_unique<platform::TPopupMenuX>(parent);
    const auto item = [&](const QString& texto, std::function<void()> pausa,
                          std::function<QString()> url) {
        return menu->AgregarItem(texto,
                          [acciones, pausa = std::move(pausa), url = std::move(url)](platform::TMenuItemX*) {
                              if (pausa) pausa();
                              try {
                                  if (acciones.Abrir) acciones.Abrir(url());
                              } catch (const platform::ENavegador& e) {
                                  // Only a browser that cannot start is caught and reported; any
                                  // other exception leaves the action.
                                  if (acciones.Error) acciones.Error(QString::fromUtf8(e.what()));
                              }
                          });
    };
    // A missing callback yields an empty string instead of calling an empty std::function, which
    // would throw.
    const auto texto = [acciones] { return acciones.Texto ? acciones.Texto() : std::string(); };
    const auto categoria = [acciones] { return acciones.Categoria ? acciones.Categoria() : std::string(); };
    const auto idioma = [acciones] { return acciones.Idioma ? acciones.Idioma() : std::string(kEspanol); };
    menu->addSeparator();
    item(components::TextoQt(_("Wikipedia")), acciones.PausaMotor,
         [texto, idioma] { return UrlWikipedia(texto(), idioma()); });
    item(components::TextoQt(_("Google")), acciones.ComandoPausa,
         [texto, categoria] { return UrlGoogle(categoria(), texto()); });
    // The label is set once here and refreshed by the aboutToShow connection below; item returns
    // the menu item so it can be renamed.
    platform::TMenuItemX* diccionario = item(NombreDiccionario(idioma()), acciones.ComandoPausa,
                                             [texto, idioma] { return UrlDiccionario(texto(), idioma()); });
    menu->addSeparator();
    // The topic set, and with it the language, can change between pop-ups.
    QObject::connect(menu.get(), &QMenu::aboutToShow, diccionario,
                     [diccionario, idioma] { diccionario->setText(NombreDiccionario(idioma())); });
    return menu;
}

} // namespace app
