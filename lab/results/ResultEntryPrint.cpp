// Printing and viewing stored results from the result entry form through the laboratory report:
// "&Print Lab No", "&Print", "View" and "View Lab No". A print is stamped on its voucher lines and
// logged only when a copy went out.
#include <QLineEdit>
#include <optional>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/PrintLogs.h"
#include "core/startup/Session.h"
#include "lab/reports/LabReport.h"
#include "lab/reports/ReportPrintStore.h"
#include "lab/results/ResultEntry.h"
#include "lab/TypedKeys.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/FlexGrid.h"

namespace {

constexpr const char* kForm = "frmLabReport";
enum { ColTest = 1, BillService = 2, BillMicro = 9 };

void toFront() {
    if (LabReport* w = LabReport::open()) {
        w->raise();
        w->activateWindow();
    }
}

}  // namespace

void ResultEntry::cmdPrintLabo_Click() {
    core::Proc p("cmdPrintLabo_Click", kForm, core::OwnerKind::Form);
    p.runNumbered([&] {
        p.at(10);
        // What the log keeps is read before the print, so a refused box leaves nothing printed.
        const std::optional<double> reportId = lab::PrintedNumber(txtReportID, "ID");
        if (!reportId) return;
        const std::optional<double> patient = lab::PrintedNumber(txtPatientID, "Patient ID");
        if (!patient) return;
        const std::optional<double> bill = lab::PrintedNumber(txtBillNo, "Bill No");
        if (!bill) return;
        // A laboratory number that is no whole number names none: "Invalid Report", nothing printed.
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        if (!LabReport::ShowRpt(0, 0, 0, labNo ? double(*labNo) : 0.0, -1, QString(), 0, 0)) return;
        if (!labNo) return;
        p.at(20);
        // Only the lines whose approved results went out on the copy.
        lab::ReportPrintStore::StampPrinted(*labNo, std::nullopt, core::session().CurUser);
        p.at(30);
        core::LogPrinting(*reportId, double(*labNo), *patient, *bill, txtPatientInfo->text(), txtLabNo->text(),
                          QString());
        p.at(40);
        core::cEvent("Lab Report Print " + txtReportID->text());
    });
}

void ResultEntry::CmdPrint_Click() {
    core::Proc p("cmdPrint_Click", kForm, core::OwnerKind::Form);
    p.runNumbered([&] {
        p.at(10);
        const std::optional<double> patient = lab::PrintedNumber(txtPatientID, "Patient ID");
        if (!patient) return;
        const std::optional<double> bill = lab::PrintedNumber(txtBillNo, "Bill No");
        if (!bill) return;
        const double reportId = lab::KeyOrNone(txtReportID->text());
        if (!LabReport::ShowRpt(0, reportId, 0, 0, -1, QString(), 0, 0)) return;
        p.at(20);
        // A culture test's results are not on the sheet: the bill grid names it.
        const int row = FgridBill->Row();
        const QString test = rt::Val(FgridBill->TextMatrix(row, BillMicro)) == 0 ? FGrid->TextMatrix(1, ColTest)
                                                                                 : FgridBill->TextMatrix(row, BillService);
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        if (!labNo) return;
        p.at(30);
        lab::ReportPrintStore::StampPrinted(*labNo, test, core::session().CurUser);
        p.at(40);
        core::LogPrinting(reportId, double(*labNo), *patient, *bill, txtPatientInfo->text(), test, QString());
        p.at(50);
        core::cEvent("Lab Report Print " + txtReportID->text());
    });
}

void ResultEntry::cmdView_Click() {
    LabReport::ShowRpt(0, lab::KeyOrNone(txtReportID->text()), 0, 0, 0, QString(), -1, 0);
    toFront();
    core::cEvent("Lab Report View " + txtReportID->text());
}

void ResultEntry::AMButton4_Click() {
    core::Proc p("AMButton4_Click", kForm, core::OwnerKind::Form);
    p.runNumbered([&] {
        p.at(10);
        LabReport::ShowRpt(0, 0, 0, lab::KeyOrNone(txtLabNo->text()), 0, QString(), 0, 0);
        p.at(20);
        toFront();
        p.at(30);
        core::cEvent("Lab Report View Lab No " + txtLabNo->text());
    });
}
