#include "stores/lab/LabStockReport.h"

#include <QComboBox>

#include "core/services/ErrorHandler.h"
#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "lab/reports/ListReportSelection.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "reports/lab/LabStockLedger.h"
#include "stores/common/DateRangeSelection.h"
#include "stores/lab/LabStockStore.h"

namespace {
constexpr const char* kForm = "rpt_LabStockReport";
}

LabStockReport::LabStockReport(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    const stores::DateRangeSelection s = stores::buildDateRangeSelection(
        this, {"LAB STOCK REPORT", "cmbItems", "Test", "Label1", 24, "Label2",
               {{0, "CLEAR"}, {1, "Search"}, {2, "EXIT"}}});
    cmbItems = s.list;
    DtpFrom = s.from;
    DtpTo = s.to;
    CRViewer1 = s.viewer;
}

LabStockReport::~LabStockReport() { CRViewer1->setReportSource(nullptr); }

void LabStockReport::Form_Load() {
    setCaption("Item Ledger");
    Clear();
}

void LabStockReport::Clear() {
    core::SetDatePicker(this, "DtpFrom");
    core::SetDatePicker(this, "DtpTo");
    core::FillCombo(this, "cmbItems", "items", "ItemName", 0, " where Dsable= 0 ");
    ui::SortItems(cmbItems);
    cmbItems->setCurrentIndex(-1);
}

void LabStockReport::AMButton_Click(int Index) {
    if (Index == 0) Clear();
    if (Index == 1) ShowRpt();
    if (Index == 2) Unload();
}

void LabStockReport::ShowRpt(const QString&) {
    core::Proc p("ShowRpt", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            const QString item = ui::ComboText(cmbItems);
            const QString title = "LAB STOCK REPORT FROM " + lab::titleDate(DtpFrom) + " TO " + lab::titleDate(DtpTo) +
                                  "\r\n" + " Item " + item;
            p.at(20);
            report::RowSet rows = labstock::StockReportRows(DtpFrom->dateTimeValue().date(), DtpTo->dateTimeValue().date(), item);
            p.at(30);
            if (!report_) report_ = report::openDocument(reports::kCr_LabStockReport);
            report::showList(CRViewer1, *report_, std::move(rows), title);
        },
        false);
}
