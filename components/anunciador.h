// SPDX-License-Identifier: GPL-3.0-or-later
// What a window announces to screen readers: a widget that assistive
// technology reads as a notification holding the last text told. Each text
// told shows the notification anew, the event the desktop's bridge (AT-SPI)
// delivers and a screen reader speaks; the widget draws nothing and lets
// every click through.
#pragma once

#include <QString>
#include <QWidget>

namespace components {

class TAnunciador : public QWidget {
    Q_OBJECT

public:
    // nombre is what the notification is called while nothing has been told.
    TAnunciador(QWidget* padre, const QString& nombre);

    // The text stays as the widget's accessible description until the next.
    void Anunciar(const QString& texto);
};

} // namespace components
