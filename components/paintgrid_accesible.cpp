// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/paintgrid_accesible.h"

#include "components/paintgrid.h"

#include <QAccessibleEvent>
#include <QAccessibleWidget>
#include <QTimer>

#include <map>
#include <mutex>

namespace components {

namespace {

// Declared ahead because the grid's child() builds cells that point back at the grid, so child()
// and indexOfChild() are defined after both classes.
class TCeldaAccesible;

// The grid: a table of its cells, or a list of the cells that hold an item.
class TGridAccesible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The role passed to the base is read once here, but role() below reads Accesibilidad.Rol
    // again on every call, so a later change of Rol is what readers see.
    explicit TGridAccesible(TPaintGrid* grid) : QAccessibleWidget(grid, grid->Accesibilidad.Rol) {}
    ~TGridAccesible() override;

    TPaintGrid* Grid() const { return static_cast<TPaintGrid*>(widget()); }
    const TAccesibilidadGrid& Datos() const { return Grid()->Accesibilidad; }
    // Any role other than Table is handled as a list, so its cells report ListItem and are counted
    // by their texts.
    bool EsTabla() const { return role() == QAccessible::Table; }
    QAccessible::Role role() const override { return Datos().Rol; }

    // The cells shown as children: all of a table in play, the items of a list.
    int Hijos() const {
        // Without a Texto callback no cell is exposed, whatever the role.
        if (!Datos().Texto) return 0;
        // A table shows every cell when ConCeldas is unset or returns true, and none otherwise.
        if (EsTabla()) return !Datos().ConCeldas || Datos().ConCeldas() ? Grid()->CellCount() : 0;
        int n = 0;
        while (n < Grid()->CellCount() && !Datos().Texto(static_cast<std::uint16_t>(n)).isEmpty()) ++n;
        return n;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The table interface is offered only in the table role, so lists and buttons answer as
        // plain widgets.
        if (t == QAccessible::TableInterface && EsTabla()) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return Hijos(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override {
        // Qt passes screen coordinates; they are mapped into the grid before finding the cell, and
        // a cell past Hijos() (the tail of a list) gives no child.
        const QPoint p = Grid()->mapFromGlobal(QPoint(x, y));
        const TGridCoord c = Grid()->CellFromPoint(p.x(), p.y());
        if (!Grid()->IsCell(c)) return nullptr;
        const int i = Grid()->CellIndex(c.Col, c.Row);
        return i < Hijos() ? child(i) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        const QString propio = QAccessibleWidget::text(t);
        // With no accessible name of its own, the grid is named by its tooltip.
        if (t == QAccessible::Name && propio.isEmpty()) return Grid()->toolTip();
        return propio;
    }

    // Action: a button presses.
    QStringList actionNames() const override {
        QStringList nombres = QAccessibleWidget::actionNames();
        // Prepending makes press the first action offered, which readers usually treat as the
        // default one.
        if (Datos().Pulsar) nombres.prepend(pressAction());
        return nombres;
    }
    void doAction(const QString& accion) override {
        if (accion != pressAction() || !Datos().Pulsar) return QAccessibleWidget::doAction(accion);
        // The press runs on a later pass of the event loop, and with the grid as context it is
        // dropped if the grid is destroyed first; Pulsar is checked again because it may have been
        // cleared by then.
        QTimer::singleShot(0, Grid(), [grid = Grid()] {
            if (grid->Accesibilidad.Pulsar) grid->Accesibilidad.Pulsar();
        });
    }

    // Table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int fila, int columna) const override {
        // The row and column bounds come from the grid, but child() also rejects indexes past
        // Hijos(), so a table without cells answers nullptr for every cell.
        if (fila < 0 || columna < 0 || fila >= rowCount() || columna >= columnCount()) return nullptr;
        // CellIndex takes the column first and the row second.
        return child(Grid()->CellIndex(static_cast<std::uint16_t>(columna), static_cast<std::uint16_t>(fila)));
    }
    // No selection is exposed: the selection queries and changes below all answer empty, zero or
    // false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Grid()->ColCount(); }
    int rowCount() const override { return Grid()->RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Cell index to registered interface Id, filled lazily by child(); mutable because child() is
    // const, and kept until the destructor deletes the interfaces.
    mutable std::map<int, QAccessible::Id> celdas_;
};

// One cell: a table cell or a list item.
class TCeldaAccesible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Holds a plain pointer to the grid; the grid's destructor deletes every cell it registered,
    // so no cell outlives it.
    TCeldaAccesible(const TGridAccesible* grid, int indice) : grid_(grid), indice_(indice) {}

    bool isValid() const override { return grid_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_->window(); }
    QAccessibleInterface* parent() const override { return const_cast<TGridAccesible*>(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override {
        return grid_->EsTabla() ? QAccessible::Cell : QAccessible::ListItem;
    }
    QString text(QAccessible::Text t) const override {
        // Name and Value both give the owner's text for the cell; every other kind of text is
        // empty.
        if (t != QAccessible::Name && t != QAccessible::Value) return {};
        return grid_->Datos().Texto ? grid_->Datos().Texto(Celda()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // IndexRect is in grid coordinates; the rectangle is moved to screen coordinates, keeping
        // its size.
        const QRect r = grid_->Grid()->IndexRect(Celda());
        return QRect(grid_->Grid()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (grid_->Datos().Cursor) {
            s.focusable = true;
            // Only the cursor's cell is focused, and only while the grid's window is active.
            s.focused = grid_->Datos().Cursor() == indice_ && grid_->Grid()->window()->isActiveWindow();
        }
        if (grid_->Datos().Marcada) {
            s.checkable = true;
            // Checkable only when the owner supplies Marcada.
            s.checked = grid_->Datos().Marcada(Celda());
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface && grid_->EsTabla())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // Table cell.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The column and row come from the grid's own mapping of the index.
    int columnIndex() const override { return grid_->Grid()->IndexToCell(Celda()).Col; }
    int rowIndex() const override { return grid_->Grid()->IndexToCell(Celda()).Row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return const_cast<TGridAccesible*>(grid_); }

private:
    // The index is narrowed to the 16-bit cell number the callbacks and grid calls take.
    std::uint16_t Celda() const { return static_cast<std::uint16_t>(indice_); }

    const TGridAccesible* grid_;
    int indice_;
};

TGridAccesible::~TGridAccesible() {
    // Deletes each cell interface child() registered, through Qt's registry.
    for (const auto& [indice, id] : celdas_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TGridAccesible::child(int index) const {
    // The range check uses the current count, so an index can be rejected later (a list that
    // shrank) even if its interface is still cached.
    if (index < 0 || index >= Hijos()) return nullptr;
    auto it = celdas_.find(index);
    if (it == celdas_.end())
        it = celdas_.emplace(index, QAccessible::registerAccessibleInterface(new TCeldaAccesible(this, index))).first;
    return QAccessible::accessibleInterface(it->second);
}

int TGridAccesible::indexOfChild(const QAccessibleInterface* hijo) const {
    // Only cells already handed out can match; anything else gives -1.
    for (const auto& [indice, id] : celdas_)
        if (QAccessible::accessibleInterface(id) == hijo) return indice;
    return -1;
}

QAccessibleInterface* Fabrica(const QString&, QObject* objeto) {
    auto* grid = qobject_cast<TPaintGrid*>(objeto);
    // Qt asks this factory for every object; anything that is not a TPaintGrid gets nullptr,
    // leaving it to other factories.
    return grid ? new TGridAccesible(grid) : nullptr;
}

} // namespace

void AvisarCursor(TPaintGrid* grid) {
    // No Cursor callback, or a cursor of -1, sends nothing.
    const int celda = grid->Accesibilidad.Cursor ? grid->Accesibilidad.Cursor() : -1;
    if (celda < 0) return;
    QAccessibleEvent foco(grid, QAccessible::Focus);
    // The focus event names the cursor's cell by its child index, which is its cell number.
    foco.setChild(celda);
    QAccessible::updateAccessibility(&foco);
}

void InstalarAccesibilidadGrids() {
    static std::once_flag una;
    // std::call_once installs the factory a single time however many grids call, even from several
    // threads.
    std::call_once(una, [] { QAccessible::installFactory(Fabrica); });
}

} // namespace components
