// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/traduccion.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <libintl.h>
#include <string_view>

#include "data/rutas.h"

namespace data {

namespace {

bool EsLocaleC(const char* nombre) {
    return !nombre || std::strcmp(nombre, "C") == 0 || std::strcmp(nombre, "POSIX") == 0;
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set, as the C library
// reads them.
std::string LocaleDelEntorno() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* valor = std::getenv(variable); valor && *valor) return valor;
    return {};
}

// "en_GB.UTF-8@euro" -> "en_GB".
std::string SinCodificacion(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

bool HayCatalogo(const std::string& idioma) {
    std::error_code error;
    return std::filesystem::exists(CarpetaCatalogos() + idioma + "/LC_MESSAGES/" + kDominioTextos + ".mo", error);
}

} // namespace

void IniciarCatalogo() {
    const char* puesto = std::setlocale(LC_ALL, "");
    // Under the C locale gettext ignores LANGUAGE, and a locale this machine
    // has not generated (LANG=en_US.UTF-8 on a minimal system) leaves C in
    // force. C.UTF-8 is always there and keeps the choice of language: the
    // language of the unavailable locale is asked for through LANGUAGE.
    if (!puesto || EsLocaleC(std::setlocale(LC_MESSAGES, nullptr))) {
        if (std::setlocale(LC_ALL, "C.UTF-8")) {
            const char* lista = std::getenv("LANGUAGE");
            const std::string idioma = SinCodificacion(LocaleDelEntorno());
            if ((!lista || !*lista) && !idioma.empty() && !EsLocaleC(idioma.c_str()))
                setenv("LANGUAGE", idioma.c_str(), 1);
        }
    }
    // Numbers and file formats stay in the C form whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    bindtextdomain(kDominioTextos, CarpetaCatalogos().c_str());
    bind_textdomain_codeset(kDominioTextos, "UTF-8");
}

const char* Traducir(const char* texto) { return dgettext(kDominioTextos, texto); }

std::string IdiomaTextos() {
    // The list gettext walks: LANGUAGE, unless the locale is C, then the
    // locale's own language.
    std::string lista;
    const char* mensajes = std::setlocale(LC_MESSAGES, nullptr);
    if (EsLocaleC(mensajes)) return "es";
    if (const char* idiomas = std::getenv("LANGUAGE"); idiomas && *idiomas) lista = idiomas;
    else lista = mensajes;
    std::string_view resto = lista;
    while (!resto.empty()) {
        const std::string_view entrada = resto.substr(0, resto.find(':'));
        resto.remove_prefix(std::min(resto.size(), entrada.size() + 1));
        const std::string completo = SinCodificacion(entrada);
        const std::string idioma = completo.substr(0, completo.find('_'));
        // Spanish is the source text: asking for it ends the walk.
        if (idioma == "es") return "es";
        if (idioma.empty() || EsLocaleC(idioma.c_str())) continue;
        if (HayCatalogo(completo) || HayCatalogo(idioma)) return idioma;
    }
    return "es";
}

} // namespace data
