#include "outdoor/VoucherReports.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "outdoor/ReportLists.h"
#include "outdoor/ServiceDetailStore.h"
#include "outdoor/VoucherPrint.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "reports/outdoor/VoucherServiceDetail.h"

namespace {

constexpr const char* kCaption = "Vouchers Report";

ui::AMButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = new ui::AMButton(text, parent);
    b->setObjectName(name);
    return b;
}

QString longDate(const ui::DateBox* d) {
    return QLocale::c().toString(d->dateTimeValue().date(), QStringLiteral("dd-MMM-yyyy"));
}

}  // namespace

VoucherReports::VoucherReports(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("RptVouchers");
    setFrameFill(true);
    auto* outer = new QVBoxLayout(body());
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    DD1 = new ui::DateBox(body());
    DD1->setObjectName("DD1");
    DD2 = new ui::DateBox(body());
    DD2->setObjectName("DD2");
    CmbSrvType = outdoor::reportList(body(), "CmbSrvType", 14);
    cmbService = outdoor::reportList(body(), "cmbService", 14);
    CmbDrDept = outdoor::reportList(body(), "CmbDrDept", 14);
    cmbServiceMed = outdoor::reportList(body(), "cmbServiceMed", 14);
    cmbRefDoctor = outdoor::reportList(body(), "cmbRefDoctor", 14);
    cmbVcType = outdoor::reportList(body(), "cmbVcType", 14);
    txtAmount = ui::lineBox(body(), "txtAmount");
    txtRegNo = ui::lineBox(body(), "txtRegNo");
    OptDate = new QRadioButton("Date Wise", body());
    OptDate->setObjectName("OptDate");
    OptSrv = new QRadioButton("Service Type wise", body());
    OptSrv->setObjectName("OptSrv");
    AMButton6 = button(body(), "AMButton6", "Show Report.");

    grid->addWidget(DD1, 1, 0);
    grid->addWidget(new QLabel("To", body()), 1, 1);
    grid->addWidget(DD2, 1, 2);
    const std::pair<const char*, QWidget*> fields[] = {
        {"Service Type", CmbSrvType}, {"Service Name", cmbService}, {"Deptartment", CmbDrDept},
        {"Medicine", cmbServiceMed},  {"Doctor Name", cmbRefDoctor}, {"Voucher Type", cmbVcType},
        {"Amount", txtAmount},        {"Reg No", txtRegNo}};
    int col = 3;
    for (const auto& [label, w] : fields) {
        grid->addWidget(new QLabel(label, body()), 0, col);
        grid->addWidget(w, 1, col++);
    }
    grid->addWidget(OptDate, 2, 0);
    grid->addWidget(OptSrv, 2, 2);
    grid->addWidget(AMButton6, 2, col - 1);

    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    txtVcNO = ui::lineBox(body(), "txtVcNO");
    txtVcNO->setMaximumWidth(120);
    AMButton1 = button(body(), "AMButton1", "...................Show Report...................");
    AMButton5 = button(body(), "AMButton5", "View Voucher");
    AMButton2 = button(body(), "AMButton2", "View By Doctors or Depts");
    AMButton4 = button(body(), "AMButton4", "Cash Scroll");
    cmdIncome = button(body(), "cmdIncome", "Income Report");
    cmdLabCount = button(body(), "cmdLabCount", "Lab Count");
    Command1 = new QPushButton("Command1", body());
    Command1->setObjectName("Command1");
    row->addWidget(new QLabel("Vocuher No", body()));
    for (QWidget* w : std::initializer_list<QWidget*>{txtVcNO, AMButton1, AMButton5, AMButton2, AMButton4, cmdIncome,
                                                       cmdLabCount, Command1})
        row->addWidget(w);
    row->addStretch(1);

    DtpFrom = new ui::DateBox(body());
    DtpFrom->setObjectName("DtpFrom");
    DtpTo = new ui::DateBox(body());
    DtpTo->setObjectName("DtpTo");
    CmbVtype = outdoor::reportList(body(), "CmbVtype", 14);
    CmbCashCredit = outdoor::reportList(body(), "CmbCashCredit", 14);
    CmbLogin = outdoor::reportList(body(), "CmbLogin", 14);
    for (QWidget* w : std::initializer_list<QWidget*>{DtpFrom, DtpTo, CmbVtype, CmbCashCredit, CmbLogin}) w->hide();

    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    outer->addWidget(CRViewer1, 1);
    resize(1300, 720);

    connect(AMButton6, &QPushButton::clicked, this, [this] { serviceDetail(); });
    connect(AMButton1, &QPushButton::clicked, this, [this] { showReport(); });
    connect(AMButton5, &QPushButton::clicked, this, [this] { viewVoucher(); });
    connect(AMButton2, &QPushButton::clicked, this, [this] { open("RptVcDrORdept"); });
    connect(AMButton4, &QPushButton::clicked, this, [this] { open("Rpt_CashDpst"); });
    connect(cmdIncome, &QPushButton::clicked, this, [this] { open("rpt_VoucherIncome", true); });
    // The count in whatever mode it is in: general, unless the results report set it to the laboratory's.
    connect(cmdLabCount, &QPushButton::clicked, this, [this] { open("rpt_LabCount"); });
    connect(Command1, &QPushButton::clicked, this, [] { outdoor::ShowVoucherForm(); });
    connect(CmbSrvType, &QComboBox::activated, this, guarded([this] { fillServices(); }));
    connect(CmbSrvType, &QComboBox::editTextChanged, this, guarded([this] { fillServices(); }));
    connect(OptDate, &QRadioButton::clicked, this, [this] { ui::setListIndex(CmbSrvType, -1); });
}

