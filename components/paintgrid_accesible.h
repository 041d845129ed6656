// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of a grid control: a table of cells (or a
// list, or a button for a one-cell grid) whose texts and checked states come
// from the grid's owner, who alone knows what the cells show.
#pragma once

#include <QAccessible>
#include <QString>

#include <cstdint>
#include <functional>

namespace components {

struct TAccesibilidadGrid {
    QAccessible::Role Rol = QAccessible::Client;
    // The text of a cell; an empty text is a cell without an item (a list
    // shows only its items).
    std::function<QString(std::uint16_t celda)> Texto;
    // Whether a cell's item is checked (a found word, say).
    std::function<bool(std::uint16_t celda)> Marcada;
};

// Makes every grid control answer through TAccesibilidadGrid; called once by
// the first grid.
void InstalarAccesibilidadGrids();

} // namespace components
