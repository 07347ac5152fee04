// The voucher counter's save: numbering, the billed options, the line values, the save itself and
// the printing of the saved voucher.
#include <QComboBox>
#include <QFrame>
#include <QLocale>
#include <cmath>

#include "core/services/ActivityLog.h"
#include "core/services/AmountInWords.h"
#include "core/services/DateChecks.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/services/Messages.h"
#include "core/services/PatientHistory.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherPrint.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace outdoor {
namespace {
VoucherPrintSink* g_printSink = nullptr;
SaveCheckListener* g_checkListener = nullptr;
}  // namespace
void setVoucherPrintSink(VoucherPrintSink* sink) { g_printSink = sink; }
VoucherPrintSink* voucherPrintSink() { return g_printSink; }
void setSaveCheckListener(SaveCheckListener* listener) { g_checkListener = listener; }
}  // namespace outdoor

namespace {

const QString kForm = QStringLiteral("Form1");
const QString kBilled = QStringLiteral("BILLED");

// The login the main window's status bar shows (its first panel); empty without a main window.
QString statusBarLogin() {
    MainWindow* main = MainWindow::instance();
    return main ? main->panelText(1) : QString();
}

using outdoor::LineShare;

}  // namespace

bool VoucherCounter::IsBilledOk() {
    core::Proc p("IsBilledOk", kForm, core::OwnerKind::Form);
    bool ok = false;
    p.run([&] {
        p.at(10);
        // A login that may use one billed number on several vouchers.
        if (!frmAutoVc->isHidden()) {
            ok = true;
            return;
        }
        p.at(20);
        if (frmeBilledOptions->isHidden()) {
            ok = true;
            return;
        }
        p.at(30);
        // A billed number is a positive number as typed; 0, nothing, a negative value or a text that is
        // no plain number ("1,000" is neither 1 nor 1000) is none, and is looked for as nothing else.
        const std::optional<QString> number = outdoor::TypedBilledNo(txtBilledVcNo->text());
        if (!number) return;
        p.at(40);
        const std::optional<QString> by = outdoor::BilledBy(*number);
        p.at(50);
        if (!by) ok = true;
        else ui::MsgBox(txtBilledVcNo->text() + " is already Billed by " + *by, ui::vbCritical, "Norvex");
    });
    return ok;
}

QString VoucherCounter::FndDetailValues(QVariantList& params) {
    QList<outdoor::VoucherLine> lines;
    if (!DetailLines(lines)) return QString();
    return outdoor::LineValues(qint64(rt::CDbl(txtTser->text())), lines, params);
}

bool VoucherCounter::DetailLines(QList<outdoor::VoucherLine>& lines) {
    core::Proc p("FndDetailValues", kForm, core::OwnerKind::Form);
    return p.run([&] {
        p.at(10);
        const double share =
            LineShare(rt::Val(TxtVoucherAmount->text()) - rt::Val(txtGrandTotal->text()), lines_->count());
        p.at(20);
        rt::CDbl(txtTser->text());  // a serial that is no number stops the save here
        for (int i = 1; i <= lines_->count(); ++i) {
            p.at(30);
            if (lines_->at(i).disc.isEmpty()) {
                outdoor::VoucherLines::Line zero = lines_->at(i);
                zero.disc = QStringLiteral("0");
                lines_->replace(i, zero);
            }
            const outdoor::VoucherLines::Line& t = lines_->at(i);
            // Numbers must be numbers (a text that is none stops the save here, as the server would);
            // names go in as they stand.
            outdoor::VoucherLine l;
            l.srNo = strictValue(t.srNo);
            l.srvType = t.srvType;
            l.service = t.service;
            l.rate = strictValue(t.rate);
            l.trials = strictValue(t.trials);
            l.trialDiscount = strictValue(t.trialDisc);
            l.discount = strictValue(t.disc);
            l.amount = strictValue(t.amount);
            l.doctorCommission = strictValue(t.drComs);
            l.voucherDiscount = share;
            lines << l;
        }
    });
}

void VoucherCounter::PrintVoucher(bool twoCopies) {
    core::Proc p("PrintVoucher", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        if (outdoor::g_printSink) return outdoor::g_printSink->print(core::session().PrintVcSrNo, twoCopies);
        // The slip helper pauses before each copy and stops after a copy that did not print; the
        // print form has said why.
        outdoor::PrintVoucherSlips(core::session().PrintVcSrNo, twoCopies);
    });
}

