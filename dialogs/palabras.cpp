// SPDX-License-Identifier: GPL-3.0-or-later
// The element editor: its window, the category list and the element box,
// storing typed lines, saving and closing.
#include "dialogs/palabras.h"

#include "components/ansi.h"
#include "data/dalini.h"
#include "data/elementos.h"
#include "data/temario.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "data/validacion.h"
#include "dialogs/piezas.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>

namespace dialogs {

using components::DeAnsi;
using components::TextoQt;

namespace {

// Lines as the player counts them: none in an empty box, and a line break at
// the very end opens no new one.
int ContarLineas(const QString& texto) {
    if (texto.isEmpty()) return 0;
    return static_cast<int>(texto.count(QLatin1Char('\n'))) + (texto.endsWith(QLatin1Char('\n')) ? 0 : 1);
}

// The typed lines, in UTF-8.
std::vector<std::string> LineasDe(const QPlainTextEdit& caja) {
    std::vector<std::string> lineas;
    for (const QString& l : caja.toPlainText().split(QLatin1Char('\n'))) lineas.push_back(l.toStdString());
    return lineas;
}

} // namespace

TfmPalabras::TfmPalabras(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("fmPalabras"));
    setWindowTitle(TextoQt(_("Listas")));
    CrearComponentes();
}

TfmPalabras::~TfmPalabras() = default;

void TfmPalabras::CrearComponentes() {
    auto* label1 = new QLabel(TextoQt(_("&Categorías:")), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(TextoQt(_("Frases o &Palabras:")), this);
    label2->setObjectName(QStringLiteral("Label2"));
    lblCateg = new QLabel(this);
    lblCateg->setObjectName(QStringLiteral("lblCateg"));
    lblCateg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblElem = new QLabel(this);
    lblElem->setObjectName(QStringLiteral("lblElem"));
    lblElem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the counts, so the columns keep their width as they grow.
    for (QLabel* cuenta : {lblCateg, lblElem}) cuenta->setMinimumWidth(cuenta->fontMetrics().horizontalAdvance(QStringLiteral("00000")));

    Categ = new QListWidget(this);
    Categ->setObjectName(QStringLiteral("Categ"));
    Categ->setToolTip(TextoQt(_("Lista de categorías")));
    // A list's label is no name to the desktop's bridge: the list has its own.
    Categ->setAccessibleName(Categ->toolTip());
    label1->setBuddy(Categ);
    Elementos = new QPlainTextEdit(this);
    Elementos->setObjectName(QStringLiteral("Elementos"));
    Elementos->setToolTip(TextoQt(_("Lista de frases o palabras")));
    Elementos->setLineWrapMode(QPlainTextEdit::NoWrap);
    Elementos->setTabChangesFocus(true);
    Elementos->setEnabled(false);
    label2->setBuddy(Elementos);

    btnAceptar = NuevoBoton(this, "btnAceptar", _("&Aceptar"), _("Guarda los cambios y cierra esta ventana"));
    btnAceptar->setEnabled(false);
    auto* guardar = NuevoBoton(this, "ColorBtn2", _("&Guardar"), _("Guarda los cambios"));
    auto* cerrar = NuevoBoton(this, "ColorBtn5", _("&Cerrar"), _("Cierra esta ventana"));
    auto* ayuda = NuevoBoton(this, "ColorBtn1", _("Ay&uda"));
    catEliminar = NuevoBoton(this, "catEliminar", _("&Eliminar"), _("Elimina la categoría seleccionada"));
    catCambiar = NuevoBoton(this, "catCambiar", _("Cam&biar"), _("Cambia el nombre de la categoría seleccionada "));
    auto* agregar = NuevoBoton(this, "ColorBtn4", _("Ag&regar"), _("Crea una nueva categoría"));
    auto* importar = NuevoBoton(this, "ColorBtn7", _("&Importar..."),
                                _("Importa palabras y categorías desde un temario existente "));

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(label1, 0, 0);
    rejilla->addWidget(lblCateg, 0, 1);
    rejilla->addWidget(label2, 0, 2);
    rejilla->addWidget(lblElem, 0, 3);
    rejilla->addWidget(Categ, 1, 0, 1, 2);
    rejilla->addWidget(Elementos, 1, 2, 1, 2);
    rejilla->setColumnStretch(0, 2);
    rejilla->setColumnStretch(2, 3);
    auto* filaCategorias = new QHBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(agregar), static_cast<QWidget*>(catCambiar),
                       static_cast<QWidget*>(catEliminar)})
        filaCategorias->addWidget(b);
    filaCategorias->addStretch();
    filaCategorias->addWidget(importar);
    auto* filaDialogo = new QHBoxLayout;
    filaDialogo->addStretch();
    for (QWidget* b : {static_cast<QWidget*>(btnAceptar), static_cast<QWidget*>(guardar),
                       static_cast<QWidget*>(cerrar), static_cast<QWidget*>(ayuda)})
        filaDialogo->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla, 1);
    columna->addLayout(filaCategorias);
    columna->addSpacing(6);
    columna->addLayout(filaDialogo);
    resize(600, 440);

    // The selection, not the current item: a list taking the focus makes its
    // first entry current without choosing it.
    connect(Categ, &QListWidget::itemSelectionChanged, this, &TfmPalabras::CategoriaElegida);
    connect(Elementos, &QPlainTextEdit::textChanged, this, &TfmPalabras::ElementosCambiados);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { Guardar(true); });
    connect(guardar, &QPushButton::clicked, this, [this] { Guardar(false); });
    connect(cerrar, &QPushButton::clicked, this, &QDialog::reject);
    ConectarAyuda(*this, data::kAyudaElementos, ayuda);
    connect(catEliminar, &QPushButton::clicked, this, &TfmPalabras::Eliminar);
    connect(catCambiar, &QPushButton::clicked, this, &TfmPalabras::Cambiar);
    connect(agregar, &QPushButton::clicked, this, &TfmPalabras::Agregar);
    connect(importar, &QPushButton::clicked, this, &TfmPalabras::Importar);
}

