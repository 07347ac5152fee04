// The save button of the result entry form: the checks of the form and the sheet in their order,
// the screening remark and the flags brought up to date, then the save of the sheet as a report (and
// before an update, the copy of the version being saved).
#include <QDate>
#include <QLocale>
#include <QPalette>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Messages.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "lab/results/ReportSave.h"
#include "lab/results/ResultEntry.h"
#include "lab/results/ResultSheet.h"
#include "lab/results/ResultStore.h"
#include "lab/TypedKeys.h"
#include "platform/data/Data.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr const char* kForm = "frmLabReport";

enum { ColTest = 1, ColResults = 4, ColHundred = 25 };
enum { BillService = 2, BillReportBy = 3, BillReportDate = 4 };

void sheetBack(QWidget* sheet, const QColor& c) {
    QPalette pal = sheet->palette();
    pal.setColor(QPalette::Base, c);
    sheet->setPalette(pal);
}

bool refuse(const QString& text, int icon, const char* title) {
    ui::MsgBox(text, ui::vbOKOnly | icon, title);
    return false;
}

}  // namespace

void ResultEntry::Rollbacktrans() {
    try {
        if (core::MainConn.transactionPending()) core::MainConn.RollbackTrans();
    } catch (...) {
        // Nothing open, or the connection gone: there is nothing to undo either way.
    }
}

bool ResultEntry::ChkResults() const {
    for (int r = 1; r < FGrid->Rows(); ++r)
        if (!FGrid->TextMatrix(r, ColResults).isEmpty()) return true;
    return false;
}

bool ResultEntry::Chk100Percent() {
    sheetBack(FGrid, QColor(255, 255, 255));
    if (FGrid->Rows() < 2 || FGrid->TextMatrix(1, ColTest).toUpper() != "CBC") return true;
    double sum = 0;
    bool marked = false;
    for (int r = 1; r < FGrid->Rows(); ++r) {
        if (rt::Val(FGrid->TextMatrix(r, ColHundred)) != 1) continue;
        marked = true;
        // The number each result states, as its flag reads it: "1,5" adds nothing, never 1.
        sum += lab::ResultNumber(FGrid->TextMatrix(r, ColResults)).value_or(0);
    }
    if (!marked) return true;
    // Compared as written with 15 digits, so 33.3 + 33.3 + 33.4 makes 100.
    const QString sumText = rt::CStr(sum);
    const double written = rt::Val(sumText);
    if (written == 0 || written == 100) return true;
    ui::MsgBox(sumText + "\r\n Invalid 100% Calculation", ui::vbOKOnly | ui::vbInformation, "Norvex");
    sheetBack(FGrid, QColor(255, 192, 192));
    return false;
}

bool ResultEntry::ChkApproved(const QString& test, double labNo) {
    const QString by = lab::ResultStore::ApprovedBy(labNo, test);
    if (by.trimmed().isEmpty()) return false;
    ui::MsgBox("Report is Approved By " + by + "\r\n Can not update Now ", ui::vbOKOnly | ui::vbCritical, "Velkor");
    return true;
}

void ResultEntry::cmdSAVE_Click() {
    // The three numbers the report is written under, read whole as their INT columns keep them: a
    // "1,000" is refused, never saved (nor checked for approval) as laboratory number 1.
    const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
    if (!labNo) return void(refuse("Invalid Invoice", ui::vbInformation, "Velkor"));
    const std::optional<qint64> billNo = lab::TypedKey(txtBillNo->text());
    if (!billNo || *billNo == 0) return void(refuse("Invalid Bill No", ui::vbInformation, "Velkor"));
    if (!lab::TypedKey(txtPatientID->text())) return void(refuse("Invalid Patient ID", ui::vbInformation, "Velkor"));
    if (FGrid->Tag().toString().isEmpty()) return void(refuse("Invalid Test Selection", ui::vbInformation, "Velkor"));
    if (FGrid->Row() < 1) return void(refuse("Nothing to Save", ui::vbInformation, "Velkor"));
    if (!ChkResults()) return void(refuse("Nothing to save", ui::vbCritical, "Norvex"));
    if (frmHistoComents->isVisible())
        return void(refuse("Press Ok For lblParameter", ui::vbInformation, "Norvex"));
    if (CmbOption->isVisible())
        return void(refuse("Press Enter For " + ui::ComboText(CmbOption), ui::vbInformation, "Norvex"));
    if (txtResult->isVisible())
        return void(refuse("Press Enter For " + txtResult->text(), ui::vbInformation, "Norvex"));
    if (core::MsgSave() != 1) return;
    if (core::session().YearOpen == 0)
        return void(refuse("Voucher Can not Save in " + core::session().CurFYear, ui::vbCritical, "Velkor"));
    Rollbacktrans();
    if (!Chk100Percent()) return void(refuse("WBC Count is Invalid", ui::vbCritical, "Norvex"));
    ChkElisaRemark();
    SetHighLowFlags();
    // An approved report is never replaced, whatever the button reads: a form opened before the
    // approval still says "&Save".
    if (ChkApproved(FGrid->TextMatrix(1, ColTest), double(*labNo))) return;
    if (cmdSAVE->text() == "&Save") SaveValues();
    else SaveValuessTEMP();
}

