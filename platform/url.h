// SPDX-License-Identifier: GPL-3.0-or-later
// TpvlUrl opens a web address in the user's default browser.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <stdexcept>

namespace platform {

// The browser could not be started; what() is the user message (UTF-8).
class ENavegador : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the started browser window should appear. Kept for callers that state
// it; the desktop opens the browser as it sees fit, since Qt offers no way to
// pass a show state to another program.
enum class TUrlShowCmd {
    ssHide,
    ssMaximize,
    ssMinimize,
    ssRestore,
    ssShow,
    ssShowDefault,
    ssShowMaximized,
    ssShowMinimized,
    ssShowMinNoActivate,
    ssShowNA,
    ssShowNoActivate,
    ssShowNormal,
};

class TpvlUrl {
public:
    // Hands an address to the desktop; true when it was opened.
    using Abridor = std::function<bool(const QUrl&)>;

    TpvlUrl();

    QString Url;
    TUrlShowCmd UrlShowCommand = TUrlShowCmd::ssShowDefault;

    // Opens Url. Only http and https addresses are opened, and never through a
    // shell, so an address cannot turn into a command. Throws ENavegador
    // ("No se puede activar el navegador predeterminado") when the address is
    // not a web address or the desktop cannot open it.
    void Execute() const;

    // Replaces the desktop opener (QDesktopServices::openUrl by default).
    void FijarAbridor(Abridor abridor) { abridor_ = std::move(abridor); }

private:
    Abridor abridor_;
};

} // namespace platform
