#pragma once
// Window "SRN - " and the store (registry name Frm_STR_SRN): goods a department hands back to the
// login store. A note is a header and one line per item with its typed purchase price and its status;
// a "Serviceable" line comes back into stock, any other is not counted. Every save writes a new note
// under fresh numbers: a stored note is never changed (a correction is a further note). Notes of the
// store are found by number or serial and stepped through with "<<" and ">>"; a note shown so is not
// saved a second time.
//
// Split by job: StoreReturnNote.cpp (the form, clearing, numbering, finding, loading, stepping and
// the lines) and StoreReturnNoteSave.cpp (the checks and the save).
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

namespace stores {
class ItemPicker;
class StoreLines;
}

class StoreReturnNote : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreReturnNote(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void GenID();
    void FndMain(bool byNumber);
    void FndNavMain();
    void AddGridRows(double number);
    void GridHead();
    void GridEntery();
    void EditRow();

protected:
    void cmdSAVE_Click() override;

private:
    void buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    void Step(bool previous);
    void SaveEntery();
    QStringList entryCells() const;

    QLineEdit* FrmHead;
    QLineEdit* txtRecptNo;
    QLineEdit* txtRecSrnO;
    QLineEdit* txtDate;
    QLineEdit* txtRefrence;
    QComboBox* CmbDepts;
    QLineEdit* txtComnts;
    QLineEdit* txtQty;
    QComboBox* cmbStatus;
    QLineEdit* txtSerialNo;
    QLineEdit* txtRemark;
    stores::ItemPicker* picker_;
    stores::StoreLines* lines_;
    std::optional<qlonglong> shown_;  // the number of the stored note the form shows
};
