// The save button of the result entry form: the checks of the form and the sheet in their order,
// the screening remark and the flags brought up to date, then the hand-over to the save.
#include <QPalette>

#include "core/Globals.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "lab/ResultEntry.h"
#include "lab/ResultStore.h"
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

enum { ColTest = 1, ColResults = 4, ColHundred = 25 };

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
        sum += rt::Val(FGrid->TextMatrix(r, ColResults));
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
    const auto numeric = [](const QLineEdit* b) { return !b->text().isEmpty() && rt::IsNumeric(b->text()); };
    if (!numeric(txtLabNo)) return void(refuse("Invalid Invoice", ui::vbInformation, "Velkor"));
    if (!numeric(txtBillNo) || rt::Val(txtBillNo->text()) == 0)
        return void(refuse("Invalid Bill No", ui::vbInformation, "Velkor"));
    if (!numeric(txtPatientID)) return void(refuse("Invalid Patient ID", ui::vbInformation, "Velkor"));
    if (FGrid->Tag().toString().isEmpty()) return void(refuse("Invalid Test Selection", ui::vbInformation, "Velkor"));
    if (FGrid->Row() < 1) return void(refuse("Nothing to Save", ui::vbInformation, "Velkor"));
    if (!ChkResults()) return void(refuse("Nothing to save", ui::vbCritical, "Norvex"));
    if (frmHistoComents->isVisible())
        return void(refuse("Press Ok For lblParameter", ui::vbInformation, "Norvex"));
    if (CmbOption->isVisible())
        return void(refuse("Press Enter For " + CmbOption->currentText(), ui::vbInformation, "Norvex"));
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
    if (ChkApproved(FGrid->TextMatrix(1, ColTest), rt::Val(txtLabNo->text()))) return;
    emit saveHandedOver(cmdSAVE->text() != "&Save");
}