lab::ResultHeader ResultEntry::SheetHeader(double reportId) const {
    lab::ResultHeader h;
    h.reportId = reportId;
    h.labNo = txtLabNo->text();
    h.billNo = txtBillNo->text();
    h.inOutDoor = txtIndoorOUT->text();
    h.patientId = txtPatientID->text();
    h.patientInfo = txtPatientInfo->text();
    h.eby = core::session().CurUser;
    h.edate = core::FndServerTime(QString());  // also the voucher line's report time
    h.ward = txtWard->text();
    return h;
}

std::vector<QVariantList> ResultEntry::SheetLineValues(double reportId) const {
    const auto text = [this](int r, int c) { return lab::boxText(FGrid->TextMatrix(r, c)); };
    const auto number = [this](int r, int c) { return rt::Val(FGrid->TextMatrix(r, c)); };
    const QString remark = lab::boxText(txtRemarksTest->toPlainText());
    const QVariant labNo = lab::boxNumber(txtLabNo->text()), billNo = lab::boxNumber(txtBillNo->text());
    std::vector<QVariantList> out;
    for (int r = 1; r < FGrid->Rows(); ++r) {
        QVariantList v;
        v << reportId;
        for (int c = 1; c <= 6; ++c) v << text(r, c);
        v << number(r, 7) << number(r, 9) << number(r, 10) << text(r, 11) << text(r, 12) << text(r, 13)
          << number(r, 14) << text(r, 15) << number(r, 16) << text(r, 17) << number(r, 18) << number(r, 19)
          << text(r, 20) << text(r, 21) << remark << text(r, 22) << number(r, 23) << text(r, 24) << labNo << billNo;
        for (int c = 26; c <= 31; ++c) v << text(r, c);
        out.push_back(v);
    }
    return out;
}

bool ResultEntry::saveReport() {
    core::Proc p("SaveValues", kForm, core::OwnerKind::Form);
    bool saved = false;
    p.run([&] {
        p.at(10);
        SaveReportID = -1;
        const QString test = FGrid->Rows() > 1 ? FGrid->TextMatrix(1, ColTest) : QString();
        const QString tag = FGrid->Tag().toString();
        const QString login = core::session().CurUser;
        {
            // The look-up, the new id and the writes under the report numbers' lock until the commit:
            // two workstations never take one id, nor give one test two reports.
            lab::ResultSave save;
            p.at(20);
            const std::optional<double> stored = save.reportOf(lab::boxKey(txtLabNo->text()), test);
            SaveReportID = stored ? *stored : save.nextReportId();
            if (SaveReportID == -1) {
                ui::MsgBox("Can not Save Report", ui::vbOKOnly);
                return;
            }
            p.at(30);
            SetHighLowFlags();
            if (stored) save.deleteLines(SaveReportID);
            p.at(40);
            lab::ResultHeader h = SheetHeader(SaveReportID);
            h.source = ui::ComboText(CmbReferedBy);
            h.notes = txtRemarksTest->toPlainText();
            h.testLM = test;
            save.saveHeader(h);
            p.at(50);
            save.insertLines(SheetLineValues(SaveReportID));
            p.at(60);
            save.markReported(txtBillNo->text(), tag, login, h.edate);
            p.at(70);
            save.commit();
            saved = true;
        }
        p.at(80);
        for (int r = 1; r < FgridBill->Rows(); ++r) {
            if (FgridBill->TextMatrix(r, BillService).toUpper() != tag.toUpper()) continue;
            FgridBill->setTextMatrix(r, BillReportBy, login);
            FgridBill->setTextMatrix(r, BillReportDate, QLocale::c().toString(QDate::currentDate(), "dd-MMM-yy"));
            break;
        }
        txtReportID->setText(QString::number(SaveReportID, 'g', 15));
        p.at(90);
        core::cEvent("Lab Report  Saved - " + tag + " PAT ID " + txtPatientID->text() + " Bill No " +
                     txtBillNo->text() + "  LAB NO  " + txtLabNo->text() + " Report id " + txtReportID->text());
        ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
        p.at(100);
        txtLabNo->setReadOnly(false);
        int enter = 13;
        txtLabNo_KeyPress(enter);
        showUpdateMode();
    });
    return saved;
}

void ResultEntry::SaveValuessTEMP() {
    core::Proc p("SaveValuessTEMP", kForm, core::OwnerKind::Form);
    const bool copied = p.run([&] {
        p.at(10);
        // The copy goes under the id of the report it replaces: a box still showing a proposed
        // number would put it over another report's copy.
        const QString test = FGrid->Rows() > 1 ? FGrid->TextMatrix(1, ColTest) : QString();
        const std::optional<double> stored = lab::SavedReportOf(core::MainConn, lab::boxKey(txtLabNo->text()), test);
        const lab::ResultHeader h = SheetHeader(stored ? *stored : lab::KeyOrNone(txtReportID->text()));
        p.at(20);
        lab::WriteReportCopy(h, SheetLineValues(h.reportId));
    });
    if (!copied) return;
    // The copy stays committed whatever the save does; only a saved update is logged as one, under
    // the id saved (the reopening of the number may have laid out another test's sheet since).
    if (saveReport()) core::cEvent(" Updated Report " + QString::number(SaveReportID, 'g', 15));
}
