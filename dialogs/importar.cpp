// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/importar.h"

#include "components/ansi.h"
#include "data/elementos.h"
#include "data/temario.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "dialogs/piezas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace dialogs {

using components::TextoQt;

// Builds the list, the "Marcar" buttons and the accept/cancel pair. Cargar must fill the list
// before the dialog is run.
TfmImportar::TfmImportar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmImportar"));
    setWindowTitle(TextoQt(_("Importar categorías")));

    auto* etiqueta = new QLabel(TextoQt(_("Seleccione una o más categorías para importar:")), this);
    etiqueta->setObjectName(QStringLiteral("Label1"));
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    // Plain clicks add and remove entries, as check marks would.
    List->setSelectionMode(QAbstractItemView::MultiSelection);
    etiqueta->setBuddy(List);
    // A list's label is no name to the desktop's bridge: the list has its own.
    List->setAccessibleName(TextoQt(_("Lista de categorías")));

    auto* marcar = new QGroupBox(TextoQt(_("Marcar:")), this);
    auto* todos = NuevoBoton(marcar, "ColorBtn1", _("&Todos"));
    auto* ninguno = NuevoBoton(marcar, "ColorBtn2", _("&Ninguno"));
    auto* filaMarcar = new QHBoxLayout(marcar);
    filaMarcar->addWidget(todos);
    filaMarcar->addWidget(ninguno);

    auto* aceptar = NuevoBoton(this, "ColorBtn6", _("&Aceptar"));
    aceptar->setDefault(true);
    auto* cancelar = NuevoBoton(this, "ColorBtn5", _("&Cancelar"));

    auto* botones = new QHBoxLayout;
    botones->addWidget(marcar);
    botones->addStretch();
    botones->addWidget(aceptar, 0, Qt::AlignBottom);
    botones->addWidget(cancelar, 0, Qt::AlignBottom);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(etiqueta);
    columna->addWidget(List, 1);
    columna->addLayout(botones);
    // Starting size only. The list takes any extra height, since it has stretch 1 in the column.
    resize(380, 360);

    connect(todos, &QPushButton::clicked, List, &QListWidget::selectAll);
    connect(ninguno, &QPushButton::clicked, List, &QListWidget::clearSelection);
    // "Aceptar" goes through the check in Aceptar. "Cancelar" closes at once with a rejection.
    connect(aceptar, &QPushButton::clicked, this, &TfmImportar::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    ConectarAyuda(*this, data::kAyudaElementos);
}

void TfmImportar::Cargar(data::TDalIniFile& origen) {
    // The importable names are sorted alphabetically before listing, so list order is alphabetical
    // order.
    data::TLineas categorias = data::CategoriasImportables(origen);
    data::OrdenAlfabetico(categorias);
    LlenarLista(*List, categorias);
    // The list takes the category font stored in the source file's options, not the font of the
    // topic set being edited.
    List->setFont(FuenteDe(*List, data::LeerOpciones(origen).FontCat));
}

data::TLineas TfmImportar::Elegidas() const {
    data::TLineas elegidas;
    // Walks the rows from top to bottom, so the result follows list order. It is empty when
    // nothing is selected.
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->isSelected()) elegidas.push_back(NombreDe(*List->item(i)));
    return elegidas;
}

void TfmImportar::Aceptar() {
    // With nothing selected, the player gets an informational message and the dialog stays open.
    if (List->selectedItems().isEmpty()) {
        data::Mensaje(_("Debe seleccionar al menos una categoría"), data::kMensajeOk | data::kMensajeInfo);
        return;
    }
    accept();
}

} // namespace dialogs
