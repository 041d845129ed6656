// SPDX-License-Identifier: GPL-3.0-or-later
// The element editor with the keyboard alone: every key goes to the widget
// that has the focus, as the player's keys do.
#include "editor_prueba.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace {

using dialogs::TfmPalabras;

void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, tecla, modificadores);
}

void Teclas(const QString& texto) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    Tipear(foco, texto);
}

// The offscreen platform has no window manager to give the focus back to a
// window when the box it opened closes; a desktop does.
void Activar(QWidget& ventana) {
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
}

class EditorTeclado : public EditorPrueba {};

TEST_F(EditorTeclado, ACategoryIsAddedFilledAndSavedByKeysAlone) {
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Activar(e);
        Tecla(Qt::Key_R, Qt::AltModifier); // "Ag&regar"
    });
    guion.En<QInputDialog>([&](QInputDialog& caja) {
        Activar(caja);
        // The box gives its line the focus once it is shown.
        QTRY_VERIFY(QApplication::focusWidget() == caja.findChild<QLineEdit*>());
        Teclas(QStringLiteral("Postres"));
        Tecla(Qt::Key_Return);
    });
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Activar(e);
        // The new category is chosen and its box has the focus.
        EXPECT_EQ(QApplication::focusWidget(), &Elementos(e));
        Teclas(QStringLiteral("Flan"));
        Tecla(Qt::Key_Return);
        Teclas(QStringLiteral("Helado"));
        // Tab leaves the box for the next control instead of typing a tab.
        Tecla(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), &Elementos(e));
        EXPECT_EQ(Elementos(e).toPlainText(), QStringLiteral("Flan\nHelado"));
        // "&Categorías" takes the list; the arrows choose another category.
        Tecla(Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), &Categ(e));
        Tecla(Qt::Key_Home);
        ASSERT_EQ(Categ(e).selectedItems().size(), 1);
        EXPECT_EQ(Categ(e).selectedItems().first()->text(), QStringLiteral("FRUTAS"));
        EXPECT_EQ(Elementos(e).toPlainText(), QStringLiteral("Kiwi\nUva"));
        Tecla(Qt::Key_A, Qt::AltModifier); // "&Aceptar"
    });
    EXPECT_TRUE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(Archivo(), std::string(kOpciones) +
                             "[FRUTAS]\r\nUva\r\nKiwi\r\n\r\n[VERDURAS]\r\nZapallo\r\n\r\n[Postres]\r\nFlan\r\nHelado\r\n\r\n");
}

TEST_F(EditorTeclado, EscapeClosesWithoutSaving) {
    const std::string antes = Archivo();
    Guion guion;
    guion.En<TfmPalabras>([&](TfmPalabras& e) {
        Activar(e);
        Tecla(Qt::Key_C, Qt::AltModifier);
        Tecla(Qt::Key_End);
        Tecla(Qt::Key_P, Qt::AltModifier); // "Frases o &Palabras"
        EXPECT_EQ(QApplication::focusWidget(), &Elementos(e));
        Teclas(QStringLiteral("Acelga"));
        respuestas.push_back(data::kBotonNo); // "¿Guarda los cambios?"
        Tecla(Qt::Key_Escape);
    });
    EXPECT_FALSE(editor.Editar(kTemario));
    EXPECT_TRUE(guion.Completo());
    EXPECT_EQ(mensajes, std::vector<std::string>{"¿Guarda los cambios?"});
    EXPECT_EQ(Archivo(), antes);
}

} // namespace
