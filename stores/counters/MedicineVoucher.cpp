#include "stores/counters/MedicineVoucher.h"

#include "core/services/ActivityLog.h"
#include "core/services/AmountInWords.h"
#include "core/services/DateChecks.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MainWindow.h"
#include "core/services/Messages.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherPrint.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/counters/CounterVoucherStore.h"

namespace {

const QString kForm = QStringLiteral("MedVoucherRep");

// The login the main window's status bar shows (its first panel); empty without a main window.
QString statusBarLogin() {
    MainWindow* main = MainWindow::instance();
    return main ? main->panelText(1) : QString();
}

bool isBilled(const QComboBox* type) { return ui::ComboText(type).toUpper() == core::kVcTypeBilled.toUpper(); }

}  // namespace

MedicineVoucher::MedicineVoucher(QWidget* parent) : outdoor::CounterFrame(outdoor::MedicineVariant(), parent) {}

short MedicineVoucher::ChkVoucherEntry() { return checkVoucherEntry(false); }

std::optional<qint64> MedicineVoucher::billedNumber() const {
    // A billed number is a key: a positive whole number as typed ("0123" is 123). "1,000", "1,5",
    // "2.5", nothing, 0 or a negative value is none, never the number of its leading digits.
    const std::optional<qint64> n = rt::TypedWholeNumber(txtBilledVcNo->text());
    if (!n || *n <= 0) return std::nullopt;
    return n;
}

bool MedicineVoucher::ChkBilledVcNo() {
    if (frmeBilledOptions->isHidden()) return true;
    const std::optional<qint64> number = billedNumber();
    if (!number) return false;
    const std::optional<QString> by = outdoor::BilledBy(QString::number(*number));
    if (!by) return true;
    ui::MsgBox(txtBilledVcNo->text() + " is already Billed by " + *by, ui::vbCritical, "Norvex");
    return false;
}

QList<QVariantList> MedicineVoucher::VcDetailValues() {
    QList<QVariantList> rows = detailRows();
    for (QVariantList& row : rows) row << QStringLiteral("str_subitems(SrNo)");
    return rows;
}

void MedicineVoucher::PrintVoucher(bool twoCopies) {
    core::Proc p("PrintVoucher", kForm, core::OwnerKind::Form);
    p.runShort([&] {
        if (outdoor::VoucherPrintSink* sink = outdoor::voucherPrintSink())
            return sink->print(core::session().PrintVcSrNo, twoCopies);
        outdoor::PrintVoucherSlips(core::session().PrintVcSrNo, twoCopies);
    });
}

