#include "stores/reports/PeriodStock.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/ErrorHandler.h"
#include "core/FormHelpers.h"
#include "core/Lists.h"
#include "core/Session.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/GeneralStore.h"
#include "stores/reports/StoreReportStore.h"

namespace {
constexpr const char* kForm = "STR_RPT_CurStockDateWise";
}

PeriodStock::PeriodStock(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(ui::bannerLabel(body(), "Label4", "STOCK DATE WISE"));
    ui::addRule(top, body());
    auto* row = new QHBoxLayout();
    top->addLayout(row);
    CmbStore = new QComboBox(body());
    CmbStore->setObjectName("CmbStore");
    CmbStore->setEditable(false);
    CmbStore->setMinimumContentsLength(22);
    DtpFrom = new ui::DateBox(body());
    DtpFrom->setObjectName("DtpFrom");
    DtpTo = new ui::DateBox(body());
    DtpTo->setObjectName("DtpTo");
    auto* Label2 = new QLabel("Store", body());
    Label2->setObjectName("Label2");
    auto* Label6 = new QLabel("To", body());
    Label6->setObjectName("Label6");
    row->addWidget(Label2);
    row->addWidget(CmbStore);
    row->addWidget(DtpFrom);
    row->addWidget(Label6);
    row->addWidget(DtpTo);
    addButton(1, "Search", row);
    addButton(0, "CLEAR", row);
    addButton(2, "EXIT", row);
    row->addStretch(1);
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    ui::placeFittedViewer(this, CRViewer1, top);
    resize(1100, 700);
}

PeriodStock::~PeriodStock() { CRViewer1->setReportSource(nullptr); }

void PeriodStock::Form_Load() {
    core::Proc p("Form_Load", kForm, core::OwnerKind::Form);
    p.runSilent([this] {
        SetScheme();
        Clear();
    });
}

void PeriodStock::Clear() {
    core::FillCombo(this, "CmbStore", "loginto", "vENU", 0, " where Dsable= 0 and VnuType='Store'");
    core::SetDatePicker(this, "DtpFrom");
    core::SetDatePicker(this, "DtpTo");
    CmbStore->setCurrentIndex(ui::FindItem(CmbStore, core::session().CurLoginTo));
}

void PeriodStock::AMButton_Click(int Index) {
    if (Index == 0) Clear();
    if (Index == 1) ShowRpt();
    if (Index == 2) Unload();
}

void PeriodStock::ShowRpt() {
    if (CmbStore->currentText().isEmpty()) {
        ui::MsgBox("SELECT STORE", ui::vbInformation, "Norvex");
        return;
    }
    core::Proc p("ShowRpt", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(850);
            const QDate from = DtpFrom->dateTimeValue().date(), to = DtpTo->dateTimeValue().date();
            const QString title =
                "Report Sampled From " + rt::Format(from, "dd-mmm-yy") + " To " + rt::Format(to, "dd-mmm-yy") + "\r\n";
            p.at(870);
            report::RowSet rows = stores::PeriodStockRows(CmbStore->currentText(), from, to);
            p.at(880);
            if (!report_) report_ = report::openDocument(reports::kCr_STR_CurStock);
            p.at(890);
            report::showList(CRViewer1, *report_, std::move(rows), title);
        },
        false);
}
