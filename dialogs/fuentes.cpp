// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts dialog: its previews, the lists that show them, and the window.
#include "dialogs/fuentes.h"

#include "components/ansi.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "dialogs/piezas.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QVBoxLayout>

namespace dialogs {

using components::TextoQt;

namespace {

// Width in pixels of each preview picture, of the drop-down lists and of their entries.
constexpr int kAnchoLista = 230;
// Pixel size of the letters inside a preview. It is two pixels less than TMuestrasFuentes::kAlto
// (17), so the name fits the picture's height.
constexpr int kAltoLetra = 15;
// Left indent of the written name, both in the previews and in the name drawn for a font that is
// not installed.
constexpr int kMargenLetra = 3;

// The preview, inverted when its entry is the selected one.
void DibujarMuestra(QPainter& p, const QRect& caja, const QImage& muestra, bool elegida) {
    // An unselected entry shows the stored picture as it is. No copy is made on this path.
    if (!elegida) {
        p.drawImage(caja.topLeft(), muestra);
        return;
    }
    // The inversion works on a copy, so the shared preview keeps its normal colours. With a white
    // base and black text, the selected entry shows white letters on black.
    QImage invertida = muestra;
    invertida.invertPixels();
    p.drawImage(caja.topLeft(), invertida);
}

// Draws each row of a font list's popup from the shared previews instead of as plain text. It
// reads the pictures through a reference, so it stores nothing of its own.
class TDelegadoFuentes : public QStyledItemDelegate {
public:
    TDelegadoFuentes(const TMuestrasFuentes& muestras, QObject* parent)
        : QStyledItemDelegate(parent), muestras_(muestras) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        // A row outside the previews draws nothing. Rows match previews only because the list is
        // filled from the same family list, in the same order.
        if (indice.row() < 0 || indice.row() >= muestras_.Familias().size()) return;
        // The base colour is painted first, so the row behind a preview narrower than the row is
        // not left unpainted.
        p->fillRect(opcion.rect, opcion.palette.base());
        DibujarMuestra(*p, opcion.rect, muestras_.Muestra(indice.row()),
                       (opcion.state & QStyle::State_Selected) != 0);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Every row is as tall as a preview (17 px) and as wide as the list (230 px), whatever the
        // family or the style.
        return {kAnchoLista, TMuestrasFuentes::kAlto};
    }

private:
    const TMuestrasFuentes& muestras_;
};

} // namespace

TMuestrasFuentes::TMuestrasFuentes(const QStringList& familias, int ancho, const QColor& fondo, const QColor& texto)
    : familias_(familias) {
    muestras_.reserve(static_cast<std::size_t>(familias.size()));
    for (const QString& familia : familias) {
        // An opaque picture filled with the base colour. Inverting its pixels later gives the
        // complement of both the background and the letters.
        QImage muestra(ancho, kAlto, QImage::Format_RGB32);
        muestra.fill(fondo);
        QPainter p(&muestra);
        QFont fuente(familia);
        fuente.setPixelSize(kAltoLetra);
        p.setFont(fuente);
        p.setPen(texto);
        // A family name too long for the picture is cut at its right edge instead of spilling out.
        p.setClipRect(muestra.rect());
        // The text box runs from x = 3 to the picture's right edge (3 + 227 = 230 for the lists).
        // The name is centred in the 17-pixel height.
        p.drawText(QRect(kMargenLetra, 0, ancho - kMargenLetra, kAlto), Qt::AlignLeft | Qt::AlignVCenter, familia);
        // The painter is finished before the picture is moved into the vector, so no painter is
        // left working on a moved-from image.
        p.end();
        muestras_.push_back(std::move(muestra));
    }
}

TListaFuentes::TListaFuentes(const TMuestrasFuentes& muestras, QWidget* parent)
    : QComboBox(parent), muestras_(muestras) {
    // Entries are added in the previews' own order, so an entry's index is the index of its
    // picture in Muestra().
    addItems(muestras.Familias());
    setItemDelegate(new TDelegadoFuentes(muestras, this));
    // A scrolling list of ten entries, not a menu as tall as the screen.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(10);
    setFixedWidth(kAnchoLista);
    // The list starts with no entry chosen, so the field shows the placeholder until Seleccionar
    // finds a family.
    setCurrentIndex(-1);
}

void TListaFuentes::Seleccionar(const QString& familia) {
    // The placeholder shows only while no entry is chosen.
    setPlaceholderText(familia);
    // MatchFixedString compares whole names without regard to case, so "arial" chooses "Arial". A
    // name that matches nothing gives -1, which clears the choice and leaves the placeholder
    // showing.
    setCurrentIndex(findText(familia, Qt::MatchFixedString));
}

QString TListaFuentes::TextoMostrado() const { return currentIndex() >= 0 ? currentText() : placeholderText(); }

