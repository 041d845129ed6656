// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/nombre_temario.h"

#include "components/ansi.h"
#include "components/colorbtn.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "data/validacion.h"
#include "dialogs/piezas.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace dialogs {

using components::TextoQt;

namespace {

// The keys a name may be typed with while the filter is on: letters of the
// alphabet, Ñ and ñ, and blanks. Keys that type nothing (arrows, Backspace,
// Return, Esc) and shortcuts are not the filter's business.
bool TeclaPermitida(const QString& texto) {
    if (texto.size() != 1) return texto.isEmpty();
    const char16_t c = texto.front().unicode();
    if (c < 0x20 || c == 0x7F) return true;
    return c == u' ' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'Ñ' || c == u'ñ';
}

// A character's capital as the program writes capitals; characters the
// topic set's file cannot hold are left as they are (the check on accepting
// names them).
QChar Mayuscula(QChar c) {
    const std::string ansi = components::AAnsi(QString(c));
    if (components::DeAnsi(ansi) != QString(c)) return c;
    const QString mayuscula = components::DeAnsi(data::AnsiMayusculas(ansi));
    return mayuscula.size() == 1 ? mayuscula.front() : c;
}

} // namespace

TfmEdit::TfmEdit(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("fmEdit"));
    Plb = new QLineEdit(this);
    Plb->setObjectName(QStringLiteral("Plb"));
    Plb->installEventFilter(this);
    BloqCar = new QCheckBox(TextoQt(_("&Bloquear caracteres extraños")), this);
    BloqCar->setObjectName(QStringLiteral("BloqCar"));
    BloqCar->setToolTip(TextoQt(_("Si esta activo solo se pueden introducir letras mayúsculas y espacios")));
    BloqCar->setChecked(true);
    auto* cancelar = NuevoBoton(this, "ColorBtn5", _("&Cancelar"));
    auto* aceptar = NuevoBoton(this, "ColorBtn6", _("&Aceptar"));
    aceptar->setDefault(true);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cancelar);
    botones->addWidget(aceptar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(Plb);
    columna->addWidget(BloqCar);
    columna->addSpacing(6);
    columna->addLayout(botones);
    setMinimumWidth(360);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(aceptar, &QPushButton::clicked, this, &TfmEdit::accept);
    // Ticking the filter puts what is there in capitals too.
    connect(BloqCar, &QCheckBox::toggled, this, [this] { AMayusculas(); });
    connect(Plb, &QLineEdit::textChanged, this, [this] { AMayusculas(); });
    ConectarAyuda(*this, data::kAyudaElementos);
}

std::optional<std::string> TfmEdit::Pedir(const QString& titulo) {
    setWindowTitle(titulo);
    texto_.clear();
    const int resultado = exec();
    // The box starts empty next time.
    Plb->clear();
    if (resultado != QDialog::Accepted) return std::nullopt;
    return texto_;
}

void TfmEdit::accept() {
    const data::TRevision revision = data::RevisarNombreTemario(Plb->text().toStdString(), data::Carpetas().Usuario);
    std::string motivo = revision.Mensaje;
    if (revision.Ok() && Comprobar) motivo = Comprobar(revision.Texto);
    if (!motivo.empty()) {
        data::Mensaje(motivo, data::kMensajeOk | data::kMensajeAviso);
        Plb->setFocus();
        Plb->selectAll();
        return;
    }
    texto_ = revision.Texto;
    QDialog::accept();
}

bool TfmEdit::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Plb && evento->type() == QEvent::KeyPress && BloqCar->isChecked() &&
        !TeclaPermitida(static_cast<QKeyEvent*>(evento)->text()))
        return true; // discarded
    return QDialog::eventFilter(objeto, evento);
}

void TfmEdit::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Plb->selectAll();
    Plb->setFocus();
}

void TfmEdit::AMayusculas() {
    if (!BloqCar->isChecked()) return;
    const QString texto = Plb->text();
    QString mayusculas = texto;
    for (QChar& c : mayusculas) c = Mayuscula(c);
    if (mayusculas == texto) return;
    const int cursor = Plb->cursorPosition();
    Plb->setText(mayusculas);
    Plb->setCursorPosition(cursor);
}

} // namespace dialogs
