#include "lab/reports/ReportStatus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include <QScopeGuard>
#include <optional>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/startup/Session.h"
#include "lab/TypedKeys.h"
#include "lab/reports/ReportPrintStore.h"
#include "lab/results/ResultStore.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace {

constexpr const char* kForm = "frmLabReportStatus";

QString plainNumber(double v) { return QString::number(v, 'g', 15); }

}  // namespace

ReportStatus::ReportStatus(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    setKeepMaximised(false);
    auto* outer = new QVBoxLayout(body());
    lblFormCaption = new QLabel(body());
    lblFormCaption->setObjectName("lblFormCaption");
    lblFormCaption->setStyleSheet("color: red;");
    outer->addWidget(lblFormCaption);

    auto* fields = new QGridLayout();
    outer->addLayout(fields);
    auto label = [&](const char* text, int row, int col) { fields->addWidget(new QLabel(text, body()), row, col); };
    label("Lab No", 0, 0);
    txtLabNo = ui::lineBox(body(), "txtLabNo", 90);
    fields->addWidget(txtLabNo, 0, 1);
    auto* search = addNamedButton("cmdSearch", QString(), [this] { txtLabNo_KeyPress(13); });
    search->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    fields->addWidget(search, 0, 2);
    label("Bill No", 0, 3);
    txtBillNo = ui::lineBox(body(), "txtBillNo", 90, true);
    fields->addWidget(txtBillNo, 0, 4);
    label("Patient ID", 1, 0);
    txtPatientID = ui::lineBox(body(), "txtPatientID", 90, true);
    fields->addWidget(txtPatientID, 1, 1);
    label("Patient Info", 1, 3);
    txtPatientInfo = ui::lineBox(body(), "txtPatientInfo", 260, true);
    fields->addWidget(txtPatientInfo, 1, 4, 1, 3);
    label("Service", 2, 0);
    cmbService = new QComboBox(body());
    cmbService->setObjectName("cmbService");
    cmbService->setMinimumWidth(220);
    fields->addWidget(cmbService, 2, 1, 1, 3);
    label("Enter By", 3, 0);
    txtEby = ui::lineBox(body(), "txtEby", 120, true);
    fields->addWidget(txtEby, 3, 1);
    label("Approved By", 3, 3);
    txtApprBy = ui::lineBox(body(), "txtApprBy", 120, true);
    fields->addWidget(txtApprBy, 3, 4);
    fields->setColumnStretch(7, 1);

    auto* buttons = new QHBoxLayout();
    outer->addLayout(buttons);
    buttons->addStretch(1);
    cmdUpdate = addNamedButton("cmdUpdate", "Update Status", [this] { cmdUpdate_Click(); }, buttons);
    addNamedButton("AMButton2", "Exit", [this] { Unload(); }, buttons);
    outer->addStretch(1);

    connect(txtLabNo, &QLineEdit::textChanged, this, [this] { ClearStatus(); });
    onEnter(txtLabNo, [this] { txtLabNo_KeyPress(13); });
    connect(cmbService, &QComboBox::activated, this,
            [this] { FndStatus(txtLabNo->text(), ui::ComboText(cmbService)); });
    setTabOrder(txtLabNo, search);
    setTabOrder(search, cmbService);
    setTabOrder(cmbService, cmdUpdate);

    // A fixed dialog without a caption bar, 11490 x 3465 twips.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(766, 231);
}

void ReportStatus::Form_Load() {
    Clear();
    CenterForm();
    SetScheme();
    setKeyPreview(true);
}

void ReportStatus::Clear() {
    ClearSub();
    txtLabNo->clear();
    ClearStatus();
}

void ReportStatus::ClearSub() { BillGrid(); }

// The form keeps no bill grid (it would lie below the window's edge); the patient boxes stay.
void ReportStatus::BillGrid() {}

void ReportStatus::ClearStatus() {
    cmbService->clear();
    txtPatientInfo->clear();
    txtPatientID->clear();
    txtBillNo->clear();
    cmdUpdate->setEnabled(false);
    txtApprBy->clear();
    txtEby->clear();
}

void ReportStatus::txtLabNo_KeyPress(int KeyAscii) {
    try {
        BillGrid();
        if (KeyAscii != 13) return;
        // "1,000" is no number here: never laboratory number 1.
        if (!rt::IsTypedNumber(txtLabNo->text())) {
            ui::MsgBox("Invalid Invoice No", ui::vbInformation, "Velkor");
            return;
        }
        ClearSub();
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        txtBillNo->setText(labNo ? lab::ResultStore::BillOfLabNo(*labNo) : QStringLiteral("0"));
        FndBill(lab::KeyOrNone(txtBillNo->text()));
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description());
    }
}

void ReportStatus::FndBill(double billNo) {
    core::Proc p("FndBill", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            BillGrid();
            // A chosen service does not narrow a repeated search: the voucher is listed again.
            ClearStatus();
            if (billNo != std::floor(billNo) || billNo == 0) return;
            p.at(20);
            // The voucher's services go into the list at once, and the boxes show its last line.
            QStringList services;
            std::optional<lab::VoucherService> last;
            {
                const auto show = qScopeGuard([&] {
                    ui::AddItems(cmbService, services);
                    if (!last) return;
                    txtPatientInfo->setText(last->patientName);
                    txtPatientID->setText(last->patientId.toString());
                    txtBillNo->setText(plainNumber(last->billNo));
                    txtApprBy->setText(last->approvedBy);
                    txtEby->setText(last->reportBy);
                });
                lab::ReportPrintStore::VoucherServices(qint64(billNo), [&](const lab::VoucherService& s) {
                    services << s.service;
                    last = s;
                });
            }
            cmbService->setCurrentIndex(-1);
        },
        false);
}

void ReportStatus::FndStatus(const QString& labNo, const QString& service) {
    core::Proc p("FndStatus", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            txtApprBy->clear();
            txtEby->clear();
            // Enabled only while the shown service is a test of this number.
            cmdUpdate->setEnabled(false);
            const std::optional<qint64> n = lab::TypedKey(labNo);
            if (!n) return;
            p.at(20);
            const std::optional<lab::LineStatus> st = lab::ReportPrintStore::StatusOf(*n, service);
            if (!st) return;
            txtApprBy->setText(st->approvedBy);
            txtEby->setText(st->reportBy);
            cmdUpdate->setEnabled(true);
        },
        false);
}

void ReportStatus::cmdUpdate_Click() {
    int line = 10;
    try {
        const core::Session& s = core::session();
        if (s.YearOpen == 0) {
            ui::MsgBox("Voucher Can not Save in " + s.CurFYear, ui::vbCritical, "Velkor");
            return;
        }
        line = 20;
        const std::optional<qint64> labNo = lab::TypedKey(txtLabNo->text());
        const QString service = ui::ComboText(cmbService);
        const int matched = labNo ? lab::ReportPrintStore::ResetApproval(*labNo, service) : 0;
        if (matched == 0) {
            ui::MsgBox("No Record Found", ui::vbInformation, "Norvex");
            return;
        }
        line = 30;
        core::cEvent("Report Status Updated - Lab No = " + txtLabNo->text() + " - Srvice  = " + service);
        line = 40;
        ui::MsgBox("Record is update", ui::vbInformation, "Norvex");
        line = 50;
        Clear();
    } catch (const rt::RuntimeError& e) {
        core::logAndShow(e, "cmdUpdate_Click", line, kForm,
                         "Line No " + QString::number(line) + "  %1 in procedure cmdUpdate_Click of Form " + kForm);
    }
}