VoucherReports::~VoucherReports() { CRViewer1->setReportSource(nullptr); }

void VoucherReports::Form_Load() {
    try {
        setCaption(kCaption);
        core::FillCombo(this, "CmbSrvType", "b_servicetype", "St_Name", 0, " where Dsable= 0");
        CmbSrvType->addItem(QString());
        core::FillCombo(this, "cmbRefDoctor", "B_Doctors", "Dr_Name", 0, " where Dsable= 0");
        cmbRefDoctor->addItem(QString());
        cmbVcType->clear();
        ui::AddItems(cmbVcType, {"", "Posted", "Cancelled", "Marked By CA", "Marked By DA"});
        core::FillCombo(this, "CmbLogin", "login", "LoginName", 0, "");
        CmbLogin->addItem(QString());
        for (QComboBox* c : {CmbSrvType, cmbRefDoctor, cmbVcType}) ui::setListIndex(c, -1);
        fillServices();
        DD1->setValue(QDate::currentDate());
        DD2->setValue(QDate::currentDate());
        Clear();
    } catch (const std::exception&) {
    }
}

void VoucherReports::Clear() {
    txtAmount->clear();
    txtRegNo->clear();
    txtVcNO->clear();
    core::SetDatePicker(this, "DtpFrom");
    core::SetDatePicker(this, "DtpTo");
    CmbVtype->clear();
    ui::AddItems(CmbVtype, {"", "Posted", "Cancelled"});
    ui::setListIndex(CmbVtype, -1);
    CmbCashCredit->clear();
    ui::AddItems(CmbCashCredit, {"", "Cash", "Credit"});
    ui::setListIndex(CmbCashCredit, -1);
    ui::setListIndex(CmbLogin, -1);
    core::FillCombo(this, "CmbDrDept", "b_depts", "Dept_Name", 0, " where Dsable= 0");
    core::FillCombo(this, "cmbServiceMed", "str_subitems", "ItmDES", 0,
                    " where Dsable= 0 and StRType='Hospital - Surgical Store'");
    for (QComboBox* c : {CmbDrDept, cmbServiceMed}) ui::setListIndex(c, -1);
}

