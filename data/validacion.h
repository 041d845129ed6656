// SPDX-License-Identifier: GPL-3.0-or-later
// What a player may put into a topic set, and what a topic set may be called.
// Every rule here keeps the file reading back exactly as it was written: a
// category name must not turn into an option section or spill over the line
// limit, an element line must not read back as a section header, and every
// character must exist in the file's Windows-1252. A topic set's name becomes
// a file name: it must name a file in its own folder, within the file
// system's limits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/dalini.h"

namespace data {

// What is wrong with a name or a line.
enum class Falta {
    kNinguna,
    kVacio,        // nothing but blanks
    kReservado,    // a name starting with '_' names an option section
    kLargo,        // past the line limit of the file
    kControl,      // tabs, line breaks and other control characters
    kFueraDeCp1252, // characters the file cannot hold
    kEncabezado,   // "[...]" reads back as a section header
    kSeparador,    // a slash or a backslash would reach another folder
    kPunto,        // ".", ".." and names of hidden files start with a dot
    kMarcador,     // the line a new category holds until it has elements
};

// The verdict on a typed text (UTF-8): the text to store, in Windows-1252, or
// what keeps it out, worded for the player.
struct TRevision {
    Falta Problema = Falta::kNinguna;
    std::string Texto;
    std::string Mensaje; // UTF-8, empty when there is no problem
    bool Ok() const { return Problema == Falta::kNinguna; }
};

// Longest category name: "[" + name + "]" must fit in one line of the file.
inline constexpr std::size_t kMaxNombreCategoria = kMaxLinea - 2;

// Problems of texts already in Windows-1252 (read from a file).
Falta FaltaEnNombreCategoria(std::string_view ansi);
Falta FaltaEnElemento(std::string_view ansi);
// A line of nothing but blanks counts as empty and is dropped, never stored.
bool LineaVacia(std::string_view ansi);

// A typed category name, without the blanks around it. Whether the name is
// already taken is the caller's business (see Aviso "%s ya existe").
TRevision RevisarNombreCategoria(std::string_view utf8);

// Problems of a topic set's name already in Windows-1252, whose files go
// into carpeta (a folder ending in '/'): the name must fit the file system
// with the longest suffix any of its files gets (the temporary file of a
// save), and the line of "sopa.ini" that names the current topic set.
Falta FaltaEnNombreTemario(std::string_view ansi, std::string_view carpeta);
// A typed topic-set name, without the blanks around it. Whether the name is
// already taken is the caller's business.
TRevision RevisarNombreTemario(std::string_view utf8, std::string_view carpeta);

// Typed element lines (UTF-8, one per entry) in Windows-1252, blank ones
// left out. On the first line that cannot be stored, Linea is its 0-based
// index among the typed lines and Mensaje says why; Lineas is empty then.
struct TElementosRevisados {
    TLineas Lineas;
    int Linea = -1;
    std::string Mensaje;
    bool Ok() const { return Linea < 0; }
};
TElementosRevisados RevisarElementos(const std::vector<std::string>& lineasUtf8);

// Largest file the import reads.
inline constexpr std::size_t kMaxArchivoImportable = 4u << 20;
// Whether a file can be imported from: not too big, and text rather than
// binary. Empty when it can; otherwise the message for the player (UTF-8).
std::string RevisarArchivoImportable(const std::string& ruta);

} // namespace data
