// SPDX-License-Identifier: GPL-3.0-or-later
// Importing categories into the element editor: the file, the choice of
// categories, the merge, and files that must not be read.
#include "editor_prueba.h"

#include "dialogs/importar.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>

namespace {

using dialogs::TfmImportar;
using dialogs::TfmPalabras;

// The editor's fixture with "Niños.tsl" (FRUTAS: Uva, Kiwi; VERDURAS: Zapallo) and an answerer
// whose messages the tests compare.
class Importar : public EditorPrueba {
protected:
    // Opens the import from the editor and picks the file by typing its name;
    // files other than topic sets show under the second file type.
    void ElegirArchivo(Guion& guion, const std::string& archivo, bool todos = false) {
        // This editor button opens the file dialog of the import.
        guion.En<TfmPalabras>([](TfmPalabras& e) { Clic(e, "ColorBtn7"); });
        // The name and the file type are captured by value because the step runs later, after
        // ElegirArchivo has returned.
        guion.En<QFileDialog>([this, archivo, todos](QFileDialog& abrir) {
            // It starts in the folder of the topic sets.
            EXPECT_EQ(QDir(abrir.directory()).canonicalPath(),
                      QDir(QString::fromStdString(carpeta.Carpeta())).canonicalPath());
            if (todos) {
                auto* tipo = abrir.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                tipo->setFocus();
                // The down arrow moves the file type from topic sets to the second entry, so files
                // with other endings are listed.
                QTest::keyClick(tipo, Qt::Key_Down);
                EXPECT_EQ(tipo->currentText(), QStringLiteral("Todos los archivos (*)"));
            }
            Teclear(abrir, QString::fromStdString(archivo));
        });
    }
};

// Trace: the import lists Otro.tsl's categories sorted as "Autos", "COLORES", "frutas". Accepting
// with none selected gives the message and keeps the dialog open. "frutas" then merges into the
// editor's "FRUTAS", keeping the editor's name, and the union of elements is sorted without regard
// to case, with "Uva" only once: Kiwi, Mango, manzana, Pera, Uva. "Autos", not chosen, is left
// out.
TEST_F(Importar, UneLasCategoriasElegidasOrdenadasYSinRepetir) {
    carpeta.Escribir("Otro.tsl", "[_Opciones]\r\nFontCat=Liberation Sans Narrow\r\n"
                                 "[frutas]\r\nUva\r\nmanzana\r\nPera\r\n[COLORES]\r\nrojo\r\n[Autos]\r\nFord\r\n");
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "FRUTAS");
        Escribir(e, {"Mango"}); // typed, not yet stored: the import must not lose it
    });
    ElegirArchivo(guion, "Otro.tsl");
    guion.En<TfmImportar>([&](TfmImportar& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Importar categorías"));
        QListWidget& lista = *d.findChild<QListWidget*>(QStringLiteral("List"));
        EXPECT_EQ(Nombres(lista), (QStringList{"Autos", "COLORES", "frutas"}));
        EXPECT_EQ(lista.font().family(), QStringLiteral("Liberation Sans Narrow"));
        Clic(d, "ColorBtn1"); // "&Todos"
        EXPECT_EQ(lista.selectedItems().size(), 3);
        Clic(d, "ColorBtn2"); // "&Ninguno"
        Clic(d, "ColorBtn6");
        EXPECT_TRUE(d.isVisible());
        // Plain clicks choose several.
        ClicEnItem(lista, QStringLiteral("frutas"));
        ClicEnItem(lista, QStringLiteral("COLORES"));
        QTest::keyClick(&lista, Qt::Key_Return); // the default button
    });
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        EXPECT_EQ(Nombres(Categ(e)), (QStringList{"COLORES", "FRUTAS", "VERDURAS"}));
        // The box shows the merged category it was on.
        EXPECT_EQ(Categ(e).currentItem()->text(), QStringLiteral("FRUTAS"));
        EXPECT_EQ(Elementos(e).toPlainText(), QStringLiteral("Kiwi\nMango\nmanzana\nPera\nUva"));
        Clic(e, "btnAceptar");
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, std::vector<std::string>{"Debe seleccionar al menos una categoría"});
    // The new category "COLORES" is written after those already in the file, while "FRUTAS" keeps
    // its place.
    EXPECT_EQ(Archivo(), std::string(kOpciones) + "[FRUTAS]\r\nKiwi\r\nMango\r\nmanzana\r\nPera\r\nUva\r\n\r\n"
                                                  "[VERDURAS]\r\nZapallo\r\n\r\n[COLORES]\r\nrojo\r\n\r\n");
}

