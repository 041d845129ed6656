// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/paintgrid.h"

#include "components/graficos_color.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace components {

namespace {

// No 16-bit count is greater than 0xFFFF, so IsCell always rejects this value.
constexpr std::uint16_t kFuera = 0xFFFF;

// Division that truncates toward zero; a zero divisor gives 0 rather than a
// crash while a grid is being set up.
int Div(long long a, int b) { return b == 0 ? 0 : static_cast<int>(a / b); }

} // namespace

// Starts at 2 x 2 with counts fixed, so each cell's size follows from the widget's size whenever a
// resize event arrives.
TPaintGrid::TPaintGrid(QWidget* parent) : TArea(parent) {
    InstalarAccesibilidadGrids();
    SetColCount(2);
    SetRowCount(2);
    setMouseTracking(true); // moves without a button also report their cell
    resize(105, 105);
}

// Any change of count resets every picture index to 0. Under tfgCount the width follows: 105
// pixels and 3 columns give 35.
void TPaintGrid::SetColCount(std::uint16_t n) {
    if (n == colCount_) return;
    colCount_ = n;
    if (fix_ == tfgCount) colWidth_ = static_cast<std::uint16_t>(Div(width(), n));
    ReiniciarCellImages();
    update();
}

void TPaintGrid::SetRowCount(std::uint16_t n) {
    if (n == rowCount_) return;
    rowCount_ = n;
    if (fix_ == tfgCount) rowHeight_ = static_cast<std::uint16_t>(Div(height(), n));
    ReiniciarCellImages();
    update();
}

// Ignored under tfgCount because the width is derived from the count there. Under tfgSize the
// count follows: 105 pixels at 20 each give 5 columns. Under tbgNone the width is only stored.
void TPaintGrid::SetColWidth(std::uint16_t w) {
    if (w == colWidth_ || fix_ == tfgCount) return;
    colWidth_ = w;
    if (fix_ == tfgSize) SetColCount(static_cast<std::uint16_t>(Div(width(), w)));
    update();
}

// Same as SetColWidth, for rows and height.
void TPaintGrid::SetRowHeight(std::uint16_t h) {
    if (h == rowHeight_ || fix_ == tfgCount) return;
    rowHeight_ = h;
    if (fix_ == tfgSize) SetRowCount(static_cast<std::uint16_t>(Div(height(), h)));
    update();
}

void TPaintGrid::SetFix(TFixGrid fix) {
    if (fix == fix_) return;
    fix_ = fix; // sizes and counts are recomputed at the next resize or setter
    update();
}

void TPaintGrid::ReiniciarCellImages() {
    // One entry per cell, all 0. With an image list set, 0 is a valid index, so every cell then
    // shows the list's first picture.
    cellImages_.assign(static_cast<std::size_t>(colCount_) * rowCount_, 0);
}

void TPaintGrid::SetCellImage(std::uint16_t aCell, std::int32_t image) {
    // Out-of-range cells are ignored. Only that cell's rectangle is repainted.
    if (aCell >= cellImages_.size()) return;
    cellImages_[aCell] = image;
    update(IndexRect(aCell));
}

// Horizontal numbering goes row by row and vertical goes column by column. With 3 columns, column
// 1 of row 2 is 2*3+1 = 7; vertically with 3 rows it is 1*3+2 = 5.
std::uint16_t TPaintGrid::CellIndex(std::uint16_t aCol, std::uint16_t aRow) const {
    if (Direccion == tgdHorizontal) return static_cast<std::uint16_t>(aRow * colCount_ + aCol);
    return static_cast<std::uint16_t>(aCol * rowCount_ + aRow);
}

// The inverse of CellIndex. Cell 7 with 3 columns is column 1, row 2. A zero count gives the
// off-grid value, not a division by zero.
TGridCoord TPaintGrid::IndexToCell(std::uint16_t aCell) const {
    if (Direccion == tgdHorizontal) {
        if (colCount_ == 0) return {kFuera, kFuera};
        return {static_cast<std::uint16_t>(aCell % colCount_),
                static_cast<std::uint16_t>(aCell / colCount_)};
    }
    if (rowCount_ == 0) return {kFuera, kFuera};
    return {static_cast<std::uint16_t>(aCell / rowCount_),
            static_cast<std::uint16_t>(aCell % rowCount_)};
}

