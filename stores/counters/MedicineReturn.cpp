#include "stores/counters/MedicineReturn.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <algorithm>

#include "core/services/ActivityLog.h"
#include "core/startup/DbConnect.h"
#include "core/startup/Globals.h"
#include "core/services/AmountInWords.h"
#include "core/services/DateChecks.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MainWindow.h"
#include "core/services/Messages.h"
#include "core/services/PatientFrame.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPrint.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Data.h"
#include "platform/runtime/Error.h"
#include "platform/settings/SiteSettings.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/system/System.h"
#include "platform/ui/MsgBox.h"
#include "stores/counters/CounterVoucherStore.h"

namespace {

const QString kForm = QStringLiteral("MedVcRet");
const QString kReturnMark = QStringLiteral("RNF");

// The strict reading of a written box or cell, as this workstation types numbers.
double strict(const QString& text) { return rt::TypedValue(text); }

QString plainNumber(double v) {
    if (v == 0) v = 0;
    return rt::CStr(QVariant(v));
}

QString statusBarLogin() {
    MainWindow* main = MainWindow::instance();
    return main ? main->panelText(1) : QString();
}

// A voucher marked as a return or refund gives nothing back: what it took is paid back already.
QString notASale(const QString& token) { return token + " is a return, not a sale: its lines cannot be returned"; }

// Grid columns of the return (the variant's).
constexpr int kNo = 0, kRate = 3, kRupeeDisc = 5, kPercentDisc = 6, kCommission = 8, kItemKey = 9, kRetQty = 10,
              kRetAmount = 11;

}  // namespace

MedicineReturn::MedicineReturn(QWidget* parent) : outdoor::CounterFrame(outdoor::ReturnVariant(), parent) {
    // Any key in the token box first empties the grid of the voucher shown; Enter then searches.
    connect(txtTokenNo, &QLineEdit::textEdited, this, guarded([this] {
        GridHead();
        sold_.reset();
    }));
    onEnter(txtTokenNo, [this] {
        GridHead();
        FndNavigation(-1);
    });
    connect(FGrid, &ui::FlexGrid::KeyPress, this, [this](int key) { run([&] { FGrid_KeyPress(key); }); });
    // Beside the voucher number: the search in the previous year's database, for a few logins only.
    chk1617 = new QCheckBox("Find in 1617", txtTokenNo->parentWidget());
    chk1617->setObjectName("chk1617");
    if (auto* g = qobject_cast<QGridLayout*>(txtTokenNo->parentWidget()->layout())) {
        int row = 0, col = 0, rs = 0, cs = 0;
        g->getItemPosition(g->indexOf(txtTokenNo), &row, &col, &rs, &cs);
        g->addWidget(chk1617, row, col + cs);
    }
    chk1617->hide();
}

MedicineReturn::~MedicineReturn() = default;

// The tick stays through saves and clearings; who sees the box is decided again at every Clear.
void MedicineReturn::Clear() {
    outdoor::CounterFrame::Clear();
    sold_.reset();
    const settings::Site& s = settings::site();
    const QString user = core::session().CurUser;
    bool allowed = false;
    for (const QString& login : {s.maintenanceUser, s.previousYearLogin1, s.previousYearLogin2})
        if (!login.isEmpty() && login.compare(user, Qt::CaseInsensitive) == 0) allowed = true;
    chk1617->setVisible(allowed);
}

data::Connection& MedicineReturn::searchConnection() {
    return searchedPrevious_ && conn1617_ ? *conn1617_ : core::MainConn;
}

void MedicineReturn::FndNavigation(short how) {
    if (how != -1) return;
    const QString typed = txtTokenNo->text();
    const QString token = typed.startsWith("TK") ? typed : "TKN-" + typed;
    QVariant patient;
    core::resumeNext([&] { ClearForm(); });
    searchedPrevious_ = false;
    sold_.reset();
    if (chk1617->isChecked()) {
        // A fresh connection for each such search, to the previous year on the site's server.
        const QString database = settings::site().previousYearDatabase;
        auto conn = std::make_unique<data::Connection>();
        try {
            conn->Open(core::MainConnectionParams(database));
        } catch (const std::exception& e) {
            GridHead();
            ui::MsgBox("The previous year's database " + database + " could not be opened: " +
                           QString::fromLocal8Bit(e.what()),
                       ui::vbInformation);
            return;
        }
        conn1617_ = std::move(conn);
        searchedPrevious_ = true;
        ui::MsgBox("1617 is conected", ui::vbOKOnly);
    }
    std::optional<outdoor::SavedVoucher> v;
    std::optional<counters::TokenVoucher> found;
    core::resumeNext([&] {
        found = counters::VoucherOfToken(token, searchConnection());
        if (found) v = outdoor::SavedVoucherOf(found->serial, searchConnection());
        if (v) setBox(txtTser, QString::number(found->serial));
    });
    if (v) {
        Sold sold;
        sold.token = rt::CStr(v->token);
        sold.isReturn = found->isReturn;
        // The previous year's database under its own name, unless it is this year's after all.
        const QString soldIn = searchConnection().DefaultDatabase();
        sold.previousYear =
            searchedPrevious_ && soldIn.compare(core::MainConn.DefaultDatabase(), Qt::CaseInsensitive) != 0;
        sold.reference = counters::SaleReference(sold.token, sold.previousYear ? soldIn : QString());
        sold_ = sold;
        patient = v->patientId;
        showSavedHeader(*v);
        core::resumeNext([&] { AddGridRows(); });
    } else {
        // Nothing found: the lines shown before belong to no voucher on the form any more.
        GridHead();
    }
    core::resumeNext([&] { core::PatNavigation(this, patient.isNull() ? QString() : rt::CStr(patient)); });
}