void VoucherReports::fillServices() {
    core::FillCombo(this, "cmbService", "B_Service", "S_Name", 0, " where Dsable= 0 and SrvType=?", false,
                    {ui::ComboText(CmbSrvType)});
    cmbService->addItem(QString());
    ui::setListIndex(cmbService, -1);
    if (sender() == CmbSrvType) OptSrv->setChecked(true);
}

void VoucherReports::serviceDetail() {
    try {
        outdoor::ServiceDetailChoice c;
        c.from = DD1->dateTimeValue().date();
        c.to = DD2->dateTimeValue().date();
        QString title = " ** " + core::session().CurFYear + " ** Detail of Services  From " + longDate(DD1) + " to " +
                        longDate(DD2);
        c.type = ui::ComboText(CmbSrvType);
        if (!c.type.isEmpty()) title += " Service Type - " + c.type;
        c.department = ui::ComboText(CmbDrDept);
        if (!c.department.isEmpty()) title += " Dept - " + c.department;
        c.service = ui::ComboText(cmbService);
        if (!c.service.isEmpty()) title += " Service Name - " + c.service;
        c.storeItem = ui::ComboText(cmbServiceMed);
        if (!c.storeItem.isEmpty()) title += " Medicine  - " + c.storeItem;
        c.doctor = ui::ComboText(cmbRefDoctor);
        if (!c.doctor.isEmpty()) title += " Dr Name - " + c.doctor;
        const QString amount = txtAmount->text();
        if (!amount.isEmpty()) {
            // Compared as typed: "1,5" is no amount (never 15, the title would still say 1,5).
            const rt::TypedNumber typed = rt::ReadTypedNumber(amount);
            if (!typed.ok()) {
                ui::MsgBox("Invalid Amount", ui::vbInformation, "Velkor");
                return;
            }
            if (c.type.compare("Examination Fee", Qt::CaseInsensitive) != 0) {
                ui::MsgBox("Invalid Service . Please select Examination Fee", ui::vbInformation, "Velkor");
                return;
            }
            c.amount = typed.value;
            title += "   Having Amount " + amount + "/-";
        }
        c.status = ui::ComboText(cmbVcType);
        title += c.status.isEmpty() ? QStringLiteral(" (All Vc)") : "   ( " + c.status + " ) Vc";
        c.historyNo = txtRegNo->text();
        if (!c.historyNo.isEmpty()) title += " Of History No - " + c.historyNo;

        report::RowSet rows = outdoor::ServiceDetailRows(c);
        setCaption(title);
        if (!report_) report_ = report::openDocument(reports::kVouchers_Sel_Rpt);
        report::showList(CRViewer1, *report_, std::move(rows), title);
    } catch (const rt::RuntimeError& e) {
        // Shown, not logged; the viewer keeps its report.
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
}

bool VoucherReports::serial(double* out) const {
    // The serial as typed: "20x" or "2,002" names no voucher, and says so rather than showing nothing.
    const std::optional<double> n = ui::LookupNumber(txtVcNO, "Vocuher No", rt::kIntColumn, std::nullopt, "Velkor");
    if (n) *out = *n;
    return n.has_value();
}

void VoucherReports::showReport() {
    if (txtVcNO->text().isEmpty()) {
        ShwRpt(QString(), QString(), QString());
        return;
    }
    double n = 0;
    if (serial(&n)) outdoor::PreviewVoucher(n);
}

void VoucherReports::viewVoucher() {
    double n = 0;
    if (txtVcNO->text().isEmpty() || !serial(&n)) return;
    outdoor::ViewVoucher(n);
    const QString number = QString::number(qlonglong(n));
    core::cEvent(core::session().IsPwrUser == 1 ? "Pwr User : View Voucher : " + number : "View Voucher : " + number);
}

void VoucherReports::ShwRpt(const QString&, const QString&, const QString&) {
    try {
        open("Rpt_CashDpst");
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbInformation, "Velkor");
    }
}

void VoucherReports::open(const char* form, bool toFront) {
    QWidget* w = ui::FormRegistry::open(form);
    if (w && toFront) w->raise();
}
