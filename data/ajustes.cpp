// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ajustes.h"

#include "data/cifrado.h"
#include "data/dalini.h"
#include "data/textos_cifrados.h"

namespace data {
namespace {

// The section and the one key stored by plain name; the other two key names come through
// Descifrado at each read and write.
constexpr const char* kSeccion = "_Opciones";
constexpr const char* kClaveElegir = "Elegir";

} // namespace

TAjustes LeerAjustes(const std::string& archivo) {
    TDalIniFile ini(archivo);
    TAjustes a;
    // Missing keys give the defaults: no topic set, sounds on, categories not chosen by the
    // player.
    a.TemarioActual = ini.ReadString(kSeccion, Descifrado(Cifrado::ClaveTemarioActual), "");
    a.Sonido = ini.ReadBool(kSeccion, Descifrado(Cifrado::ClaveSonido), true);
    a.Elegir = ini.ReadBool(kSeccion, kClaveElegir, false);
    return a;
}

void GuardarAjustes(const std::string& archivo, const TAjustes& ajustes) {
    TDalIniFile ini(archivo);
    ini.WriteString(kSeccion, Descifrado(Cifrado::ClaveTemarioActual), ajustes.TemarioActual);
    ini.WriteBool(kSeccion, Descifrado(Cifrado::ClaveSonido), ajustes.Sonido);
    ini.WriteBool(kSeccion, kClaveElegir, ajustes.Elegir);
    // Written here, so a failure reaches the caller instead of the destructor.
    try {
        ini.UpdateFile();
    } catch (...) {
        // Clearing Modified before rethrowing keeps the destructor, which runs as the exception
        // unwinds, from writing the file again.
        ini.Modified = false;
        throw;
    }
}

} // namespace data
