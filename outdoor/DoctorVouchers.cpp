#include "outdoor/DoctorVouchers.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>

#include "core/startup/DbConnect.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "masters/ReportControl.h"
#include "outdoor/ReportLists.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/VouchersByDoctor.h"

namespace {

QString shortDate(const ui::DateBox* box) { return box->dateTimeValue().date().toString(rt::workstationDateFormat()); }

}  // namespace

DoctorVouchers::DoctorVouchers(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("RptVcDrORdept");
    auto* grid = new QGridLayout(body());
    DtpFrom = new ui::DateBox(body());
    DtpFrom->setObjectName("DtpFrom");
    DtpTo = new ui::DateBox(body());
    DtpTo->setObjectName("DtpTo");
    cmbRefDoctor = outdoor::reportList(body(), "cmbRefDoctor", 28);
    CmbDrDept = outdoor::reportList(body(), "CmbDrDept", 28);
    AMButton1 = new ui::AMButton("Show Report", body());
    AMButton1->setObjectName("AMButton1");

    grid->addWidget(new QLabel("From", body()), 0, 0);
    grid->addWidget(DtpFrom, 0, 1);
    grid->addWidget(new QLabel("To", body()), 0, 2);
    grid->addWidget(DtpTo, 0, 3);
    grid->addWidget(new QLabel("Doctors", body()), 1, 0);
    grid->addWidget(cmbRefDoctor, 1, 1, 1, 3);
    grid->addWidget(new QLabel("Departments", body()), 2, 0);
    grid->addWidget(CmbDrDept, 2, 1, 1, 3);
    grid->addWidget(AMButton1, 3, 0, 1, 4);

    Vouchers = new masters::ReportControl(this, "Vouchers");
    resize(560, 260);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { AMButton1_Click(); }));
}

void DoctorVouchers::Form_Load() {
    run([this] {
        setCaption("Vouchers Report ( Dr or Dept's)");
        Clear();
        core::FillCombo(this, "cmbRefDoctor", "B_Doctors", "Dr_Name", 0, " where Dsable = 0 ");
        core::FillCombo(this, "CmbDrDept", "b_depts", "Dept_Name", 0, " where Dsable = 0 ");
        cmbRefDoctor->addItem("");
        CmbDrDept->addItem("");
        ui::setListIndex(cmbRefDoctor, -1);
        ui::setListIndex(CmbDrDept, -1);
    });
}

void DoctorVouchers::Clear() {
    DtpFrom->setValue(QDate::currentDate());
    DtpTo->setValue(QDate::currentDate());
}

void DoctorVouchers::AMButton1_Click() {
    const QDate from = DtpFrom->dateTimeValue().date(), to = DtpTo->dateTimeValue().date();
    // Calendar days of the voucher's moment, both included.
    QList<report::Condition> conditions = {
        {"T_Date", report::Compare::GreaterOrEqual, from.startOfDay()},
        {"T_Date", report::Compare::Less, to.addDays(1).startOfDay()},
    };
    QString title = " From " + shortDate(DtpFrom) + " to " + shortDate(DtpTo);
    const QString doctor = ui::ComboText(cmbRefDoctor);
    if (!doctor.isEmpty()) {
        conditions.append({"T_RefDr", report::Compare::Equal, doctor});
        title = "Patients Detail of " + doctor + " " + title;
    }
    // The doctors of the department, as the doctor master places them.
    const QString dept = ui::ComboText(CmbDrDept);
    if (!dept.isEmpty()) {
        conditions.append({"Dr_Dept", report::Compare::Equal, dept});
        title += " Dept - " + dept;
    }
    ShwRpt(reports::kVouchersDrDeptRpt, conditions, "Vouchers Detail " + title);
}

void DoctorVouchers::ShwRpt(const QString& RptName, const QList<report::Condition>& RptCondition,
                            const QString& RptTitle) {
    try {
        Vouchers->Reset();
        Vouchers->Connect = core::FndRptLogon();
        Vouchers->DiscardSavedData = true;
        Vouchers->ReportFileName = core::session().RptPath + RptName;
        Vouchers->Selection = RptCondition;
        Vouchers->ReportTitle = RptTitle;
        Vouchers->WindowState = 2;
        Vouchers->WindowShowPrintBtn = true;
        Vouchers->setAction(1);
    } catch (const std::exception& e) {
        showError(e, ui::vbInformation, "Velkor");
    }
}