TGridCoord TPaintGrid::CellFromPoint(int x, int y) const {
    // Truncation toward zero: a point just left of or above the grid still
    // lands on the first column or row, one a whole cell away does not.
    int col;
    int row;
    if (fix_ == tfgCount) {
        if (width() == 0 || height() == 0) return {kFuera, kFuera};
        // Scales x to the count: 4 columns, width 100 and x 60 give 240/100 = 2. With x -30 the
        // result is -1, which wraps to 65535 and is off the grid. long long keeps the product from
        // overflowing.
        col = Div(static_cast<long long>(colCount_) * x, width());
        row = Div(static_cast<long long>(rowCount_) * y, height());
    } else {
        // tbgNone also uses the stored sizes.
        if (colWidth_ == 0 || rowHeight_ == 0) return {kFuera, kFuera};
        col = x / colWidth_;
        row = y / rowHeight_;
    }
    return {static_cast<std::uint16_t>(col), static_cast<std::uint16_t>(row)};
}

QRect TPaintGrid::CellRect(std::uint16_t aCol, std::uint16_t aRow) const {
    if (aCol >= colCount_ || aRow >= rowCount_) return QRect(0, 0, 0, 0);
    int left, top, right, bottom;
    if (fix_ == tfgCount) {
        // Rounded, so the cells share the whole grid with widths that differ
        // by one pixel at most.
        left = MulDiv(aCol, width(), colCount_);
        top = MulDiv(aRow, height(), rowCount_);
        right = MulDiv(aCol + 1, width(), colCount_);
        bottom = MulDiv(aRow + 1, height(), rowCount_);
    } else {
        // With fixed sizes the cells need not fill the grid: column 2 at width 20 spans 40 to 60.
        left = aCol * colWidth_;
        top = aRow * rowHeight_;
        right = (aCol + 1) * colWidth_;
        bottom = (aRow + 1) * rowHeight_;
    }
    return QRect(left, top, right - left, bottom - top);
}

void TPaintGrid::DrawCellImage(QPainter& canvas, std::uint16_t aCell) const {
    if (!ImageList || aCell >= CellCount()) return;
    const std::int32_t indice = cellImages_[aCell];
    // A negative index or one past the list leaves the cell undrawn.
    if (indice < 0 || static_cast<std::size_t>(indice) >= ImageList->size()) return;
    const QPixmap& imagen = (*ImageList)[indice];
    const QRect r = IndexRect(aCell);
    switch (ImageStyle) {
    case tisCrop:
        // Crop shows only the picture's top-left part, as large as the cell.
        canvas.drawPixmap(r.topLeft(), imagen, QRect(0, 0, r.width(), r.height()));
        break;
    case tisStretch:
        canvas.drawPixmap(r, imagen);
        break;
    case tisCenter:
        // Centred. A picture larger than the cell gets a negative offset and extends past the
        // cell's edges.
        canvas.drawPixmap(r.left() + (r.width() - imagen.width()) / 2,
                          r.top() + (r.height() - imagen.height()) / 2, imagen);
        break;
    }
}

void TPaintGrid::paintEvent(QPaintEvent*) {
    // No background: what no picture and no handler covers shows the parent.
    QPainter canvas(this);
    if (ImageList) {
        for (std::uint16_t cell = 0; cell < CellCount(); ++cell) DrawCellImage(canvas, cell);
    }
    // The handler runs after the pictures, so it draws over them.
    if (OnPaint) OnPaint(*this, canvas);
}

