// SPDX-License-Identifier: GPL-3.0-or-later
// TfmPalabras: the element editor. The player adds, renames and deletes the
// categories of one topic set, types the elements of the selected category
// one per line, imports categories from other files and saves. The topic
// set's file stays open while the dialog is shown; changes collect in memory
// and reach the file only when the player saves or says so on closing.
//
// Typed lines are never lost: they are stored in the category before the list
// changes in any way, and closing with anything unsaved asks first. A save
// that fails keeps the dialog open with every change.
#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace components {
class TColorBtn;
}
namespace data {
class TDalIniFile;
}

namespace dialogs {

class TfmPalabras : public QDialog {
    Q_OBJECT
public:
    explicit TfmPalabras(QWidget* parent = nullptr);
    ~TfmPalabras() override;

    // Edits the topic set of that name (Windows-1252) modally. True when its
    // file was written, by a save or on closing.
    bool Editar(std::string_view temario);

    // The category whose elements the box shows; kept from one opening to
    // the next, so the editor opens where the player left it.
    const std::string& CategoriaActual() const { return categoriaActual_; }

public slots:
    // Every way of closing passes here: unsaved changes are asked about.
    void done(int resultado) override;

private:
    void CrearComponentes();
    // Refills the category list, selects CategoriaActual if it is there and
    // loads its elements.
    void LlenarCategorias();
    void CargarElementos();
    // The category picked in the list: stores the typed lines first, and on
    // a line that cannot be stored goes back to the category being edited.
    void CategoriaElegida();
    void ElementosCambiados();
    // Stores the typed lines under CategoriaActual. False when a line cannot
    // be stored: the player was told and the cursor is on that line.
    bool Confirmar();
    // Writes the file. False when the system refused: the player was told and
    // every change is still in memory.
    bool Escribir();
    bool HayCambios();
    void Guardar(bool cerrar);

    // palabras_acciones.cpp: the category buttons.
    void Agregar();
    void Cambiar();
    void Eliminar();
    void Importar();
    // Asks for a category name until it is one a category can have; nothing
    // when the player cancels.
    std::optional<std::string> PedirNombre(const QString& titulo, const QString& pregunta,
                                           const QString& inicial);

    std::unique_ptr<data::TDalIniFile> Archivo;
    std::string temario_;
    std::string categoriaActual_;
    bool Editado = false;
    bool escrito_ = false;
    bool cargando_ = false; // the program, not the player, is filling the widgets

    QLabel* lblCateg = nullptr;
    QLabel* lblElem = nullptr;
    QListWidget* Categ = nullptr;
    QPlainTextEdit* Elementos = nullptr;
    components::TColorBtn* btnAceptar = nullptr;
    components::TColorBtn* catEliminar = nullptr;
    components::TColorBtn* catCambiar = nullptr;
};

} // namespace dialogs
