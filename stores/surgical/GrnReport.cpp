#include "stores/surgical/GrnReport.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"
#include "core/startup/Session.h"
#include "reports/stores/SurgicalStore.h"
#include "stores/surgical/SurgicalReportStore.h"

GrnReport::GrnReport(QWidget* parent) : ui::FirstGenForm(parent, ExitButton) {
    setObjectName("Rpt_Srg_GRN");
    setFrameFill(true);
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto* dates = new QGroupBox("......Date i s effective with all options......", b);
    auto* dl = new QHBoxLayout(dates);
    FromDate = new ui::DateBox(dates);
    FromDate->setObjectName("FromDate");
    ToDate = new ui::DateBox(dates);
    ToDate->setObjectName("ToDate");
    dl->addWidget(FromDate);
    dl->addWidget(new QLabel("To", dates));
    dl->addWidget(ToDate);
    top->addWidget(dates);

    auto* opts = new QGridLayout;
    auto option = [&](const char* name, const char* caption, int r, int c) {
        auto* o = new QRadioButton(caption, b);
        o->setObjectName(name);
        opts->addWidget(o, r, c);
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) guarded([this] { optionChosen(); })();
        });
        return o;
    };
    OptReciptwise = option("OptReciptwise", "ReciptWise", 0, 0);
    OptDatewise = option("OptDatewise", "Date Wise", 0, 1);
    OptItem = option("OptItem", "Item Wise", 0, 2);
    OptSupplier = option("OptSupplier", "Supplier Wise", 1, 0);
    OptDeptWise = option("OptDeptWise", "Dept Wise", 1, 1);
    top->addLayout(opts);

    auto* pick = new QGridLayout;
    pick->addWidget(new QLabel("Recipt No", b), 0, 0);
    txtReciptno = new QLineEdit(b);
    txtReciptno->setObjectName("txtReciptno");
    txtReciptno->setMaximumWidth(100);
    pick->addWidget(txtReciptno, 1, 0);
    LblIS = new QLabel("Item Name", b);
    LblIS->setObjectName("LblIS");
    pick->addWidget(LblIS, 0, 1);
    CmbDescption = new QComboBox(b);
    CmbDescption->setObjectName("CmbDescption");
    CmbDescption->setEditable(true);
    CmbDescption->setMinimumContentsLength(28);
    pick->addWidget(CmbDescption, 1, 1);
    AMButton1 = new ui::AMButton("Show &Report", b);
    AMButton1->setObjectName("AMButton1");
    pick->addWidget(AMButton1, 1, 2);
    top->addLayout(pick);
    top->addStretch(1);

    CRViewer = new report::ReportViewer(b);
    CRViewer->setObjectName("CRViewer");
    outer->addWidget(CRViewer, 1);
    resize(1300, 700);

    connect(AMButton1, &QAbstractButton::clicked, this, guarded([this] { ShowReport(); }));
}

GrnReport::~GrnReport() { CRViewer->setReportSource(nullptr); }

void GrnReport::Form_Load() {
    setCaption("GRN Reports");
    Clear();
}

void GrnReport::Clear() {
    txtReciptno->clear();
    if (OptReciptwise->isChecked()) optionChosen();
    else OptReciptwise->setChecked(true);
    FromDate->setValue(QDate::currentDate());
    ToDate->setValue(QDate::currentDate());
}

void GrnReport::optionChosen() {
    LblIS->setText(OptSupplier->isChecked() ? "Supplier Name" : OptDeptWise->isChecked() ? "Dept Name" : "Item Name");
    FndDesc();
}

void GrnReport::FndDesc() {
    CmbDescption->clear();
    if (OptItem->isChecked())
        core::FillCombo(this, "CmbDescption", "items", "Item_Name", 1000, " where Item_Code is not null");
    else if (OptSupplier->isChecked())
        core::FillCombo(this, "CmbDescption", "Supplier", "Sname", 1000, " where Stype = ?", false, {"Supplier"});
    else if (OptDeptWise->isChecked())
        core::FillCombo(this, "CmbDescption", "Supplier", "Sname", 1000, "");
}

void GrnReport::ShowReport() {
    surgical::GrnReportFilter f;
    f.from = FromDate->dateTimeValue().date();
    f.to = ToDate->dateTimeValue().date();
    f.byItem = OptItem->isChecked();
    f.bySupplier = !f.byItem && OptSupplier->isChecked();
    f.name = ui::ComboText(CmbDescption);
    ShowRpt(reports::kS_Grn_Detail, f);
}

// The rows the condition selects are the report's selection: no formula is set on it.
void GrnReport::ShowRpt(const QString& RptName, const surgical::GrnReportFilter& f) {
    try {
        report::RowSet rows = surgical::GrnReportRows(f);
        auto doc = report::openDocument(core::session().SrgRptPath + RptName);
        doc->discardSavedData();
        doc->setDataSource(std::move(rows));
        CRViewer->setReportSource(doc.get());
        report_ = std::move(doc);
        CRViewer->viewReport();
        CRViewer->setZoom(94);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e, ui::vbInformation, "Velkor");
    }
}

void GrnReport::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