// Trace: from "1=Chile", "2=[Peru]" and "3=Uva", the text after the equals sign is taken; "[Peru]"
// is left out and counted in the message, and the section's name becomes the category.
TEST_F(Importar, DeOtrosArchivosTomaElTextoTrasElIgual) {
    carpeta.Escribir("paises.ini", "[Paises]\r\n1=Chile\r\n2=[Peru]\r\n3=Uva\r\n");
    Guion guion;
    // The third argument is true because a file ending in ".ini" is listed only under "all files".
    ElegirArchivo(guion, "paises.ini", true);
    guion.En<TfmImportar>([&](TfmImportar& d) {
        Clic(d, "ColorBtn1");
        Clic(d, "ColorBtn6");
    });
    guion.En<TfmPalabras>([&](TfmPalabras& e) { Clic(e, "btnAceptar"); });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    // "[Peru]" would read back as a category of its own.
    EXPECT_EQ(mensajes, std::vector<std::string>{"No se importaron 1 renglones que no pueden guardarse como elementos."});
    EXPECT_EQ(Archivo(), std::string(kOpciones) + "[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n[VERDURAS]\r\nZapallo\r\n\r\n"
                                                  "[Paises]\r\nChile\r\nUva\r\n\r\n");
}

TEST_F(Importar, UnArchivoBinarioNoSeLee) {
    const std::string antes = Archivo();
    // The explicit length keeps the NUL byte and the bytes after it, which a plain C string would
    // cut off.
    carpeta.Escribir("foto.tsl", std::string("[A]\r\n\0\x01\x02JFIF", 11));
    Guion guion;
    ElegirArchivo(guion, "foto.tsl");
    // After "Archivo incorrecto" no import dialog appears; the editor is closed with this button,
    // so Editar gives false.
    guion.En<TfmPalabras>([&](TfmPalabras& e) { Clic(e, "ColorBtn5"); });
    EXPECT_FALSE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, std::vector<std::string>{"Archivo incorrecto"});
    EXPECT_EQ(Archivo(), antes);
}

TEST_F(Importar, CancelarNoCambiaNada) {
    carpeta.Escribir("Otro.tsl", "[COLORES]\r\nrojo\r\n");
    Guion guion;
    // The first file dialog is left with Esc and returns to the editor with nothing imported;
    // ElegirArchivo then opens it a second time.
    guion.En<TfmPalabras>([&](TfmPalabras& e) { Clic(e, "ColorBtn7"); });
    guion.En<QFileDialog>([&](QFileDialog& abrir) { QTest::keyClick(&abrir, Qt::Key_Escape); });
    ElegirArchivo(guion, "Otro.tsl");
    guion.En<TfmImportar>([&](TfmImportar& d) {
        Clic(d, "ColorBtn1");
        Clic(d, "ColorBtn5"); // "&Cancelar"
    });
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        // The cancelled import left the editor's list as it was, with "COLORES" not added.
        EXPECT_EQ(Nombres(Categ(e)), (QStringList{"FRUTAS", "VERDURAS"}));
        // The editor is closed without saving, so Editar returns false and nothing is written.
        Clic(e, "ColorBtn5");
    });
    EXPECT_FALSE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_TRUE(mensajes.empty());
}

} // namespace
