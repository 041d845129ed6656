// SPDX-License-Identifier: GPL-3.0-or-later
// The element editor through its real widgets: typing and storing elements,
// the category buttons, saving and closing.
#include "editor_prueba.h"

#include "data/dalini.h"
#include "support/limite_archivo.h"

#include <QInputDialog>


namespace {

using dialogs::TfmPalabras;

// Adds nothing to EditorPrueba; each test uses its folder, its editor, the recorded questions in
// mensajes, the queued answers in respuestas and its widget helpers, and runs the dialog through a
// Guion whose steps fire as each window appears.
class Palabras : public EditorPrueba {};

TEST_F(Palabras, AbreConLosNombresYLasFuentesDelTemario) {
    // The sections mix case, accents and a leading underscore, so the listing below shows both the
    // ordering rule and the hiding rule: the "_Notas" section is never listed, and it is not
    // counted in lblCateg either.
    carpeta.Escribir(kArchivo, std::string(kOpciones) + "[Zorros]\r\nZ\r\n[\xE1rboles]\r\nA\r\n[abejas]\r\nB\r\n[_Notas]\r\nx\r\n");
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Editando elementos de Niños"));
        // The list is sorted without regard to case or accent: "abejas" < "árboles" < "Zorros",
        // though the file holds them in another order.
        EXPECT_EQ(Nombres(Categ(e)), (QStringList{"abejas", "árboles", "Zorros"}));
        EXPECT_EQ(Etiqueta(e, "lblCateg"), QStringLiteral("3"));
        EXPECT_EQ(Categ(e).font().family(), QStringLiteral("Liberation Mono"));
        EXPECT_EQ(Elementos(e).font().family(), QStringLiteral("Liberation Serif"));
        // Nothing to edit until a category is picked.
        EXPECT_FALSE(Elementos(e).isEnabled());
        EXPECT_FALSE(e.findChild<components::TColorBtn*>(QStringLiteral("catEliminar"))->isEnabled());
        // Nothing was changed, so closing asks no question, and Editar returns false because
        // nothing was written.
        Clic(e, "ColorBtn5");
    });
    // Editar blocks while the dialog runs; the Guion steps act inside it, and the result is true
    // only when the file was rewritten.
    EXPECT_FALSE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(Palabras, LasLineasSeGuardanOrdenadasSinVaciasNiRepetidas) {
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "FRUTAS");
        EXPECT_EQ(Elementos(e).toPlainText(), QStringLiteral("Kiwi\nUva"));
        Vaciar(e);
        Escribir(e, {"pera", "Manzana", "pera", ""});
        // The counter shows the lines as typed, blanks and repeats included; the cleanup happens
        // only when the category is stored.
        EXPECT_EQ(Etiqueta(e, "lblElem"), QStringLiteral("4"));
        // A click below the last category leaves the player where he was.
        QTest::mouseClick(Categ(e).viewport(), Qt::LeftButton, {}, QPoint(10, Categ(e).viewport()->height() - 5));
        // The click landed on empty viewport space, so the selection and the unstored text must
        // both survive it.
        EXPECT_EQ(Categ(e).selectedItems().size(), 1);
        EXPECT_TRUE(Elementos(e).isEnabled());
        EXPECT_EQ(Elementos(e).toPlainText(), QStringLiteral("pera\nManzana\npera\n\n"));
        // Leaving FRUTAS stores it, and coming back shows the result: the blank and the second
        // "pera" are gone and "Manzana" sorts before "pera" without regard to case, which gives
        // the count of 2.
        Elegir(e, "VERDURAS");
        Elegir(e, "FRUTAS");
        EXPECT_EQ(Elementos(e).toPlainText(), QStringLiteral("Manzana\npera"));
        EXPECT_EQ(Etiqueta(e, "lblElem"), QStringLiteral("2"));
        Clic(e, "btnAceptar");
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    // Sections keep their file order, lines are CRLF-terminated, and each section ends with a
    // blank line; VERDURAS is rewritten unchanged.
    EXPECT_EQ(Archivo(), std::string(kOpciones) + "[FRUTAS]\r\nManzana\r\npera\r\n\r\n[VERDURAS]\r\nZapallo\r\n\r\n");
    EXPECT_TRUE(mensajes.empty());
    // The editor opens again where the player left it.
    EXPECT_EQ(editor.CategoriaActual(), "FRUTAS");
}