bool TfmPalabras::Editar(std::string_view temario) {
    temario_ = std::string(temario);
    try {
        // Read where the topic set is found, saved always as the player's copy.
        Archivo = data::AbrirTemarioParaEditar(temario);
    } catch (const std::exception& e) {
        data::Mensaje(e.what(), data::kMensajeOk | data::kMensajeError);
        return false;
    }
    setWindowTitle(TextoQt(_("Editando elementos de %s")).replace(QStringLiteral("%s"), DeAnsi(temario)));
    const data::TOpciones opciones = data::LeerOpciones(*Archivo);
    Categ->setFont(FuenteDe(*Categ, opciones.FontCat));
    Elementos->setFont(FuenteDe(*Elementos, opciones.FontElem));
    escrito_ = false;
    LlenarCategorias();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    exec();
    // Whatever the player chose not to save goes with the object.
    Archivo->Modified = false;
    Archivo.reset();
    return escrito_;
}

void TfmPalabras::LlenarCategorias() {
    data::TLineas categorias = data::Categorias(*Archivo);
    data::OrdenAlfabetico(categorias);
    cargando_ = true;
    LlenarLista(*Categ, categorias);
    const QListWidgetItem* elegida = nullptr;
    for (int i = 0; i < Categ->count() && !categoriaActual_.empty(); ++i) {
        if (!data::AnsiMismoTexto(NombreDe(*Categ->item(i)), categoriaActual_)) continue;
        Categ->setCurrentRow(i);
        elegida = Categ->item(i);
    }
    categoriaActual_ = elegida ? NombreDe(*elegida) : std::string();
    cargando_ = false;
    lblCateg->setText(QString::number(Categ->count()));
    btnAceptar->setEnabled(Categ->count() > 0);
    CargarElementos();
}

