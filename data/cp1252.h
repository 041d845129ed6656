// SPDX-License-Identifier: GPL-3.0-or-later
// The one boundary between the Windows-1252 bytes that files and the core use
// and the UTF-8 that source code, catalogs and the terminal use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

std::string Cp1252ToUtf8(std::string_view ansi);
// Characters with no Windows-1252 form become '?'. Invalid UTF-8 bytes are
// taken as Windows-1252 bytes, so a file that is already Windows-1252 passes.
std::string Utf8ToCp1252(std::string_view utf8);
// Whether the text is valid UTF-8 holding at least one multi-byte sequence.
bool PareceUtf8(std::string_view text);

// The text of a file as the program works on it, in Windows-1252: a file that
// is already Windows-1252 (or plain ASCII) stays as it is; a UTF-8 file (a
// byte-order mark, or valid multi-byte sequences and no invalid ones, as a
// Linux text editor writes) is converted. Characters Windows-1252 cannot hold
// become '?' and are listed, in UTF-8, in faltantes, each once.
std::string TextoDeArchivo(std::string_view contenido, std::vector<std::string>* faltantes = nullptr);

// The characters TextoDeArchivo could not keep, for a message: the first
// kFaltantesMostrados, separated by blanks, then how many more there are
// ("… y 199 990 más"), through the catalog. UTF-8.
inline constexpr std::size_t kFaltantesMostrados = 10;
std::string ResumirFaltantes(const std::vector<std::string>& faltantes);

// A number as the messages write it, its thousands apart by no-break spaces
// so that a line break never splits it: "82 000", "-1 500". UTF-8.
std::string Agrupado(std::int64_t numero);

} // namespace data
