// SPDX-License-Identifier: GPL-3.0-or-later
// The player's hands on the dialogs: clicks on named buttons and list
// entries, typing into the element editor's box.
#pragma once

#include "components/colorbtn.h"
#include "support/guion.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

// The element editor's category list and element box.
inline QListWidget& Categ(QWidget& e) { return *e.findChild<QListWidget*>(QStringLiteral("Categ")); }
inline QPlainTextEdit& Elementos(QWidget& e) { return *e.findChild<QPlainTextEdit*>(QStringLiteral("Elementos")); }
inline QString Etiqueta(QWidget& e, const char* nombre) {
    return e.findChild<QLabel*>(QString::fromLatin1(nombre))->text();
}
// The entries of a list, top to bottom.
inline QStringList Nombres(QListWidget& lista) {
    QStringList nombres;
    for (int i = 0; i < lista.count(); ++i) nombres << lista.item(i)->text();
    return nombres;
}
inline void Clic(QWidget& e, const char* boton) {
    QTest::mouseClick(e.findChild<components::TColorBtn*>(QString::fromLatin1(boton)), Qt::LeftButton);
}
inline void ClicEnItem(QListWidget& lista, const QString& texto) {
    const auto items = lista.findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << texto.toStdString();
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(items.first()).center());
}
inline void Elegir(QWidget& e, const QString& categoria) { ClicEnItem(Categ(e), categoria); }
// Types each line, and Return after it, at the end of the box on a line
// of its own.
inline void Escribir(QWidget& e, const QStringList& lineas) {
    QPlainTextEdit& caja = Elementos(e);
    caja.setFocus();
    QTest::keyClick(&caja, Qt::Key_End, Qt::ControlModifier);
    const QString texto = caja.toPlainText();
    if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n'))) QTest::keyClick(&caja, Qt::Key_Return);
    for (const QString& l : lineas) {
        Tipear(&caja, l);
        QTest::keyClick(&caja, Qt::Key_Return);
    }
}
// Selects everything in the box and deletes it.
inline void Vaciar(QWidget& e) {
    QPlainTextEdit& caja = Elementos(e);
    caja.setFocus();
    QTest::keyClick(&caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&caja, Qt::Key_Delete);
}

