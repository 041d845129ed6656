// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/paintgrid.h"

#include <QCursor>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using components::TGridCoord;
using components::TPaintGrid;
using components::TShiftState;

// (left, top, right, bottom) with right and bottom exclusive.
QRect Ltrb(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

// A window that paints itself red, with the main window's 13 x 13 board.
class Ventana : public QWidget {
public:
    // Created with the window as its Qt parent, so the window owns it; the fixture's reference g
    // aliases this pointer.
    TPaintGrid* grid;
    // The grid sits at (50, 40) in the window and is 448 x 404. With 13 cells a side, each column
    // is 448 / 13 ≈ 34.46 pixels wide and each row 404 / 13 ≈ 31.08 pixels high. The tests'
    // rounded rectangles and hit points are derived from these fractions.
    explicit Ventana(std::uint16_t celdas = 13) {
        resize(600, 500);
        grid = new TPaintGrid(this);
        grid->setGeometry(50, 40, 448, 404);
        grid->SetColCount(celdas);
        grid->SetRowCount(celdas);
    }

protected:
    // A solid red background lets pixel checks tell the parent showing through apart from anything
    // the grid paints itself.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// Each test gets a fresh window and grid. The log collects cell events as short strings in arrival
// order, so a whole event sequence can be compared in one assertion.
class PaintGrid : public ::testing::Test {
protected:
    Ventana v;
    // Must be declared after v, because members are initialised in declaration order and this
    // dereferences v.grid.
    TPaintGrid& g = *v.grid;
    std::vector<std::string> log;

    // Mouse tests need a shown and exposed window, or QTest events would reach nothing.
    void Mostrar() {
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    }
    // The QTest mouse calls take a QWindow, and the window handle exists only once the widget has
    // been shown.
    QWindow* W() { return v.windowHandle(); }
    // A point given in grid coordinates, as the window sees it.
    QPoint EnVentana(int x, int y) const { return QPoint(x, y) + g.pos(); }
    // Replaces all four cell handlers with loggers. Entries read "down col,row cell", "up col,row
    // cell", "move cell" and "drag first>last", with " up" added on release. The drag logger never
    // writes to first, so the drag anchor stays on the pressed cell.
    void Registrar() {
        g.OnMouseDownCell = [this](TPaintGrid&, Qt::MouseButton, TShiftState, std::uint16_t c,
                                   std::uint16_t r, std::uint16_t cell) {
            log.push_back("down " + std::to_string(c) + "," + std::to_string(r) + " " + std::to_string(cell));
        };
        g.OnMouseUpCell = [this](TPaintGrid&, Qt::MouseButton, TShiftState, std::uint16_t c,
                                 std::uint16_t r, std::uint16_t cell) {
            log.push_back("up " + std::to_string(c) + "," + std::to_string(r) + " " + std::to_string(cell));
        };
        g.OnMouseMoveCell = [this](TPaintGrid&, TShiftState, std::uint16_t, std::uint16_t,
                                   std::uint16_t cell) { log.push_back("move " + std::to_string(cell)); };
        g.OnDragCell = [this](TPaintGrid&, std::uint16_t& first, std::uint16_t last, bool up,
                              TShiftState) {
            log.push_back("drag " + std::to_string(first) + ">" + std::to_string(last) + (up ? " up" : ""));
        };
    }
};

// Cell edges are rounded from the fractional sizes. Column 1 runs from round(34.46) = 34 to
// round(68.92) = 69, and row 1 from round(31.08) = 31 to round(62.15) = 62. CellBounds adds the
// grid's position (50, 40), giving 84, 71, 119, 102. A column or row equal to the count is out of
// range and yields an empty rectangle.
TEST_F(PaintGrid, BoardCellNumbersAndRectangles) {
    // Rounded rectangles: cell 14 of a 13 x 13 board of 448 x 404.
    EXPECT_EQ(g.IndexToCell(14), (TGridCoord{1, 1}));
    EXPECT_EQ(g.CellIndex(1, 1), 14);
    EXPECT_EQ(g.IndexRect(14), Ltrb(34, 31, 69, 62));
    EXPECT_EQ(g.CellBounds(14), Ltrb(84, 71, 119, 102)); // moved by the grid's place
    EXPECT_EQ(g.CellBoundsAt(1, 1), g.CellBounds(14));
    EXPECT_EQ(g.CellCount(), 169);
    EXPECT_EQ(g.CellRect(13, 0), QRect(0, 0, 0, 0));
    EXPECT_EQ(g.CellRect(0, 13), QRect(0, 0, 0, 0));
    // The cells share the whole grid, one pixel apart in width at most.
    QRegion cubierto;
    // Checks that the rounding leaves no overlaps, keeps every width at 34 or 35, and makes the
    // union of all cells equal the grid's rectangle.
    for (std::uint16_t cell = 0; cell < g.CellCount(); ++cell) {
        const QRect r = g.IndexRect(cell);
        EXPECT_FALSE(cubierto.intersects(r)) << cell;
        EXPECT_LE(std::abs(r.width() - 34), 1);
        cubierto += r;
    }
    EXPECT_EQ(cubierto, QRegion(g.rect()));
}

// In vertical direction the cells are numbered down each column, so index = col * RowCount + row.
// With 22 rows, cell 25 is 1 * 22 + 3, which is column 1, row 3.
TEST_F(PaintGrid, AColumnByColumnList) {
    g.Direccion = components::tgdVertical;
    g.SetColCount(1);
    g.SetRowCount(22);
    EXPECT_EQ(g.IndexToCell(14), (TGridCoord{0, 14}));
    EXPECT_EQ(g.CellIndex(0, 14), 14);
    g.SetColCount(2);
    EXPECT_EQ(g.IndexToCell(25), (TGridCoord{1, 3}));
    EXPECT_EQ(g.CellIndex(1, 3), 25);
}

// Hit-testing divides by the fractional cell size without rounding. At (34, 31), 34 / 34.46 and 31
// / 31.08 both truncate to 0. Truncation goes toward zero, so -5 / 34.46 = -0.14 still gives
// column 0, while -35 / 34.46 = -1.02 gives -1, which is no cell. Rows behave the same way: -31
// gives 0 and -32 gives -1. The right and bottom edges are exclusive: 448 / 34.46 = 13 is past the
// last column.
TEST_F(PaintGrid, HitTestTruncatesTowardZero) {
    struct Caso {
        int x, y;
        bool enCelda;
        TGridCoord celda;
    };
    const Caso casos[] = {
        {0, 0, true, {0, 0}},
        {34, 31, true, {0, 0}},     // drawn as cell 14, still hits cell 0
        {35, 32, true, {1, 1}},
        {447, 403, true, {12, 12}},
        {-5, 10, true, {0, 0}},     // left of the grid by less than a column
        {-35, 10, false, {}},       // one more than a column width to the left
        {10, -31, true, {0, 0}},
        {10, -32, false, {}},
        {448, 10, false, {}},
        {10, 404, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const TGridCoord r = g.CellFromPoint(c.x, c.y);
        EXPECT_EQ(g.IsCell(r), c.enCelda);
        if (c.enCelda) {
            EXPECT_EQ(r, c.celda);
        }
    }
}

// Mostrar is called first because the resizes below recount only when the widget processes its
// resize events.
TEST_F(PaintGrid, FixModes) {
    Mostrar();
    // Fixed count: the width follows the grid, ColWidth cannot be set.
    EXPECT_EQ(g.ColWidth(), 34);
    // With the count fixed, the width is derived from the grid's size, so this call is ignored.
    // After the resize, 260 / 13 = 20 and 130 / 13 = 10.
    g.SetColWidth(20);
    EXPECT_EQ(g.ColWidth(), 34);
    EXPECT_EQ(g.ColCount(), 13);
    g.resize(260, 130);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.ColCount(), 13);
    EXPECT_EQ(g.ColWidth(), 20);
    EXPECT_EQ(g.RowHeight(), 10);

    // Fixed size: setting the width recounts the columns; resizing recounts both.
    g.SetFix(components::tfgSize);
    g.SetColWidth(50);
    EXPECT_EQ(g.ColCount(), 5);
    g.SetRowHeight(40);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.CellRect(1, 2), Ltrb(50, 80, 100, 120));
    EXPECT_EQ(g.CellFromPoint(149, 79), (TGridCoord{2, 1}));
    g.resize(400, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.ColCount(), 8);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.CellImages().size(), 40u);

    // Neither: the width changes alone, resizing changes nothing.
    g.SetFix(components::tbgNone);
    g.SetColWidth(30);
    EXPECT_EQ(g.ColWidth(), 30);
    EXPECT_EQ(g.ColCount(), 8);
    g.resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.ColCount(), 8);
    EXPECT_EQ(g.CellRect(7, 0), Ltrb(210, 0, 240, 40)); // past the grid's edge
}

