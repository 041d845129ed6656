// SPDX-License-Identifier: GPL-3.0-or-later
// TfmElegir: the category chooser shown at the start of a puzzle while the
// player chooses the category of each one. Unticking its box and accepting
// stops the choosing, for this game and the next ones.
#pragma once

#include "data/dalini.h"

#include <QDialog>

#include <string>
#include <string_view>

class QCheckBox;
class QListWidget;

namespace dialogs {

class TfmElegir : public QDialog {
    Q_OBJECT
public:
    explicit TfmElegir(QWidget* parent = nullptr);

    // Lists the categories (Windows-1252) sorted, with preseleccion chosen,
    // and runs the dialog modally. The category chosen when it closes,
    // however it closes; the preselected one when none is.
    std::string Elegir(const data::TLineas& categorias, std::string_view preseleccion);
    // The player unticked the box and accepted: "Elegir" is off in
    // "sopa.ini" and stays off.
    bool Apagado() const { return apagado_; }

    QListWidget* ListBox1 = nullptr;
    QCheckBox* chkElegir = nullptr;

private:
    void Aceptar();
    bool apagado_ = false;
};

} // namespace dialogs