void MedicineReturn::AddGridRows() {
    try {
        GridHead();
        for (const QVariantList& sold : counters::SoldLines(qint64(rt::Val(txtTser->text())), searchConnection())) {
            outdoor::CounterLines::Line line(lines()->columns());
            line[kNo] = QString::number(lines()->count() + 1);
            for (int i = 0; i < sold.size(); ++i) line[i + 1] = sold[i].isNull() ? QString() : storedCell(sold[i]);
            lines()->append(line);
        }
        FndCredit();
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::vbOKOnly);
    }
}

void MedicineReturn::FGrid_KeyPress(int KeyAscii) {
    const int row = FGrid->Row();
    if (row < 1 || row > lines()->count()) return;
    QString qty = lines()->cell(row, kRetQty);
    if (KeyAscii == 32) qty.clear();
    else if (KeyAscii >= '0' && KeyAscii <= '9') qty = plainNumber(rt::Val(qty + QChar(KeyAscii)));
    else return;
    if (const QString why = returnRefusal(row, rt::Val(qty)); !why.isEmpty()) {
        ui::MsgBox(why, ui::vbInformation, "Velkor");
        return;
    }
    lines()->setCell(row, kRetQty, qty);
    FndRetAmount();
}

QMap<int, double> MedicineReturn::returnedBefore() {
    if (!sold_) return {};
    QMap<int, double> returned = counters::ReturnedOfSale(sold_->reference);
    // Its own year may have taken some back already, naming it by its token there.
    if (sold_->previousYear && conn1617_) {
        const QMap<int, double> there = counters::ReturnedOfSale(sold_->token, *conn1617_);
        for (auto it = there.cbegin(); it != there.cend(); ++it) returned[it.key()] += it.value();
    }
    return returned;
}

QString MedicineReturn::returnRefusal(int row, double qty, const QMap<int, double>* before) {
    if (qty <= 0) return QString();
    if (!sold_) return QStringLiteral("No sold voucher is shown: find it by its token first");
    if (sold_->isReturn) return notASale(sold_->token);
    // A sale is taken back once: what earlier returns of this voucher took stays taken.
    const double sold = rt::Val(lines()->cell(row, 4));
    const double taken = before ? before->value(row, 0) : returnedBefore().value(row, 0);
    const double left = std::max(0.0, sold - taken);
    if (qty <= left) return QString();
    return "Line " + QString::number(row) + " can return " + plainNumber(left) + " at most";
}

void MedicineReturn::FndRetAmount() {
    double total = 0;
    for (int r = 1; r <= lines()->count(); ++r) {
        const double amount = returnedAmount(r);
        lines()->setCell(r, kRetAmount, amount == 0 ? QString() : plainNumber(amount));
        total += rt::Val(lines()->cell(r, kRetAmount));
    }
    setBox(TxtVoucherAmount, plainNumber(total));
}

short MedicineReturn::ChkVoucherEntry() { return checkVoucherEntry(false, /*quietEmptyBoxes=*/true); }

QList<QVariantList> MedicineReturn::VcDetailValues() {
    QList<int> returned;
    for (int r = 1; r <= lines()->count(); ++r)
        if (rt::Val(lines()->cell(r, kRetQty)) > 0) returned << r;
    if (returned.isEmpty()) return {};
    // The discount is shared over the lines written, so the shares add up on the printed return.
    const double share = outdoor::LineShare(rt::Val(TxtVoucherAmount->text()) - rt::Val(txtGrandTotal->text()),
                                            int(returned.size()));
    QList<QVariantList> rows;
    for (int r : returned) {
        if (lines()->cell(r, kPercentDisc).isEmpty()) lines()->setCell(r, kPercentDisc, "0");
        auto num = [&](int c) { return strict(lines()->cell(r, c)); };
        rows << QVariantList{num(kNo),         lines()->cell(r, 1),     lines()->cell(r, 2),
                             num(kRate),       num(kRetQty),            num(kRupeeDisc),
                             num(kPercentDisc), num(kRetAmount),        num(kCommission),
                             rt::Val(lines()->cell(r, kItemKey)), share, QStringLiteral("str_subitems(SrNo)"),
                             kReturnMark};
    }
    return rows;
}

