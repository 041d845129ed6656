// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the print, file and colour dialogs, the standard buttons)
// in the game's language, from the translations Qt ships.
#pragma once

#include <QTranslator>

#include <memory>
#include <string>

namespace platform {

// Qt's translation into idioma ("es", as data::IdiomaTextos gives it), to
// install on the application; none when Qt has none for that language.
std::unique_ptr<QTranslator> TextosQt(const std::string& idioma);

} // namespace platform
