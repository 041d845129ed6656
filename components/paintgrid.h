// SPDX-License-Identifier: GPL-3.0-or-later
// A grid laid over a window: it divides its rectangle into ColCount x RowCount
// numbered cells, gives each cell's rectangle, and turns mouse presses, moves
// and releases into cell events. The windows paint the cells themselves; the
// grid paints only pictures from an image list, when it has one.
#pragma once

#include "components/paintgrid_accesible.h"

#include "components/area.h"
#include "components/shiftstate.h"

#include <QPixmap>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace components {

enum TGridDireccion : std::uint8_t { tgdHorizontal, tgdVertical };
// What stays when the grid is resized: the number of cells, their size, or
// neither (nothing is recomputed).
enum TFixGrid : std::uint8_t { tfgCount, tfgSize, tbgNone };
enum TImageStyle : std::uint8_t { tisCrop, tisStretch, tisCenter };

using TImageList = std::vector<QPixmap>;

// A column and row; 0xFFFF or any value past the counts is off the grid.
struct TGridCoord {
    std::uint16_t Col;
    std::uint16_t Row;
    bool operator==(const TGridCoord&) const = default;
};

class TPaintGrid;

using TOnMouseCellEvent =
    std::function<void(TPaintGrid& sender, Qt::MouseButton button, TShiftState shift,
                       std::uint16_t aCol, std::uint16_t aRow, std::uint16_t aCell)>;
using TOnMoveCellEvent = std::function<void(TPaintGrid& sender, TShiftState shift,
                                            std::uint16_t aCol, std::uint16_t aRow,
                                            std::uint16_t aCell)>;
// FirstCell is the grid's drag anchor: a handler may move it.
using TOnDragCellEvent = std::function<void(TPaintGrid& sender, std::uint16_t& FirstCell,
                                            std::uint16_t LastCell, bool Up, TShiftState shift)>;
using TGridMouseEvent = std::function<void(TPaintGrid& sender, Qt::MouseButton button,
                                           TShiftState shift, int x, int y)>;
using TGridMouseMoveEvent = std::function<void(TPaintGrid& sender, TShiftState shift, int x, int y)>;
using TGridPaintEvent = std::function<void(TPaintGrid& sender, QPainter& canvas)>;

class TPaintGrid : public TArea {
    Q_OBJECT

public:
    explicit TPaintGrid(QWidget* parent = nullptr);

    // Between a press on a cell and the release the pointer stays over the grid.
    bool ClipCursorOnDrag = false;
    TGridDireccion Direccion = tgdHorizontal;
    std::uint16_t ColCount() const { return colCount_; }
    void SetColCount(std::uint16_t n);
    std::uint16_t ColWidth() const { return colWidth_; }
    void SetColWidth(std::uint16_t w);
    TFixGrid Fix() const { return fix_; }
    void SetFix(TFixGrid fix);
    // Not owned. The grid draws picture CellImages[cell] of it in every cell.
    const TImageList* ImageList = nullptr;
    TImageStyle ImageStyle = tisCrop;
    std::uint16_t RowCount() const { return rowCount_; }
    void SetRowCount(std::uint16_t n);
    std::uint16_t RowHeight() const { return rowHeight_; }
    void SetRowHeight(std::uint16_t h);

    // What assistive technology reads of the grid (paintgrid_accesible.h).
    TAccesibilidadGrid Accesibilidad;

    TGridPaintEvent OnPaint;
    TOnMouseCellEvent OnMouseDownCell;
    TOnMouseCellEvent OnMouseUpCell;
    TOnMoveCellEvent OnMouseMoveCell;
    TOnDragCellEvent OnDragCell;
    // Every press, move and release, on a cell or not, before the cell events.
    TGridMouseEvent OnMouseDown;
    TGridMouseMoveEvent OnMouseMove;
    TGridMouseEvent OnMouseUp;

    // One picture index per cell, ColCount x RowCount of them, all 0 after a
    // change of either count.
    const std::vector<std::int32_t>& CellImages() const { return cellImages_; }
    void SetCellImage(std::uint16_t aCell, std::int32_t image);
    // The cell of the last press on a cell (or where OnDragCell moved it).
    std::uint16_t DragAnchor() const { return dragAnchor_; }

    std::uint16_t CellIndex(std::uint16_t aCol, std::uint16_t aRow) const;
    TGridCoord IndexToCell(std::uint16_t aCell) const;
    bool IsCell(TGridCoord c) const { return c.Col < colCount_ && c.Row < rowCount_; }
    // In grid coordinates; a point left of or above the grid by less than a
    // cell still lands on the first column or row.
    TGridCoord CellFromPoint(int x, int y) const;
    // In grid coordinates; QRect() for a cell past the counts.
    QRect CellRect(std::uint16_t aCol, std::uint16_t aRow) const;
    QRect IndexRect(std::uint16_t aCell) const { return CellRect(IndexToCell(aCell)); }
    QRect CellRect(TGridCoord c) const { return CellRect(c.Col, c.Row); }
    // In the coordinates of the parent, the window that paints the cells.
    QRect CellBounds(std::uint16_t aCell) const { return IndexRect(aCell).translated(x(), y()); }
    QRect CellBoundsAt(std::uint16_t aCol, std::uint16_t aRow) const {
        return CellRect(aCol, aRow).translated(x(), y());
    }
    std::uint16_t CellCount() const { return static_cast<std::uint16_t>(colCount_ * rowCount_); }
    void DrawCellImage(QPainter& canvas, std::uint16_t aCell) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ReiniciarCellImages();
    // The event's point, held inside the grid while the pointer is confined.
    QPoint PuntoDe(const QMouseEvent& event);
    void Confinar();
    void Liberar();

    std::uint16_t colCount_ = 0;
    std::uint16_t rowCount_ = 0;
    std::uint16_t colWidth_ = 0;
    std::uint16_t rowHeight_ = 0;
    TFixGrid fix_ = tfgCount;
    std::vector<std::int32_t> cellImages_;
    std::uint16_t dragAnchor_ = 0;
    // While the pointer is confined: the grid's rectangle on the screen.
    bool confinado_ = false;
    QRect confinamiento_;
};

} // namespace components
