// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings in "sopa.ini", section "_Opciones": the topic set
// being played, sounds on or off, and whether the player picks the category
// of each round. Read at start-up, written when the topic-set manager is
// accepted; the window placement shares the file but not these keys.
#pragma once

#include <string>

namespace data {

struct TAjustes {
    std::string TemarioActual; // Windows-1252; empty when none was chosen yet
    bool Sonido = true;
    bool Elegir = false;
};

// The settings in the file, with the defaults for missing keys.
TAjustes LeerAjustes(const std::string& archivo);
// Writes the three keys, keeping every other line of the file. Throws
// EInOutError when the file cannot be written.
void GuardarAjustes(const std::string& archivo, const TAjustes& ajustes);

} // namespace data
