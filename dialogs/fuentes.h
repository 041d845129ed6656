// SPDX-License-Identifier: GPL-3.0-or-later
// TfmFonts: the category font and the element font of a topic set, chosen
// among the installed fonts, each entry drawn in its own typeface. The
// previews are drawn once, when the dialog is made; the options dialog keeps
// the dialog and reuses it.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>

#include <vector>

namespace dialogs {

// The previews of the installed fonts: one picture per font, its name
// written in it, as wide as the lists.
class TMuestrasFuentes {
public:
    static constexpr int kAlto = 17;
    TMuestrasFuentes(const QStringList& familias, int ancho, const QColor& fondo, const QColor& texto);
    const QStringList& Familias() const { return familias_; }
    const QImage& Muestra(int i) const { return muestras_.at(static_cast<std::size_t>(i)); }

private:
    QStringList familias_;
    std::vector<QImage> muestras_;
};

// A drop-down list of fonts that shows the previews, the chosen entry too.
class TListaFuentes : public QComboBox {
    Q_OBJECT
public:
    TListaFuentes(const TMuestrasFuentes& muestras, QWidget* parent);
    // The entry of that family, or none when it is not installed; the name is
    // shown all the same, drawn in the font that stands in for it.
    void Seleccionar(const QString& familia);
    // What the field shows: the chosen entry, or the name asked for when no
    // entry is chosen.
    QString TextoMostrado() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const TMuestrasFuentes& muestras_;
};

class TfmFonts : public QDialog {
    Q_OBJECT
public:
    explicit TfmFonts(QWidget* parent = nullptr);
    ~TfmFonts() override;

    // Shows the fonts of the labels chosen and runs the dialog modally.
    int Elegir(const QString& categorias, const QString& elementos);
    // The chosen families; empty where a list has no entry chosen.
    QString Categorias() const { return FontCat->currentText(); }
    QString Elementos() const { return FontElem->currentText(); }

    TListaFuentes* FontCat = nullptr;
    TListaFuentes* FontElem = nullptr;

private:
    // Under a list whose name is not an installed font: the family the
    // system draws in its place.
    static void MostrarSustituta(const TListaFuentes& lista, QLabel& aviso);

    std::unique_ptr<TMuestrasFuentes> muestras_;
    QLabel* lblSustitutaCat = nullptr;
    QLabel* lblSustitutaElem = nullptr;
};

} // namespace dialogs