// The image vector always has one entry per cell. Setting a count equal to the current one keeps
// the entries; a different count refills all of them with 0.
TEST_F(PaintGrid, CellImagesFollowTheCounts) {
    TPaintGrid nueva;
    EXPECT_EQ(nueva.size(), QSize(105, 105));
    EXPECT_EQ(nueva.CellImages().size(), 4u);
    g.SetCellImage(5, 3);
    g.SetColCount(13); // unchanged: the images stay
    EXPECT_EQ(g.CellImages()[5], 3);
    g.SetColCount(10);
    EXPECT_EQ(g.CellImages(), std::vector<std::int32_t>(130, 0));
}

// With no image list the grid paints nothing itself, so the parent's red shows at the centre and
// at the corner. OnPaint is still invoked.
TEST_F(PaintGrid, PaintsNothingOfItsOwnOverTheParent) {
    Mostrar();
    bool pintado = false;
    g.OnPaint = [&](TPaintGrid&, QPainter&) { pintado = true; };
    const QImage sinImagenes = v.grab().toImage();
    EXPECT_TRUE(pintado);
    EXPECT_EQ(sinImagenes.pixelColor(g.geometry().center()), QColor(Qt::red));
    EXPECT_EQ(sinImagenes.pixelColor(g.geometry().topLeft()), QColor(Qt::red));

    // With an image list each cell shows its picture, the rest the parent.
    QPixmap azul(10, 10);
    azul.fill(Qt::blue);
    QPixmap verde(10, 10);
    verde.fill(Qt::green);
    const components::TImageList lista{azul, verde};
    g.ImageList = &lista;
    g.SetCellImage(14, 1);
    const QImage conImagenes = v.grab().toImage();
    const QRect c0 = g.CellBounds(0);
    const QRect c14 = g.CellBounds(14);
    EXPECT_EQ(conImagenes.pixelColor(c0.topLeft()), QColor(Qt::blue));
    EXPECT_EQ(conImagenes.pixelColor(c14.topLeft() + QPoint(9, 9)), QColor(Qt::green));
    // The 10 x 10 image is not stretched by default, and the rest of the cell stays transparent,
    // so the pixel just past it is the parent's red.
    EXPECT_EQ(conImagenes.pixelColor(c14.topLeft() + QPoint(10, 10)), QColor(Qt::red));
}