void TfmPalabras::CargarElementos() {
    QStringList lineas;
    if (!categoriaActual_.empty())
        for (const std::string& l : data::ElementosDe(*Archivo, categoriaActual_)) lineas << DeAnsi(l);
    cargando_ = true;
    Elementos->setPlainText(lineas.join(QLatin1Char('\n')));
    cargando_ = false;
    Editado = false;
    const bool hay = !categoriaActual_.empty();
    Elementos->setEnabled(hay);
    catCambiar->setEnabled(hay);
    catEliminar->setEnabled(hay);
    lblElem->setText(QString::number(ContarLineas(Elementos->toPlainText())));
}

void TfmPalabras::CategoriaElegida() {
    if (cargando_) return;
    const QList<QListWidgetItem*> elegidas = Categ->selectedItems();
    // A click below the last entry clears the selection; that chooses nothing.
    if (elegidas.isEmpty() || !Confirmar()) {
        // Back to the category being edited, whose lines may still need mending.
        cargando_ = true;
        for (int i = 0; i < Categ->count(); ++i)
            if (NombreDe(*Categ->item(i)) == categoriaActual_) Categ->setCurrentRow(i);
        cargando_ = false;
        return;
    }
    const std::string nombre = NombreDe(*elegidas.first());
    if (nombre == categoriaActual_) return;
    categoriaActual_ = nombre;
    CargarElementos();
}

void TfmPalabras::ElementosCambiados() {
    if (!cargando_) Editado = true;
    lblElem->setText(QString::number(ContarLineas(Elementos->toPlainText())));
}

bool TfmPalabras::Confirmar() {
    if (categoriaActual_.empty() || !Editado) return true;
    data::TElementosRevisados revision = data::RevisarElementos(LineasDe(*Elementos));
    if (!revision.Ok()) {
        data::Mensaje(revision.Mensaje, data::kMensajeOk | data::kMensajeAviso);
        QTextCursor cursor(Elementos->document()->findBlockByNumber(revision.Linea));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Elementos->setTextCursor(cursor);
        Elementos->setFocus();
        return false;
    }
    // An emptied list leaves the category as it was stored.
    data::GuardarElementos(*Archivo, categoriaActual_, std::move(revision.Lineas));
    Editado = false;
    return true;
}

bool TfmPalabras::Escribir() {
    // A topic set filled here carries its options from the start: without
    // them a single category would still count as an empty topic set.
    if (!Archivo->SectionExists(data::kSeccionOpciones) && !data::Categorias(*Archivo).empty())
        data::EscribirOpciones(*Archivo, data::OpcionesNuevas());
    const bool cambios = Archivo->Modified;
    try {
        Archivo->UpdateFile();
    } catch (const std::exception& e) {
        data::Mensaje(e.what(), data::kMensajeOk | data::kMensajeError);
        return false;
    }
    escrito_ = escrito_ || cambios;
    return true;
}

bool TfmPalabras::HayCambios() {
    if (Archivo->Modified) return true;
    if (categoriaActual_.empty() || !Editado) return false;
    data::TElementosRevisados revision = data::RevisarElementos(LineasDe(*Elementos));
    if (!revision.Ok()) return true; // the player has to see what is wrong
    data::OrdenarElementos(revision.Lineas);
    data::TLineas guardadas;
    Archivo->ReadSectionValues(categoriaActual_, guardadas);
    return !revision.Lineas.empty() && revision.Lineas != guardadas;
}

void TfmPalabras::Guardar(bool cerrar) {
    if (!Confirmar() || !Escribir()) return;
    CargarElementos(); // the list as stored: sorted, without repeats
    if (cerrar) accept();
}

void TfmPalabras::done(int resultado) {
    if (Archivo && HayCambios()) {
        // "Cancelar" (Esc) goes back to the editor with every change.
        const int respuesta =
            data::Mensaje(_("¿Guarda los cambios?"), data::kMensajeSiNoCancelar | data::kMensajePregunta);
        if (respuesta != data::kBotonSi && respuesta != data::kBotonNo) return;
        if (respuesta == data::kBotonSi && (!Confirmar() || !Escribir()))
            return; // the save failed: the dialog stays open with every change
    }
    QDialog::done(resultado);
}

} // namespace dialogs
