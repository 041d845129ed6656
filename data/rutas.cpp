// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/rutas.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "data/cifrado.h"
#include "data/cp1252.h"
#include "data/textos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"
#include "data/validacion.h"

// SOPA_DATOS_INSTALADOS, SOPA_CATALOGOS_INSTALADOS and SOPA_ICONOS_INSTALADOS:
// from the installed bin/ or games/ folder to the data, catalog and icon-theme
// folders, as the build installs them ("../share/games/sopa/",
// "../share/locale/", "../share/icons/").

namespace data {
namespace {

namespace fs = std::filesystem;

std::string ConBarra(std::string carpeta) {
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

// "PREFIX/bin/../share/games/sopa/" as "PREFIX/share/games/sopa/".
std::string Junto(const std::string& carpeta, const char* relativa) {
    return ConBarra(fs::path(carpeta + relativa).lexically_normal().string());
}

// An XDG base directory: the variable when it holds an absolute path (a
// relative one is to be ignored), else the default below the home folder.
std::string BaseXdg(const std::string& variable, const std::string& home, const char* porDefecto) {
    if (!variable.empty() && variable[0] == '/') return ConBarra(variable);
    return ConBarra(home) + porDefecto;
}

std::string Entorno(const char* nombre) {
    const char* valor = std::getenv(nombre);
    return valor ? valor : "";
}

std::string CarpetaCreada(const std::string& carpeta) {
    // A failure shows later, when the file in it cannot be written.
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    return carpeta;
}

bool NombreValidoEn(std::string_view nombre, const TCarpetas& c) {
    return FaltaEnNombreTemario(nombre, c.Usuario) == Falta::kNinguna &&
           FaltaEnNombreTemario(nombre, c.Datos) == Falta::kNinguna;
}

// The file name of a topic set whose name keeps the rules.
std::string ArchivoTemario(std::string_view nombre, const TCarpetas& c) {
    if (!NombreValidoEn(nombre, c)) throw ENombreTemario(nombre);
    return Cp1252ToUtf8(nombre) + Descifrado(Cifrado::ExtensionTemario);
}

bool Existe(const std::string& ruta) {
    std::error_code ec;
    return fs::is_regular_file(ruta, ec);
}

// Topic-set names in a folder. The pattern is "*" + extension; match on the
// extension part, with its case, since that is the file RutaTemario opens:
// "X.TSL" is not listed.
void AgregarTemarios(const std::string& carpeta, const TCarpetas& c, std::vector<std::string>& nombres) {
    const std::string patron = Descifrado(Cifrado::PatronTemarios);
    const std::string ext = patron.substr(patron.find('.'));
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(carpeta, ec)) {
        const std::string archivo = e.path().filename().string();
        if (archivo.size() <= ext.size() || !e.is_regular_file(ec)) continue;
        if (std::string_view(archivo).substr(archivo.size() - ext.size()) != ext) continue;
        std::string nombre = Utf8ToCp1252(archivo.substr(0, archivo.size() - ext.size()));
        if (NombreValidoEn(nombre, c)) nombres.push_back(std::move(nombre));
    }
}

} // namespace

std::string CarpetaDatosInstalados(const std::string& carpetaPrograma) {
    return Junto(ConBarra(carpetaPrograma), SOPA_DATOS_INSTALADOS);
}

std::string CarpetaCatalogosInstalados(const std::string& carpetaPrograma) {
    return Junto(ConBarra(carpetaPrograma), SOPA_CATALOGOS_INSTALADOS);
}

std::string CarpetaIconosInstalados(const std::string& carpetaPrograma) {
    return Junto(ConBarra(carpetaPrograma), SOPA_ICONOS_INSTALADOS);
}

TCarpetas DecidirCarpetas(const TEntornoRutas& e) {
    const std::string programa = ConBarra(e.Programa);
    TCarpetas c;
    // A program folder with its own container is a portable copy, wherever it
    // is; the installed layout is recognised by its data folder.
    c.Instalada = !e.ContenedorEnPrograma && e.ContenedorInstalado;
    if (c.Instalada) {
        c.Datos = CarpetaDatosInstalados(programa);
        c.Catalogos = CarpetaCatalogosInstalados(programa);
        c.Iconos = CarpetaIconosInstalados(programa);
    } else {
        c.Datos = programa;
        c.Catalogos = programa + "locale/";
        c.Iconos = programa + "icons/";
    }
    if (!c.Instalada && e.ProgramaEscribible) {
        c.Usuario = c.Configuracion = programa;
    } else {
        c.Configuracion = BaseXdg(e.XdgConfigHome, e.Home, ".config/") + "sopa/";
        c.Usuario = BaseXdg(e.XdgDataHome, e.Home, ".local/share/") + "sopa/";
        // Reinstalling, or removing the installed files, must not touch the
        // player's own sets, so they never share the shipped files' folder.
        if (c.Instalada && Junto(c.Usuario, "") == c.Datos) c.Usuario += "propios/";
    }
    return c;
}

TEntornoRutas EntornoActual() {
    TEntornoRutas e;
    e.Programa = CarpetaPrograma();
    e.ProgramaEscribible = ::access(e.Programa.c_str(), W_OK) == 0;
    // Paths may be asked for before start-up built the unscrambling key (the
    // help system's log, a message box's stored answer).
    if (ClavePrograma().empty()) IniciarClavePrograma();
    const std::string contenedor = Descifrado(Cifrado::NombreContenedor);
    e.ContenedorEnPrograma = Existe(e.Programa + contenedor);
    e.ContenedorInstalado = Existe(CarpetaDatosInstalados(e.Programa) + contenedor);
    e.Home = Entorno("HOME");
    if (e.Home.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) e.Home = pw->pw_dir;
    e.XdgConfigHome = Entorno("XDG_CONFIG_HOME");
    e.XdgDataHome = Entorno("XDG_DATA_HOME");
    return e;
}

TCarpetas Carpetas() { return DecidirCarpetas(EntornoActual()); }

std::string RutaDatos(std::string_view archivo) { return Carpetas().Datos + std::string(archivo); }

std::string CarpetaCatalogos() { return Carpetas().Catalogos; }

std::string CarpetaIconos() { return Carpetas().Iconos; }

std::string RutaUsuario(std::string_view archivo) {
    return CarpetaCreada(Carpetas().Usuario) + std::string(archivo);
}

std::string RutaConfiguracion(std::string_view archivo) {
    return CarpetaCreada(Carpetas().Configuracion) + std::string(archivo);
}

std::string ArchivoIni() { return RutaConfiguracion("sopa.ini"); }

ENombreTemario::ENombreTemario(std::string_view nombre)
    : std::runtime_error([&] {
          std::string m = _("No se encuentra %s");
          if (const std::size_t marca = m.find("%s"); marca != std::string::npos) m.replace(marca, 2, Cp1252ToUtf8(nombre));
          return m;
      }()) {}

bool NombreTemarioValido(std::string_view nombre) { return NombreValidoEn(nombre, Carpetas()); }

std::string RutaTemario(std::string_view nombre) {
    const TCarpetas c = Carpetas();
    const std::string archivo = ArchivoTemario(nombre, c);
    const std::string propio = c.Usuario + archivo;
    if (Existe(propio)) return propio;
    const std::string deFabrica = c.Datos + archivo;
    return Existe(deFabrica) ? deFabrica : propio;
}

std::string RutaTemarioParaGuardar(std::string_view nombre) {
    const TCarpetas c = Carpetas();
    const std::string archivo = ArchivoTemario(nombre, c);
    return CarpetaCreada(c.Usuario) + archivo;
}

bool EsTemarioPropio(std::string_view nombre) {
    const TCarpetas c = Carpetas();
    return Existe(c.Usuario + ArchivoTemario(nombre, c));
}

std::vector<std::string> ListarTemarios() {
    const TCarpetas c = Carpetas();
    std::vector<std::string> nombres;
    AgregarTemarios(c.Datos, c, nombres);
    if (c.Usuario != c.Datos) AgregarTemarios(c.Usuario, c, nombres);
    std::sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
        const int orden = AnsiCompararTexto(a, b);
        return orden != 0 ? orden < 0 : a < b;
    });
    // A player's copy and the shipped set share one name: listed once.
    nombres.erase(std::unique(nombres.begin(), nombres.end()), nombres.end());
    return nombres;
}

