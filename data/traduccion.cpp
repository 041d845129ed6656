#include "data/traduccion.h"

#include <clocale>
#include <libintl.h>

#include "data/rutas.h"

namespace data {

void IniciarCatalogo() {
    std::setlocale(LC_ALL, "");
    // Numbers and file formats stay in the C form whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    bindtextdomain(kDominioTextos, CarpetaCatalogos().c_str());
    bind_textdomain_codeset(kDominioTextos, "UTF-8");
}

const char* Traducir(const char* texto) { return dgettext(kDominioTextos, texto); }

} // namespace data
