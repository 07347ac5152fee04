#include "lab/reports/ReportPrinting.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/PrintLogs.h"
#include "core/startup/Session.h"
#include "lab/TypedKeys.h"
#include "lab/reports/LabReport.h"
#include "lab/results/ResultStore.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace {

constexpr const char* kForm = "frmLabReportPrinting";
using H = ui::FlexGrid;
enum { ColReportBy = 3, ColService = 2, ColApprBy = 5, ColPrintedBy = 7, ColMicro = 9 };

QString dateText(const QVariant& v) { return v.isNull() ? QString() : rt::Format(v, "dd-mmm-yyyy"); }
QString plainNumber(double v) { return QString::number(v, 'g', 15); }

}  // namespace

ReportPrinting::ReportPrinting(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* outer = new QVBoxLayout(body());
    lblFormCaption = ui::bannerLabel(body(), "lblFormCaption", "REPORT PRINTING");
    outer->addWidget(lblFormCaption);

    auto* fields = new QGridLayout();
    outer->addLayout(fields);
    auto label = [&](const char* name, const char* text, int row, int col) {
        auto* l = new QLabel(text, body());
        l->setObjectName(name);
        fields->addWidget(l, row, col);
    };
    label("Label4", "Lab No", 0, 0);
    txtLabNo = ui::lineBox(body(), "txtLabNo", 90);
    fields->addWidget(txtLabNo, 0, 1);
    auto* search = addNamedButton("cmdSearch", QString(), [this] { txtLabNo_KeyPress(13); });
    fields->addWidget(search, 0, 2);
    search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* view = addNamedButton("AMButton4", "View Lab No", [this] { AMButton4_Click(); });
    fields->addWidget(view, 0, 3);
    auto* printLab = addNamedButton("cmdPrintLabo", "&Print Lab No", [this] { cmdPrintLabo_Click(); });
    fields->addWidget(printLab, 0, 4);
    label("Label6", "Bill No", 1, 0);
    txtBillNo = ui::lineBox(body(), "txtBillNo", 90, true);
    fields->addWidget(txtBillNo, 1, 1);
    label("Label3", "Patient ID", 1, 2);
    txtPatientID = ui::lineBox(body(), "txtPatientID", 90, true);
    fields->addWidget(txtPatientID, 1, 3);
    label("Label5", "Patient Info", 1, 4);
    txtPatientInfo = ui::lineBox(body(), "txtPatientInfo", 260, true);
    fields->addWidget(txtPatientInfo, 1, 5);
    fields->setColumnStretch(6, 1);

    FgridBill = makeGrid("FgridBill");
    outer->addWidget(FgridBill, 1);
    // Never shown: the double-click runs its click procedure.
    CmdPrint = addNamedButton("CmdPrint", "&Print", [this] { CmdPrint_Click(); });
    CmdPrint->hide();

    connect(txtLabNo, &QLineEdit::textChanged, this, [this] { BillGrid(); });
    onEnter(txtLabNo, [this] { txtLabNo_KeyPress(13); });
    connect(FgridBill, &H::DblClick, this, [this] { FgridBill_DblClick(); });
    setTabOrder(txtLabNo, search);
    setTabOrder(search, view);
    setTabOrder(view, printLab);
    setTabOrder(printLab, FgridBill);

    BillGrid();
    resize(1100, 650);
}

void ReportPrinting::Form_Load() {
    Clear();
    CenterForm();
    SetScheme();
    setKeyPreview(true);
}

void ReportPrinting::Clear() {
    ClearSub();
    txtLabNo->clear();
}

void ReportPrinting::ClearSub() { BillGrid(); }

void ReportPrinting::BillGrid() {
    txtPatientInfo->clear();
    txtPatientID->clear();
    txtBillNo->clear();
    FgridBill->setHeadings({{"Sr #", 600, H::flexAlignCenterCenter},
                            {"Type", 0, H::flexAlignLeftCenter},
                            {"Service ", 2500, H::flexAlignLeftCenter},
                            {"Reported By ", 1200, H::flexAlignLeftCenter},
                            {"Report Dated ", 1200, H::flexAlignLeftCenter},
                            {"Appr By ", 1200, H::flexAlignLeftCenter},
                            {"Appr Dated ", 1200, H::flexAlignLeftCenter},
                            {"Printed By ", 1200, H::flexAlignLeftCenter},
                            {"Print Dated ", 1200, H::flexAlignLeftCenter},
                            {"Micro Report ", 1200, H::flexAlignLeftCenter}});
    for (int col : {4, 6, 8}) ui::fitDateColumn(FgridBill, col, [](const QDateTime& t) { return dateText(t); });
    bill_.clear();
}