// Under tfgSize the counts are set through the setters, so the picture indices reset only when a
// count actually changes. A zero cell size gives a count of 0.
void TPaintGrid::resizeEvent(QResizeEvent* event) {
    switch (fix_) {
    case tfgCount:
        colWidth_ = static_cast<std::uint16_t>(Div(width(), colCount_));
        rowHeight_ = static_cast<std::uint16_t>(Div(height(), rowCount_));
        break;
    case tfgSize:
        SetColCount(static_cast<std::uint16_t>(Div(width(), colWidth_)));
        SetRowCount(static_cast<std::uint16_t>(Div(height(), rowHeight_)));
        break;
    case tbgNone:
        break;
    }
    TArea::resizeEvent(event);
}

// ---- Mouse -------------------------------------------------------------

void TPaintGrid::Confinar() {
    // The grid's rectangle in global coordinates. Grabbing the mouse keeps moves and the release
    // coming to the grid even outside it.
    confinamiento_ = QRect(mapToGlobal(QPoint(0, 0)), size());
    confinado_ = true;
    grabMouse();
}

void TPaintGrid::Liberar() {
    // A release with no confinement in place leaves the grab alone.
    if (!confinado_) return;
    confinado_ = false;
    releaseMouse();
}

// With the grid at global left 100 and width 50, the right edge is 149. A pointer at global x 170
// is moved back to 149, and the point returned is shifted by -21 to match.
QPoint TPaintGrid::PuntoDe(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    if (!confinado_) return p;
    const QPoint global = event.globalPosition().toPoint();
    const QPoint dentro(std::clamp(global.x(), confinamiento_.left(), confinamiento_.right()),
                        std::clamp(global.y(), confinamiento_.top(), confinamiento_.bottom()));
    if (dentro == global) return p;
    QCursor::setPos(dentro);
    return p + (dentro - global);
}

void TPaintGrid::mousePressEvent(QMouseEvent* event) {
    event->accept(); // the press is the grid's, never its parent's
    const QPoint p = PuntoDe(*event);
    const TShiftState shift = ShiftOf(*event);
    // Called for every press. A press outside any cell neither moves the anchor nor confines the
    // pointer.
    if (OnMouseDown) OnMouseDown(*this, event->button(), shift, p.x(), p.y());
    const TGridCoord c = CellFromPoint(p.x(), p.y());
    if (!IsCell(c)) return;
    // Set before the handlers run, so OnMouseDownCell reads the new anchor and OnDragCell may
    // replace it through its reference.
    dragAnchor_ = CellIndex(c.Col, c.Row);
    if (ClipCursorOnDrag) Confinar();
    if (OnMouseDownCell) OnMouseDownCell(*this, event->button(), shift, c.Col, c.Row, dragAnchor_);
    if (OnDragCell) OnDragCell(*this, dragAnchor_, dragAnchor_, false, shift);
}

void TPaintGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = PuntoDe(*event);
    const TShiftState shift = ShiftOf(*event);
    if (OnMouseMove) OnMouseMove(*this, shift, p.x(), p.y());
    const TGridCoord c = CellFromPoint(p.x(), p.y());
    if (!IsCell(c)) return;
    const std::uint16_t cell = CellIndex(c.Col, c.Row);
    if (OnMouseMoveCell) OnMouseMoveCell(*this, shift, c.Col, c.Row, cell);
    // A drag is reported only while a button is held and the pointer is over a cell other than the
    // anchor. Moves within the anchor cell are not reported.
    if (OnDragCell && cell != dragAnchor_ && shift.AnyButton())
        OnDragCell(*this, dragAnchor_, cell, false, shift);
}

void TPaintGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPoint p = PuntoDe(*event);
    const TShiftState shift = ShiftOf(*event);
    // The confinement ends with the button, wherever it is released.
    Liberar();
    if (OnMouseUp) OnMouseUp(*this, event->button(), shift, p.x(), p.y());
    const TGridCoord c = CellFromPoint(p.x(), p.y());
    if (!IsCell(c)) return;
    const std::uint16_t cell = CellIndex(c.Col, c.Row);
    if (OnMouseUpCell) OnMouseUpCell(*this, event->button(), shift, c.Col, c.Row, cell);
    // The final drag report is sent with Up true, even when the release is on the anchor cell
    // itself.
    if (OnDragCell) OnDragCell(*this, dragAnchor_, cell, true, shift);
}

} // namespace components
