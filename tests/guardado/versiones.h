// SPDX-License-Identifier: GPL-3.0-or-later
// The three files a player's session saves, each in a numbered version whose
// whole content is known: "sopa.ini", a topic set and a high-score table.
#pragma once

#include <cstdint>
#include <string>

namespace guardado {

inline constexpr const char* kIni = "sopa.ini";
inline constexpr const char* kTemario = "PRUEBA.tsl";
inline constexpr const char* kRecords = "PRUEBA.rec";
inline constexpr int kPuestos = 15;

// Saves version v of each file, as the game does: a settings object over the
// file, changed and written; the table read, one score added and written.
// The table must hold version v - 1 already (or be new, for v = 0).
void GuardarIni(const std::string& carpeta, std::uint32_t v);
void GuardarTemario(const std::string& carpeta, std::uint32_t v);
void GuardarRecords(const std::string& carpeta, std::uint32_t v);

// The version a file's content is, whole; -1 when it is none of them.
long long VersionIni(const std::string& contenido);
long long VersionTemario(const std::string& contenido);
long long VersionRecords(const std::string& contenido);

} // namespace guardado
