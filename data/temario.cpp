// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/temario.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "data/azar.h"
#include "data/cp1252.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"

namespace data {
namespace {

// Every key name below comes from Descifrado; the same Cifrado value gives the same key for
// reading and for writing.
std::string Clave(Cifrado c) { return Descifrado(c); }

// A language code as the look-ups put it in a host name: two or three ASCII
// letters, lower case; anything else names no language.
std::string CodigoIdioma(std::string codigo) {
    // "EN" becomes "en" and "spa" is kept, but "e1" or "english" give an empty code, as does an
    // empty setting.
    if (codigo.size() < 2 || codigo.size() > 3) return {};
    for (char& c : codigo) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
    }
    return codigo;
}

} // namespace

std::string NombreTemarioOriginal() {
    // The catalog names the topic set of its language ("English"); a language
    // without one of its own plays the Spanish set.
    const std::string propio = Utf8ToCp1252(_("Original"));
    std::error_code error;
    // The error-code form of exists reports false on failure instead of throwing, so an unreadable
    // location also falls back to "Original"; when the catalog leaves the name as "Original"
    // nothing is checked.
    if (propio != "Original" && !std::filesystem::exists(RutaTemario(propio), error)) return "Original";
    return propio;
}

TLineas Categorias(TDalIniFile& ini) {
    TLineas secciones, categorias;
    ini.ReadSections(secciones);
    for (std::string& s : secciones)
        if (s.empty() || s[0] != '_') categorias.push_back(std::move(s));
    return categorias;
}

// Counts sections of any name: a file holding only the options section, or nothing at all, is
// empty.
bool TemarioVacio(TDalIniFile& ini) { return ini.Sections().Count() < 2; }

std::unique_ptr<TDalIniFile> AbrirTemarioParaEditar(std::string_view nombre) {
    const std::string lectura = RutaTemario(nombre);
    const std::string escritura = RutaTemarioParaGuardar(nombre);
    auto ini = std::make_unique<TDalIniFile>(escritura);
    // No copy of the player's yet: the shipped file's lines, saved as theirs
    // at the first change.
    if (lectura != escritura) ini->LoadFromFile(lectura);
    return ini;
}

TTemarioAbierto AbrirTemario(std::string_view nombre) {
    TTemarioAbierto t;
    t.Ini = AbrirTemarioParaEditar(nombre);
    t.Categorias = Categorias(*t.Ini);
    return t;
}

TOpciones LeerOpciones(TDalIniFile& ini) {
    const char* s = kSeccionOpciones;
    TOpciones o;
    // The board has 6 to 20 cells a side; a hand-edited value outside that
    // would give a board the game cannot lay out.
    o.TamanoSopa = std::clamp(ini.ReadInteger(s, Clave(Cifrado::ClaveTamano), o.TamanoSopa), 6, 20);
    o.UsaTmp = ini.ReadBool(s, "UsaTmp", o.UsaTmp);
    // Times and word counts are brought into the ranges the options dialog
    // offers, the minimum time never above the limit.
    o.TiempoLimite = std::clamp(ini.ReadInteger(s, Clave(Cifrado::ClaveTiempoLimite), o.TiempoLimite),
                                kTiempoLimiteMin, kTiempoLimiteMax);
    // The limit is clamped first, so the upper bound here is at least 30, above the lower 20 as
    // std::clamp requires; with a limit of 45 a stored minimum of 60 becomes 45.
    o.TiempoMinimo = std::clamp(ini.ReadInteger(s, Clave(Cifrado::ClaveTiempoMinimo), o.TiempoMinimo),
                                kTiempoMinimoMin, std::min(kTiempoMinimoMax, o.TiempoLimite));
    o.Modos = ini.ReadInteger(s, Clave(Cifrado::ClaveModos), o.Modos);
    // At least one of the three modes must be allowed, or no mode can be drawn.
    if ((o.Modos & 7) == 0) o.Modos |= 7;
    o.Animar = ini.ReadBool(s, Clave(Cifrado::ClaveAnimar), o.Animar);
    o.Plano = ini.ReadBool(s, Clave(Cifrado::ClavePlano), o.Plano);
    o.ColorFondo = static_cast<std::uint32_t>(
        ini.ReadInteger(s, Clave(Cifrado::ClaveColorFondo), static_cast<int>(o.ColorFondo)));
    // The default picture is its full path in the program's data folder, in Windows-1252, while
    // OpcionesNuevas keeps the bare name.
    o.Fondo = ini.ReadString(s, Clave(Cifrado::ClaveFondo), Utf8ToCp1252(RutaDatos(Descifrado(Cifrado::NombreFondo))));
    o.Estirar = ini.ReadBool(s, Clave(Cifrado::ClaveEstirar), o.Estirar);
    o.Aclarar = std::clamp(ini.ReadInteger(s, Clave(Cifrado::ClaveAclarar), o.Aclarar), 0, 100);
    o.OcultarLetras = ini.ReadBool(s, Clave(Cifrado::ClaveOcultarLetras), o.OcultarLetras);
    o.Espacios = ini.ReadBool(s, "Espacios", o.Espacios);
    o.Locas = ini.ReadBool(s, "Locas", o.Locas);
    o.Azar = ini.ReadBool(s, "Azar", o.Azar);
    // Its default is a literal 0, the same as the struct's; a value above kConvertirMax is brought
    // down to it.
    o.Convertir = static_cast<std::uint8_t>(std::clamp(ini.ReadInteger(s, "Convertir", 0), 0, kConvertirMax));
    o.OcultarPal = ini.ReadBool(s, "OcultarPal", o.OcultarPal);
    o.Bonus = ini.ReadInteger(s, "Bonus", o.Bonus);
    o.MinPal = static_cast<std::uint8_t>(std::clamp(ini.ReadInteger(s, "MinPal", o.MinPal), kMinPalMin, kMinPalMax));
    o.MaxPal = static_cast<std::uint8_t>(std::clamp(ini.ReadInteger(s, "MaxPal", o.MaxPal), kMaxPalMin, kMaxPalMax));
    o.FontCat = ini.ReadString(s, "FontCat", o.FontCat);
    o.FontElem = ini.ReadString(s, "FontElem", o.FontElem);
    o.Busquedas = ini.ReadBool(s, "Busquedas", o.Busquedas);
    o.EncontrarDblClic = ini.ReadBool(s, "EncontrarDblClic", o.EncontrarDblClic);
    o.Idioma = CodigoIdioma(ini.ReadString(s, "Idioma", ""));
    return o;
}

