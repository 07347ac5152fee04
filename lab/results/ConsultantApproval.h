#pragma once
// Window with no caption (registry name frmLabReportApp), headed "CONSULTANT APPROVAL".
// The consultant lists the reported tests (all, one test group, one laboratory number), previews a
// test with its unapproved lines by double-click (a culture test pivoted first), stamps the approval
// on the test's voucher lines with "Approved", or hands the saved report to result entry with "Edit".
// The report forms' frame: maximised, styled buttons, Esc closes wherever the focus is.
#include <QString>
#include <vector>

#include "lab/results/ApprovalStore.h"
#include "lab/reports/LabReportShow.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace report {
class ReportViewer;
}
namespace ui {
class TextBox;
}

class ConsultantApproval : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit ConsultantApproval(QWidget* parent = nullptr);
    ~ConsultantApproval() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void GridHead();
    void FillGird();
    void SaveValues() override;

    // The approval form's preview; its documents and viewer are its own, kept for the run.
    void ShowRpt(double billNo, double reportId, double patientId, int printFlag, const QString& department,
                 int includeUnapproved);
    static lab::LabReportShow& state();

protected:
    void AMButton_Click(int Index) override;

private:
    void txtLabNo_KeyPress(int KeyAscii);
    void FGrid_DblClick();
    void Edit();
    void HandToResultEntry(const QString& reportId, const QString& labNo, const QString& test);
    void addRow(int number, const lab::ReportedTest& t);
    bool eventFilter(QObject* obj, QEvent* ev) override;

    // The lines behind the grid, in its order; the running number is kept when a row leaves.
    struct Line {
        int number;
        lab::ReportedTest test;
    };
    std::vector<Line> lines_;

    QLabel* Label1;
    QLabel* Label7;
    ui::TextBox* txtLabNo;
    QComboBox* CmbTestGroup;
    QPushButton* cmdSearch;
    QLabel* lblLabNo;
    QLabel* lblService;
    QLabel* lblReportID;
    report::ReportViewer* CRViewer1;
};
