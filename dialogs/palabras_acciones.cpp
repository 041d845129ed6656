// SPDX-License-Identifier: GPL-3.0-or-later
// The element editor's category buttons: add, rename, delete, import. Each
// stores the typed lines first, so refilling the list loses none of them.
#include "dialogs/palabras.h"

#include "components/ansi.h"
#include "components/colorbtn.h"
#include "data/dalini.h"
#include "data/elementos.h"
#include "data/temario.h"
#include "data/textos.h"
#include "data/textos_cifrados.h"
#include "data/traduccion.h"
#include "data/validacion.h"
#include "dialogs/importar.h"
#include "dialogs/piezas.h"

#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QPlainTextEdit>

#include <filesystem>

namespace dialogs {

using components::DeAnsi;
using components::TextoQt;

namespace {

// Puts valor in place of the first "%s" only, so "%s ya existe" with "Frutas" gives "Frutas ya
// existe"; any later "%s" stays as written.
std::string Formato(const char* texto, std::string_view valor) {
    std::string r = texto;
    r.replace(r.find("%s"), 2, valor);
    return r;
}

// A warning box with an OK button alone, used for names the check turns down.
void Avisar(const std::string& texto) { data::Mensaje(texto, data::kMensajeOk | data::kMensajeAviso); }

} // namespace

// Asks until the name passes RevisarNombreCategoria or the user cancels. A rejected entry comes
// back in the box for editing. The answer is the Texto the check hands back, not the raw typing.
std::optional<std::string> TfmPalabras::PedirNombre(const QString& titulo, const QString& pregunta,
                                                     const QString& inicial) {
    QString texto = inicial;
    for (;;) {
        QInputDialog caja(this);
        caja.setWindowTitle(titulo);
        caja.setLabelText(pregunta);
        caja.setTextValue(texto);
        caja.setOkButtonText(TextoQt(_("Aceptar")));
        caja.setCancelButtonText(TextoQt(_("Cancelar")));
        // Cancel ends the whole request with no name, even after earlier warnings.
        if (caja.exec() != QDialog::Accepted) return std::nullopt;
        texto = caja.textValue();
        const data::TRevision revision = data::RevisarNombreCategoria(texto.toStdString());
        if (revision.Ok()) return revision.Texto;
        Avisar(revision.Mensaje);
    }
}

void TfmPalabras::Agregar() {
    // Nothing is asked when Confirmar answers false.
    if (!Confirmar()) return;
    const auto nombre = PedirNombre(TextoQt(_("Nueva categoría")), TextoQt(_("Indique el nombre.")), {});
    if (!nombre) return;
    // A name already in the file is not created again; the warning shows it converted from
    // Windows-1252 to UTF-8.
    if (Archivo->SectionExists(*nombre)) {
        data::Aviso(Formato(_("%s ya existe"), data::Cp1252ToUtf8(*nombre)));
    } else {
        data::CrearCategoria(*Archivo, *nombre);
    }
    // Either way the editor moves to that category.
    categoriaActual_ = *nombre;
    LlenarCategorias();
    Elementos->setFocus();
}

void TfmPalabras::Cambiar() {
    // Without a current category there is nothing to rename.
    if (categoriaActual_.empty() || !Confirmar()) return;
    const QString actual = DeAnsi(categoriaActual_);
    const auto nombre = PedirNombre(TextoQt(_("Renombrar %s")).replace(QStringLiteral("%s"), actual),
                                    TextoQt(_("Indique el nuevo nombre.")), actual);
    // A cancelled or unchanged name leaves the file untouched and not flagged as modified.
    if (!nombre || *nombre == categoriaActual_) return;
    // A change of letter case alone is a rename like any other.
    if (!data::AnsiMismoTexto(*nombre, categoriaActual_) && Archivo->SectionExists(*nombre)) {
        // A name that differs beyond letter case and is held by another section stops the rename
        // here, with everything left as it was.
        data::Aviso(Formato(_("%s ya existe"), data::Cp1252ToUtf8(*nombre)));
        return;
    }
    data::TSectionList& secciones = Archivo->Sections();
    // The section is renamed where it stands, keeping its place and lines, and the file is flagged
    // as modified by hand right after.
    secciones.Renombrar(secciones.IndexOf(categoriaActual_), *nombre);
    Archivo->Modified = true;
    categoriaActual_ = *nombre;
    LlenarCategorias();
}

void TfmPalabras::Eliminar() {
    // Nothing is deleted without a current category, and only the Yes button goes on.
    if (categoriaActual_.empty()) return;
    const std::string pregunta = Formato(_("¿Elimina la categoría: %s?"), data::Cp1252ToUtf8(categoriaActual_));
    if (data::Mensaje(pregunta, data::kMensajeSiNo | data::kMensajePregunta) != data::kBotonSi) return;
    // The typed lines go with their category.
    Archivo->EraseSection(categoriaActual_);
    // With the section gone, no category is current and Editado is cleared before the list is
    // refilled.
    categoriaActual_.clear();
    Editado = false;
    LlenarCategorias();
}

void TfmPalabras::Importar() {
    if (!Confirmar()) return;
    QFileDialog abrir(this);
    PrepararAbrir(abrir, "OpenDialog1");
    abrir.setNameFilters({TextoQt(_("Temarios")) + QStringLiteral(" (*.tsl)"),
                          TextoQt(_("Todos los archivos")) + QStringLiteral(" (*)")});
    // The folder of the topic sets.
    const std::filesystem::path carpeta = std::filesystem::path(data::RutaTemario(temario_)).parent_path();
    // The dialog opens in the folder that holds the current topic set's file, the path decoded
    // through Qt's local file-name encoding.
    abrir.setDirectory(QFile::decodeName(QByteArray::fromStdString(carpeta.string())));
    if (abrir.exec() != QDialog::Accepted || abrir.selectedFiles().isEmpty()) return;
    // Only the first selected file is used, turned back into local 8-bit bytes by encodeName.
    const std::string ruta = QFile::encodeName(abrir.selectedFiles().first()).toStdString();

    // Damaged or huge files never reach the topic set.
    if (const std::string falla = data::RevisarArchivoImportable(ruta); !falla.empty()) {
        // RevisarArchivoImportable answers an empty string when the file may be read; any other
        // text is the message shown here.
        data::Mensaje(falla, data::kMensajeOk | data::kMensajeError);
        return;
    }
    std::unique_ptr<data::TDalIniFile> origen;
    try {
        // Reading can still throw; its message is shown as it comes and nothing changes.
        origen = std::make_unique<data::TDalIniFile>(ruta);
    } catch (const std::exception& e) {
        data::Mensaje(e.what(), data::kMensajeOk | data::kMensajeError);
        return;
    }
    TfmImportar importar(this);
    // TfmImportar is loaded from the source. After acceptance only its Elegidas are copied, and
    // cancelling copies nothing.
    importar.Cargar(*origen);
    if (importar.exec() != QDialog::Accepted) return;

    // Files that are not topic sets hold key=text lines: the text is taken.
    const std::string extension = std::filesystem::path(ruta).extension().string();
    // The extension is lower-cased before the comparison, so an upper- or mixed-case spelling of
    // the topic-set extension still counts as a topic set.
    const bool soloTrasIgual = data::AnsiMinusculas(extension) != data::Descifrado(data::Cifrado::ExtensionTemario);
    // ImportarCategorias answers how many lines it left out; the list is refilled first and a
    // count above zero is reported afterwards.
    const int omitidos = data::ImportarCategorias(*Archivo, *origen, importar.Elegidas(), soloTrasIgual);
    LlenarCategorias();
    if (omitidos > 0)
        data::Mensaje(Formato(_("No se importaron %s renglones que no pueden guardarse como elementos."),
                              std::to_string(omitidos)),
                      data::kMensajeOk | data::kMensajeInfo);
}

} // namespace dialogs