// The typed lines are only blank, and storing them must not erase the category; the stored Kiwi
// and Uva come back into the box instead.
TEST_F(Palabras, UnaListaVaciadaConservaLoGuardado) {
    const std::string antes = Archivo();
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "FRUTAS");
        Vaciar(e);
        Escribir(e, {"", "   "});
        Clic(e, "ColorBtn2"); // "&Guardar"
        EXPECT_EQ(Elementos(e).toPlainText(), QStringLiteral("Kiwi\nUva"));
        Clic(e, "btnAceptar");
    });
    // With nothing actually changed, accepting writes nothing and Editar reports false.
    EXPECT_FALSE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(Archivo(), antes);
}

TEST_F(Palabras, RenombrarYGuardarSigueConElNombreNuevo) {
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "FRUTAS");
        Escribir(e, {"Pera"}); // stored before the rename
        // Renaming stores the typed text first, so "Pera" ends up under the new name together with
        // Kiwi and Uva.
        Clic(e, "catCambiar");
    });
    guion.En<QInputDialog>([&](QInputDialog& caja) {
        EXPECT_EQ(caja.windowTitle(), QStringLiteral("Renombrar FRUTAS"));
        EXPECT_EQ(caja.textValue(), QStringLiteral("FRUTAS"));
        Teclear(caja, QStringLiteral("Postres"));
    });
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        EXPECT_EQ(Categ(e).currentItem()->text(), QStringLiteral("Postres"));
        Clic(e, "ColorBtn2");
        // Lines typed now belong to the new name.
        Escribir(e, {"Flan"});
        Clic(e, "btnAceptar");
    });
    // The saved section merges what was stored before and after the rename, sorted: Flan, Kiwi,
    // Pera, Uva.
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(Archivo(), std::string(kOpciones) + "[Postres]\r\nFlan\r\nKiwi\r\nPera\r\nUva\r\n\r\n"
                                                  "[VERDURAS]\r\nZapallo\r\n\r\n");
}

TEST_F(Palabras, AgregarCategoriasYNombresRechazados) {
    Guion guion;
    // ColorBtn4 opens the new-category box, whose title and label the next step checks.
    guion.En<TfmPalabras>([&](TfmPalabras& e) { Clic(e, "ColorBtn4"); });
    guion.En<QInputDialog>([&](QInputDialog& caja) {
        EXPECT_EQ(caja.windowTitle(), QStringLiteral("Nueva categoría"));
        EXPECT_EQ(caja.labelText(), QStringLiteral("Indique el nombre."));
        Teclear(caja, QStringLiteral("_Opciones"));
    });
    // Refused: the box asks again with what was typed.
    guion.En<QInputDialog>([&](QInputDialog& caja) {
        EXPECT_EQ(caja.textValue(), QStringLiteral("_Opciones"));
        // The outer blanks are trimmed, as the list entry shows.
        Teclear(caja, QStringLiteral("  Lácteos "));
    });
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        EXPECT_EQ(Categ(e).currentItem()->text(), QStringLiteral("Lácteos"));
        // A new category starts with no elements, so its box is ready for typing at once.
        EXPECT_EQ(Etiqueta(e, "lblElem"), QStringLiteral("0"));
        Escribir(e, {"Queso", "Leche"});
        Clic(e, "ColorBtn4");
    });
    // The match with FRUTAS ignores case, so the typed name is reported back as given and no
    // section is added.
    guion.En<QInputDialog>([&](QInputDialog& caja) { Teclear(caja, QStringLiteral("frutas")); });
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        // An existing name is not made twice; the editor goes to it.
        EXPECT_EQ(Categ(e).currentItem()->text(), QStringLiteral("FRUTAS"));
        Clic(e, "ColorBtn4");
    });
    guion.En<QInputDialog>([&](QInputDialog& caja) { Teclear(caja, QStringLiteral("Carnes")); });
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        // Four names: the two from the start, Lácteos and Carnes; the refused "_Opciones" and
        // "frutas" added nothing.
        EXPECT_EQ(Etiqueta(e, "lblCateg"), QStringLiteral("4"));
        Clic(e, "btnAceptar");
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, (std::vector<std::string>{"El nombre no puede empezar con \"_\".", "frutas ya existe"}));
    // A category saved without elements keeps its placeholder line.
    EXPECT_EQ(Archivo(), std::string(kOpciones) + "[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n[VERDURAS]\r\nZapallo\r\n\r\n"
                                                  "[L\xE1" "cteos]\r\nLeche\r\nQueso\r\n\r\n[Carnes]\r\n =1\r\n\r\n");
}

