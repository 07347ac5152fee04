#pragma once
// Window "Challan Form" (registry name Clg_ChallanForm), from Accounts > College A/c > "Challan
// Form": a student's fee challan (bank account of the login venue, name, course, year, roll number,
// session, due date) with its fee lines picked by venue and head, corrected or deleted in the grid,
// and the total; "&Save" stores the challan with its lines and the total in words under the next
// number. Enter only adds a fee line; no confirmation.
#include <QList>

#include "college/FeeStore.h"
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

namespace ui {
class AMButton;
class DateBox;
}  // namespace ui

class FeeChallan : public ui::FirstGenForm {
    Q_OBJECT
    Q_PROPERTY(int LineCount READ lineCount)
    Q_PROPERTY(int EditRowNo READ editRowNo)
    Q_PROPERTY(int EditFlag READ editFlag)
public:
    explicit FeeChallan(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    void Clear() override;
    void ClearSub() override;
    void GridHead();
    void FillFees();      // the venue's fee heads into "Description"
    void ShowRate();      // the chosen head's rate into "Amount"
    void GridEntery();
    short ChkFeeInGrid(const QString& fee) const;
    void Add2Grid();
    void AddEditedRow();
    void EditSelRow();
    void FGrid_DblClick();
    void DelRow();
    void FndTotal();
    void SaveEntery();
    void AMButton2_Click();  // "&Print"
    void AMButton3_Click();  // "<<"
    void AMButton4_Click();  // ">>"
    // The saved challan of the number in "Challan No": header, lines, total; "&Save" disabled.
    void FndNavigation();
    void AddGridRows();

    int lineCount() const { return LineCount; }
    int editRowNo() const { return EditRowNo; }
    int editFlag() const { return EditFlag; }

protected:
    void cmdSAVE_Click() override;

private:
    college::ChallanLine entryLine() const;
    void putLine(int row, const college::ChallanLine& l);

    QLineEdit* txtChalNo;
    QComboBox* CmbBankAc;
    QLineEdit* txtStName;
    QComboBox* cmbCourse;
    QComboBox* cmbYear;
    QLineEdit* txtRlNo;
    QComboBox* CmbSsson;
    ui::DateBox* DTPDueDate;
    QComboBox* CmbVenu;
    QComboBox* CmbFee;
    QLineEdit* txtAmount;
    QLineEdit* txtTtlAmount;
    ui::AMButton* AMButton1;
    ui::AMButton* AMButton2;
    ui::AMButton* AMButton3;
    ui::AMButton* AMButton4;

    QList<college::ChallanLine> lines_;  // the grid's lines, 1..LineCount
    int LineCount = 0;
    int EditRowNo = 0;
    int EditFlag = 0;
};
