#include "stores/surgical/reports/VoucherReport.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/SurgicalStore.h"

VoucherReport::VoucherReport(QWidget* parent) : surgical::TransReportForm(parent) {
    setObjectName("Rpt_Srg_VchrReq");
    OptDeptWise = addOption("OptDeptWise", "Dept Wise");
    CRViewer = new report::ReportViewer(body());
    CRViewer->setObjectName("CRViewer");
    static_cast<QBoxLayout*>(body()->layout())->addWidget(CRViewer, 1);
    connect(AMButton1, &QAbstractButton::clicked, this, guarded([this] {
        const QString kind = chosenKind();
        if (!kind.isEmpty()) ShowReport(kind);
    }));
}

VoucherReport::~VoucherReport() { CRViewer->setReportSource(nullptr); }

void VoucherReport::Form_Load() {
    setCaption("Vouchers / Requistion Reports");
    Clear();
}

void VoucherReport::Clear() { clearChoices(); }

void VoucherReport::optionChosen() {
    LblIS->setText(OptDeptWise->isChecked() ? "Dept Name" : "Item Name");
    FndDesc();
}

void VoucherReport::FndDesc() {
    if (!OptDeptWise->isChecked()) return TransReportForm::FndDesc();
    CmbDescption->clear();
    core::FillCombo(this, "CmbDescption", "Supplier", "Sname", 1000, "");
}

void VoucherReport::ShowReport(const QString& kind) {
    surgical::TransReportFilter f;
    f.from = FromDate->dateTimeValue().date();
    f.to = ToDate->dateTimeValue().date();
    f.kind = kind;
    QString title = "Surgical " + kind + " report from " + f.from.toString(rt::workstationDateFormat()) + " to " +
                    f.to.toString(rt::workstationDateFormat());
    f.name = ui::ComboText(CmbDescption);
    if (OptItem->isChecked()) {
        f.by = surgical::TransReportFilter::Item;
        title += " Item - > " + f.name;
    } else if (OptDeptWise->isChecked()) {
        f.by = surgical::TransReportFilter::Party;
        title += " Client - > " + f.name;
    }
    ShowRpt(reports::kS_Trans_Detail, f, title);
}

// The rows the condition selects are the report's: no formula is set on it.
void VoucherReport::ShowRpt(const QString& RptName, const surgical::TransReportFilter& f, const QString& title) {
    try {
        report::RowSet rows = surgical::TransReportRows(f);
        auto doc = report::openDocument(core::session().SrgRptPath + RptName);
        doc->discardSavedData();
        doc->setDataSource(std::move(rows));
        doc->setTitle(title);
        CRViewer->setReportSource(doc.get());
        report_ = std::move(doc);
        CRViewer->viewReport();
        CRViewer->setZoom(94);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e, ui::vbInformation, "Velkor");
    }
}
