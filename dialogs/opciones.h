// SPDX-License-Identifier: GPL-3.0-or-later
// TfmCfgSopa: the options of one topic set, in four groups (game, background,
// bonus games, fonts), with the new-topic wizard that leads a new topic set
// through the element editor to its options. One instance is made and reused.
//
// Accepting writes every option to the topic set's file and saves it; only a
// save that worked closes the dialog and, for the topic set being played,
// makes the options live. Cancelling writes nothing.
#pragma once

#include "data/temario.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace components {
class TColorBtn;
}

namespace dialogs {

class TfmFonts;

// What the options dialog needs of the game being played.
struct TEnlaceOpciones {
    std::function<std::string()> TemarioEnJuego;               // Windows-1252 name
    std::function<void(const data::TOpciones&)> Aplicar;       // only for the set being played, after a good save:
                                                               // live options, board redrawn if playing/paused,
                                                               // background reloaded
    std::function<bool(std::string_view)> EditarElementos;     // the app's one element editor; true when saved
    std::function<void(std::string_view)> RecordsVaciados;     // that set's high-score file was reset
    std::function<bool(const QString&)> Preguntar;             // the main window's yes/no box; true on Yes
};

class TfmCfgSopa : public QDialog {
    Q_OBJECT
public:
    explicit TfmCfgSopa(TEnlaceOpciones enlace, QWidget* parent = nullptr);
    ~TfmCfgSopa() override;

    void Configurar(std::string_view nombre);   // the load step; the caller then exec()s
    void NuevoTemario(std::string_view nombre); // the wizard: box 1, element editor, box 2, the dialog modally

    // The options as the controls show them.
    data::TOpciones Opciones() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // opciones.cpp: the window and its controls.
    void CrearComponentes();
    void ConectarReglas();
    // opciones_acciones.cpp: loading, the control rules, the buttons.
    void Mostrar(const data::TOpciones& o);
    void ModoPulsado(QCheckBox* pulsado);
    void TiempoLimiteCambiado(int limite);
    void UsarTiempoCambiado();
    void PlanoCambiado();
    void AzarCambiado();
    void ElegirFondo();
    void ElegirColor();
    void ElegirFuentes();
    void MostrarFuentes(const std::string& categorias, const std::string& elementos);
    void PintarColor();
    void EditarPalabras();
    void VaciarRecords();
    void Aceptar();

    TEnlaceOpciones enlace_;
    std::string nombre_;         // the topic set configured, Windows-1252
    std::uint32_t color_ = 0;    // the swatch's colour
    std::string fontCat_;        // the typefaces the labels stand for
    std::string fontElem_;
    std::unique_ptr<TfmFonts> fuentes_; // made on first use

public:
    // The controls, by the names players and tests know them by.
    QComboBox* cmbTama = nullptr;
    QCheckBox* chkUsarTiempo = nullptr;
    QSpinBox* spnTiempo = nullptr;
    QSpinBox* spnMinimo = nullptr;
    QCheckBox* chkLineal = nullptr;
    QCheckBox* chkDoblado = nullptr;
    QCheckBox* chkGusano = nullptr;
    QCheckBox* chkLinealFacilitado = nullptr;
    QLineEdit* txtFondo = nullptr;
    components::TColorBtn* btnFondo = nullptr;
    QCheckBox* chkEstirar = nullptr;
    QSpinBox* spnAclarar = nullptr;
    QCheckBox* chkAnimar = nullptr;
    QCheckBox* chkPlano = nullptr;
    QCheckBox* chkOcultar = nullptr;
    QCheckBox* chkLocas = nullptr;
    QCheckBox* chkEspacios = nullptr;
    QComboBox* cmbConv = nullptr;
    QCheckBox* chkOculPal = nullptr;
    QCheckBox* chkPermitirBusqueda = nullptr;
    QCheckBox* chkEncontrarPalabras = nullptr;
    QCheckBox* chkAzar = nullptr;
    QLabel* shpColor = nullptr;
    QSpinBox* spnMinPal = nullptr;
    QSpinBox* spnMaxPal = nullptr;
    QCheckBox* chkAdivina = nullptr;
    QCheckBox* chkOrdena = nullptr;
    QCheckBox* chkRecordar = nullptr;
    QCheckBox* chkUnir = nullptr;
    QCheckBox* chkArmar = nullptr;
    QLabel* lblFonCat = nullptr;
    QLabel* lblFonElem = nullptr;
};

} // namespace dialogs
