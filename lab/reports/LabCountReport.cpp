#include "lab/reports/LabCountReport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "core/services/FormHelpers.h"
#include "lab/reports/LabListStore.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/lab/LabServiceCount.h"

namespace {

QString& mode() {
    static QString m;
    return m;
}

QString titleDate(const ui::DateBox* d) {
    return QLocale::c().toString(d->dateTimeValue().date(), QStringLiteral("dd-MMM-yyyy"));
}

}  // namespace

QString LabCountReport::reportFrom() { return mode(); }
void LabCountReport::setReportFrom(const QString& m) { mode() = m; }
bool LabCountReport::labMode() const { return mode().toUpper() == "LAB"; }

LabCountReport::LabCountReport(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("rpt_LabCount");
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    auto* top = new QGridLayout;
    box->addLayout(top);
    D1 = new ui::DateBox(body());
    D1->setObjectName("D1");
    D2 = new ui::DateBox(body());
    D2->setObjectName("D2");
    txtHistoryNo = new QLineEdit(body());
    txtHistoryNo->setObjectName("txtHistoryNo");
    auto list = [this](const char* name) {
        auto* c = new QComboBox(body());
        c->setObjectName(name);
        c->setMinimumContentsLength(18);
        return c;
    };
    CmbLogin = list("CmbLogin");
    CmbSrvType = list("CmbSrvType");
    cmbService = list("cmbService");
    AMButton1 = new ui::AMButton("Show Report", body());
    AMButton1->setObjectName("AMButton1");
    AMButton2 = new ui::AMButton("Clear", body());
    AMButton2->setObjectName("AMButton2");
    AMButton = new ui::AMButton("EXIT", body());
    AMButton->setObjectName("AMButton");

    top->addWidget(D1, 0, 0);
    top->addWidget(new QLabel("To", body()), 0, 1);
    top->addWidget(D2, 0, 2);
    top->addWidget(new QLabel("History No", body()), 0, 3);
    top->addWidget(txtHistoryNo, 0, 4);
    top->addWidget(new QLabel("Login Name", body()), 0, 5);
    top->addWidget(CmbLogin, 0, 6);
    top->addWidget(new QLabel("Service", body()), 1, 0);
    top->addWidget(CmbSrvType, 1, 1, 1, 2);
    top->addWidget(new QLabel("Service", body()), 1, 3);
    top->addWidget(cmbService, 1, 4, 1, 3);
    top->addWidget(AMButton1, 0, 7);
    top->addWidget(AMButton2, 1, 7);
    top->addWidget(AMButton, 0, 8);
    top->setColumnStretch(9, 1);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1100, 700);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { ShowRpt(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(AMButton, &QPushButton::clicked, this, guarded([this] { Unload(); }));
    // A pick or a changed text of the type refills the services of that type.
    connect(CmbSrvType, &QComboBox::activated, this, guarded([this] { fillServices(); }));
    connect(CmbSrvType, &QComboBox::currentTextChanged, this, guarded([this] { fillServices(); }));
}

LabCountReport::~LabCountReport() { CRViewer1->setReportSource(nullptr); }

void LabCountReport::Form_Load() {
    try {
        D1->setValue(QDate::currentDate());
        D2->setValue(QDate::currentDate());
        setCaption("Lab Count Report");
        Clear();
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
}

void LabCountReport::Clear() {
    txtHistoryNo->clear();
    lab::FillCountLogins(this, "CmbLogin");
    core::SetDatePicker(this, "D1");
    core::SetDatePicker(this, "D2");
    lab::FillCountServiceTypes(this, "CmbSrvType", labMode());
}

void LabCountReport::fillServices() {
    lab::FillCountServices(this, "cmbService", ui::ComboText(CmbSrvType));
}

void LabCountReport::ShowRpt(const QString&) {
    try {
        lab::CountChoice c;
        c.from = D1->dateTimeValue().date();
        c.to = D2->dateTimeValue().date();
        c.labMode = labMode();
        QString title = "Lab Count From " + titleDate(D1) + " to " + titleDate(D2);
        c.historyNo = txtHistoryNo->text();
        if (!c.historyNo.isEmpty()) title += " History No " + c.historyNo;
        c.service = ui::ComboText(cmbService);
        if (!c.service.isEmpty()) title += " Service " + c.service;
        c.type = ui::ComboText(CmbSrvType);
        if (!c.type.isEmpty()) title += " Type " + c.type;
        if (c.labMode) {
            title += " ( Performed + Pending ) ";
            if (c.type.isEmpty()) {
                ui::MsgBox("Select Service Type", ui::vbOKOnly);
                return;
            }
        }
        report::RowSet rows = lab::CountRows(c);
        if (!report_) report_ = report::openDocument(reports::kCr_Lab_Count);
        report::showList(CRViewer1, *report_, std::move(rows), title);
    } catch (const rt::RuntimeError& e) {
        // Shown, not logged.
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
}