void EscribirOpciones(TDalIniFile& ini, const TOpciones& o) {
    const char* s = kSeccionOpciones;
    // Uses the same keys, through Clave, that LeerOpciones reads, so a written set reads back
    // unchanged; values are written as given, without the clamping applied on reading.
    ini.WriteInteger(s, Clave(Cifrado::ClaveTamano), o.TamanoSopa);
    ini.WriteBool(s, "UsaTmp", o.UsaTmp);
    ini.WriteInteger(s, Clave(Cifrado::ClaveTiempoLimite), o.TiempoLimite);
    ini.WriteInteger(s, Clave(Cifrado::ClaveTiempoMinimo), o.TiempoMinimo);
    ini.WriteInteger(s, Clave(Cifrado::ClaveModos), o.Modos);
    ini.WriteBool(s, Clave(Cifrado::ClaveAnimar), o.Animar);
    ini.WriteBool(s, Clave(Cifrado::ClavePlano), o.Plano);
    ini.WriteInteger(s, Clave(Cifrado::ClaveColorFondo), static_cast<int>(o.ColorFondo));
    ini.WriteString(s, Clave(Cifrado::ClaveFondo), o.Fondo);
    ini.WriteBool(s, Clave(Cifrado::ClaveEstirar), o.Estirar);
    ini.WriteInteger(s, Clave(Cifrado::ClaveAclarar), o.Aclarar);
    ini.WriteBool(s, Clave(Cifrado::ClaveOcultarLetras), o.OcultarLetras);
    ini.WriteBool(s, "Espacios", o.Espacios);
    ini.WriteBool(s, "Locas", o.Locas);
    ini.WriteBool(s, "Azar", o.Azar);
    ini.WriteInteger(s, "Convertir", o.Convertir);
    ini.WriteBool(s, "OcultarPal", o.OcultarPal);
    ini.WriteInteger(s, "Bonus", o.Bonus);
    ini.WriteInteger(s, "MinPal", o.MinPal);
    ini.WriteInteger(s, "MaxPal", o.MaxPal);
    ini.WriteString(s, "FontCat", o.FontCat);
    ini.WriteString(s, "FontElem", o.FontElem);
    ini.WriteBool(s, "Busquedas", o.Busquedas);
    ini.WriteBool(s, "EncontrarDblClic", o.EncontrarDblClic);
    if (!o.Idioma.empty()) ini.WriteString(s, "Idioma", o.Idioma);
}

TOpciones OpcionesNuevas() {
    TOpciones o;
    o.Fondo = Descifrado(Cifrado::NombreFondo);
    return o;
}

// One character goes to the "=" between key and value: with a 255-character line and a
// five-character key, 249 remain.
std::size_t LargoMaximoFondo() { return kMaxLinea - Clave(Cifrado::ClaveFondo).size() - 1; }

TLineas LineasDeCategoria(TDalIniFile& ini, std::string_view categoria) {
    TLineas lineas;
    ini.ReadSectionValues(categoria, lineas);
    // Bytes are compared as unsigned, so Windows-1252 letters above 127 stay and only codes 0 to
    // 31 go: "gato\t" becomes "gato".
    for (std::string& l : lineas) std::erase_if(l, [](char c) { return static_cast<unsigned char>(c) < 32; });
    // A line left empty, such as one that held only a tab, is dropped.
    std::erase_if(lineas, [](const std::string& l) { return l.empty(); });
    return lineas;
}

int ContarElementos(TDalIniFile& ini, const TLineas& categorias) {
    int total = 0;
    for (const std::string& c : categorias) {
        TLineas claves;
        ini.ReadSection(c, claves);
        total += static_cast<int>(claves.size());
    }
    return total;
}

std::vector<int> OrdenCategorias(int n) {
    // A negative n gives an empty order, and an n of 0 or 1 comes back as it is, with nothing to
    // swap.
    std::vector<int> orden(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(orden.begin(), orden.end(), 0);
    for (int i = n - 1; i > 0; --i)
        std::swap(orden[static_cast<std::size_t>(i)], orden[static_cast<std::size_t>(Random(i + 1))]);
    return orden;
}

} // namespace data
