// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida.h"

#include <cstdio>
#include <string>

#include "data/cp1252.h"

namespace sopagen {
namespace {

// Cells are numbered row by row, so row f, column c is cell f * Ancho + c: with Ancho 6, row 2
// starts at cell 12. The joined Windows-1252 row is converted to UTF-8 once, at the end.
std::string Fila(const core::TSopa& sopa, int fila, const char* separador) {
    std::string r;
    for (int c = 0; c < sopa.Ancho; ++c) {
        if (c > 0) r += separador;
        r += sopa.Letra(fila * sopa.Ancho + c);
    }
    return data::Cp1252ToUtf8(r);
}

// A JSON string literal of a Windows-1252 text.
std::string Json(const std::string& ansi) {
    std::string r = "\"";
    for (const char c : data::Cp1252ToUtf8(ansi)) {
        switch (c) {
        case '"': r += "\\\""; break;
        case '\\': r += "\\\\"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                r += buf;
            } else {
                r += c;
            }
        }
    }
    return r + "\"";
}

std::string Palabra(const std::string& texto, const core::TPalab& palab) {
    std::string r = "{\"text\":" + Json(texto) + ",\"cells\":[";
    for (std::size_t i = 0; i < palab.Celdas.size(); ++i) {
        if (i > 0) r += ",";
        r += std::to_string(palab.Celdas[i]);
    }
    return r + "]}";
}

} // namespace

void EscribirTexto(std::ostream& out, const core::TSopa& sopa) {
    for (int f = 0; f < sopa.Alto; ++f) out << Fila(sopa, f, " ") << '\n';
    out << '\n';
    // The words follow the grid after a blank line, in the order Palabras() gives them.
    for (const core::TEntrada& e : sopa.Palabras()) out << data::Cp1252ToUtf8(e.Texto) << '\n';
}

void EscribirJson(std::ostream& out, const core::TSopa& sopa) {
    // Only the width goes out as size; the int casts keep the fields printing as numbers even if
    // their types are character-sized.
    out << "{\"size\":" << static_cast<int>(sopa.Ancho) << ",\"mode\":" << static_cast<int>(sopa.Modo)
        << ",\"rows\":[";
    for (int f = 0; f < sopa.Alto; ++f) {
        std::string fila;
        for (int c = 0; c < sopa.Ancho; ++c) fila += sopa.Letra(f * sopa.Ancho + c);
        out << (f > 0 ? "," : "") << Json(fila);
    }
    out << "],\"words\":[";
    bool primera = true;
    for (const core::TEntrada& e : sopa.Palabras()) {
        out << (primera ? "" : ",") << Palabra(e.Texto, *e.Palab);
        primera = false;
    }
    out << "],\"hidden\":";
    // Without a hidden word OcultaPalab is empty and the field is null; with one, it is written
    // like a listed word.
    if (sopa.OcultaPalab) out << Palabra(sopa.Oculta, *sopa.OcultaPalab);
    else out << "null";
    out << ",\"filler\":" << Json(sopa.Relleno) << "}\n";
}

} // namespace sopagen
