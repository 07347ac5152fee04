#include "stores/general/GrnPrint.h"

#include <QVBoxLayout>

#include "core/startup/Globals.h"
#include "core/services/PrintLogs.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "reports/stores/GoodsReceivedNote.h"

namespace {
QString plainDigits(double n) { return QString::number(n, 'g', 15); }
}  // namespace

GrnPrint::GrnPrint(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("RPT_STR_GRN");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    layout->addWidget(CRViewer1);
    resize(900, 700);
}

GrnPrint::~GrnPrint() { CRViewer1->setReportSource(nullptr); }

void GrnPrint::Form_Load() {
    setCaption("Print Preview of  GRN -  " + plainDigits(core::session().PrintTransNo));
    // A failure is told with its description; only what happened is logged.
    run([this] { SelVc(); });
}

void GrnPrint::SelVc() {
    const double number = core::session().PrintTransNo;
    // Copies reach the printer only through a direct print, which is logged.
    CRViewer1->setPrintButtonVisible(false);
    report::Document& doc = reports::goodsReceivedNote();
    doc.setSuppress("ReprintMark", false);
    data::Recordset rs = core::MainConn.Query("select * from v_str_transcations where TMN = ? order by SrNo", {number});
    doc.setDataSource(report::RowSet{rs.columns(), rs.rows()});
    doc.discardSavedData();
    if (core::IsPrinted("GRN", number) == 0) doc.setSuppress("ReprintMark", true);
    if (core::session().PrintDirect == 1) {
        report::printOut(doc, 1);
        core::InsPrintLog("GRN", number, "Printed", "-");
        return;
    }
    CRViewer1->setReportSource(&doc);
    CRViewer1->viewReport();
    core::InsPrintLog("GRN", number, "Preview", "-");
}
