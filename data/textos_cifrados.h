// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed texts the program keeps only in scrambled form, all in one place.
// New entries are made with tools/sopa-cifrar.
#pragma once

#include <string>

namespace data {

enum class Cifrado {
    // Keys of a topic set's options section.
    ClaveTamano,
    ClaveTiempoLimite,
    ClaveTiempoMinimo,
    ClaveModos,
    ClaveAnimar,
    ClavePlano,
    ClaveColorFondo,
    ClaveFondo,
    ClaveEstirar,
    ClaveAclarar,
    ClaveOcultarLetras,
    // Keys of "sopa.ini".
    ClaveTemarioActual,
    ClaveSonido,
    // File names.
    ExtensionTemario,  // ".tsl"
    PatronTemarios,    // "*.tsl"
    ExtensionRecords,  // three letters, after a dot
    NombreContenedor,
    NombreFondo,       // the default background picture
    // Picture names inside the container, after "B:".
    FondoPresentacion,
    FondoPausa,
    // Main window.
    PalabraDesarrollo,
    FormatoDesarrollo, // caption in developer mode: width, height, ms, time, points, hidden word
    FormatoPuesto,     // rank and name in the high-score table
    FormatoSufijo,     // appended to a player's name, from the board size twice
    // Bonus games.
    TecladoAdivinar,   // the 27 letters of the guess-the-word keyboard, in order
};

// The plain text. Needs IniciarClavePrograma first.
std::string Descifrado(Cifrado cual);

} // namespace data
