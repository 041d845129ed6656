// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and safe whole-file writes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace data {

// A file error while reading or writing: the platform's input/output error.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// formato holds one %s for the file name; the system's reason follows.
EInOutError ErrorDeArchivo(const char* formato, const std::string& ruta, int err);

// Reads the whole file, or only its first limite bytes. False when it does
// not exist; other failures throw.
bool LeerArchivo(const std::string& ruta, std::string& contenido, std::size_t limite = std::string::npos);

// Writes the whole file beside the old one and renames it over it, so a failure
// (a full disk, a missing folder) leaves the old file whole. Throws EInOutError.
void EscribirArchivo(const std::string& ruta, std::string_view contenido);
// Writes a file that must not exist yet, through a temporary file like
// EscribirArchivo; when the path is taken, even at the last moment, nothing is
// replaced and EInOutError says the file exists.
void EscribirArchivoNuevo(const std::string& ruta, std::string_view contenido);

// The temporary file of a save is the path followed by at most this many
// characters (".tmp" and a process number). A save first removes those of
// earlier saves of the same file whose process is gone.
inline constexpr std::size_t kLargoSufijoTemporal = 4 + 10;

} // namespace data
