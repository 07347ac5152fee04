#pragma once
// The lines of the purchase order as entered, behind the order's grid: one line per ordered item, each
// the 15 texts of the grid's columns (Sr #, Item Code, Description, Stock, Price, Qty, Amount,
// PurchasePrice, Barcode, Catagory, Brand, Model, Distributor, RMB, RMB SM). Row 0 is the heading,
// lines are rows 1 to LineCount. One line at a time may be lifted back into the entry boxes: its
// cells 1 to 7 are emptied (the rest keep their texts) until it is put back or removed. The grid
// shows the lines; the save builds its rows from them.
//
// The object is named "OrderLines" and shows LineCount, EditMode and EditRow as properties.
#include <QList>
#include <QObject>
#include <QStringList>

namespace ui {
class FlexGrid;
}

namespace stores {

class PurchaseOrderLines : public QObject {
    Q_OBJECT
    Q_PROPERTY(int LineCount READ count)
    Q_PROPERTY(int EditMode READ editMode)
    Q_PROPERTY(int EditRow READ editRow)
public:
    static constexpr int Columns = 15;
    static constexpr int MaxLines = 32767;
    enum Col { SrNo, ItemCode, Descr, Stock, Price, Qty, Amount, PurPrice, Barcode, Catagory, Brand, Model,
               Distributor, Rmb, RmbSum };

    explicit PurchaseOrderLines(ui::FlexGrid* grid, QObject* parent = nullptr);

    int count() const { return int(lines_.size()); }
    // Row 0 the heading texts, rows 1 to count the lines; "" off the lines.
    QString cell(int row, int col) const;
    const QStringList& at(int row) const { return lines_.at(row - 1); }

    // The heading row alone, nothing lifted.
    void GridHead();
    // A line numbered count + 1 (cells 1 to 14 given); past MaxLines raises Overflow.
    void append(const QStringList& cells);
    // Line `row` written anew under its number, the lifting ended.
    void putBack(int row, const QStringList& cells);
    // Lifts line `row`: cells 1 to 7 emptied.
    void lift(int row);
    // Removes the lifted line and numbers the rest from 1.
    void removeLifted();

    int editMode() const { return editRow_ > 0 ? 1 : 0; }
    int editRow() const { return editRow_; }

private:
    void show(int row);
    ui::FlexGrid* grid_;
    QList<QStringList> lines_;
    int editRow_ = 0;
};

}  // namespace stores