TEST_F(Palabras, EliminarPreguntaAntes) {
    // The answers are consumed in order, one per question: the first delete is refused, and the
    // second is confirmed.
    respuestas = {data::kBotonNo, data::kBotonSi};
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "VERDURAS");
        Clic(e, "catEliminar");
        EXPECT_EQ(Nombres(Categ(e)), (QStringList{"FRUTAS", "VERDURAS"}));
        Clic(e, "catEliminar");
        EXPECT_EQ(Nombres(Categ(e)), QStringList{"FRUTAS"});
        // Once its category is deleted nothing is selected, so the element box is disabled again.
        EXPECT_FALSE(Elementos(e).isEnabled());
        Clic(e, "btnAceptar");
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, (std::vector<std::string>{"¿Elimina la categoría: VERDURAS?", "¿Elimina la categoría: VERDURAS?"}));
    EXPECT_EQ(Archivo(), std::string(kOpciones) + "[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n");
}

TEST_F(Palabras, UnRenglonQueNoPuedeGuardarseRetieneLaCategoria) {
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "FRUTAS");
        Escribir(e, {"[Postres]", "Mango"});
        Elegir(e, "VERDURAS");
        // Still on FRUTAS, with the cursor on the line to mend.
        EXPECT_EQ(Categ(e).currentItem()->text(), QStringLiteral("FRUTAS"));
        // Refusing the switch selects the faulty line, so typing replaces it in a single step.
        EXPECT_EQ(Elementos(e).textCursor().blockNumber(), 2);
        EXPECT_EQ(Elementos(e).textCursor().selectedText(), QStringLiteral("[Postres]"));
        // "Postres" without brackets is accepted; the second switch stores it and sorts it among
        // the others.
        Tipear(&Elementos(e), QStringLiteral("Postres"));
        Elegir(e, "VERDURAS");
        Clic(e, "btnAceptar");
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, std::vector<std::string>{
                            "El renglón 3 no puede empezar con \"[\" y terminar con \"]\": se leería como una categoría."});
    EXPECT_EQ(Archivo(), std::string(kOpciones) + "[FRUTAS]\r\nKiwi\r\nMango\r\nPostres\r\nUva\r\n\r\n"
                                                  "[VERDURAS]\r\nZapallo\r\n\r\n");
}

// "Cancelar" on that question (Esc's answer) goes back to the editor with
// the lines typed; closing then asks again.
TEST_F(Palabras, CancelarLaPreguntaVuelveAlEditorSinPerderNada) {
    const std::string antes = Archivo();
    // The first close is answered with Cancel, which keeps the dialog open; the second close is
    // answered with Yes, which saves.
    respuestas = {data::kBotonCancelar, data::kBotonSi};
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "VERDURAS");
        Escribir(e, {"Acelga"});
        Clic(e, "ColorBtn5");
        // Still open, the line still typed.
        EXPECT_TRUE(e.isVisible());
        EXPECT_TRUE(Elementos(e).toPlainText().contains(QStringLiteral("Acelga")));
        EXPECT_EQ(Archivo(), antes);
        Clic(e, "ColorBtn5");
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, (std::vector<std::string>{"¿Guarda los cambios?", "¿Guarda los cambios?"}));
    EXPECT_EQ(Archivo(), std::string(kOpciones) +
                             "[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n[VERDURAS]\r\nAcelga\r\nZapallo\r\n\r\n");
}

