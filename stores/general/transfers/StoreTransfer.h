#pragma once
// Window "Transfers - " and the store (registry name FRM_STR_TRANSFERS): stock moved into ("In") or
// out of ("Out") the login store, from or to a department, under a transfer category. A transfer is a
// header and one line per item, every line into stock for "In" and out of it for "Out"; each type has
// its own serial in each store. A transfer found by number or serial (within the chosen type) is shown
// with its lines; saving it writes a second transfer, never an update.
//
// Split by job: StoreTransfer.cpp (the form, clearing, numbering, finding and the lines) and
// StoreTransferSave.cpp (the checks and the save).
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

namespace stores {
class ItemPicker;
class StoreLines;
}

class StoreTransfer : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreTransfer(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenID();
    // Finds the store's transfer of the chosen type by number (byNumber) or serial, the box's text.
    void FndMain(bool byNumber);
    void AddGridRows(double number);
    void GridHead();
    void GridEntery();
    void EditRow();

protected:
    void cmdSAVE_Click() override;

private:
    void buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    void emptyDocument();
    void SaveEntery();
    QStringList entryCells() const;

    QLineEdit* FrmHead;
    QLineEdit* txtRecptNo;
    QLineEdit* txtRecSrnO;
    QLineEdit* txtDate;
    QComboBox* CmbTransType;
    QComboBox* CmbTransCat;
    QLineEdit* txtRefrence;
    QComboBox* CmbDepts;
    QLineEdit* txtComnts;
    QLineEdit* txtSerialNo;
    QLineEdit* txtRemark;
    stores::ItemPicker* picker_;
    stores::StoreLines* lines_;
    std::optional<qlonglong> shown_;  // the number of the stored transfer the form shows
};
