// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the pages of the help file in a browser with back,
// forward, home and contents buttons. It keeps nothing on disk.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolBar;

namespace platform {

class TVisorAyuda : public QWidget {
    Q_OBJECT
public:
    explicit TVisorAyuda(QWidget* parent = nullptr);

    // Shows the page and brings the window to the front.
    void Mostrar(const QUrl& pagina);

    QTextBrowser* Navegador() const { return navegador_; }

private:
    QTextBrowser* navegador_;
};

} // namespace platform
