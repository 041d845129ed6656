#include "data/colocacion.h"

#include "data/perfil.h"

namespace data {
namespace {

std::string Seccion(const std::string& nombre) { return "Pos" + nombre; }

} // namespace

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
    if (LeerPerfilEntero(archivo, s, "First", 1) != 0) return true;
    c.Top = LeerPerfilEntero(archivo, s, "Top", c.Top);
    c.Left = LeerPerfilEntero(archivo, s, "Left", c.Left);
    if (c.Show == kVentanaNormal) {
        // Pulled onto the screen with the size the window has before the stored
        // size is applied.
        if (c.Top < 0) c.Top = 0;
        else if (c.Top + c.Height > altoPantalla) c.Top = altoPantalla - c.Height;
        if (c.Left < 0) c.Left = 0;
        else if (c.Left + c.Width > anchoPantalla) c.Left = anchoPantalla - c.Width;
    }
    c.Width = LeerPerfilEntero(archivo, s, "Width", c.Width);
    c.Height = LeerPerfilEntero(archivo, s, "Height", c.Height);
    c.Show = LeerPerfilEntero(archivo, s, "Show", c.Show);
    return false;
}

} // namespace data
