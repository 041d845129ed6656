// SPDX-License-Identifier: GPL-3.0-or-later
// The category chooser: its window, the choice, and turning it off.
#include "dialogs/elegir.h"

#include "components/ansi.h"
#include "data/elementos.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "dialogs/piezas.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace dialogs {

using components::TextoQt;

TfmElegir::TfmElegir(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fmElegir"));
    setWindowTitle(TextoQt(_("Elegir tema de la sopa")));
    auto* label1 = new QLabel(
        TextoQt(_("Seleccione un tema de esta lista y haga click en Aceptar para empezar a jugar")), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    label1->setWordWrap(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(TextoQt(_("Lista de categorías")));
    QFont fuente(QStringLiteral("Times New Roman"));
    fuente.setPointSize(12);
    fuente.setBold(true);
    ListBox1->setFont(fuente);
    chkElegir = new QCheckBox(TextoQt(_("&Elegir el tema al iniciar cada sopa")), this);
    chkElegir->setObjectName(QStringLiteral("chkElegir"));
    chkElegir->setChecked(true);
    auto* aceptar = NuevoBoton(this, "ColorBtn6", _("&Aceptar"), _("Reinicia el juego con el temario seleccionado"));
    aceptar->setDefault(true);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(label1);
    columna->addWidget(ListBox1, 1);
    columna->addWidget(chkElegir);
    columna->addWidget(aceptar, 0, Qt::AlignHCenter);
    resize(300, 380);

    connect(aceptar, &QPushButton::clicked, this, &TfmElegir::Aceptar);
    // A double click plays that category; the box is not looked at.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    ConectarAyuda(*this, data::kAyudaTemarios);
}

std::string TfmElegir::Elegir(const data::TLineas& categorias, std::string_view preseleccion) {
    data::TLineas ordenadas = categorias;
    data::OrdenAlfabetico(ordenadas);
    LlenarLista(*ListBox1, ordenadas);
    for (int i = 0; i < ListBox1->count(); ++i)
        if (NombreDe(*ListBox1->item(i)) == preseleccion) ListBox1->setCurrentRow(i);
    if (QWidget* ventana = parentWidget() ? parentWidget()->window() : nullptr)
        move(ventana->geometry().center() - rect().center());
    exec();
    // A category renamed or deleted since the topic set was loaded leaves
    // nothing chosen: the round plays the one it would have played.
    const QList<QListWidgetItem*> elegidas = ListBox1->selectedItems();
    return elegidas.isEmpty() ? std::string(preseleccion) : NombreDe(*elegidas.first());
}

void TfmElegir::Aceptar() {
    if (!chkElegir->isChecked()) {
        apagado_ = true;
        data::TDalIniFile ini(data::ArchivoIni());
        ini.WriteBool("_Opciones", "Elegir", false);
        try {
            ini.UpdateFile();
        } catch (const std::exception& e) {
            // Off for this game all the same; the player was told why it
            // will be on again next time.
            ini.Modified = false;
            data::Mensaje(e.what(), data::kMensajeOk | data::kMensajeError);
        }
    }
    accept();
}

} // namespace dialogs
