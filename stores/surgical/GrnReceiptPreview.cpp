#include "stores/surgical/GrnReceiptPreview.h"

#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "core/services/PrintLogs.h"
#include "core/startup/Session.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Numbers.h"
#include "reports/stores/SurgicalStore.h"
#include "stores/surgical/SurgicalNotices.h"
#include "stores/surgical/SurgicalReportStore.h"

GrnReceiptPreview::Outcome GrnReceiptPreview::LastOutcome = GrnReceiptPreview::Outcome::None;

namespace {

QString plainDigits(double n) { return QString::number(n, 'f', 0); }

}  // namespace

GrnReceiptPreview::GrnReceiptPreview(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("Srg_GRN_Show");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    layout->addWidget(CRViewer1);
    resize(sizeHint());
}

GrnReceiptPreview::~GrnReceiptPreview() { CRViewer1->setReportSource(nullptr); }

void GrnReceiptPreview::Form_Load() {
    number_ = core::session().PrintTransNo;
    setCaption("Print Preview of   " + plainDigits(number_));
    SelVc();
}

void GrnReceiptPreview::SelVc() {
    core::Proc p("SelVc", "Srg_GRN_Show", core::OwnerKind::Form);
    LastOutcome = Outcome::Failed;
    const bool direct = direct_;
    p.run(
        [&] {
            p.at(10);
            report::RowSet rows = surgical::GrnReceiptRows(number_);
            const bool empty = rows.size() == 0;
            p.at(20);
            auto doc = reports::make_SurgicalGrnReceipt();
            doc->setDataSource(std::move(rows));
            doc->discardSavedData();
            p.at(30);
            const bool printed = core::IsPrinted("GRN", number_) == 1;
            doc->setSuppress(reports::kGRNReprintMark, !printed);
            CRViewer1->setPrintButtonVisible(printed);
            if (printed) core::session().PrintDirect = 0;
            doc_ = std::move(doc);
            if (direct) {
                p.at(40);
                // A blank receipt on paper would pass for a printed note.
                if (empty) {
                    surgical::notice("Goods received note # " + plainDigits(number_) +
                                     " has no lines. Nothing is printed.");
                    LastOutcome = Outcome::NothingToPrint;
                    return;
                }
                report::printOut(*doc_, 1);
                p.at(50);
                core::InsPrintLog("GRN", number_, "Printed", QString());
                LastOutcome = Outcome::Printed;
                return;
            }
            p.at(60);
            CRViewer1->setReportSource(doc_.get());
            CRViewer1->viewReport();
            LastOutcome = Outcome::Previewed;
        },
        false);
}

bool GrnReceiptPreview::PrintReceipt(double recptNo) {
    core::session().PrintTransNo = recptNo;
    core::session().PrintDirect = 1;
    LastOutcome = Outcome::None;
    {
        GrnReceiptPreview form;
        form.direct_ = true;
        form.Load();
    }
    return LastOutcome == Outcome::Printed;
}
