// SPDX-License-Identifier: GPL-3.0-or-later
// The topics of the help file by context number: what every window asks the
// help viewer for. The numbers are the help file's; platform/temasayuda.cpp
// gives each its page. Plain C++, no Qt.
#pragma once

namespace data {

enum TTemaAyuda : int {
    kAyudaJuego = 1,       // the main window, F1
    kAyudaModos = 5,       // the mode and bonus-game boxes of the options
    kAyudaOpciones = 6,    // the options dialog, the fonts dialog
    kAyudaElementos = 7,   // the element editor, the name dialog, the import
    kAyudaAdivinar = 11,   // guess the word
    kAyudaOrdenar = 13,    // order the letters
    kAyudaRecordar = 14,   // remember the list
    kAyudaBienvenida = 15, // the first-run offer
    kAyudaTemarios = 16,   // the topic-set manager, the category chooser
    kAyudaPares = 17,      // find the pairs
    kAyudaArmar = 18,      // build the puzzle
};

} // namespace data
