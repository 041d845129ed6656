// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of a grid control: a table of cells (or a
// list, or a button for a one-cell grid) whose texts, checked states and
// keyboard cursor come from the grid's owner, who alone knows what the cells
// show.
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
    // Whether a table shows its cells at all: a board out of play has none.
    // Always, when unset.
    std::function<bool()> ConCeldas;
    // The cell under the keyboard's cursor, or -1; when set, the cells take
    // the focus, and the owner calls AvisarCursor on every move.
    std::function<int()> Cursor;
    // What pressing a button does; a button with it offers the press action.
    // It runs after the reader's request has been answered, since it may
    // open a modal window.
    std::function<void()> Pulsar;
};

class TPaintGrid;

// Tells assistive technology that the cursor's cell of grid has the focus.
void AvisarCursor(TPaintGrid* grid);

// Makes every grid control answer through TAccesibilidadGrid; called once by
// the first grid.
void InstalarAccesibilidadGrids();

} // namespace components