// DrawCellImage paints into any painter, using grid coordinates.
TEST_F(PaintGrid, ImageStyles) {
    QPixmap grande(60, 60); // larger than a 34 x 31 cell
    grande.fill(Qt::blue);
    QPainter(&grande).fillRect(0, 0, 5, 5, Qt::green);
    const components::TImageList lista{grande};
    g.ImageList = &lista;
    struct Caso {
        components::TImageStyle estilo;
        QPoint punto; // in grid coordinates
        QColor color;
    };
    // Cell 14 is (34, 31)-(69, 62).
    const Caso casos[] = {
        {components::tisCrop, {34, 31}, Qt::green},
        {components::tisCrop, {68, 61}, Qt::blue},
        {components::tisCrop, {69, 62}, Qt::white},    // never past the cell
        {components::tisStretch, {34, 31}, Qt::green},
        {components::tisStretch, {38, 35}, Qt::blue},  // 5 of 60 pixels shrink to 2 or 3
        {components::tisCenter, {22, 17}, Qt::green},  // overhangs: 34 + (35 - 60) div 2
        {components::tisCenter, {21, 16}, Qt::white},
        {components::tisCenter, {26, 22}, Qt::blue},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.estilo));
        QImage img(200, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        g.ImageStyle = c.estilo;
        g.DrawCellImage(p, 14);
        p.end();
        EXPECT_EQ(img.pixelColor(c.punto), c.color);
    }
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // 169 equals CellCount, one past the last valid index.
    g.DrawCellImage(p, 169); // past the last cell: nothing
    p.end();
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
}

// The press grabs the mouse, so moves outside the grid still reach it, and OnMouseMove reports raw
// grid coordinates such as (500, 40). Moves with no cell under them log nothing. At -5 the pointer
// truncates into column 0, which is cell 13. A press is followed at once by a drag with first ==
// last, and a release by an up, then a drag flagged up.
TEST_F(PaintGrid, PressDragOutsideAndReleaseFromOutside) {
    Mostrar();
    Registrar();
    std::vector<QPoint> movimientos;
    g.OnMouseMove = [&](TPaintGrid&, TShiftState, int x, int y) { movimientos.push_back({x, y}); };
    QTest::mouseMove(W(), EnVentana(40, 40));
    QTest::mousePress(W(), Qt::LeftButton, {}, EnVentana(40, 40)); // cell 14
    QTest::mouseMove(W(), EnVentana(75, 40));                      // cell 15
    QTest::mouseMove(W(), EnVentana(500, 40));                     // right of the grid
    QTest::mouseMove(W(), EnVentana(-5, 40));                      // just left of it: column 0
    QTest::mouseRelease(W(), Qt::LeftButton, {}, EnVentana(-5, 40));
    const std::vector<std::string> esperado{
        "move 14",     "down 1,1 14", "drag 14>14", "move 15", "drag 14>15",
        "move 13",     "drag 14>13", "up 0,1 13", "drag 14>13 up",
    };
    EXPECT_EQ(log, esperado);
    // The grid saw the move outside it, at its true place.
    EXPECT_NE(std::find(movimientos.begin(), movimientos.end(), QPoint(500, 40)), movimientos.end());
    EXPECT_EQ(g.DragAnchor(), 14);
}

