// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces every topic-set dialog is built from.
#pragma once

#include "components/colorbtn.h"
#include "data/dalini.h"
#include "data/temas_ayuda.h"

#include <QFont>
#include <string>
#include <string_view>

class QFileDialog;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace dialogs {

// The face colour of every button of these dialogs.
inline constexpr components::TColor kColorBotones = 4293120;

// A colour button with its caption (mnemonic included) and hint, both
// through the catalog; the name lets tests and styles find it.
components::TColorBtn* NuevoBoton(QWidget* padre, const char* nombre, const char* texto,
                                  const char* pista = nullptr);

// The widget's font in the topic set's typeface (a Windows-1252 family name).
QFont FuenteDe(const QWidget& widget, std::string_view familia);

// Fills the list with the names (Windows-1252), each item keeping its own.
void LlenarLista(QListWidget& lista, const data::TLineas& nombres);
// The Windows-1252 name an item of such a list stands for.
std::string NombreDe(const QListWidgetItem& item);

// A file dialog that opens one existing file, its own labels through the
// catalog; the name lets tests find it.
void PrepararAbrir(QFileDialog& abrir, const char* nombre);

// F1, and the help button if there is one, open this help topic.
void ConectarAyuda(QWidget& dialogo, data::TTemaAyuda tema, components::TColorBtn* boton = nullptr);

} // namespace dialogs
