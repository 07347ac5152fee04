#include "lab/reports/ResultsReport.h"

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
#include "lab/reports/LabCountReport.h"
#include "lab/reports/LabListStore.h"
#include "lab/reports/ListReportSelection.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "reports/lab/LabResults.h"

namespace {

constexpr const char* kForm = "rpt_Lab_Results";
const QString kEol = QStringLiteral("\r\n");

QRadioButton* option(QWidget* parent, const char* name, const char* text) {
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(name);
    parent->layout()->addWidget(o);
    return o;
}

}  // namespace

ResultsReport::ResultsReport(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    Label4 = ui::bannerLabel(body(), "Label4", "LAB REPORT RESULTS");
    top->addWidget(Label4);

    auto* row = new QHBoxLayout();
    top->addLayout(row);
    auto* fields = new QGridLayout();
    row->addLayout(fields);
    const lab::ListSelection selection = lab::addListSelection(fields, body(), "Reported By", "Test");
    DtpFrom = selection.from;
    DtpTo = selection.to;
    CmbLogin = selection.login;
    cmbService = selection.test;
    CmbTestGroup = selection.group;
    CmbWards = lab::pickList(body(), "CmbWards");
    fields->addWidget(new QLabel("Group", body()), 1, 3);
    fields->addWidget(CmbTestGroup, 1, 4);
    fields->addWidget(new QLabel("Ward", body()), 2, 3);
    fields->addWidget(CmbWards, 2, 4);

    Frame1 = new QGroupBox(body());
    Frame1->setObjectName("Frame1");
    new QVBoxLayout(Frame1);
    optSearchSampleDate = option(Frame1, "optSearchSampleDate", "Search by Sample Date");
    optSearchRsDate = option(Frame1, "optSearchRsDate", "Search by Result Date");
    row->addWidget(Frame1);
    Frame2 = new QGroupBox(body());
    Frame2->setObjectName("Frame2");
    new QVBoxLayout(Frame2);
    optResultPending = option(Frame2, "optResultPending", "Search by Result Pending");
    optResultDone = option(Frame2, "optResultDone", "Search by Resulted");
    optSampleAllDonePending = option(Frame2, "optSampleAllDonePending", "All");
    row->addWidget(Frame2);

    auto* side = new QVBoxLayout();
    row->addLayout(side);
    chkShowTestInLine = new QCheckBox("Show Results Detail", body());
    chkShowTestInLine->setObjectName("chkShowTestInLine");
    chkResultInLine = new QCheckBox("Show Results Inline", body());
    chkResultInLine->setObjectName("chkResultInLine");
    side->addWidget(chkShowTestInLine);
    side->addWidget(chkResultInLine);
    auto* buttons = new QHBoxLayout();
    side->addLayout(buttons);
    addButton(0, "CLEAR", buttons);
    addButton(1, "Search", buttons);
    addButton(2, "EXIT", buttons);
    addButton(3, "Result Cout", buttons);
    row->addStretch(1);
    ui::addRule(top, body());

    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    ui::placeFittedViewer(this, CRViewer1, top);
    resize(1100, 700);

    // Whichever way the click turns the inline box, the detail box is ticked.
    connect(chkResultInLine, &QCheckBox::clicked, this, [this] { chkShowTestInLine->setChecked(true); });
}

ResultsReport::~ResultsReport() { CRViewer1->setReportSource(nullptr); }

void ResultsReport::Form_Load() {
    core::Proc p("Form_Load", kForm, core::OwnerKind::Form);
    p.runSilent([this] {
        setCaption("Item Ledger");
        Clear();
    });
}

void ResultsReport::Clear() {
    core::SetDatePicker(this, "DtpFrom");
    core::SetDatePicker(this, "DtpTo");
    core::FillCombo(this, "CmbLogin", "login", "LoginName", 0, "");
    core::FillCombo(this, "cmbService", "B_Service", "S_Name", 0,
                    " where Dsable= 0 and SrvType IN ('LABORATORY','SENT OUT LABORATORY ')");
    core::FillCombo(this, "CmbTestGroup", "lab_grptst", "ItemType", 0, " where GroupType ='Test Group'");
    core::FillCombo(this, "CmbWards", "str_clients", "CName", 0, " where Dsable= 0  and ClntType='Dept'");
    cmbService->addItem(QString());
    optResultDone->setChecked(true);
    optSearchSampleDate->setChecked(true);
    chkShowTestInLine->setChecked(true);
}

void ResultsReport::AMButton_Click(int Index) {
    switch (Index) {
        case 0: Clear(); break;
        case 1: ShowRpt(); break;
        case 2: Unload(); break;
        case 3: {
            LabCountReport::setReportFrom("Lab");
            QWidget* w = ui::FormRegistry::open("rpt_LabCount");
            if (w) {
                w->raise();
                w->activateWindow();
            }
            break;
        }
        default: break;
    }
}

void ResultsReport::ShowRpt(const QString&) {
    core::Proc p("ShowRpt", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            lab::ResultListChoice c;
            if (optResultDone->isChecked()) optSearchRsDate->setChecked(true);
            c.from = DtpFrom->dateTimeValue().date();
            c.to = DtpTo->dateTimeValue().date();
            QString title;
            if (optSearchRsDate->isChecked()) {
                c.basis = lab::ResultListChoice::ResultDate;
                title = "Report Voucher From " + lab::titleDate(DtpFrom) + " To " + lab::titleDate(DtpTo) + kEol;
            } else {
                c.basis = lab::ResultListChoice::SampleDate;
                title = "Report Sampled From " + lab::titleDate(DtpFrom) + " To " + lab::titleDate(DtpTo) + kEol;
            }
            if (chkResultInLine->isChecked()) chkShowTestInLine->setChecked(true);
            p.at(10);
            if (ui::ListIndex(CmbLogin) != -1) {
                c.login = ui::ComboText(CmbLogin);
                title += " --> " + c.login + kEol;
            }
            c.test = ui::ComboText(cmbService);
            if (!c.test.isEmpty()) title += " --> " + c.test + kEol;
            c.ward = ui::ComboText(CmbWards);
            if (!c.ward.isEmpty()) title += " --> " + c.ward + kEol;
            c.group = ui::ComboText(CmbTestGroup);
            if (!c.group.isEmpty()) title += " --> " + c.group + kEol;
            if (optResultDone->isChecked()) {
                c.state = lab::ResultListChoice::Resulted;
                title += " --> Resulted" + kEol;
            } else if (optResultPending->isChecked()) {
                c.state = lab::ResultListChoice::Pending;
                title += " --> Result Pending" + kEol;
            } else {
                c.state = lab::ResultListChoice::All;
            }
            const bool detail = chkShowTestInLine->isChecked(), inLine = chkResultInLine->isChecked();
            c.layout = !detail && !inLine ? lab::ResultListChoice::Summary
                       : inLine           ? lab::ResultListChoice::Inline
                                          : lab::ResultListChoice::Detail;
            p.at(20);
            report::RowSet rows = lab::ResultListRows(c);
            p.at(30);
            std::unique_ptr<report::Document>& doc = c.layout == lab::ResultListChoice::Summary ? summary_
                                                     : c.layout == lab::ResultListChoice::Inline ? inline_
                                                                                                  : detail_;
            if (!doc)
                doc = report::openDocument(c.layout == lab::ResultListChoice::Summary  ? reports::kCr_Lab_Results
                                           : c.layout == lab::ResultListChoice::Inline ? reports::kCr_Lab_ResultInLine
                                                                                       : reports::kCr_Lab_ResultsDetail);
            report::showList(CRViewer1, *doc, std::move(rows), title);
        },
        false);
}
