// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/perfil.h"

#include "data/archivo.h"
#include "data/dalini.h"
#include "data/textos.h"

namespace data {
namespace {

// Only spaces and tabs are trimmed, at both ends.
std::string_view Recortar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits on '\n' and drops a trailing '\r', so CRLF and LF files read alike. An unreadable file
// gives no lines. A final newline adds no empty line, because the loop stops once i reaches the
// size.
std::vector<std::string> LeerLineas(const std::string& archivo) {
    std::vector<std::string> lineas;
    std::string t;
    if (!LeerArchivoDeOpciones(archivo, t)) return lineas;
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t fin = t.find('\n', i);
        if (fin == std::string::npos) fin = t.size();
        std::string l = t.substr(i, fin - i);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back(std::move(l));
        i = fin + 1;
    }
    return lineas;
}

// The section a header line names, if it is one.
bool Cabecera(std::string_view linea, std::string_view& nombre) {
    const std::string_view l = Recortar(linea);
    if (l.size() < 2 || l.front() != '[' || l.back() != ']') return false;
    nombre = Recortar(l.substr(1, l.size() - 2));
    return true;
}

// The name before the first '=' is compared with AnsiMismoTexto. A line with no '=' is never a
// key.
bool EsClave(std::string_view linea, std::string_view clave) {
    const auto p = linea.find('=');
    return p != std::string_view::npos && AnsiMismoTexto(Recortar(linea.substr(0, p)), clave);
}

} // namespace

std::string LeerPerfil(const std::string& archivo, std::string_view seccion, std::string_view clave,
                       std::string_view def) {
    bool dentro = false;
    // The first matching key wins. dentro is set again at every header, so a repeated section of
    // that name is searched too.
    for (const std::string& l : LeerLineas(archivo)) {
        std::string_view nombre;
        if (Cabecera(l, nombre)) {
            dentro = AnsiMismoTexto(nombre, seccion);
            continue;
        }
        if (dentro && EsClave(l, clave)) return std::string(Recortar(std::string_view(l).substr(l.find('=') + 1)));
    }
    return std::string(def);
}

int LeerPerfilEntero(const std::string& archivo, std::string_view seccion, std::string_view clave,
                     int def) {
    // A missing key gives empty text. A "0x" prefix is rewritten as "$" for ConvertirEntero, so
    // "0x1F" is passed as "$1F". When the conversion fails, def is returned.
    std::string texto = LeerPerfil(archivo, seccion, clave, "");
    if (texto.size() >= 2 && texto[0] == '0' && (texto[1] == 'x' || texto[1] == 'X'))
        texto.replace(0, 2, "$");
    int valor = def;
    return TDalIniFile::ConvertirEntero(texto, valor) ? valor : def;
}

void EscribirPerfil(const std::string& archivo, std::string_view seccion,
                    const std::vector<std::pair<std::string, std::string>>& claves) {
    std::vector<std::string> lineas = LeerLineas(archivo);
    // Where the section starts and where its last non-blank line is.
    int inicio = -1, fin = -1;
    // Only the first section of that name is edited, since the scan stops at the next header after
    // it. fin follows the last non-blank line, so new keys go before any blank lines that trail
    // the section.
    for (int i = 0; i < static_cast<int>(lineas.size()); ++i) {
        std::string_view nombre;
        if (Cabecera(lineas[i], nombre)) {
            if (inicio >= 0) break;
            if (AnsiMismoTexto(nombre, seccion)) inicio = fin = i;
        } else if (inicio >= 0 && !Recortar(lineas[i]).empty()) {
            fin = i;
        }
    }
    if (inicio < 0) {
        // A blank line is put between a non-blank last line and the new header.
        if (!lineas.empty() && !Recortar(lineas.back()).empty()) lineas.emplace_back();
        lineas.push_back("[" + std::string(seccion) + "]");
        inicio = fin = static_cast<int>(lineas.size()) - 1;
    }
    for (const auto& [clave, valor] : claves) {
        const std::string linea = clave + "=" + valor;
        bool hecha = false;
        // Only lines inicio + 1 to fin are searched. fin grows with each insertion, so a key given
        // twice in claves overwrites the line just inserted.
        for (int i = inicio + 1; i <= fin && !hecha; ++i) {
            if (EsClave(lineas[i], clave)) {
                lineas[i] = linea;
                hecha = true;
            }
        }
        if (!hecha) {
            lineas.insert(lineas.begin() + fin + 1, linea);
            ++fin;
        }
    }
    std::string contenido;
    // Every line is written back ending in "\r\n", so the whole file comes out with CRLF ends.
    for (const std::string& l : lineas) contenido += l + "\r\n";
    EscribirArchivo(archivo, contenido);
}

} // namespace data
