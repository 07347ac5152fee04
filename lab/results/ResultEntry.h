#pragma once
// Window "Generate Report" (registry name frmLabReport).
// The laboratory's result desk: a laboratory number typed and Enter lists the bill's tests sampled
// under it, with who reported, approved and printed each and when, narrowed by the test group when
// one is chosen; a double-click (or Enter) on a sampled ordinary test lays out its result sheet, one
// row per parameter with the default result, the unit and the reference range for the patient's sex
// and age, and proposes the next report number. The laboratory form frame in its early setting;
// Esc asks before closing. A saved report comes back over the form by its id, by previous and next,
// from the bill grid or from the consultant's hand-over, ready for update; a fresh sheet shows the
// patient's two previous results of the test; the stored results are viewed and printed from here.
// Handlers: ResultEntry.cpp (form, laboratory number, bill grid), ResultEntrySheet.cpp (the result
// sheet), ResultEntryEdit.cpp (editing and flags), ResultEntrySave.cpp (the save button and the
// save), ResultEntryReports.cpp (saved reports and previous results) and ResultEntryPrint.cpp
// (printing).
#include <QString>
#include <QVariant>
#include <vector>

#include "lab/samples/PendingList.h"
#include "lab/results/ReportSave.h"
#include "lab/results/ResultStore.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class AMButton;
class FlexGrid;
}

class ResultEntry : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit ResultEntry(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    // The key handling of the laboratory-number box: every key empties both grids; 13 opens the
    // number in the box.
    void txtLabNo_KeyPress(int& KeyAscii);
    void FndBill(double billNo);
    void BillGrid();
    void ChangeColor(const QString& controlName);
    void FgridBill_DblClick();

    // The result sheet.
    void GridHead();
    void FndTestDetail(double billNo, const QString& indoorOut, const QString& test);
    // The editor over a sheet cell: the list of the row's coded values or the text box, for the
    // Results column only.
    void ShwComboOrTextBox(int row, int col);
    // Writes text into the edited row's column and moves one row down.
    void EnterEditedTxtInGrid(const QString& text, int col);
    void FindComboVal();
    void SetHighLowFlags();
    // The screening remark: a positive screening test asks for confirmation in the remarks box.
    void ChkElisaRemark();
    void SizeRemarksBox(bool grow);
    // The focus on the sheet, the remarks box back in its place under it.
    void focusSheet();
    // The save button: the checks in their order, then the save.
    void cmdSAVE_Click();
    // The sheet stored as the report of the laboratory number and test (a stored one keeps its id
    // and has its lines replaced), the voucher line marked, the number reopened.
    void SaveValues() override { saveReport(); }
    // The version being saved written into the copy tables first, then SaveValues.
    void SaveValuessTEMP();
    void Rollbacktrans();
    bool ChkResults() const;
    bool Chk100Percent();
    bool ChkApproved(const QString& test, double labNo);
    // Reopens the saved report over the form: its header in the boxes, its lines (of the test, or all
    // when the test is empty) in the sheet, and the update state; an id without a report gives an
    // empty sheet in the update state.
    void FndNavMain(double reportId, const QString& test);
    // The patient's two previous results of the sheet's test into the value columns (26 to 31).
    void FndPrvousValue1Value2();
    void LabDetail(double labNo, int index);
    void PutValueInGrid(const QString& particular, const QString& results, int index, double reportId,
                        const QString& edate);

    // What the consultant approval's hand-over writes and sets.
    bool CanUpdate() const { return canUpdate_; }
    void setCanUpdate(bool on) { canUpdate_ = on; }
    void setReportIdText(const QString& id);
    void setLabNoText(const QString& labNo);
    void setSheetTag(const QString& test);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void txtReportID_KeyPress();
    void CmbTestGroup_Change();
    void askExit();
    void FGrid_KeyDown(int key);
    void FGrid_KeyPress(int KeyAscii);
    void FGrid_KeyUp(int key);
    void FGrid_DblClick();
    void txtResult_Enter();
    void CmbOption_LostFocus();
    void EditHistoComent(int row);
    void ShwHistoFrame(bool on);
    void cmdHistoOk_Click();
    void subHeadingOf(int row);
    void AMButton1_Click();
    void stepReport(bool next);  // previous (AMButton2) and next (AMButton3)
    void cmdPrintLabo_Click();
    void CmdPrint_Click();
    void cmdView_Click();
    void AMButton4_Click();
    // The bound values of one report line per sheet row, under the report id.
    // The header of the report the sheet is saved as, with the workstation's login and the server's time.
    lab::ResultHeader SheetHeader(double reportId) const;
    std::vector<QVariantList> SheetLineValues(double reportId) const;
    bool saveReport();  // SaveValues; true when the report was committed

    std::vector<lab::BillTest> bill_;     // the bill grid's data rows, in order
    std::vector<lab::SheetLine> sheet_;   // the sheet's data rows as loaded
    int EditRow = 0, EditCol = 0;
    bool canUpdate_ = false;
    double SaveReportID = 0;  // the report the last save worked on
    int remarksIndex_ = -1;  // the remarks box's place in the layout while it is taken out to grow
    bool listCommitted_ = false;  // the list's Enter committed: its loss of focus commits nothing more

    QLineEdit* txtLabNo;
    QLineEdit* txtReportID;
    QLabel* lblReportID;
    QLineEdit* txtBillNo;
    QLineEdit* txtIndoorOUT;
    QLineEdit* txtPatientID;
    QLineEdit* txtPatientInfo;
    QLineEdit* txtWard;
    QComboBox* CmbTestGroup;
    QComboBox* CmbReferedBy;
    QPlainTextEdit* txtRemarksTest;
    ui::FlexGrid* FgridBill;
    QComboBox* CmbOption;
    QLineEdit* txtResult;
    QGroupBox* frmHistoComents;
    QPlainTextEdit* txtTextBoxFul;
    QLabel* lblParameter;
    QLabel* lblSubHeading;
    lab::PendingList* pending_;
    ui::AMButton* cmdSAVE;
    ui::AMButton* CmdPrint;
    ui::AMButton* cmdView;
};