void MedicineVoucher::CmdSave_Click() {
    core::Proc p("CmdSave_Click", kForm, core::OwnerKind::Form);
    p.run([&] {
        core::Session& s = core::session();
        p.at(10);
        FndCredit();
        FndDrCom();

        p.at(20);
        const bool billed = isBilled(cmbVcType);
        if (s.RightVcBilled && !s.RightVcCash) {
            // The cash written; a cash that is no number is left to the entry check below.
            if (isNumber(txtCash->text()) && strictValue(txtCash->text()) != 0) {
                ui::MsgBox("Can not Save Cash Voucher", ui::vbCritical, "Norvex");
                return;
            }
            if (!billed) {
                ui::MsgBox("Can not Save " + ui::ComboText(cmbVcType) + " Voucher", ui::vbCritical, "Norvex");
                return;
            }
        }
        p.at(30);
        ShowBilledOptions(billed);
        p.at(40);
        if (s.YearOpen == 0) {
            ui::MsgBox("Voucher Can not Save in " + s.CurFYear, ui::vbCritical, "Velkor");
            return;
        }
        p.at(50);
        // Credit only for a corporate client or on a billed voucher. Cash equal to the grand total
        // is no credit: the paise the whole-rupee total drops stay in the credit box. A credit or a
        // cash that is no number is left to the entry check below, and the cash compared is the one
        // written.
        if (!billed && ui::ComboText(CmbCorporates) == "None" && isNumber(txtCredit->text()) &&
            strictValue(txtCredit->text()) > 0 && isNumber(txtCash->text()) &&
            strictValue(txtCash->text()) < rt::Val(txtGrandTotal->text())) {
            ui::MsgBox("No Authorized for credit", ui::vbInformation, "Velkor");
            return;
        }
        p.at(60);
        GenerateID();
        p.at(70);
        // The disease chosen is kept; the first entry only stands in for none.
        if (ui::ListIndex(cmbDiseases) < 0 && cmbDiseases->count() > 0) ui::setListIndex(cmbDiseases, 0);
        p.at(80);
        if (txtComents->text().isEmpty()) txtComents->setText("-");
        if (txtGrPrDis->text().isEmpty()) txtGrPrDis->setText("0");
        if (txtVCDisc->text().isEmpty()) txtVCDisc->setText("0");
        p.at(90);
        if (ChkVoucherEntry() == 1) return;
        p.at(100);
        core::UpdCurrentTime();
        p.at(110);
        if (lines()->isEmpty() || lines()->editing()) {
            ui::MsgBox("Cannot Save Grid Err", ui::vbInformation, "Velkor");
            return;
        }
        p.at(120);
        // The cash written (the entry check has taken it as a number), against the total.
        if (strictValue(txtCash->text()) > rt::Val(txtGrandTotal->text())) {
            ui::MsgBox("You Can not receive amount greater than total", ui::vbInformation, "Velkor");
            return;
        }
        p.at(130);
        const QString doctor = ui::ComboText(cmbRefDoctor).isEmpty() ? QStringLiteral("None") : ui::ComboText(cmbRefDoctor);
        p.at(140);
        if (!ChkBilledVcNo()) {
            ui::MsgBox("Invalid Billed Information", ui::vbInformation, "Norvex");
            txtBilledVcNo->setFocus(Qt::OtherFocusReason);
            return;
        }
        p.at(150);
        txtDate->setText(core::FndServerTime(QString()));
        p.at(160);
        if (core::ChkCurrentTime() != 1) return;
        p.at(170);
        if (core::MsgSave() != 1) return;
        p.at(180);
        GenerateID();

        p.at(190);
        // The billed number the check looked for, in plain digits, so "0123" cannot slip past a later
        // "123"; another type stores none, as an empty text.
        const std::optional<qint64> billedNo = billed ? billedNumber() : std::nullopt;
        const QString billedText = billedNo ? QString::number(*billedNo) : QStringLiteral("");
        counters::CounterVoucher v;
        v.tokenPrefix = variant().tokenPrefix;
        v.firstSerial = variant().firstSerial;
        v.header = headerColumns(doctor);
        v.header += {
            {"Location", ui::ComboText(cmbLocation)},
            {"VcType", ui::ComboText(cmbVcType)},
            {"T_TokenIDRFND", billedText},
        };
        v.lineColumns = detailColumns() << "SoftStatus";
        // The lines are built before anything is written: a cell that is no number stops the save here.
        v.lines = VcDetailValues();

        p.at(200);
        if (statusBarLogin() != s.CurUser.toUpper()) {
            ui::MsgBox("Can not Save Voucher . Restart your program", ui::vbCritical, "Velkor");
            return;
        }
        p.at(210);
        const qint64 serial = counters::WriteVoucher(v);
        const QString token = outdoor::TokenOf(v.tokenPrefix, serial);
        setBox(txtTser, QString::number(serial));
        setBox(txtTokenNo, token);

        // The voucher is written; what follows cannot undo it.
        p.at(220);
        core::MsgSaved();
        p.at(230);
        s.PrintVcSrNo = double(serial);
        p.at(240);
        core::cEvent("Saved - Med - Token - " + token + " - Patient - " + txtPatientID->text());
        p.at(250);
        Clear();
        p.at(260);
        PrintVoucher(!billed);
        p.at(270);
        setCaption(variant().caption);
        setBox(txtFomCaption, Caption() + " -- > " + s.CurUser);
    });
}