void ReportPrinting::txtLabNo_KeyPress(int KeyAscii) {
    try {
        BillGrid();
        if (KeyAscii != 13) return;
        // "1,000" is no number here: never laboratory number 1.
        if (!rt::IsTypedNumber(txtLabNo->text())) {
            ui::MsgBox("Invalid Invoice No", ui::vbInformation, "Velkor");
            return;
        }
        ClearSub();
        SelReportID = 0;  // a report chosen under another number is never printed under this one
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        txtBillNo->setText(labNo ? lab::ResultStore::BillOfLabNo(*labNo) : QStringLiteral("0"));
        FndBill(lab::KeyOrNone(txtBillNo->text()));
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description());
    }
}

void ReportPrinting::FndBill(double billNo) {
    core::Proc p("FndBill", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            BillGrid();
            if (billNo != std::floor(billNo) || billNo == 0) return;
            p.at(20);
            int n = 0;
            lab::ReportPrintStore::VoucherServices(qint64(billNo), [&](const lab::VoucherService& s) {
                bill_.push_back(s);
                FgridBill->AddItem(QStringList{QString::number(++n), s.srvType, s.service, s.reportBy,
                                               dateText(s.reportDate), s.approvedBy, dateText(s.approvedDate),
                                               s.printedBy, dateText(s.printedDate), plainNumber(s.microTest)});
                txtBillNo->setText(plainNumber(s.billNo));
                txtPatientInfo->setText(s.patientName);
                txtPatientID->setText(s.patientId.toString());
            });
            p.at(30);
            if (n > 0) {
                FgridBill->setCol(ColService);
                if (FgridBill->Row() >= 2) FgridBill->setRow(2);
                if (isVisible()) FgridBill->setFocus();
            }
        },
        false);
}

void ReportPrinting::AMButton4_Click() {
    core::Proc p("AMButton4_Click", kForm, core::OwnerKind::Form);
    p.runNumbered([&] {
        p.at(10);
        LabReport::ShowRpt(0, 0, 0, lab::KeyOrNone(txtLabNo->text()), 0, QString(), 0, 0);
        p.at(20);
        if (LabReport* w = LabReport::open()) {
            w->raise();
            w->activateWindow();
        }
        p.at(30);
        core::cEvent("Lab Report View Lab No " + txtLabNo->text());
    });
}

void ReportPrinting::cmdPrintLabo_Click() {
    core::Proc p("cmdPrintLabo_Click", kForm, core::OwnerKind::Form);
    p.runNumbered([&] {
        p.at(10);
        // An empty box or 0 would stamp every line without a laboratory number.
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        if (!labNo || *labNo == 0) {
            ui::MsgBox("Invalid Invoice No", ui::vbInformation, "Velkor");
            return;
        }
        p.at(20);
        if (!LabReport::ShowRpt(0, 0, 0, double(*labNo), -1, QString(), 0, 0)) return;
        p.at(30);
        lab::ReportPrintStore::StampPrinted(*labNo, std::nullopt, core::session().CurUser);
        p.at(40);
        core::cEvent("Lab Report Print " + QString::number(*labNo));
    });
}

void ReportPrinting::FgridBill_DblClick() {
    core::Proc p("FgridBill_DblClick", kForm, core::OwnerKind::Form);
    p.runNumbered([&] {
        p.at(10);
        const int row = FgridBill->RowSel();
        if (row < 1 || row > int(bill_.size())) return;  // the heading row is no test
        const lab::VoucherService& s = bill_[size_t(row - 1)];
        if (s.approvedBy.isEmpty() || s.reportBy.isEmpty()) return;
        p.at(20);
        SelReportID = 0;
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        const std::optional<double> id = labNo ? lab::ReportPrintStore::ReportOf(*labNo, s.service) : std::nullopt;
        if (!id) {
            ui::MsgBox("No Report Found", ui::vbInformation, "Norvex");
            return;
        }
        SelReportID = *id;
        p.at(30);
        CmdPrint_Click();
    });
}

void ReportPrinting::CmdPrint_Click() {
    core::Proc p("CmdPrint_Click", kForm, core::OwnerKind::Form);
    p.runNumbered([&] {
        p.at(10);
        const int row = FgridBill->RowSel();
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        // Only a found report of a service row is printed, and only a real print is stamped and logged.
        if (SelReportID == 0 || !labNo || row < 1 || row > int(bill_.size())) return;
        if (!LabReport::ShowRpt(0, SelReportID, 0, 0, -1, QString(), 0, 0)) return;
        p.at(20);
        const lab::VoucherService s = bill_[size_t(row - 1)];
        p.at(30);
        lab::ReportPrintStore::StampPrinted(*labNo, s.service, core::session().CurUser);
        p.at(40);
        // The two boxes are the program's (read-only), filled from the voucher.
        core::LogPrinting(SelReportID, double(*labNo), lab::KeyOrNone(txtPatientID->text()),
                          lab::KeyOrNone(txtBillNo->text()), "Patient Info", s.service, QString());
        p.at(50);
        if (s.microTest != 0) {
            FgridBill->setTextMatrix(row, ColPrintedBy, core::session().CurUser);
            bill_[size_t(row - 1)].printedBy = core::session().CurUser;
        }
        p.at(60);
        core::cEvent("Lab Report Print " + plainNumber(SelReportID));
    });
}
