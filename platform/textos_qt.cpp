// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textos_qt.h"

#include <QLibraryInfo>

namespace platform {

std::unique_ptr<QTranslator> TextosQt(const std::string& idioma) {
    auto traduccion = std::make_unique<QTranslator>();
    // Looks for "qtbase_" plus the language, for example "qtbase_es", in Qt's translations folder.
    // When the load fails it returns nullptr, so the caller has nothing to install.
    if (!traduccion->load(QStringLiteral("qtbase_") + QString::fromStdString(idioma),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return traduccion;
}

} // namespace platform
