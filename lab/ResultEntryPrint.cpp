// Printing and viewing stored results from the result entry form through the laboratory report:
// "&Print Lab No", "&Print", "View" and "View Lab No". A print is stamped on its voucher lines and
// logged only when a copy went out.
#include <QLineEdit>
#include <optional>

#include "core/ActivityLog.h"
#include "core/ErrorLog.h"
#include "core/PrintLogs.h"
#include "core/Session.h"
#include "lab/LabReport.h"
#include "lab/ReportPrintStore.h"
#include "lab/ResultEntry.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/WholeNumber.h"
#include "platform/ui/FlexGrid.h"

namespace {

constexpr const char* kForm = "frmLabReport";
enum { ColTest = 1, BillService = 2, BillMicro = 9 };

// The print buttons' handler: a row, then "Line No <n>  <description> in procedure ...".
template <class F> void printGuard(const char* procedure, F&& body) {
    int line = 10;
    const QString message = "Line No %2  %1 in procedure " + QString(procedure) + " of Form " + kForm;
    try {
        body(line);
    } catch (const rt::RuntimeError& e) {
        core::logAndShow(e, procedure, line, kForm, QString(message).replace("%2", QString::number(line)));
    } catch (const std::exception& e) {
        core::logAndShow(rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())), procedure, line, kForm,
                         QString(message).replace("%2", QString::number(line)));
    }
}

void toFront() {
    if (LabReport* w = LabReport::open()) {
        w->raise();
        w->activateWindow();
    }
}

}  // namespace

void ResultEntry::cmdPrintLabo_Click() {
    printGuard("cmdPrintLabo_Click", [&](int& line) {
        line = 10;
        if (!LabReport::ShowRpt(0, 0, 0, rt::Val(txtLabNo->text()), -1, QString(), 0, 0)) return;
        const std::optional<qint64> labNo = rt::wholeNumber(txtLabNo->text());
        if (!labNo) return;
        line = 20;
        // Only the lines whose approved results went out on the copy.
        lab::ReportPrintStore::StampPrinted(*labNo, std::nullopt, core::session().CurUser);
        line = 30;
        core::LogPrinting(rt::Val(txtReportID->text()), rt::Val(txtLabNo->text()), rt::Val(txtPatientID->text()),
                          rt::Val(txtBillNo->text()), txtPatientInfo->text(), txtLabNo->text(), QString());
        line = 40;
        core::cEvent("Lab Report Print " + txtReportID->text());
    });
}

void ResultEntry::CmdPrint_Click() {
    printGuard("cmdPrint_Click", [&](int& line) {
        line = 10;
        if (!LabReport::ShowRpt(0, rt::Val(txtReportID->text()), 0, 0, -1, QString(), 0, 0)) return;
        line = 20;
        // A culture test's results are not on the sheet: the bill grid names it.
        const int row = FgridBill->Row();
        const QString test = rt::Val(FgridBill->TextMatrix(row, BillMicro)) == 0 ? FGrid->TextMatrix(1, ColTest)
                                                                                 : FgridBill->TextMatrix(row, BillService);
        const std::optional<qint64> labNo = rt::wholeNumber(txtLabNo->text());
        if (!labNo) return;
        line = 30;
        lab::ReportPrintStore::StampPrinted(*labNo, test, core::session().CurUser);
        line = 40;
        core::LogPrinting(rt::Val(txtReportID->text()), rt::Val(txtLabNo->text()), rt::Val(txtPatientID->text()),
                          rt::Val(txtBillNo->text()), txtPatientInfo->text(), test, QString());
        line = 50;
        core::cEvent("Lab Report Print " + txtReportID->text());
    });
}

void ResultEntry::cmdView_Click() {
    LabReport::ShowRpt(0, rt::Val(txtReportID->text()), 0, 0, 0, QString(), -1, 0);
    toFront();
    core::cEvent("Lab Report View " + txtReportID->text());
}

void ResultEntry::AMButton4_Click() {
    printGuard("AMButton4_Click", [&](int& line) {
        line = 10;
        LabReport::ShowRpt(0, 0, 0, rt::Val(txtLabNo->text()), 0, QString(), 0, 0);
        line = 20;
        toFront();
        line = 30;
        core::cEvent("Lab Report View Lab No " + txtLabNo->text());
    });
}
