#include "accounts/archived/ArchivedVoucherPrint.h"

#include <QVBoxLayout>

#include "accounts/archived/VoucherEntryStore.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MsgBox.h"
#include "reports/accounts/ArchivedVoucher.h"

ArchivedVoucherPrint::ArchivedVoucherPrint(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Ac_Other0809VCprint");
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1200, 700);
}

ArchivedVoucherPrint::~ArchivedVoucherPrint() { CRViewer1->setReportSource(nullptr); }

void ArchivedVoucherPrint::Form_Load() {
    setCaption("2008 - 2009 Voucher Print");
    ShowRpt(QString());
}

void ArchivedVoucherPrint::ShowRpt(const QString&) {
    try {
        report::RowSet rows = accounts::SavedVoucherLines(accounts::lastSavedVoucher());
        if (!report_) report_ = report::openDocument(reports::kAc_Rpt_Voucher0809);
        report::showList(CRViewer1, *report_, std::move(rows), "Voucher 2008-2009");
    } catch (const std::exception& e) {
        CRViewer1->setReportSource(nullptr);
        showError(e);
    }
}