void TListaFuentes::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opcion;
    initStyleOption(&opcion);
    opcion.currentText.clear(); // the preview stands in for the text
    p.drawComplexControl(QStyle::CC_ComboBox, opcion);
    // The edit field's rectangle excludes the frame and the arrow. Clipping to it below keeps the
    // preview off the arrow.
    const QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, this);
    p.setClipRect(campo);
    // Centres a 17-pixel box in the field: a 25-pixel field puts its top (25 − 17) / 2 = 4 pixels
    // down.
    const QRect caja(campo.left(), campo.top() + (campo.height() - TMuestrasFuentes::kAlto) / 2, campo.width(),
                     TMuestrasFuentes::kAlto);
    if (currentIndex() >= 0) {
        // The chosen entry's preview is drawn inverted while the list has keyboard focus, the way
        // a selected row is marked.
        DibujarMuestra(p, caja, muestras_.Muestra(currentIndex()), hasFocus());
        return;
    }
    // A name that is no installed font: written as its entry would be, in
    // the font that stands in for it, so the player sees what is in use.
    QFont fuente(placeholderText());
    fuente.setPixelSize(kAltoLetra);
    p.setFont(fuente);
    // Drawn in the palette's text colour, so it matches the non-inverted previews.
    p.setPen(palette().color(QPalette::Text));
    p.drawText(caja.adjusted(kMargenLetra, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, placeholderText());
}

// The window flags leave only a title bar and a close button, with no minimise, maximise or help
// buttons.
TfmFonts::TfmFonts(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fmFonts"));
    setWindowTitle(TextoQt(_("Fuentes")));
    // Drawing every installed font takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Built before the lists, since both lists and their delegates keep a reference to these
    // previews. They use the dialog's own base and text colours.
    muestras_ = std::make_unique<TMuestrasFuentes>(QFontDatabase::families(), kAnchoLista,
                                                   palette().color(QPalette::Base), palette().color(QPalette::Text));
    auto* label12 = new QLabel(TextoQt(_("Categorías:")), this);
    label12->setObjectName(QStringLiteral("Label12"));
    auto* label13 = new QLabel(TextoQt(_("Elementos:")), this);
    label13->setObjectName(QStringLiteral("Label13"));
    // Both lists share the one set of previews, so each font is drawn only once.
    FontCat = new TListaFuentes(*muestras_, this);
    FontCat->setObjectName(QStringLiteral("FontCat"));
    FontElem = new TListaFuentes(*muestras_, this);
    FontElem->setObjectName(QStringLiteral("FontElem"));
    label12->setBuddy(FontCat);
    label13->setBuddy(FontElem);
    lblSustitutaCat = new QLabel(this);
    lblSustitutaCat->setObjectName(QStringLiteral("lblSustitutaCat"));
    lblSustitutaElem = new QLabel(this);
    lblSustitutaElem->setObjectName(QStringLiteral("lblSustitutaElem"));
    // The warnings wrap under their list and stay hidden until MostrarSustituta finds a name with
    // no installed font.
    for (QLabel* aviso : {lblSustitutaCat, lblSustitutaElem}) {
        aviso->setWordWrap(true);
        aviso->setVisible(false);
    }
    // Each warning follows its own list, so choosing an installed family from the popup hides it
    // again.
    connect(FontCat, &QComboBox::currentIndexChanged, this, [this] { MostrarSustituta(*FontCat, *lblSustitutaCat); });
    connect(FontElem, &QComboBox::currentIndexChanged, this,
            [this] { MostrarSustituta(*FontElem, *lblSustitutaElem); });
    auto* cancelar = NuevoBoton(this, "ColorBtn5", _("&Cancelar"));
    auto* aceptar = NuevoBoton(this, "ColorBtn6", _("&Aceptar"));
    // Return presses "Aceptar" unless another button has focus.
    aceptar->setDefault(true);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(label12, 0, 0);
    rejilla->addWidget(FontCat, 0, 1);
    rejilla->addWidget(lblSustitutaCat, 1, 1);
    rejilla->addWidget(label13, 2, 0);
    rejilla->addWidget(FontElem, 2, 1);
    rejilla->addWidget(lblSustitutaElem, 3, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addSpacing(8);
    columna->addLayout(botones);
    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    ConectarAyuda(*this, data::kAyudaOpciones);
    // Pairs with the wait cursor set above, once the previews are drawn and the window is built.
    QApplication::restoreOverrideCursor();
}

TfmFonts::~TfmFonts() = default;

int TfmFonts::Elegir(const QString& categorias, const QString& elementos) {
    FontCat->Seleccionar(categorias);
    FontElem->Seleccionar(elementos);
    // The index may not have changed since the last time, the names may.
    MostrarSustituta(*FontCat, *lblSustitutaCat);
    MostrarSustituta(*FontElem, *lblSustitutaElem);
    // Returns exec()'s result: QDialog::Accepted, or Rejected when the dialog is cancelled or
    // closed. Categorias() and Elementos() then hold the choice.
    return exec();
}

void TfmFonts::MostrarSustituta(const TListaFuentes& lista, QLabel& aviso) {
    const QString nombre = lista.TextoMostrado();
    // A warning is needed only when no entry is chosen and a name was asked for. An empty name
    // leaves no entry, but also no warning.
    const bool falta = lista.currentIndex() < 0 && !nombre.isEmpty();
    if (falta) {
        // QFontInfo reports the family the system actually matched for the requested name, which
        // is the one used to draw it.
        const QString dibujada = QFontInfo(QFont(nombre)).family();
        aviso.setText(QString::fromStdString(data::Formato(_("«%s» no está instalada: se dibuja con «%s»."),
                                                           nombre.toStdString(), dibujada.toStdString())));
    }
    // The text is only rewritten when a warning is due. When hidden, the label keeps its last text
    // unseen.
    aviso.setVisible(falta);
}

} // namespace dialogs
