// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/temarios.h"

#include "components/ansi.h"
#include "components/colorbtn.h"
#include "data/ajustes.h"
#include "data/archivo.h"
#include "data/copia_temario.h"
#include "data/cp1252.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "dialogs/nombre_temario.h"
#include "dialogs/piezas.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace dialogs {

using components::TextoQt;

// sonido and elegir are held by reference, so both must outlive the dialog.
TfTemario::TfTemario(bool& sonido, bool& elegir, const std::string& actual, TAccionesTemario acciones,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      sonido_(sonido),
      elegir_(elegir),
      seleccionado_(actual),
      acciones_(std::move(acciones)) {
    setObjectName(QStringLiteral("fTemario"));
    setWindowTitle(TextoQt(_("Seleccionar Temario")));
    CrearComponentes();
    chkSonido->setChecked(sonido_);
    chkElegir->setChecked(elegir_);
    // Llenar selects actual in the list and sets the buttons' enabled state before the focus goes
    // to the list.
    Llenar();
    ListBox1->setFocus();
}

void TfTemario::CrearComponentes() {
    auto* label1 = new QLabel(TextoQt(_("Temarios:")), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(TextoQt(_("Lista de temarios")));
    // A list's label is no name to the desktop's bridge: the list has its own.
    ListBox1->setAccessibleName(ListBox1->toolTip());
    label1->setBuddy(ListBox1);
    chkSonido = new QCheckBox(TextoQt(_("Activar &sonido")), this);
    chkSonido->setObjectName(QStringLiteral("chkSonido"));
    chkElegir = new QCheckBox(TextoQt(_("&Elegir el tema al iniciar cada sopa")), this);
    chkElegir->setObjectName(QStringLiteral("chkElegir"));
    auto* nuevo = NuevoBoton(this, "ColorBtn1", _("&Nuevo..."), _("Crea un nuevo temario "));
    btnDuplicar = NuevoBoton(this, "ColorBtn2", _("&Duplicar..."), _("Crea una copia del temario seleccionado"));
    btnElementos = NuevoBoton(this, "ColorBtn4", _("Ele&mentos..."),
                              _("Permite editar los elementos del temario seleccionado"));
    btnOpciones = NuevoBoton(this, "ColorBtn3", _("&Opciones..."), _("Configura el temario seleccionado"));
    auto* cancelar = NuevoBoton(this, "ColorBtn5", _("&Cancelar"));
    btnAceptar = NuevoBoton(this, "ColorBtn6", _("&Aceptar"), _("Reinicia el juego con el temario seleccionado"));
    // As the default button, Enter accepts through the overridden accept.
    btnAceptar->setDefault(true);

    auto* acciones = new QVBoxLayout;
    acciones->addWidget(chkSonido);
    acciones->addWidget(chkElegir);
    acciones->addSpacing(12);
    for (QWidget* b : {static_cast<QWidget*>(nuevo), static_cast<QWidget*>(btnDuplicar),
                       static_cast<QWidget*>(btnElementos), static_cast<QWidget*>(btnOpciones)})
        acciones->addWidget(b);
    acciones->addStretch();
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(label1, 0, 0);
    rejilla->addWidget(ListBox1, 1, 0);
    rejilla->addLayout(acciones, 1, 1);
    rejilla->setColumnStretch(0, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cancelar);
    botones->addWidget(btnAceptar);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla, 1);
    columna->addSpacing(6);
    columna->addLayout(botones);
    resize(480, 340);

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TfTemario::Elegido);
    // A double click goes through the same accept as the button, saving and asking the same way.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TfTemario::accept);
    // Both boxes take effect at once; "sopa.ini" learns them on acceptance.
    const auto marcar = [this] {
        sonido_ = chkSonido->isChecked();
        elegir_ = chkElegir->isChecked();
    };
    connect(chkSonido, &QCheckBox::toggled, this, marcar);
    connect(chkElegir, &QCheckBox::toggled, this, marcar);
    connect(nuevo, &QPushButton::clicked, this, &TfTemario::Nuevo);
    connect(btnDuplicar, &QPushButton::clicked, this, &TfTemario::Duplicar);
    // The list is built again after the caller's action, whether or not one is set, so changes the
    // action made to the topic sets show at once.
    connect(btnElementos, &QPushButton::clicked, this, [this] {
        if (acciones_.Elementos) acciones_.Elementos(seleccionado_);
        Llenar();
    });
    connect(btnOpciones, &QPushButton::clicked, this, [this] {
        if (acciones_.Configurar) acciones_.Configurar(seleccionado_);
        Llenar();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAceptar, &QPushButton::clicked, this, &TfTemario::accept);
    // No button is passed, so only F1 opens this help.
    ConectarAyuda(*this, data::kAyudaTemarios);
}

void TfTemario::Llenar() {
    const data::TLineas temarios = data::ListarTemarios();
    // llenando_ keeps Elegido from acting on the selection changes that LlenarLista and
    // setCurrentRow cause; Elegido runs once at the end instead.
    llenando_ = true;
    LlenarLista(*ListBox1, temarios);
    // The exact name first: two files may differ only in letter case.
    int fila = data::IndiceDe(seleccionado_, temarios);
    // IndiceDe answers a negative row when the exact name is absent. Only then does the case-blind
    // search run, so "animales" finds "Animales" and seleccionado_ takes the listed spelling.
    for (int i = 0; fila < 0 && i < static_cast<int>(temarios.size()); ++i)
        if (data::AnsiMismoTexto(temarios[i], seleccionado_)) fila = i;
    // With no match, nothing is selected and seleccionado_ keeps its value, while Elegido disables
    // the buttons.
    if (fila >= 0) {
        ListBox1->setCurrentRow(fila);
        seleccionado_ = temarios[fila];
    }
    llenando_ = false;
    Elegido();
}

void TfTemario::Elegido() {
    if (llenando_) return;
    const QList<QListWidgetItem*> elegidos = ListBox1->selectedItems();
    // An empty selection keeps the last name in seleccionado_.
    if (!elegidos.isEmpty()) seleccionado_ = NombreDe(*elegidos.first());
    // What acts on the selection waits for one.
    const bool hay = !elegidos.isEmpty();
    for (QWidget* b : {static_cast<QWidget*>(btnDuplicar), static_cast<QWidget*>(btnElementos),
                       static_cast<QWidget*>(btnOpciones), static_cast<QWidget*>(btnAceptar)})
        b->setEnabled(hay);
}

std::string TfTemario::NombreOcupado(const std::string& nombre) const {
    // An empty answer from TemarioExistente means the name is free. Otherwise the message shows
    // the name it returns, not the typed one.
    const std::string existente = data::TemarioExistente(nombre);
    if (existente.empty()) return {};
    return data::Formato(_("%s ya existe"), data::Cp1252ToUtf8(existente));
}

std::optional<std::string> TfTemario::PedirNombre(const QString& titulo) {
    TfmEdit edit(this);
    // TfmEdit checks each name through NombreOcupado, whose text is empty when the name may be
    // used.
    edit.Comprobar = [this](const std::string& nombre) { return NombreOcupado(nombre); };
    return edit.Pedir(titulo);
}

void TfTemario::Nuevo() {
    const std::optional<std::string> nombre = PedirNombre(TextoQt(_("¿Nombre del nuevo temario?")));
    if (!nombre) return;
    const std::string anterior = seleccionado_;
    seleccionado_ = *nombre;
    // Listed in its place while the wizard runs.
    int fila = 0;
    while (fila < ListBox1->count() && data::AnsiCompararTexto(NombreDe(*ListBox1->item(fila)), *nombre) < 0) ++fila;
    // The loop above stops at the first row not below the new name by AnsiCompararTexto. With
    // "Animales" and "Frutas" listed, "Colores" goes in at row 1.
    auto* item = new QListWidgetItem(components::DeAnsi(*nombre));
    item->setData(Qt::UserRole, QByteArray::fromStdString(*nombre));
    // llenando_ again keeps Elegido quiet while the row is inserted and made current.
    llenando_ = true;
    ListBox1->insertItem(fila, item);
    ListBox1->setCurrentItem(item);
    llenando_ = false;
    if (acciones_.NuevoTemario) acciones_.NuevoTemario(*nombre);
    // Nothing saved leaves no file: the name drops out of the list, and the
    // topic set chosen before is chosen again.
    if (data::TemarioExistente(*nombre) != *nombre) seleccionado_ = anterior;
    // Whether TemarioExistente answers another spelling or none, the earlier choice is restored
    // before the refill.
    Llenar();
}

void TfTemario::Duplicar() {
    const std::optional<std::string> nombre = PedirNombre(TextoQt(_("Nuevo nombre")));
    if (!nombre) return;
    // A failed copy shows its message and refills the list, leaving the source selected.
    try {
        data::DuplicarTemario(seleccionado_, *nombre);
    } catch (const data::EInOutError& e) {
        data::Mensaje(e.what(), data::kMensajeOk | data::kMensajeError);
        Llenar();
        return;
    }
    // The copy is selected and listed before its options dialog opens, and the list is read again
    // after that dialog closes.
    seleccionado_ = *nombre;
    Llenar();
    if (acciones_.Configurar) acciones_.Configurar(seleccionado_);
    Llenar();
}

void TfTemario::accept() {
    // Stored before the question: after a "No" the choice still holds at the
    // next start.
    try {
        // A failed save is reported but does not stop the acceptance.
        data::GuardarAjustes(data::ArchivoIni(), {seleccionado_, sonido_, elegir_});
    } catch (const data::EInOutError& e) {
        data::Mensaje(e.what(), data::kMensajeOk | data::kMensajeError);
    }
    // Without PartidaEnCurso, or with no round going, no question is asked. Any answer but Yes
    // rejects the dialog, though the settings above are already stored.
    if (acciones_.PartidaEnCurso && acciones_.PartidaEnCurso() &&
        data::Mensaje(_("¿Abandona el juego actual?"), data::kMensajeSiNo | data::kMensajePregunta) != data::kBotonSi) {
        reject();
        return;
    }
    QDialog::accept();
}

} // namespace dialogs
