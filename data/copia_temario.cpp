// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/copia_temario.h"

#include "data/archivo.h"
#include "data/cp1252.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "data/traduccion.h"

namespace data {

// Returns the name as the list spells it, not as it was given.
std::string TemarioExistente(std::string_view nombre) {
    for (const std::string& t : ListarTemarios())
        if (AnsiMismoTexto(t, nombre)) return t;
    return {};
}

void DuplicarTemario(std::string_view origen, std::string_view destino) {
    const std::string fuente = RutaTemario(origen);
    std::string contenido;
    // LeerArchivo returns false only for a missing file, and other read failures throw from it;
    // the name is turned into UTF-8 for the catalog message.
    if (!LeerArchivo(fuente, contenido)) throw EInOutError(Formato(_("No se encuentra %s"), Cp1252ToUtf8(origen)));
    EscribirArchivoNuevo(RutaTemarioParaGuardar(destino), contenido);
}

} // namespace data
