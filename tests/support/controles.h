// SPDX-License-Identifier: GPL-3.0-or-later
// The player's hands on the options dialog's controls: check boxes, number
// fields and drop-down lists, with real mouse and key events.
#pragma once

#include "support/guion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// A click on the box's square, where a click always lands on the box.
inline void Pulsar(QCheckBox& casilla) {
    QStyleOptionButton opcion;
    opcion.initFrom(&casilla);
    const QRect cuadro = casilla.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, &casilla);
    QTest::mouseClick(&casilla, Qt::LeftButton, {}, cuadro.center());
}

// Types the number over the field's text; Tab leaves the field.
inline void PonerNumero(QSpinBox& numero, int valor) {
    numero.setFocus();
    QTest::keyClick(&numero, Qt::Key_A, Qt::ControlModifier);
    Tipear(&numero, QString::number(valor));
    QTest::keyClick(&numero, Qt::Key_Tab);
}

// The entry at that position, reached with the arrow keys from the first.
inline void ElegirEntrada(QComboBox& lista, int indice) {
    lista.setFocus();
    QTest::keyClick(&lista, Qt::Key_Home);
    for (int i = 0; i < indice; ++i) QTest::keyClick(&lista, Qt::Key_Down);
}