// Closing with lines typed and not yet stored asks, and "Yes" saves them.
TEST_F(Palabras, CerrarConCambiosPreguntaYGuarda) {
    const std::string antes = Archivo();
    // Each pass uses a new Guion and a single answer; the same edit is saved only when the answer
    // is Yes, and the file stays as it was otherwise.
    for (const int respuesta : {data::kBotonNo, data::kBotonSi}) {
        respuestas = {respuesta};
        mensajes.clear();
        Guion guion;
        guion.En<TfmPalabras>([&](TfmPalabras& e) {
            Elegir(e, "VERDURAS");
            Escribir(e, {"Acelga"});
            Clic(e, "ColorBtn5");
        });
        EXPECT_EQ(editor.Editar(kTemario), respuesta == data::kBotonSi);
        EXPECT_TRUE(guion.Completo());
        EXPECT_EQ(mensajes, std::vector<std::string>{"¿Guarda los cambios?"});
        EXPECT_EQ(Archivo(), respuesta == data::kBotonSi
                                 ? std::string(kOpciones) + "[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n[VERDURAS]\r\nAcelga\r\nZapallo\r\n\r\n"
                                 : antes);
    }
    // Looking around changes nothing, and nothing is asked.
    mensajes.clear();
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "FRUTAS");
        Elegir(e, "VERDURAS");
        // Escape with nothing typed closes the dialog without a question and without writing
        // anything.
        QTest::keyClick(&e, Qt::Key_Escape);
    });
    EXPECT_FALSE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_TRUE(mensajes.empty());
}

// A save the system refuses (here: a file-size limit, as a full disk would)
// leaves the dialog open with every change and the old file whole.
TEST_F(Palabras, UnGuardadoFallidoNoPierdeNada) {
    const std::string antes = Archivo();
    LimiteDeArchivo limite;
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "FRUTAS");
        Escribir(e, {"Mango"});
        // The limit is on only for this accept and is lifted before the checks, so the second
        // accept below can write the file.
        limite.Poner(16);
        Clic(e, "btnAceptar");
        limite.Quitar();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(Archivo(), antes);
        // After the failed write the box still holds the lines in typed order, unsorted, because
        // the failure stopped the store before its cleanup.
        EXPECT_EQ(Elementos(e).toPlainText(), QStringLiteral("Kiwi\nUva\nMango\n"));
        Clic(e, "btnAceptar");
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    ASSERT_EQ(mensajes.size(), 1u);
    // rfind from position 0 is a prefix check, because the rest of the message depends on the
    // system error.
    EXPECT_EQ(mensajes[0].rfind("No se puede escribir", 0), 0u) << mensajes[0];
    EXPECT_EQ(Archivo(), std::string(kOpciones) + "[FRUTAS]\r\nKiwi\r\nMango\r\nUva\r\n\r\n[VERDURAS]\r\nZapallo\r\n\r\n");
}

// What the editor writes comes back through the settings-file class as the
// player typed it, characters of the code page included.
TEST_F(Palabras, ElArchivoEscritoSeLeeIgual) {
    // The lines cover a leading blank before a bracket, an equals sign, characters outside ASCII
    // and a 255-character line; each of them must come back exactly.
    const QStringList lineas = {" [x]", "a=b", "Ñandú €", QString(255, QLatin1Char('z'))};
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Elegir(e, "VERDURAS");
        Vaciar(e);
        Escribir(e, lineas);
        Clic(e, "btnAceptar");
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    data::TDalIniFile releido(carpeta.Ruta(kArchivo));
    data::TLineas leidas;
    releido.ReadSectionValues("VERDURAS", leidas);
    // Read back through the settings-file class, every line is intact and the accented letters and
    // the euro sign are one byte each.
    EXPECT_EQ(leidas, (data::TLineas{" [x]", "a=b", "\xD1" "and\xFA \x80", std::string(255, 'z')}));

    Guion otra;
    otra.En<TfmPalabras>([&](TfmPalabras& e) {
        // A second session shows the saved lines in their order, and closing it without changes
        // writes nothing.
        EXPECT_EQ(Elementos(e).toPlainText(), lineas.join(QLatin1Char('\n')));
        Clic(e, "ColorBtn5");
    });
    EXPECT_FALSE(editor.Editar(kTemario));
    EXPECT_TRUE(otra.Completo());
}

} // namespace
