// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/piezas.h"

#include "components/ansi.h"
#include "data/traduccion.h"
#include "platform/ayuda.h"
#include "platform/visorayuda.h"

#include <QFileDialog>
#include <QListWidget>
#include <QShortcut>

namespace dialogs {

// ExistingFile lets the dialog accept only a file that is already there; the object name is read
// as Latin-1.
void PrepararAbrir(QFileDialog& abrir, const char* nombre) {
    using components::TextoQt;
    abrir.setWindowTitle(TextoQt(_("Abrir")));
    abrir.setObjectName(QString::fromLatin1(nombre));
    abrir.setFileMode(QFileDialog::ExistingFile);
    abrir.setLabelText(QFileDialog::LookIn, TextoQt(_("Buscar en:")));
    abrir.setLabelText(QFileDialog::FileName, TextoQt(_("&Nombre:")));
    abrir.setLabelText(QFileDialog::FileType, TextoQt(_("Tipo:")));
    abrir.setLabelText(QFileDialog::Accept, TextoQt(_("&Abrir")));
    abrir.setLabelText(QFileDialog::Reject, TextoQt(_("Cancelar")));
}

components::TColorBtn* NuevoBoton(QWidget* padre, const char* nombre, const char* texto, const char* pista) {
    // padre becomes the Qt parent, which owns the button and deletes it.
    auto* boton = new components::TColorBtn(components::TextoQt(texto), padre);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->SetButtonColor(kColorBotones);
    boton->SetFrame3D(true);
    // A null pista leaves the button without a tooltip.
    if (pista) boton->setToolTip(components::TextoQt(pista));
    return boton;
}

QFont FuenteDe(const QWidget& widget, std::string_view familia) {
    // Only the family changes: the size and style stay those of the widget's own font.
    QFont fuente = widget.font();
    fuente.setFamily(components::DeAnsi(familia));
    return fuente;
}

void LlenarLista(QListWidget& lista, const data::TLineas& nombres) {
    // clear deletes the old items before the new ones are added.
    lista.clear();
    for (const std::string& n : nombres) {
        auto* item = new QListWidgetItem(components::DeAnsi(n), &lista);
        // The raw bytes are kept under Qt::UserRole, so NombreDe gives back the exact name even
        // where the displayed text would not convert back.
        item->setData(Qt::UserRole, QByteArray::fromStdString(n));
    }
}

std::string NombreDe(const QListWidgetItem& item) { return item.data(Qt::UserRole).toByteArray().toStdString(); }

void ConectarAyuda(QWidget& dialogo, data::TTemaAyuda tema, components::TColorBtn* boton) {
    // tema is copied into the lambda. With the dialog as context, both connections end when the
    // dialog is destroyed.
    const auto ayuda = [tema] { platform::AyudaContexto(tema); };
    auto* atajo = new QShortcut(QKeySequence(Qt::Key_F1), &dialogo);
    QObject::connect(atajo, &QShortcut::activated, &dialogo, ayuda);
    if (boton) QObject::connect(boton, &QPushButton::clicked, &dialogo, ayuda);
}

} // namespace dialogs
