// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary between the Windows-1252 bytes of files and the core, and the
// QString of the windows. Every conversion goes through this pair.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "data/cp1252.h"

namespace components {

inline QString DeAnsi(std::string_view ansi) { return QString::fromStdString(data::Cp1252ToUtf8(ansi)); }

inline std::string AAnsi(const QString& texto) { return data::Utf8ToCp1252(texto.toStdString()); }

// A text of the catalog or of the program's own messages, which are UTF-8.
inline QString TextoQt(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace components
