#include "lab/reports/LabProgressReport.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "lab/reports/LabListStore.h"
#include "lab/reports/ListReportSelection.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "reports/lab/LabProgress.h"

namespace {

constexpr const char* kForm = "rpt_LabProgress";

QLabel* label(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

LabProgressReport::LabProgressReport(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    Label4 = ui::bannerLabel(body(), "Label4", "LAB PROGRESS");
    top->addWidget(Label4);
    ui::addRule(top, body());

    auto* row = new QHBoxLayout();
    top->addLayout(row);
    cmbService = new QComboBox(body());
    cmbService->setObjectName("cmbService");
    cmbService->setEditable(false);
    cmbService->setMinimumContentsLength(22);
    DtpFrom = new ui::DateBox(body());
    DtpFrom->setObjectName("DtpFrom");
    DtpTo = new ui::DateBox(body());
    DtpTo->setObjectName("DtpTo");
    row->addWidget(label(body(), "Label1", "Sampled Test"));
    row->addWidget(cmbService);
    row->addWidget(label(body(), "Label3", "Test Perform From "));
    row->addWidget(DtpFrom);
    row->addWidget(label(body(), "Label2", "To"));
    row->addWidget(DtpTo);
    addButton(1, "Search", row);
    addButton(0, "CLEAR", row);
    addButton(2, "EXIT", row);
    row->addStretch(1);

    // Over the form, below the selection: the frame sizes it, not the layout.
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    ui::placeFittedViewer(this, CRViewer1, top);
    resize(1100, 700);
}

LabProgressReport::~LabProgressReport() { CRViewer1->setReportSource(nullptr); }

void LabProgressReport::Form_Load() {
    core::Proc p("Form_Load", kForm, core::OwnerKind::Form);
    p.runSilent([this] { Clear(); });
}

void LabProgressReport::Clear() {
    core::FillCombo(this, "cmbService", "B_Service", "S_Name", 0,
                    " where Dsable= 0 and SrvType IN ('LABORATORY','SENT OUT LABORATORY ')");
    core::SetDatePicker(this, "DtpFrom");
    core::SetDatePicker(this, "DtpTo");
}

void LabProgressReport::AMButton_Click(int Index) {
    if (Index == 1) ShowRpt();
    if (Index == 0) Clear();
    if (Index == 2) Unload();
}

void LabProgressReport::ShowRpt(const QString&) {
    core::Proc p("ShowRpt", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            const QDate from = DtpFrom->dateTimeValue().date(), to = DtpTo->dateTimeValue().date();
            QString title = "Lab Progroess Test Perform From " + lab::titleDate(DtpFrom) + " 12:00 AM To " +
                            lab::titleDate(DtpTo) + " 11:59 PM";
            QString test;
            if (ui::ListIndex(cmbService) != -1) {
                test = ui::ComboText(cmbService);
                title += " --> " + test + "\r\n";
            }
            p.at(10);
            report::RowSet rows = lab::ProgressRows(from, to, test);
            p.at(20);
            if (!report_) report_ = report::openDocument(reports::kCr_LabProgress);
            report::showList(CRViewer1, *report_, std::move(rows), title);
        },
        false);
}
