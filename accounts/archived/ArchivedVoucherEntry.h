#pragma once
// Window "Vouchers Entery 2008 - 2009" (registry name Ac_OhtersVcEntry), opened by the archived
// browser's "Voucher Entery": vouchers of the 2008-09 book built line by line in the grid, checked
// for balance and written under the next document number of their type and month; "Print" shows the
// voucher saved last (Ac_Other0809VCprint).
#include <QList>

#include "platform/ui/FirstGenForm.h"

class QComboBox;

namespace ui {
class AMButton;
class DateBox;
class TextBox;
}  // namespace ui

namespace accounts {
struct VoucherLine;
}

class ArchivedVoucherEntry : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ArchivedVoucherEntry(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void VcTypes();
    void FndVcTypes();
    void GridHead();
    void GridEntery();
    void Add2Grid();
    void TotalBal();
    void AddEditedRow();
    void EditRow();
    void SaveEntery();

private:
    void deleteRow();
    void showDocNo();
    void lookUp(int level);
    void fillRow(int row);
    QList<accounts::VoucherLine> lines() const;

    QComboBox* CmbVcTyp;
    ui::TextBox *txtVType, *txtDocNo, *txtSrNo;
    ui::DateBox* DTPDate;
    ui::TextBox* TxtID[3];
    ui::TextBox* TxtIDesc[3];
    ui::TextBox *txtDbAmnt, *txtCrAmnt, *txtChqNo, *txtNarration, *txtTtlDb, *TxtTtlCr;
    int lineCount_ = 0;  // data rows of the grid
    int editRow_ = 0;    // the row taken back into the boxes
    int editFlag_ = 0;   // 1 while a row is under edit
    qint64 savedDocNo_ = 0;  // of the save just made, for its activity line
};
