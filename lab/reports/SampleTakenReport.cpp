#include "lab/reports/SampleTakenReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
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
#include "reports/lab/SamplesTaken.h"

namespace {

constexpr const char* kForm = "rpt_Lab_SampleTaken";
const QString kEol = QStringLiteral("\r\n");

void sortList(QComboBox* c) {
    ui::SortItems(c);
    ui::setListIndex(c, -1);
}

}  // namespace

SampleTakenReport::SampleTakenReport(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout();
    top->addLayout(head);
    Label4 = ui::bannerLabel(body(), "Label4", "LAB SAMPLES REPORT");
    head->addWidget(Label4);
    head->addStretch(1);

    auto* row = new QHBoxLayout();
    top->addLayout(row);
    auto* fields = new QGridLayout();
    row->addLayout(fields);
    const lab::ListSelection selection = lab::addListSelection(fields, body(), "Sampled By", "Sampled Test");
    DtpFrom = selection.from;
    DtpTo = selection.to;
    CmbLogin = selection.login;
    cmbService = selection.test;
    CmbTestGroup = selection.group;
    fields->addWidget(new QLabel("Group", body()), 3, 0);
    fields->addWidget(CmbTestGroup, 3, 1, 1, 2);

    Frame1 = new QGroupBox(body());
    Frame1->setObjectName("Frame1");
    auto* f1 = new QVBoxLayout(Frame1);
    optSearchSampleDate = new QRadioButton("Search by Sample Date", Frame1);
    optSearchSampleDate->setObjectName("optSearchSampleDate");
    optSearchVcDate = new QRadioButton("Search by Voucher Date", Frame1);
    optSearchVcDate->setObjectName("optSearchVcDate");
    f1->addWidget(optSearchSampleDate);
    f1->addWidget(optSearchVcDate);
    row->addWidget(Frame1);

    Frame2 = new QGroupBox(body());
    Frame2->setObjectName("Frame2");
    auto* f2 = new QVBoxLayout(Frame2);
    optSampleAllDonePending = new QRadioButton("All", Frame2);
    optSampleAllDonePending->setObjectName("optSampleAllDonePending");
    optSampleDone = new QRadioButton("Search by Sample Done", Frame2);
    optSampleDone->setObjectName("optSampleDone");
    optSamplePending = new QRadioButton("Search by Sample Pending", Frame2);
    optSamplePending->setObjectName("optSamplePending");
    f2->addWidget(optSampleAllDonePending);
    f2->addWidget(optSampleDone);
    f2->addWidget(optSamplePending);
    row->addWidget(Frame2);

    auto* side = new QVBoxLayout();
    row->addLayout(side);
    chkShowTestInLine = new QCheckBox("Show Test in Line", body());
    chkShowTestInLine->setObjectName("chkShowTestInLine");
    side->addWidget(chkShowTestInLine);
    auto* buttons = new QHBoxLayout();
    side->addLayout(buttons);
    addButton(0, "CLEAR", buttons);
    addButton(1, "Search", buttons);
    addButton(2, "EXIT", buttons);
    side->addStretch(1);
    row->addStretch(1);

    ui::addRule(top, body());

    // Over the form, below the selection: the frame sizes it, not the layout.
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    ui::placeFittedViewer(this, CRViewer1, top);
    resize(1100, 700);
}

SampleTakenReport::~SampleTakenReport() { CRViewer1->setReportSource(nullptr); }

void SampleTakenReport::Form_Load() {
    core::Proc p("Form_Load", kForm, core::OwnerKind::Form);
    p.runSilent([this] {
        setCaption("Item Ledger");
        Clear();
    });
}

void SampleTakenReport::Clear() {
    core::SetDatePicker(this, "DtpFrom");
    core::SetDatePicker(this, "DtpTo");
    core::FillCombo(this, "CmbLogin", "login", "LoginName", 0, "");
    sortList(CmbLogin);
    core::FillCombo(this, "cmbService", "B_Service", "S_Name", 0,
                    " where Dsable= 0 and SrvType IN ('LABORATORY','SENT OUT LABORATORY ')");
    cmbService->addItem(QString());
    sortList(cmbService);
    optSampleDone->setChecked(true);
    optSearchSampleDate->setChecked(true);
    chkShowTestInLine->setChecked(true);
    core::FillCombo(this, "CmbTestGroup", "lab_grptst", "ItemType", 0, " where GroupType ='Test Group'");
    sortList(CmbTestGroup);
}

void SampleTakenReport::AMButton_Click(int Index) {
    if (Index == 0) Clear();
    if (Index == 1) ShowRpt();
    if (Index == 2) Unload();
}

void SampleTakenReport::ShowRpt(const QString&) {
    core::Proc p("ShowRpt", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            lab::SampleListChoice c;
            c.from = DtpFrom->dateTimeValue().date();
            c.to = DtpTo->dateTimeValue().date();
            c.basis = optSearchVcDate->isChecked() ? lab::SampleListChoice::VoucherDate
                                                   : lab::SampleListChoice::SampleDate;
            p.at(10);
            QString title = (c.basis == lab::SampleListChoice::VoucherDate ? "Report Voucher From "
                                                                             : "Report Sampled From ") +
                            lab::titleDate(DtpFrom) + " To " + lab::titleDate(DtpTo) + kEol;
            if (ui::ListIndex(CmbLogin) != -1) {
                c.login = ui::ComboText(CmbLogin);
                title += " --> " + c.login + kEol;
            }
            c.test = ui::ComboText(cmbService);
            if (!c.test.isEmpty()) title += " --> " + c.test + kEol;
            if (optSampleDone->isChecked()) {
                c.state = lab::SampleListChoice::Done;
                title += " --> Sampled";
            } else if (optSamplePending->isChecked()) {
                c.state = lab::SampleListChoice::Pending;
                title += " --> Sample Pending";
            } else {
                c.state = lab::SampleListChoice::All;
            }
            c.group = ui::ComboText(CmbTestGroup);
            c.testsInLine = chkShowTestInLine->isChecked();
            p.at(20);
            report::RowSet rows = lab::SampleListRows(c);
            p.at(30);
            if (!report_) report_ = report::openDocument(reports::kCr_Lab_SampleTaken);
            report::showList(CRViewer1, *report_, std::move(rows), title);
        },
        false);
}