// The handler copies last into first, so the anchor follows the pointer. Pairs with first == last
// are dropped, so only real steps are recorded.
TEST_F(PaintGrid, AHandlerMovesTheDragAnchorToDragCellByCell) {
    Mostrar();
    std::vector<std::pair<int, int>> pasos;
    g.OnDragCell = [&](TPaintGrid&, std::uint16_t& first, std::uint16_t last, bool, TShiftState) {
        if (first != last) pasos.emplace_back(first, last);
        first = last;
    };
    QTest::mousePress(W(), Qt::LeftButton, {}, EnVentana(5, 5));   // cell 0
    QTest::mouseMove(W(), EnVentana(40, 5));                       // cell 1
    QTest::mouseMove(W(), EnVentana(45, 6));                       // cell 1 again
    QTest::mouseMove(W(), EnVentana(80, 5));                       // cell 2
    QTest::mouseRelease(W(), Qt::LeftButton, {}, EnVentana(80, 5));
    EXPECT_EQ(pasos, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    EXPECT_EQ(g.DragAnchor(), 2);
}

// A right button produces the same down, drag, up, drag sequence. Moves without a button log only
// the cell move.
TEST_F(PaintGrid, ClickOnOneCellAndMovesWithoutAButton) {
    Mostrar();
    Registrar();
    QTest::mouseMove(W(), EnVentana(5, 5));
    QTest::mouseMove(W(), EnVentana(40, 5));
    QTest::mouseClick(W(), Qt::RightButton, {}, EnVentana(40, 5));
    const std::vector<std::string> esperado{"move 0", "move 1", "down 1,0 1", "drag 1>1", "up 1,0 1",
                                            "drag 1>1 up"};
    EXPECT_EQ(log, esperado);
}

// OnMouseOver fires only when the pointer enters or leaves the grid, not on moves within it;
// MouseEncima reports the current state.
TEST_F(PaintGrid, MouseOverOnEnterAndLeave) {
    Mostrar();
    std::vector<bool> cambios;
    g.OnMouseOver = [&](components::TArea& a) { cambios.push_back(a.MouseEncima()); };
    QTest::mouseMove(W(), QPoint(10, 10)); // on the window, off the grid
    QTest::mouseMove(W(), EnVentana(100, 100));
    QTest::mouseMove(W(), EnVentana(200, 100));
    QTest::mouseMove(W(), QPoint(10, 10));
    EXPECT_EQ(cambios, (std::vector<bool>{true, false}));
    EXPECT_FALSE(g.MouseEncima());
}

// While dragging with this flag set, the pointer is confined to the grid's rectangle on screen. A
// move past the bottom-right corner is held on the last cell, column 12 and row 12, which is 12 *
// 13 + 12 = 168. The release ends the grab.
TEST_F(PaintGrid, ClipCursorOnDragHoldsThePointerOverTheGrid) {
    Mostrar();
    Registrar();
    g.ClipCursorOnDrag = true;
    const QRect enPantalla(g.mapToGlobal(QPoint(0, 0)), g.size());
    QTest::mousePress(W(), Qt::LeftButton, {}, EnVentana(40, 40));
    EXPECT_EQ(QWidget::mouseGrabber(), &g);
    QTest::mouseMove(W(), EnVentana(520, 450)); // beyond the bottom-right corner
    EXPECT_TRUE(enPantalla.contains(QCursor::pos())) << QCursor::pos().x() << "," << QCursor::pos().y();
    EXPECT_EQ(log.back(), "drag 14>168"); // taken where the pointer is held: the last cell
    QTest::mouseRelease(W(), Qt::LeftButton, {}, EnVentana(520, 450));
    EXPECT_EQ(log.back(), "drag 14>168 up");
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

} // namespace
