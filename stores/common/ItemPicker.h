#pragma once
// The item picker of the store documents: the band in which the storekeeper chooses one item of the
// login store, by item type and description or by its code, sees its rates and its stock (opening
// plus running stock, read at the look-up) and types the quantity of the next line. It only reads.
//
// Every store document form shares it (the demand, the requisition, the return note, the sale
// voucher, the transfer). A form either builds the standard band with buildPickerBand() or hands its
// own boxes over; wire() gives the band the reactions of the transaction forms:
//   - a pick in the type list empties the item list; a pick in the item list empties the found item;
//   - Enter in the type list loads its items; Enter in the item list or the code box looks the item up
//     and calls afterLookUp (by default the focus goes to the quantity, found or not);
//   - typing in the code box drops both lists' choice and empties the found item;
//   - the quantity box turns light red while the quantity exceeds the stock shown (a warning only).
#include <QColor>
#include <QList>
#include <QObject>
#include <functional>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace ui {
class FormBase;
}

namespace stores {

struct PickerBoxes {
    QComboBox* CmbItemType = nullptr;
    QComboBox* cmbItems = nullptr;
    QLineEdit* txtitmcode = nullptr;
    QLineEdit* txtFndCode = nullptr;
    QLineEdit* txtItmType = nullptr;
    QLineEdit* txtItemDes = nullptr;
    QLineEdit* txtuntPrice = nullptr;
    QLineEdit* txtItmUnit = nullptr;
    QLineEdit* txtPrPack = nullptr;
    QLineEdit* txtPurcPrice = nullptr;
    QLineEdit* txtCurStk = nullptr;   // the stock shown
    QLineEdit* txtQty = nullptr;      // the quantity; none on a form without the stock warning
    QList<QLineEdit*> lineBoxes;      // the line's own boxes the clearing empties too (serial, remark)
    bool quantitySelectsOnFocus = true;  // the quantity box selects its text when it takes the focus
};

// The box selects its whole text each time it takes the focus.
void selectOnFocus(QLineEdit* box);

// The quantity box's two colours.
QColor windowBackground();
inline QColor stockWarningColour() { return QColor(255, 192, 192); }

// The standard band on `parent` in rows `row` and `row` + 2 of g (labels above the boxes): the choice
// row "Item Type", "Item Description", "Item Code", "Description", "Stock", "Qty" and the found-item
// row "Item Code", "Item Type", "Unit", "Per Pack", "Sale Price", "Pur Price"; the form adds its own
// boxes to the found-item row from column `*nextColumn` on. The found item's boxes are read only; the
// code and quantity boxes take at most 8 characters.
PickerBoxes buildPickerBand(QWidget* parent, QGridLayout* g, int row, int* nextColumn);

// The found item's six boxes (code, type, description, unit, per pack, sale price), read only, each
// under its caption in rows `row` and `row` + 1 of g from column 0; the next free column.
int buildFoundItemRow(QWidget* parent, QGridLayout* g, int row, PickerBoxes& b);

class ItemPicker : public QObject {
    Q_OBJECT
public:
    ItemPicker(ui::FormBase* form, PickerBoxes boxes);

    const PickerBoxes& boxes() const { return b_; }
    // The reactions of the transaction forms (above).
    void wire();

    // The item list: the descriptions of the chosen type's items in the login store.
    void LdSelStrItems();
    // Looks the item up: the typed code wins over the lists. False when nothing was found (after the
    // message).
    bool FndItems();
    // Empties the found item's boxes (and the line's own ones); the code and quantity stay.
    void ClearItmNav();
    // The quantity box's colour by the leading numbers of the stock and the quantity.
    void stockWarning();
    // The stock shown, as the line entry compares it.
    double stock() const;

    // After a look-up by Enter; byCode: from the code box, else from the item list.
    std::function<void(bool byCode)> afterLookUp;

private:
    ui::FormBase* form_;
    PickerBoxes b_;
};

}  // namespace stores