std::string RutaRecords(std::string_view nombre) {
    const TCarpetas c = Carpetas();
    // The table is named after the topic set: the same rules hold for it.
    ArchivoTemario(nombre, c);
    return CarpetaCreada(c.Usuario) + Cp1252ToUtf8(nombre) + "." + Descifrado(Cifrado::ExtensionRecords);
}

std::string FondoParaGuardar(std::string_view ruta) {
    const fs::path picture(Cp1252ToUtf8(ruta));
    if (ruta.empty() || picture.is_relative()) return std::string(ruta);
    std::error_code ec;
    // Both sides as the file system resolves them: a folder reached through a
    // link is still that folder.
    const fs::path datos = fs::weakly_canonical(fs::path(Carpetas().Datos).parent_path(), ec);
    const fs::path completa = fs::weakly_canonical(picture, ec);
    const fs::path relativa = completa.lexically_relative(datos);
    if (relativa.empty() || *relativa.begin() == "..") return std::string(ruta);
    return Utf8ToCp1252(relativa.string());
}

std::string RutaFondo(std::string_view fondo) {
    const fs::path picture(Cp1252ToUtf8(fondo));
    if (fondo.empty() || picture.is_absolute()) return std::string(fondo);
    return Utf8ToCp1252(RutaDatos(picture.string()));
}

} // namespace data
