// SPDX-License-Identifier: GPL-3.0-or-later
// TfTemario: "Seleccionar Temario", the topic-set manager. The player picks
// the topic set to play, switches sounds and the per-round category choice,
// and creates, duplicates, edits and configures topic sets. Accepting stores
// the choice in "sopa.ini" and tells the caller to restart with it.
//
// The dialogs it leads to belong to the caller, which hands them over as
// actions: the new-topic-set wizard, the options dialog, the element editor,
// and whether a round is in progress (accepting then asks before abandoning
// it).
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QListWidget;

namespace components {
class TColorBtn;
}

namespace dialogs {

struct TAccionesTemario {
    // Each gets a topic set's name (Windows-1252).
    std::function<void(const std::string&)> NuevoTemario; // the wizard on a new name
    std::function<void(const std::string&)> Configurar;   // load and show the options dialog
    std::function<void(const std::string&)> Elementos;    // the element editor
    std::function<bool()> PartidaEnCurso;                 // a round is being played or paused
};

class TfTemario : public QDialog {
    Q_OBJECT
public:
    // sonido and elegir are the program's flags: the check boxes change them
    // at once, and they are stored only on acceptance. actual: the topic set
    // being played.
    TfTemario(bool& sonido, bool& elegir, const std::string& actual, TAccionesTemario acciones,
              QWidget* parent = nullptr);

    // The topic set the dialog accepts (Windows-1252).
    const std::string& Seleccionado() const { return seleccionado_; }

public slots:
    void accept() override;

private:
    void CrearComponentes();
    // Lists the topic sets again and selects Seleccionado, taking the listed
    // spelling of its name (the one its file opens with).
    void Llenar();
    void Elegido();
    void Nuevo();
    void Duplicar();
    // The check a new name passes besides its form: not the name of a
    // listed topic set, whatever the case of its letters.
    std::string NombreOcupado(const std::string& nombre) const;
    // Asks for a new topic set's name under that caption.
    std::optional<std::string> PedirNombre(const QString& titulo);

    bool& sonido_;
    bool& elegir_;
    std::string seleccionado_;
    TAccionesTemario acciones_;
    bool llenando_ = false;

    QListWidget* ListBox1 = nullptr;
    QCheckBox* chkSonido = nullptr;
    QCheckBox* chkElegir = nullptr;
    components::TColorBtn* btnDuplicar = nullptr;
    components::TColorBtn* btnElementos = nullptr;
    components::TColorBtn* btnOpciones = nullptr;
    components::TColorBtn* btnAceptar = nullptr;
};

} // namespace dialogs
