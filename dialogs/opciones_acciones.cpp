// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog at work: loading a topic set's options into the
// controls, the rules that keep the controls consistent, the picture, colour
// and font choosers, the high scores, the wizard and the accept step.
#include "dialogs/opciones.h"

#include "components/ansi.h"
#include "components/graficos_color.h"
#include "components/highscore.h"
#include "components/msgdlg.h"
#include "components/msgdlg_form.h"
#include "data/cp1252.h"
#include "data/rutas.h"
#include "data/textos.h"
#include "data/traduccion.h"
#include "dialogs/fuentes.h"
#include "dialogs/piezas.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>

namespace dialogs {

using components::AAnsi;
using components::DeAnsi;
using components::TextoQt;

namespace {

void MostrarError(const std::exception& e) { data::Mensaje(e.what(), data::kMensajeOk | data::kMensajeError); }

void Informar(QWidget* padre, const char* titulo, const QString& texto) {
    components::TMsgBox caja(padre);
    caja.SetDlgType(components::mtInformation);
    caja.SetButtons({components::mbOK});
    caja.SetCustomCaption(TextoQt(titulo));
    caja.ExecuteMsg(texto);
}

struct TBit {
    QCheckBox* casilla;
    int valor;
};

} // namespace

void TfmCfgSopa::Configurar(std::string_view nombre) {
    nombre_ = std::string(nombre);
    setWindowTitle(TextoQt(_("Configurando %s")).replace(QStringLiteral("%s"), DeAnsi(nombre)));
    data::TOpciones opciones;
    try {
        opciones = data::LeerOpciones(*data::AbrirTemarioParaEditar(nombre));
    } catch (const std::exception&) {
        // A file that cannot be read configures as a new one.
        data::TDalIniFile vacio("");
        opciones = data::LeerOpciones(vacio);
    }
    Mostrar(opciones);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

void TfmCfgSopa::NuevoTemario(std::string_view nombre) {
    Configurar(nombre);
    Informar(this, _("Nuevo Temario - Paso 1"),
             TextoQt(_("En primer lugar deberá indicar las categorías y\r\npalabras que integrarán el nuevo temario.")) +
                 QStringLiteral("\r\n\r\n") +
                 TextoQt(_("Puede cargarlas manualmente o\r\nimportarlas de un temario existente")));
    if (enlace_.EditarElementos) enlace_.EditarElementos(nombre_);
    Informar(this, _("Nuevo Temario - Paso 2"),
             TextoQt(_("En segundo lugar configure las\r\n distintas opciones de este temario.")));
    exec();
}

void TfmCfgSopa::Mostrar(const data::TOpciones& o) {
    cmbTama->setCurrentIndex(std::clamp(o.TamanoSopa, 6, 20) - 6);
    chkUsarTiempo->setChecked(o.UsaTmp);
    UsarTiempoCambiado();
    // The limit first: it bounds the minimum, and the last topic set's limit
    // must not clip this one's minimum.
    spnTiempo->setValue(o.TiempoLimite);
    TiempoLimiteCambiado(spnTiempo->value());
    spnMinimo->setValue(o.TiempoMinimo);
    chkLineal->setChecked((o.Modos & 1) != 0);
    chkDoblado->setChecked((o.Modos & 2) != 0);
    chkGusano->setChecked((o.Modos & 4) != 0);
    chkLinealFacilitado->setChecked((o.Modos & 8) != 0);
    // A round needs a mode to draw.
    if ((o.Modos & 7) == 0) chkGusano->setChecked(true);
    txtFondo->setText(DeAnsi(data::FondoParaGuardar(o.Fondo)));
    chkEstirar->setChecked(o.Estirar);
    spnAclarar->setValue(o.Aclarar);
    chkAnimar->setChecked(o.Animar);
    chkPlano->setChecked(o.Plano);
    PlanoCambiado();
    chkOcultar->setChecked(o.OcultarLetras);
    chkLocas->setChecked(o.Locas);
    chkEspacios->setChecked(o.Espacios);
    cmbConv->setCurrentIndex(std::clamp<int>(o.Convertir, 0, cmbConv->count() - 1));
    chkOculPal->setChecked(o.OcultarPal);
    chkPermitirBusqueda->setChecked(o.Busquedas);
    chkEncontrarPalabras->setChecked(o.EncontrarDblClic);
    chkAzar->setChecked(o.Azar);
    AzarCambiado();
    color_ = o.ColorFondo;
    PintarColor();
    spnMinPal->setValue(o.MinPal);
    spnMaxPal->setValue(o.MaxPal);
    for (const TBit b : {TBit{chkAdivina, 1}, TBit{chkOrdena, 2}, TBit{chkRecordar, 4}, TBit{chkUnir, 8},
                         TBit{chkArmar, 16}})
        b.casilla->setChecked((o.Bonus & b.valor) != 0);
    MostrarFuentes(o.FontCat, o.FontElem);
}

data::TOpciones TfmCfgSopa::Opciones() const {
    data::TOpciones o;
    o.TamanoSopa = cmbTama->currentIndex() + 6;
    o.UsaTmp = chkUsarTiempo->isChecked();
    o.TiempoLimite = spnTiempo->value();
    o.TiempoMinimo = spnMinimo->value();
    o.Modos = 0;
    for (const TBit b : {TBit{chkLineal, 1}, TBit{chkDoblado, 2}, TBit{chkGusano, 4}, TBit{chkLinealFacilitado, 8}})
        if (b.casilla->isChecked()) o.Modos |= b.valor;
    o.Animar = chkAnimar->isChecked();
    o.Plano = chkPlano->isChecked();
    o.ColorFondo = color_;
    o.Fondo = AAnsi(txtFondo->text());
    o.Estirar = chkEstirar->isChecked();
    o.Aclarar = spnAclarar->value();
    o.OcultarLetras = chkOcultar->isChecked();
    o.Espacios = chkEspacios->isChecked();
    o.Locas = chkLocas->isChecked();
    o.Azar = chkAzar->isChecked();
    o.Convertir = static_cast<std::uint8_t>(cmbConv->currentIndex());
    o.OcultarPal = chkOculPal->isChecked();
    o.Bonus = 0;
    for (const TBit b : {TBit{chkAdivina, 1}, TBit{chkOrdena, 2}, TBit{chkRecordar, 4}, TBit{chkUnir, 8},
                         TBit{chkArmar, 16}})
        if (b.casilla->isChecked()) o.Bonus |= b.valor;
    o.MinPal = static_cast<std::uint8_t>(spnMinPal->value());
    o.MaxPal = static_cast<std::uint8_t>(spnMaxPal->value());
    o.FontCat = fontCat_;
    o.FontElem = fontElem_;
    o.Busquedas = chkPermitirBusqueda->isChecked();
    o.EncontrarDblClic = chkEncontrarPalabras->isChecked();
    return o;
}

// ---- The control rules ----

void TfmCfgSopa::ModoPulsado(QCheckBox* pulsado) {
    // The last mode box stays checked.
    if (!chkLineal->isChecked() && !chkDoblado->isChecked() && !chkGusano->isChecked()) pulsado->setChecked(true);
}

void TfmCfgSopa::TiempoLimiteCambiado(int limite) {
    // The minimum never goes above the limit: lowering the limit drags it down.
    spnMinimo->setMaximum(std::min(data::kTiempoMinimoMax, limite));
}

void TfmCfgSopa::UsarTiempoCambiado() {
    const bool usar = chkUsarTiempo->isChecked();
    spnTiempo->setEnabled(usar);
    spnMinimo->setEnabled(usar);
}

void TfmCfgSopa::PlanoCambiado() { chkAnimar->setEnabled(!chkPlano->isChecked()); }

void TfmCfgSopa::AzarCambiado() {
    // "Azar" draws these anew for every puzzle.
    const bool azar = chkAzar->isChecked();
    for (QCheckBox* c : {chkOcultar, chkLocas, chkLineal, chkDoblado, chkGusano}) c->setEnabled(!azar);
}

// ---- Picture, colour and fonts ----

void TfmCfgSopa::ElegirFondo() {
    QFileDialog abrir(this);
    PrepararAbrir(abrir, "OpenPictureDialog1");
    abrir.setNameFilters({TextoQt(_("Imágenes")) + QStringLiteral(" (*.jpg *.jpeg *.bmp)"),
                          TextoQt(_("Imagen JPEG")) + QStringLiteral(" (*.jpg)"),
                          TextoQt(_("Imagen JPEG")) + QStringLiteral(" (*.jpeg)"),
                          TextoQt(_("Mapas de bits")) + QStringLiteral(" (*.bmp)")});
    const QFileInfo actual(DeAnsi(data::RutaFondo(AAnsi(txtFondo->text()))));
    abrir.setDirectory(actual.absolutePath());
    if (abrir.exec() != QDialog::Accepted || abrir.selectedFiles().isEmpty()) return;
    const QString elegida = abrir.selectedFiles().first();
    // Options are stored in the code page of the topic sets: a name it
    // cannot write would name another file when read back.
    const std::string ansi = AAnsi(elegida);
    if (DeAnsi(ansi) != elegida) {
        data::Mensaje(_("El nombre de esa imagen tiene letras que un temario no puede guardar."),
                      data::kMensajeOk | data::kMensajeError);
        return;
    }
    // Cut short by the file's line length, it would name no picture when
    // read back.
    const std::string guardada = data::FondoParaGuardar(ansi);
    if (guardada.size() > data::LargoMaximoFondo()) {
        data::Mensaje(data::Formato(_("La ruta de esa imagen es demasiado larga para que un temario la guarde "
                                      "(más de %s caracteres). Elija una imagen en una carpeta de ruta más corta."),
                                    std::to_string(data::LargoMaximoFondo())),
                      data::kMensajeOk | data::kMensajeError);
        return;
    }
    txtFondo->setText(DeAnsi(guardada));
}

void TfmCfgSopa::ElegirColor() {
    QColorDialog dialogo(components::ToQColor(color_), this);
    dialogo.setObjectName(QStringLiteral("ColorDialog1"));
    dialogo.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted) return;
    color_ = components::FromQColor(dialogo.selectedColor());
    PintarColor();
}

void TfmCfgSopa::PintarColor() {
    QPalette paleta = shpColor->palette();
    paleta.setColor(QPalette::Window, components::ToQColor(color_));
    shpColor->setPalette(paleta);
}

void TfmCfgSopa::ElegirFuentes() {
    if (!fuentes_) fuentes_ = std::make_unique<TfmFonts>(this);
    if (fuentes_->Elegir(DeAnsi(fontCat_), DeAnsi(fontElem_)) != QDialog::Accepted) return;
    // A list left without a choice (its font is not installed here) keeps
    // the name the topic set holds.
    const QString cat = fuentes_->Categorias();
    const QString elem = fuentes_->Elementos();
    // A name the topic set's code page cannot write would come back as "?"s.
    for (const QString& nombre : {cat, elem}) {
        if (!nombre.isEmpty() && DeAnsi(AAnsi(nombre)) != nombre) {
            data::Mensaje(data::Formato(_("El nombre de la fuente \"%s\" tiene letras que un temario no puede "
                                          "guardar. Elija otra fuente."),
                                        nombre.toStdString()),
                          data::kMensajeOk | data::kMensajeError);
            return;
        }
    }
    MostrarFuentes(cat.isEmpty() ? fontCat_ : AAnsi(cat), elem.isEmpty() ? fontElem_ : AAnsi(elem));
}

void TfmCfgSopa::MostrarFuentes(const std::string& categorias, const std::string& elementos) {
    fontCat_ = categorias;
    fontElem_ = elementos;
    lblFonCat->setText(DeAnsi(categorias));
    lblFonCat->setFont(FuenteDe(*lblFonCat, categorias));
    lblFonElem->setText(DeAnsi(elementos));
    lblFonElem->setFont(FuenteDe(*lblFonElem, elementos));
}

// ---- The buttons ----

void TfmCfgSopa::EditarPalabras() {
    if (enlace_.EditarElementos) enlace_.EditarElementos(nombre_);
}

void TfmCfgSopa::VaciarRecords() {
    if (!enlace_.Preguntar || !enlace_.Preguntar(TextoQt(_("¿Desea poner a cero los Mejores Puntajes?")))) return;
    // The table of the topic set configured here, which need not be the one
    // being played.
    try {
        components::THighScore tabla(data::RutaRecords(nombre_), 15);
        tabla.ClearScores();
        const std::string nombre = data::Utf8ToCp1252(_("Sopa de Letras"));
        for (int i = 0; i < 15; ++i) tabla.AddScore(nombre.substr(0, static_cast<std::size_t>(i)), i + 1, i % 3);
    } catch (const std::exception& e) {
        MostrarError(e);
    }
    if (enlace_.RecordsVaciados) enlace_.RecordsVaciados(nombre_);
}

void TfmCfgSopa::Aceptar() {
    const data::TOpciones opciones = Opciones();
    try {
        // Opened anew: what the element editor saved meanwhile stays.
        const std::unique_ptr<data::TDalIniFile> archivo = data::AbrirTemarioParaEditar(nombre_);
        data::EscribirOpciones(*archivo, opciones);
        try {
            archivo->UpdateFile();
        } catch (...) {
            archivo->Modified = false; // nothing more is tried when it closes
            throw;
        }
    } catch (const std::exception& e) {
        // Nothing changes: the dialog stays open with every choice.
        MostrarError(e);
        return;
    }
    if (enlace_.TemarioEnJuego && enlace_.Aplicar && enlace_.TemarioEnJuego() == nombre_) {
        data::TOpciones vivas = opciones;
        vivas.Fondo = data::RutaFondo(opciones.Fondo);
        enlace_.Aplicar(vivas);
    }
    accept();
}

} // namespace dialogs
