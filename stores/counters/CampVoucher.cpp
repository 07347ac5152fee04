#include "stores/counters/CampVoucher.h"

#include "core/services/ActivityLog.h"
#include "core/services/AmountInWords.h"
#include "core/services/DateChecks.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherPrint.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/system/System.h"
#include "platform/ui/MsgBox.h"
#include "stores/counters/CounterVoucherStore.h"

namespace {

const QString kForm = QStringLiteral("A_FreCamp");
const QString kCamp = QStringLiteral("GyneCamp");

// The strict reading of a box that is written, as this workstation types numbers.
double strict(const QString& text) { return rt::TypedValue(text); }

}  // namespace

CampVoucher::CampVoucher(QWidget* parent) : outdoor::CounterFrame(outdoor::CampVariant(), parent) {}

short CampVoucher::ChkVoucherEntry() { return checkVoucherEntry(true); }

void CampVoucher::PrintVoucher() {
    core::Proc p("PrintVoucher", kForm, core::OwnerKind::Form);
    p.runShort([&] {
        outdoor::PrintVoucherSlips(core::session().PrintVcSrNo, true, outdoor::PowerUser::Hide, outdoor::Camp::Show);
    });
}

void CampVoucher::CmdSave_Click() {
    // Any failure: its description, the error beep, and nothing of the voucher written unless the
    // commit was reached (the transaction guard rolls back). No error row.
    try {
        core::Session& s = core::session();
        if (s.YearOpen == 0) {
            ui::MsgBox("Voucher Can not Save in " + s.CurFYear, ui::vbCritical, "Velkor");
            return;
        }
        GenerateID();
        if (txtComents->text().isEmpty()) txtComents->setText("-");
        if (ChkVoucherEntry() == 1) return;
        core::UpdCurrentTime();
        if (lines()->isEmpty() || lines()->editing()) {
            ui::MsgBox("Cannot Save Grid Err", ui::vbInformation, "Velkor");
            return;
        }
        // The cash written (the entry check has taken it as a number).
        if (rt::Val(txtGrandTotal->text()) < strict(txtCash->text())) {
            ui::MsgBox("You Can not receive amount greater than total", ui::vbInformation, "Velkor");
            return;
        }
        if (txtGrPrDis->text().isEmpty()) txtGrPrDis->setText("0");
        if (txtVCDisc->text().isEmpty()) txtVCDisc->setText("0");
        FndCredit();
        FndDrCom();
        const QString doctor = ui::ComboText(cmbRefDoctor).isEmpty() ? QStringLiteral("None") : ui::ComboText(cmbRefDoctor);
        // Credit only for a corporate client.
        if (ui::ComboText(CmbCorporates) == "None" && strict(txtCredit->text()) > 0) {
            ui::MsgBox("No Authorized for credit", ui::vbInformation, "Velkor");
            return;
        }
        txtDate->setText(s.CurDateTime);
        core::ChkCurrentTime();
        if (core::MsgSave() != 1) return;
        GenerateID();

        counters::CounterVoucher v;
        v.tokenPrefix = variant().tokenPrefix;
        v.firstSerial = variant().firstSerial;
        v.header = headerColumns(doctor);
        v.header += {
            {"Camp", kCamp},
        };
        v.lineColumns = detailColumns();
        // Built before anything is written: a cell that is no number stops the save here.
        v.lines = VcDetailValues();
        const qint64 serial = counters::WriteVoucher(v);
        const QString token = outdoor::TokenOf(v.tokenPrefix, serial);
        setBox(txtTser, QString::number(serial));
        setBox(txtTokenNo, token);

        // The voucher is written; what follows cannot undo it.
        core::MsgSaved();
        s.PrintVcSrNo = double(serial);
        core::cEvent("Saved - Token - " + token + " - Patient - " + txtPatientID->text());
        Clear();
        PrintVoucher();
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
        sys::Beep(250, 200);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::vbOKOnly);
        sys::Beep(250, 200);
    }
}
