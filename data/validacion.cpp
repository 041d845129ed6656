// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/validacion.h"

#include <climits>
#include <filesystem>

#include "data/archivo.h"
#include "data/cifrado.h"
#include "data/cp1252.h"
#include "data/elementos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"

namespace data {
namespace {

// C0 controls, DEL, and the five bytes Windows-1252 leaves undefined (they
// stand for C1 controls).
bool EsControl(unsigned char c) {
    // Bytes from 0x80 upward other than these five are printable in Windows-1252, so accented
    // letters and symbols pass.
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

bool TieneControl(std::string_view ansi) {
    for (const char c : ansi)
        if (EsControl(static_cast<unsigned char>(c))) return true;
    return false;
}

// Replaces only the first occurrence of marca. A translated format that lacks the mark comes back
// unchanged instead of failing.
std::string Reemplazado(std::string texto, std::string_view marca, std::string_view valor) {
    const auto p = texto.find(marca);
    if (p != std::string::npos) texto.replace(p, marca.size(), valor);
    return texto;
}

// Length of a UTF-8 sequence from its lead byte, for example 0xC3 gives 2 and 0xE2 gives 3. ASCII
// and stray continuation bytes count as 1, so the walk always moves forward.
std::size_t LargoSecuencia(unsigned char inicial) {
    if (inicial >= 0xF0) return 4;
    if (inicial >= 0xE0) return 3;
    if (inicial >= 0xC0) return 2;
    return 1;
}

// The typed text in Windows-1252. False when some character has no form
// there; ajenos then lists those characters once each, as typed.
bool ACp1252(std::string_view utf8, std::string& ansi, std::string& ajenos) {
    ansi = Utf8ToCp1252(utf8);
    // The round trip differs from the typed text whenever any character was lost or substituted,
    // so one comparison settles the common case where everything converts.
    if (Cp1252ToUtf8(ansi) == utf8) return true;
    // Only on failure: each character is converted on its own to find the ones that fail. The min
    // clips a sequence that is truncated at the end of the text.
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t largo = std::min(LargoSecuencia(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view caracter = utf8.substr(i, largo);
        // The find keeps each foreign character listed once, even when it was typed several times.
        if (Cp1252ToUtf8(Utf8ToCp1252(caracter)) != caracter && ajenos.find(caracter) == std::string::npos)
            ajenos += caracter;
        i += largo;
    }
    return false;
}

// kNinguna falls to the default and gives an empty message, which matches TRevision's empty
// Mensaje when there is no problem.
std::string MensajeNombre(Falta falta, const std::string& ajenos) {
    switch (falta) {
    case Falta::kVacio: return _("El nombre no puede quedar vacío.");
    case Falta::kReservado: return _("El nombre no puede empezar con \"_\".");
    case Falta::kLargo:
        return Reemplazado(_("El nombre no puede tener más de %d caracteres."), "%d",
                           std::to_string(kMaxNombreCategoria));
    case Falta::kControl: return _("El nombre no puede contener tabulaciones ni caracteres de control.");
    case Falta::kFueraDeCp1252:
        return Reemplazado(_("El nombre contiene caracteres que un temario no puede guardar: %s"), "%s", ajenos);
    default: return {};
    }
}

// Gives file-name wordings for separators, a leading dot and length, because a topic set's length
// limit comes from the file system. The other faults reuse the category messages.
std::string MensajeNombreTemario(Falta falta, const std::string& ajenos) {
    switch (falta) {
    case Falta::kSeparador: return _("El nombre no puede contener \"/\" ni \"\\\".");
    case Falta::kPunto: return _("El nombre no puede empezar con un punto.");
    case Falta::kLargo: return _("El nombre es demasiado largo para el nombre de un archivo.");
    default: return MensajeNombre(falta, ajenos);
    }
}

// Trims spaces only, not tabs, so a tab is later reported as a control character. "  ab  " gives
// "ab"; all blanks give "".
std::string Recortado(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    return std::string(texto.substr(inicio, texto.find_last_not_of(' ') + 1 - inicio));
}

std::string MensajeRenglon(Falta falta, int linea, const std::string& ajenos) {
    std::string m;
    switch (falta) {
    case Falta::kLargo:
        m = Reemplazado(_("El renglón %d no puede tener más de %s caracteres."), "%s", std::to_string(kMaxLinea));
        break;
    case Falta::kControl: m = _("El renglón %d no puede contener tabulaciones ni caracteres de control."); break;
    case Falta::kFueraDeCp1252:
        m = Reemplazado(_("El renglón %d contiene caracteres que un temario no puede guardar: %s"), "%s", ajenos);
        break;
    case Falta::kEncabezado:
        m = _("El renglón %d no puede empezar con \"[\" y terminar con \"]\": se leería como una categoría.");
        break;
    case Falta::kMarcador:
        m = _("El renglón %d no puede ser \" =1\": el juego lo usa para las categorías sin elementos.");
        break;
    default: return {};
    }
    return Reemplazado(m, "%d", std::to_string(linea + 1));
}

} // namespace

// An empty string also counts as empty.
bool LineaVacia(std::string_view ansi) { return ansi.find_first_not_of(' ') == std::string_view::npos; }

Falta FaltaEnNombreCategoria(std::string_view ansi) {
    if (LineaVacia(ansi)) return Falta::kVacio;
    // Checking LineaVacia first guarantees the text is not empty before front() is read.
    if (ansi.front() == '_') return Falta::kReservado;
    if (TieneControl(ansi)) return Falta::kControl;
    // Windows-1252 uses one byte per character, so this allows exactly kMaxNombreCategoria
    // characters. The name plus its two brackets then fits in kMaxLinea.
    if (ansi.size() > kMaxNombreCategoria) return Falta::kLargo;
    return Falta::kNinguna;
}

Falta FaltaEnElemento(std::string_view ansi) {
    if (TieneControl(ansi)) return Falta::kControl;
    if (ansi.size() > kMaxLinea) return Falta::kLargo;
    // The size test lets a lone "[" pass. "[x]" fails and "[x" passes.
    if (ansi.size() >= 2 && ansi.front() == '[' && ansi.back() == ']') return Falta::kEncabezado;
    return Falta::kNinguna;
}

TRevision RevisarNombreCategoria(std::string_view utf8) {
    const std::string nombre = Recortado(utf8);
    TRevision r;
    std::string ajenos;
    // An empty trimmed name skips the conversion; r.Texto stays empty and FaltaEnNombreCategoria
    // reports kVacio.
    if (!nombre.empty() && !ACp1252(nombre, r.Texto, ajenos)) r.Problema = Falta::kFueraDeCp1252;
    else r.Problema = FaltaEnNombreCategoria(r.Texto);
    r.Mensaje = MensajeNombre(r.Problema, ajenos);
    return r;
}

Falta FaltaEnNombreTemario(std::string_view ansi, std::string_view carpeta) {
    if (LineaVacia(ansi)) return Falta::kVacio;
    if (TieneControl(ansi)) return Falta::kControl;
    if (ansi.find_first_of("/\\") != std::string_view::npos) return Falta::kSeparador;
    if (ansi.front() == '.') return Falta::kPunto;
    // The file's own name with the longest suffix it gets, the whole path,
    // and "sopa.ini"'s line naming it as the current topic set.
    if (ClavePrograma().empty()) IniciarClavePrograma();
    // The file name is counted in UTF-8 bytes, as the file system stores it, while the ini line is
    // counted in Windows-1252 bytes. "Año" is 3 bytes in Windows-1252 but 4 in UTF-8.
    const std::size_t archivo =
        Cp1252ToUtf8(ansi).size() + Descifrado(Cifrado::ExtensionTemario).size() + kLargoSufijoTemporal;
    // The key, the '=', and the name.
    const std::size_t linea = Descifrado(Cifrado::ClaveTemarioActual).size() + 1 + ansi.size();
    // The whole path uses >= because PATH_MAX includes the terminating NUL.
    if (archivo > NAME_MAX || carpeta.size() + archivo >= PATH_MAX || linea > kMaxLinea) return Falta::kLargo;
    return Falta::kNinguna;
}

TRevision RevisarNombreTemario(std::string_view utf8, std::string_view carpeta) {
    const std::string nombre = Recortado(utf8);
    TRevision r;
    std::string ajenos;
    if (!nombre.empty() && !ACp1252(nombre, r.Texto, ajenos)) r.Problema = Falta::kFueraDeCp1252;
    else r.Problema = FaltaEnNombreTemario(r.Texto, carpeta);
    // A rejected name leaves Texto empty, so no partial name reaches the caller.
    if (!r.Ok()) r.Texto.clear();
    r.Mensaje = MensajeNombreTemario(r.Problema, ajenos);
    return r;
}

TElementosRevisados RevisarElementos(const std::vector<std::string>& lineasUtf8) {
    TElementosRevisados r;
    for (std::size_t i = 0; i < lineasUtf8.size(); ++i) {
        std::string ansi, ajenos;
        // A character that cannot be stored takes precedence over every other fault on that line.
        Falta falta = ACp1252(lineasUtf8[i], ansi, ajenos) ? FaltaEnElemento(ansi) : Falta::kFueraDeCp1252;
        // Stored, it would be taken for an empty category's mark: hidden, and
        // lost at the next save.
        if (falta == Falta::kNinguna && ansi == kMarcadorCategoria) falta = Falta::kMarcador;
        if (falta == Falta::kNinguna) {
            // Blank lines are dropped, not reported. Linea still counts them because it is the
            // index i among the typed lines.
            if (!LineaVacia(ansi)) r.Lineas.push_back(std::move(ansi));
            continue;
        }
        // The lines accepted so far are discarded, and the walk stops at the first bad line.
        r.Lineas.clear();
        r.Linea = static_cast<int>(i);
        r.Mensaje = MensajeRenglon(falta, r.Linea, ajenos);
        break;
    }
    return r;
}

std::string RevisarArchivoImportable(const std::string& ruta) {
    std::error_code ec;
    // Checking the size before reading avoids loading a huge file. The check after reading covers
    // a file_size failure, which sets ec, or a file that grew in between.
    const auto tamano = std::filesystem::file_size(ruta, ec);
    if (!ec && tamano > kMaxArchivoImportable)
        return Reemplazado(_("\"%s\" es demasiado grande para importarlo."), "%s", ruta);
    std::string contenido;
    try {
        // A false result from LeerArchivo is reported as a missing file. An EInOutError's own
        // message is returned as it is.
        if (!LeerArchivo(ruta, contenido)) return Reemplazado(_("No se encuentra %s"), "%s", ruta);
    } catch (const EInOutError& e) {
        return e.what();
    }
    if (contenido.size() > kMaxArchivoImportable)
        return Reemplazado(_("\"%s\" es demasiado grande para importarlo."), "%s", ruta);
    // Text holds no control characters but line ends, tabs, form feeds and
    // the end-of-file mark; anything else is a binary file.
    for (const char c : contenido) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes from 0x80 upward are allowed, so both Windows-1252 and UTF-8 text pass this test.
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A) return _("Archivo incorrecto");
    }
    return {};
}

} // namespace data
