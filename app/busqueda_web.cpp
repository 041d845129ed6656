#include "app/busqueda_web.h"

#include "components/ansi.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "platform/url.h"

#include <QUrl>

namespace app {

namespace {

const QString kWikipedia = QStringLiteral("https://es.wikipedia.org/wiki/");
const QString kGoogle = QStringLiteral("https://www.google.com/search?q=");
// The dictionary's public address: the word is the path after it.
const QString kRae = QStringLiteral("https://dle.rae.es/");

std::string Recortado(std::string_view texto) {
    const auto blanco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
    return std::string(texto);
}

// One component of an address: UTF-8, every byte outside the unreserved
// characters percent-encoded.
QString Componente(std::string_view ansi) {
    return QString::fromLatin1(QUrl::toPercentEncoding(components::DeAnsi(ansi)));
}

} // namespace

QString UrlWikipedia(std::string_view texto) {
    std::string articulo = data::NombrePropio(Recortado(texto));
    data::Reemplazar(" ", "_", articulo);
    return kWikipedia + Componente(articulo);
}

QString UrlGoogle(std::string_view categoria, std::string_view texto) {
    return kGoogle + Componente(std::string(categoria) + ' ' + Recortado(texto));
}

QString UrlRae(std::string_view texto) { return kRae + Componente(data::AnsiMinusculas(Recortado(texto))); }

std::unique_ptr<platform::TPopupMenuX> CrearMenuBusqueda(QWidget* parent, TAccionesBusqueda acciones) {
    auto menu = std::make_unique<platform::TPopupMenuX>(parent);
    const auto item = [&](const char* texto, std::function<void()> pausa,
                          std::function<QString()> url) {
        menu->AgregarItem(QString::fromUtf8(texto),
                          [acciones, pausa = std::move(pausa), url = std::move(url)](platform::TMenuItemX*) {
                              if (pausa) pausa();
                              try {
                                  if (acciones.Abrir) acciones.Abrir(url());
                              } catch (const platform::ENavegador& e) {
                                  if (acciones.Error) acciones.Error(QString::fromUtf8(e.what()));
                              }
                          });
    };
    const auto texto = [acciones] { return acciones.Texto ? acciones.Texto() : std::string(); };
    const auto categoria = [acciones] { return acciones.Categoria ? acciones.Categoria() : std::string(); };
    menu->addSeparator();
    item(_("Wikipedia"), acciones.PausaMotor, [texto] { return UrlWikipedia(texto()); });
    item(_("Google"), acciones.ComandoPausa, [texto, categoria] { return UrlGoogle(categoria(), texto()); });
    item(_("Diccionario RAE"), acciones.ComandoPausa, [texto] { return UrlRae(texto()); });
    menu->addSeparator();
    return menu;
}

} // namespace app