void MedicineReturn::PrintVoucher() {
    core::Proc p("PrintVoucher", kForm, core::OwnerKind::Form);
    p.runShort([&] { outdoor::PrintVoucherSlips(core::session().PrintVcSrNo, true); });
}

void MedicineReturn::CmdSave_Click() {
    // Any failure: its description, the error beep, nothing written unless the commit was reached.
    // No error row.
    try {
        core::Session& s = core::session();
        if (s.YearOpen == 0) {
            ui::MsgBox("Voucher Can not Save in " + s.CurFYear, ui::vbCritical, "Velkor");
            return;
        }
        GenerateID();
        // The disease shown (the sold voucher's) is kept; the first entry stands in for none.
        if (ui::ListIndex(cmbDiseases) < 0 && cmbDiseases->count() > 0) ui::setListIndex(cmbDiseases, 0);
        if (txtGrPrDis->text().isEmpty()) txtGrPrDis->setText("0");
        if (txtVCDisc->text().isEmpty()) txtVCDisc->setText("0");
        ChkVoucherEntry();  // its messages do not stop the return
        if (txtDate->text().isEmpty()) {
            ui::MsgBox("Please Enter Date", ui::vbInformation);
            return;
        }
        core::UpdCurrentTime();
        if (lines()->isEmpty() || lines()->editing() || !sold_) {
            ui::MsgBox("Cannot Save Grid Err", ui::vbInformation, "Velkor");
            return;
        }
        if (sold_->isReturn) {
            ui::MsgBox(notASale(sold_->token), ui::vbInformation, "Velkor");
            return;
        }
        FndCredit();
        if (txtGrPrDis->text().isEmpty()) txtGrPrDis->setText("0");
        if (txtVCDisc->text().isEmpty()) txtVCDisc->setText("0");
        FndCredit();
        FndDrCom();
        const QString doctor = ui::ComboText(cmbRefDoctor).isEmpty() ? QStringLiteral("None") : ui::ComboText(cmbRefDoctor);
        // As on the medicine voucher: only a credit the cash leaves unpaid needs a client. The cash
        // here is the whole-rupee grand total, so the paise the floor drops are no such credit.
        if (ui::ComboText(CmbCorporates) == "None" && strict(txtCredit->text()) > 0 &&
            rt::Val(txtCash->text()) < rt::Val(txtGrandTotal->text())) {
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
            {"RNF", kReturnMark},
            // The sale it gives back, told apart from a namesake of another year.
            {"T_TokenIDRFND", sold_->reference},
        };
        if (statusBarLogin() != s.CurUser.toUpper()) {
            ui::MsgBox("Can not Save Voucher . Restart your program", ui::vbCritical, "Velkor");
            return;
        }
        v.lineColumns = {"SrNo", "SrvType", "Srvice", "Rate", "Trail", "TrlDisc", "Disc", "Amount", "DrComs",
                         "MedcID", "MnVcDisc", "SoftStatus", "PM"};
        v.lines = VcDetailValues();
        if (v.lines.isEmpty()) {
            ui::MsgBox("Nothing To Save", ui::vbInformation, "Norvex");
            return;
        }
        // Asked again under the serial lock: another workstation may have taken some back meanwhile.
        v.refusal = [this] {
            const QMap<int, double> before = returnedBefore();
            for (int r = 1; r <= lines()->count(); ++r)
                if (QString why = returnRefusal(r, rt::Val(lines()->cell(r, kRetQty)), &before); !why.isEmpty())
                    return why;
            return QString();
        };
        const qint64 serial = counters::WriteVoucher(v);
        const QString token = outdoor::TokenOf(v.tokenPrefix, serial);
        setBox(txtTser, QString::number(serial));
        setBox(txtTokenNo, token);

        // The return is written; what follows cannot undo it.
        core::MsgSaved();
        s.PrintVcSrNo = double(serial);
        core::cEvent("Saved - Med - Token - " + token + " - Patient - " + txtPatientID->text());
        Clear();
        PrintVoucher();
        setCaption(variant().caption);
        setBox(txtFomCaption, s.CurUser + " -- > " + Caption());
    } catch (const counters::WriteRefused& r) {
        ui::MsgBox(r.text, ui::vbInformation, "Velkor");
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
        sys::Beep(250, 200);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::vbOKOnly);
        sys::Beep(250, 200);
    }
}
