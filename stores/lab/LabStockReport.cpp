#include "stores/lab/LabStockReport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/ErrorHandler.h"
#include "core/FormHelpers.h"
#include "core/Lists.h"
#include "lab/ListReportSelection.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "reports/lab/LabStockLedger.h"
#include "stores/lab/LabStockStore.h"

namespace {
constexpr const char* kForm = "rpt_LabStockReport";
}

LabStockReport::LabStockReport(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ui::bannerLabel(body(), "Label4", "LAB STOCK REPORT"));
    ui::addRule(top, body());

    auto* row = new QHBoxLayout();
    top->addLayout(row);
    cmbItems = new QComboBox(body());
    cmbItems->setObjectName("cmbItems");
    cmbItems->setEditable(false);
    cmbItems->setMinimumContentsLength(24);
    DtpFrom = new ui::DateBox(body());
    DtpFrom->setObjectName("DtpFrom");
    DtpTo = new ui::DateBox(body());
    DtpTo->setObjectName("DtpTo");
    auto* lblTest = new QLabel("Test", body());
    lblTest->setObjectName("Label1");
    auto* lblTo = new QLabel("To", body());
    lblTo->setObjectName("Label2");
    row->addWidget(lblTest);
    row->addWidget(cmbItems);
    row->addWidget(DtpFrom);
    row->addWidget(lblTo);
    row->addWidget(DtpTo);
    addButton(0, "CLEAR", row);
    addButton(1, "Search", row);
    addButton(2, "EXIT", row);
    row->addStretch(1);

    // Over the form, below the selection: the frame sizes it at every resize.
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    ui::placeFittedViewer(this, CRViewer1, top);
    resize(1100, 700);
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
