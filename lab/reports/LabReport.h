#pragma once
// Window "Item Ledger" (registry name rpt_LabReport), headed "LAB REPORT".
// The one window that previews and prints laboratory result reports (documents cr_Lab_Report and
// cr_Lab_ReportMicro): result entry, the culture report, the patient search, report printing and
// report status change call ShowRpt with the ids of what to show. The viewer's export and print
// buttons and "Email" follow the login's rights. The report forms' frame: maximised, styled buttons,
// Esc closes wherever the focus is; "Search" does nothing, "CLEAR" applies the rights again.
#include "lab/reports/LabReportShow.h"
#include "platform/ui/SecondGenForm.h"

class QLabel;

namespace report {
class ReportViewer;
}

class LabReport : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit LabReport(QWidget* parent = nullptr);
    ~LabReport() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;

    // Prints (printFlag -1: one copy, no dialog, the window closed) or previews the report of the
    // given ids; 0 = an id not given. Opens the window when it is not open. Errors are logged and
    // shown here; returns whether a copy was printed, so a caller records only a print that happened.
    static bool ShowRpt(double billNo, double reportId, double patientId, double labNo, int printFlag,
                        const QString& department, int includeUnapproved, int showDept);
    static lab::ShowOutcome Show(const lab::LabReportRequest& request);

    // The state of the window kept for the run: the documents and MicroShown.
    static lab::LabReportShow& state();
    // The window, opened (and so shown) when it is not open.
    static LabReport* open();

    report::ReportViewer* viewer() const { return CRViewer1; }

protected:
    void AMButton_Click(int Index) override;

private:
    void cmdEmail_Click();

    QLabel* Label4;
    report::ReportViewer* CRViewer1;
    QWidget* cmdEmail;
};
