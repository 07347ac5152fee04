#include "assets/AssetReport.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "assets/AssetReportStore.h"
#include "core/services/ErrorHandler.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "reports/assets/AssetPlacement.h"
#include "reports/assets/AssetSheet.h"

AssetReport::AssetReport(Kind kind, QWidget* parent) : ui::FirstGenForm(parent, 0), kind_(kind) {
    setObjectName(kind == Kind::Sheet ? "Rpt_assest_mega" : "Rpt_STR_FixAssests");
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    auto* top = new QHBoxLayout;
    box->addLayout(top);
    AMButton1 = new ui::AMButton(kind == Kind::Sheet ? "Show Report" : "Show && Report", body());
    AMButton1->setObjectName("AMButton1");
    top->addWidget(AMButton1);
    top->addStretch(1);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1200, 700);
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { ShowRpt(); }));
}

AssetReport::~AssetReport() { CRViewer1->setReportSource(nullptr); }

QString AssetReport::caption() const { return kind_ == Kind::Sheet ? "Fix Assessts Report" : "Summary Sheets"; }

void AssetReport::Form_Load() {
    if (kind_ == Kind::Sheet) {
        run([this] { setCaption(caption()); });
        return;
    }
    // A failure while the placement window loads is passed over without a message.
    core::Proc("Form_Load", objectName(), core::OwnerKind::Form).runSilent([this] { setCaption(caption()); });
}

void AssetReport::ShowRpt(const QString&) {
    run([this] {
        if (kind_ == Kind::Sheet) {
            report::RowSet rows = assets::SheetRows();
            report::Document& d = report::sharedDocument(reports::kcr_assest_mega);
            reports::layOutAssetSheet(d, rows.columns);
            shown_ = &d;
            report::showList(CRViewer1, d, std::move(rows), QString());
            return;
        }
        setCaption(caption());
        report::RowSet rows = assets::PlacementRows();
        if (!own_) own_ = report::openDocument(reports::kCr_FixAssests);
        shown_ = own_.get();
        report::showList(CRViewer1, *own_, std::move(rows), caption());
    });
}
