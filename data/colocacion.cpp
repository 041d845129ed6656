// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/colocacion.h"

#include "data/perfil.h"

#include <algorithm>

namespace data {
namespace {

std::string Seccion(const std::string& nombre) { return "Pos" + nombre; }

} // namespace

// "First" is written as 0 so that LeerColocacion, which reads it with a default of 1, can tell a
// saved section from none.
void GuardarColocacion(const std::string& archivo, const std::string& nombre, TColocacion c,
                       bool minimizada) {
    const int show = minimizada ? kVentanaNormal : c.Show;
    EscribirPerfil(archivo, Seccion(nombre),
                   {{"First", "0"},
                    {"Show", std::to_string(show)},
                    {"Top", std::to_string(c.Top)},
                    {"Left", std::to_string(c.Left)},
                    {"Width", std::to_string(c.Width)},
                    {"Height", std::to_string(c.Height)}});
}

bool LeerColocacion(const std::string& archivo, const std::string& nombre, TColocacion& c,
                    int anchoPantalla, int altoPantalla) {
    const std::string s = Seccion(nombre);
    // With no section or no First key the default 1 makes this return true before c is touched,
    // and any stored value other than 0 also counts as nothing stored.
    if (LeerPerfilEntero(archivo, s, "First", 1) != 0) return true;
    c.Top = LeerPerfilEntero(archivo, s, "Top", c.Top);
    c.Left = LeerPerfilEntero(archivo, s, "Left", c.Left);
    // No bigger than the screen: a hand-edited size of 100 000 would make
    // pictures of gigabytes.
    c.Width = std::clamp(LeerPerfilEntero(archivo, s, "Width", c.Width), 1, std::max(1, anchoPantalla));
    c.Height = std::clamp(LeerPerfilEntero(archivo, s, "Height", c.Height), 1, std::max(1, altoPantalla));
    const int show = LeerPerfilEntero(archivo, s, "Show", c.Show);
    // This tests the state the caller passed in; the stored Show replaces it only after the
    // position is settled.
    if (c.Show == kVentanaNormal) {
        // Pulled onto the screen whole. In 64 bits: Top may be as large as an
        // int goes.
        const auto dentro = [](int posicion, int tamano, int pantalla) {
            if (posicion < 0) return 0;
            // Example: top 900, height 400 and screen height 1080 give 1300 > 1080, so the window
            // moves up to 680.
            if (static_cast<long long>(posicion) + tamano > pantalla) return std::max(0, pantalla - tamano);
            return posicion;
        };
        c.Top = dentro(c.Top, c.Height, altoPantalla);
        c.Left = dentro(c.Left, c.Width, anchoPantalla);
    }
    c.Show = show;
    return false;
}

} // namespace data
