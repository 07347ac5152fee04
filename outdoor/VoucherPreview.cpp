#include "outdoor/VoucherPreview.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherStore.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/VoucherSlip.h"

VoucherPreview::Outcome VoucherPreview::LastOutcome = VoucherPreview::Outcome::None;

namespace {

// The serial in plain digits, as the caption and the messages show it.
QString plainDigits(double serial) {
    if (std::isfinite(serial) && serial == std::floor(serial) && std::fabs(serial) < 9e15)
        return QString::number(qint64(serial));
    return QString::number(serial, 'g', 15);
}

QVariant boundSerial(double serial) {
    if (std::isfinite(serial) && serial == std::floor(serial) && std::fabs(serial) < 9e15) return qint64(serial);
    return serial;  // matches no voucher, as its digits would
}

}  // namespace

VoucherPreview::VoucherPreview(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("Rpt_Voucher");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    layout->addWidget(CRViewer1);
    resize(820, 760);
}

VoucherPreview::~VoucherPreview() { CRViewer1->setReportSource(nullptr); }

void VoucherPreview::Form_Load() {
    core::Proc p("Form_Load", "Rpt_Voucher", core::OwnerKind::Form);
    LastOutcome = Outcome::Failed;
    p.run(
        [&] {
            p.at(10);
            serial_ = core::session().PrintVcSrNo;
            setCaption("Print Preview of Bill # " + plainDigits(serial_));
            p.at(20);
            SelVc();
        },
        false);
}

void VoucherPreview::SelVc() {
    core::Proc p("SelVc", "Rpt_Voucher", core::OwnerKind::Form);
    LastOutcome = Outcome::Failed;
    // Nothing here writes: a failed print must not roll back a caller's open transaction.
    p.run(
        [&] {
            p.at(10);
            QCoreApplication::processEvents();
            p.at(20);
            const double serial = core::session().PrintVcSrNo;
            report::RowSet rows = outdoor::VoucherSlipRows(boundSerial(serial));
            p.at(30);
            report::Document& doc = reports::voucherSlip();
            const bool empty = rows.empty();
            doc.setDataSource(std::move(rows));
            doc.discardSavedData();
            p.at(40);
            QCoreApplication::processEvents();
            p.at(50);
            if (core::session().IsPwrUser != 1) doc.setSuppress("PowerUserObject", true);
            p.at(60);
            if (core::session().PrintDirect == 1) {
                if (empty) {
                    // An empty slip on paper would pass for a printed voucher.
                    const bool exists = outdoor::VoucherExists(boundSerial(serial));
                    ui::MsgBox("Voucher # " + plainDigits(serial) +
                                   (exists ? " has no lines or no registered patient. Nothing is printed."
                                           : " does not exist. Nothing is printed."),
                               ui::vbExclamation, "Velkor");
                    LastOutcome = Outcome::NothingToPrint;
                } else {
                    report::printOut(doc, 1);
                    LastOutcome = Outcome::Printed;
                }
                // Shown through the registry, a print leaves no window behind even if its caller forgets.
                if (isVisible()) QTimer::singleShot(0, this, [this] {
                        if (isVisible()) Unload();
                    });
                return;
            }
            p.at(70);
            // The preview keeps its own copy, so a print of another voucher while it is open changes
            // neither what it shows nor what its print button prints.
            preview_ = reports::snapshotOf(doc);
            CRViewer1->setReportSource(preview_.get());
            CRViewer1->viewReport();
            LastOutcome = Outcome::Previewed;
        },
        false);
}
