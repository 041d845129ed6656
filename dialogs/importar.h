// SPDX-License-Identifier: GPL-3.0-or-later
// TfmImportar: the player picks which categories of another file to import.
#pragma once

#include "data/dalini.h"

#include <QDialog>

class QListWidget;

namespace dialogs {

class TfmImportar : public QDialog {
    Q_OBJECT
public:
    explicit TfmImportar(QWidget* parent = nullptr);

    // Lists the categories of the file that can be imported, sorted, in the
    // file's own category typeface.
    void Cargar(data::TDalIniFile& origen);
    // The categories chosen, as the file names them, in list order.
    data::TLineas Elegidas() const;

private:
    // "&Aceptar" closes only with at least one category chosen.
    void Aceptar();

    QListWidget* List = nullptr;
};

} // namespace dialogs