void VoucherCounter::CmdSave_Click() {
    core::Proc p("CmdSave_Click", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        FndCredit();
        FndDrCom();

        p.at(20);
        // A login that may issue billed vouchers but not cash vouchers.
        if (core::session().RightVcBilled && !core::session().RightVcCash) {
            // The cash that would be written; a text that is no number is refused by the form's checks.
            const rt::TypedNumber cash = rt::ReadTypedNumber(txtCash->text(), rt::kDoubleColumn, 0);
            if (cash.ok() && cash.value != 0) {
                ui::MsgBox("Can not Save Cash Voucher", ui::vbCritical, "Norvex");
                return;
            }
            if (ui::ComboText(cmbVcType).toUpper() != kBilled) {
                ui::MsgBox("Can not Save " + ui::ComboText(cmbVcType) + " Voucher", ui::vbCritical, "Norvex");
                return;
            }
        }

        p.at(30);
        // The disease list is hidden: every voucher records its second entry.
        ui::setListIndex(cmbDiseases, 1);

        p.at(40);
        if (core::session().YearOpen == 0) {
            ui::MsgBox("Voucher Can not Save in " + core::session().CurFYear, ui::vbCritical, "Velkor");
            return;
        }
        p.at(50);
        if (statusBarLogin() != core::session().CurUser.toUpper()) {
            ui::MsgBox("Can not Save Voucher . Restart your program", ui::vbCritical, "Velkor");
            return;
        }

        p.at(60);
        GenerateID();
        if (txtComents->text().isEmpty()) txtComents->setText("-");
        p.at(70);
        const bool billed = ui::ComboText(cmbVcType).toUpper() == kBilled;
        ShowBilledOptions(billed);
        p.at(80);
        if (!IsBilledOk()) {
            ui::MsgBox("Invalid Billed Information", ui::vbInformation, "Norvex");
            txtBilledVcNo->setFocus(Qt::OtherFocusReason);
            return;
        }

        p.at(90);
        const short checked = ChkVcEntry();
        if (outdoor::g_checkListener) outdoor::g_checkListener->checked(checked);
        if (checked == 1) return;

        p.at(100);
        core::UpdCurrentTime();
        p.at(110);
        if (lines_->isEmpty() || lines_->editing()) {
            ui::MsgBox("Cannot Save Grid Err", ui::vbInformation, "Velkor");
            return;
        }
        p.at(120);
        // The cash written (ChkVcEntry has taken it as a number), against the total.
        if (strictValue(txtCash->text()) > rt::Val(txtGrandTotal->text())) {
            ui::MsgBox("You Can not receive amount greater than total", ui::vbInformation, "Velkor");
            return;
        }
        // The saved voucher carries its total in words: a total the words cannot say is not saved.
        if (!core::InWordsRange(rt::Val(txtGrandTotal->text()))) {
            ui::MsgBox("The voucher total " + txtGrandTotal->text() +
                           " is beyond the amount in words (0.00 to 999999999.99 only). The voucher is not saved",
                       ui::vbCritical, "Velkor");
            return;
        }
        p.at(130);
        if (txtGrPrDis->text().isEmpty()) txtGrPrDis->setText("0");
        if (txtVCDisc->text().isEmpty()) txtVCDisc->setText("0");
        p.at(140);
        const QString doctor = ui::ComboText(cmbRefDoctor).isEmpty() ? QStringLiteral("None") : ui::ComboText(cmbRefDoctor);
        p.at(150);
        // Credit only on a billed voucher or for a corporate client.
        if (!billed && ui::ComboText(CmbCorporates) == "None" && rt::Val(txtCredit->text()) > 0) {
            ui::MsgBox("No Authorized for credit", ui::vbInformation, "Velkor");
            return;
        }
        p.at(160);
        txtDate->setText(core::session().CurDateTime);
        core::ChkCurrentTime();

        p.at(170);
        if (core::MsgSave() != 1) return;

        p.at(180);
        // The serial shown stays a proposal until the save takes it under the serial lock.
        GenerateID();
        p.at(190);
        if (statusBarLogin() != core::session().CurUser.toUpper()) {
            ui::MsgBox("Can not Save Voucher . Restart your program", ui::vbCritical, "Velkor");
            return;
        }

        p.at(200);
        // A billed number is stored in the plain form its check looks for, so "0123" cannot slip
        // past a later "123"; one that is no number (a login that may repeat billed numbers is not
        // checked) as typed; an ordinary voucher carries none, as an empty text (never NULL: an auto
        // voucher copies it back into its box).
        const QString typedBilledNo = txtBilledVcNo->text();
        const QString billedNo =
            !billed ? QStringLiteral("") : outdoor::TypedBilledNo(typedBilledNo).value_or(typedBilledNo.trimmed());
        outdoor::VoucherHeader header;
        header.serial = qint64(rt::CDbl(txtTser->text()));
        header.token = txtTokenNo->text();
        header.patientId = txtPatientID->text();
        header.marketingOfficer = ui::ComboText(cmbMarketingOff);
        header.doctor = doctor;
        header.service = ui::ComboText(cmbService);
        header.disease = ui::ComboText(cmbDiseases);
        header.condition = ui::ComboText(cmbPatCondition);
        header.corporate = ui::ComboText(CmbCorporates);
        header.amount = strictValue(TxtVoucherAmount->text());
        header.discount = strictValue(txtVCDisc->text());
        header.grandTotal = strictValue(txtGrandTotal->text());
        header.cash = strictValue(txtCash->text());
        header.credit = strictValue(txtCredit->text());
        header.enteredBy = core::session().CurUser;
        header.doctorCommission = strictValue(txtDrComs->text());
        header.discountPercent = strictValue(txtGrPrDis->text());
        header.amountInWords = core::NumToWords(rt::Val(txtGrandTotal->text()));
        header.ward = ui::ComboText(CmbWards);
        header.location = ui::ComboText(cmbLocation);
        header.type = ui::ComboText(cmbVcType);
        header.billedNo = billedNo;
        // The lines are built before the transaction opens: a line that cannot be built stops the
        // save before anything is written.
        QList<outdoor::VoucherLine> lines;
        if (!DetailLines(lines) || lines.isEmpty()) return;

        p.at(210);
        {
            // The serial is the largest plus one, read under the lock every counter (and the patient
            // registration's fee voucher) takes it under, inside the transaction that writes it: no
            // second counter reads the same largest before this commit; a deadlock's victim takes it again.
            // The unique key is the last guard.
            data::ServerLock serialLock(core::MainConn, outdoor::VoucherSerialLock());
            data::runTransaction(core::MainConn, [&] {
                header.serial = outdoor::NextVoucherSerial();
                header.token = "TKN-" + QString::number(header.serial);
                outdoor::InsertVoucherHeader(header);
                p.at(220);
                outdoor::InsertVoucherLines(header.serial, lines);
            });
        }
        // The saved serial is the one shown and printed.
        setBox(txtTser, QString::number(header.serial));
        setBox(txtTokenNo, header.token);
        const QString token = header.token;

        // The voucher is written; what follows runs outside the transaction, so the history
        // events' and the activity line's own handlers cannot undo it.
        p.at(230);
        const QString patient = txtPatientID->text();
        const QString patientName = ui::LabelText(lblSerachof);
        const QString historyDoctor = ui::ComboText(cmbRefDoctor);
        for (const outdoor::VoucherLines::Line& l : lines_->all())
            core::InsertIntoPatHistory(patient, patientName, "Voucher", historyDoctor, "OutDoor", "voucherdetail",
                                       l.service, l.srvType, token);
        p.at(240);
        core::MsgSaved();
        p.at(250);
        core::session().PrintVcSrNo = rt::Val(txtTser->text());
        p.at(260);
        core::cEvent("Saved - Token - " + token + " - Patient - " + patient);
        p.at(270);
        Clear();
        p.at(280);
        PrintVoucher(!billed);
        p.at(290);
        // The window's caption, then the banner's own text (the banner shows only the latter).
        ui::FormBase::setCaption("Vouchers Issue");
        setBox(txtFomCaption, Caption() + " -- > " + core::session().CurUser.toUpper());
    });
}
