// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/url.h"

#include <QDesktopServices>

#include "data/traduccion.h"

namespace platform {

TpvlUrl::TpvlUrl() : abridor_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

void TpvlUrl::Execute() const {
    // Look-up addresses arrive unescaped ("q=Colores ARCO IRIS"): the tolerant
    // parser escapes blanks and the like instead of refusing them.
    const QUrl url(Url.trimmed(), QUrl::TolerantMode);
    const QString esquema = url.scheme().toLower();
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
    if (!web || !abridor_ || !abridor_(url))
        throw ENavegador(_("No se puede activar el navegador predeterminado"));
}

} // namespace platform
