#include "outdoor/VoucherIncome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "outdoor/IncomeStore.h"
#include "outdoor/ReportLists.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "reports/outdoor/VoucherIncome.h"

namespace {

constexpr const char* kForm = "rpt_VoucherIncome";

QString shortDate(const ui::DateBox* box) { return box->dateTimeValue().date().toString(rt::workstationDateFormat()); }

}  // namespace

VoucherIncome::VoucherIncome(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName(kForm);
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    auto* top = new QGridLayout;
    box->addLayout(top);
    DtpFrom = new ui::DateBox(body());
    DtpFrom->setObjectName("DtpFrom");
    DtpTo = new ui::DateBox(body());
    DtpTo->setObjectName("DtpTo");
    auto list = [this](const char* name) { return outdoor::reportList(body(), name, 16); };
    CmbDrDept = list("CmbDrDept");
    cmbRefDoctor = list("cmbRefDoctor");
    CmbSrvType = list("CmbSrvType");
    cmbService = list("cmbService");
    chkDrWise = new QCheckBox("Show DrWise", body());
    chkDrWise->setObjectName("chkDrWise");
    AMButton1 = new ui::AMButton("Show Report", body());
    AMButton1->setObjectName("AMButton1");
    top->addWidget(DtpFrom, 1, 0);
    top->addWidget(new QLabel("To", body()), 1, 1);
    top->addWidget(DtpTo, 1, 2);
    const std::pair<const char*, QWidget*> fields[] = {
        {"Deptartment", CmbDrDept}, {"Doctor Name", cmbRefDoctor}, {"Service Type", CmbSrvType}, {"Service Name", cmbService}};
    int col = 3;
    for (const auto& [label, w] : fields) {
        top->addWidget(new QLabel(label, body()), 0, col);
        top->addWidget(w, 1, col++);
    }
    top->addWidget(chkDrWise, 1, col++);
    top->addWidget(AMButton1, 1, col++);
    top->setColumnStretch(col, 1);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1200, 700);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { SelVc(); }));
    connect(CmbSrvType, &QComboBox::activated, this, guarded([this] { fillServices(); }));
    connect(CmbSrvType, &QComboBox::editTextChanged, this, guarded([this] { fillServices(); }));
}

VoucherIncome::~VoucherIncome() { CRViewer1->setReportSource(nullptr); }

void VoucherIncome::Form_Load() {
    run([this] {
        DtpFrom->setValue(QDate::currentDate());
        DtpTo->setValue(QDate::currentDate());
        setCaption("Voucher Income");
        Clear();
    });
}

void VoucherIncome::Clear() {
    core::SetDatePicker(this, "DtpFrom");
    core::SetDatePicker(this, "DtpTo");
    core::FillCombo(this, "cmbRefDoctor", "B_Doctors", "Dr_Name", 0, " WHERE Dsable = 0");
    core::FillCombo(this, "CmbDrDept", "b_depts", "Dept_Name", 0, " where Dsable= 0");
    core::FillCombo(this, "CmbSrvType", "b_servicetype", "St_Name", 0, " where Dsable= 0 ");
    for (QComboBox* c : {cmbRefDoctor, CmbDrDept, CmbSrvType}) c->setEditText(QString());
}

void VoucherIncome::fillServices() {
    core::FillCombo(this, "cmbService", "B_Service", "S_Name", 0, " where Dsable= 0 and SrvType=?", false,
                    {ui::ComboText(CmbSrvType)});
    cmbService->setEditText(QString());
}

void VoucherIncome::SelVc() {
    core::Proc p("SelVc", kForm, core::OwnerKind::Form);
    p.run([&] {
        outdoor::IncomeChoice c;
        c.from = DtpFrom->dateTimeValue().date();
        c.to = DtpTo->dateTimeValue().date();
        QString title = "Vouchers Income From " + shortDate(DtpFrom) + " to " + shortDate(DtpTo);
        c.department = ui::ComboText(CmbDrDept);
        if (!c.department.isEmpty()) title += " Dept - " + c.department;
        c.doctor = ui::ComboText(cmbRefDoctor);
        if (!c.doctor.isEmpty()) title += " Doctor - " + c.doctor;
        c.type = ui::ComboText(CmbSrvType);
        if (!c.type.isEmpty()) title += " Srvice Type - " + c.type;
        c.service = ui::ComboText(cmbService);
        if (!c.service.isEmpty()) title += " Srvice - " + c.service;
        c.doctorWise = chkDrWise->isChecked();
        p.at(10);
        report::RowSet rows = outdoor::IncomeRows(c);
        p.at(20);
        if (!report_) report_ = report::openDocument(reports::kCr_VoucherIncome);
        report_->setDataSource(std::move(rows));
        report_->discardSavedData();
        CRViewer1->setReportSource(report_.get());
        report_->setSuppress(reports::kGrpDeptDr, !c.doctorWise);
        report_->setSuppress(reports::kGrpRefDr, !c.doctorWise);
        report_->setTitle(" ** " + core::session().CurFYear + " ** " + title);
        CRViewer1->viewReport();
    });
}
