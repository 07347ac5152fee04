#include "masters/Rpt_Doctors.h"

#include <QVBoxLayout>

#include "core/Globals.h"
#include "platform/ui/Controls.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/MsgBox.h"

namespace {
QString dotted(const QString& caption) { return QString(19, '.') + caption + QString(19, '.'); }
}  // namespace

Rpt_Doctors::Rpt_Doctors(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Rpt_Doctors");
    setEnterMovesFocus(false);
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    AMButton1 = new ui::AMButton(dotted("Show Report"), body());
    AMButton1->setObjectName("AMButton1");
    box->addWidget(AMButton1, 0, Qt::AlignLeft);
    CRViewer = new report::ReportViewer(body());
    CRViewer->setObjectName("CRViewer");
    box->addWidget(CRViewer, 1);
    resize(900, 700);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { ShwRpt("Doctors.rpt", "", ""); }));
}

Rpt_Doctors::~Rpt_Doctors() { CRViewer->setReportSource(nullptr); }

void Rpt_Doctors::Form_Load() {
    run([this] { setCaption("Doctors's Report"); });
}

void Rpt_Doctors::ShwRpt(const QString& RptName, const QString&, const QString&) {
    try {
        if (core::MainRs.isOpen()) core::MainRs.Close();
        core::MainRs.Open("SELECT * FROM b_doctors", core::MainConn);
        std::unique_ptr<report::Document> doc = report::openDocument(core::RptPath + RptName);
        doc->discardSavedData();
        doc->setDataSource(report::RowSet{core::MainRs.columns(), core::MainRs.rows()});
        CRViewer->setReportSource(doc.get());
        report_ = std::move(doc);
        CRViewer->viewReport();
        CRViewer->setZoom(94);
    } catch (const std::exception& e) {
        // A report that cannot be shown says so: the list left in the viewer is not a fresh one.
        showError(e, ui::vbInformation, "Velkor");
    }
}
