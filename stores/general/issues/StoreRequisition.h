#pragma once
// Window "Requisition - " and the store (registry name Frm_STR_Requisiton): the issue of the login
// store's stock to a department. A requisition is a header and one line per item, every line going
// out of stock; a fixed item's line carries where it will stand (unit, site, department, floor and
// room). Saved requisitions of the store are found by number or serial, stepped through with "<<" and
// ">>", and a loaded one saved again replaces itself under its own numbers.
//
// Split by job: StoreRequisition.cpp (the form, clearing, numbering, finding, loading and stepping),
// StoreRequisitionLines.cpp (the picker, the lines and the location lists), StoreRequisitionSave.cpp
// (the checks and the save).
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ui {
class DateBox;
}
namespace stores {
class ItemPicker;
class StoreLines;
}

class StoreRequisition : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreRequisition(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void GenID();
    void LckNo();
    void unLckNo();
    // Finds the store's requisition by number (byNumber) or serial, the box's text, and loads it.
    void FndMain(bool byNumber);
    void FndNavMain();
    void AddGridRows(double number);
    // The line side.
    void GridHead();
    void GridEntery();
    void EditRow();
    bool isFixedItem() const;

protected:
    void cmdSAVE_Click() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    void buildLocation(QWidget* parent);
    void Step(bool previous);
    void SaveEntery(bool update);
    void enterFromHandler(bool fromRoom);
    QStringList entryCells() const;
    void DeleteRow();
    void locationChosen(int level);
    void clearLocation();

    // The requisition the form holds from a load (in update mode); a new one has none.
    std::optional<qlonglong> loaded_;
    // The stored requisition a new one shows, found by its number (the locked box still takes Enter).
    // One found by its serial is a model for a new requisition and counts as none.
    std::optional<qlonglong> shown_;

    QLineEdit* FrmHead;
    QLineEdit* txtRecptNo;
    QLineEdit* txtRecSrnO;
    ui::DateBox* txtDate;
    QLineEdit* txtRefrence;
    QComboBox* CmbDepts;
    QLineEdit* txtComnts;
    QCheckBox* Check1;
    QLineEdit* txtSerialNo;
    QLineEdit* txtRemark;
    QComboBox* location_[5];   // unit, site, department, floor, room
    QLineEdit* locationCode_[5];
    stores::ItemPicker* picker_;
    stores::StoreLines* lines_;
};
