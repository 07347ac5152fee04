#include "hr/LeaveAdjustment.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <tuple>

#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace {

QLineEdit* box(QWidget* parent, const char* name, bool readOnly, int maxLength = 0) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0) e->setMaxLength(maxLength);
    if (readOnly) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QComboBox* list(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);  // pick-only: the requests carry the list's own texts
    c->setMinimumWidth(170);
    return c;
}

ui::DateBox* picker(QWidget* parent, const char* name) {
    auto* d = new ui::DateBox(parent);
    d->setObjectName(name);
    return d;
}

}  // namespace

LeaveAdjustment::LeaveAdjustment(QWidget* parent)
    : HrEntryForm("txtAutoIDS", "AutoID", {"Hr_LeaveAdjust", "AutoID", hr::ListEnd::KeyZero}, parent) {
    setObjectName("HR_LeaveAdjust");
    keyBox->setReadOnly(true);
    keyBox->setFocusPolicy(Qt::NoFocus);
    QGridLayout* g = fields();

    auto* emp = new QGroupBox("Employee", body());
    auto* eg = new QGridLayout(emp);
    txtempcode = box(emp, "txtempcode", false, 20);
    txtempname = box(emp, "txtempname", true);
    txtdesig = box(emp, "txtdesig", true);
    txtEmpAutoID = box(emp, "txtEmpAutoID", false, 20);
    eg->addWidget(new QLabel("Employee Code", emp), 0, 0), eg->addWidget(txtempcode, 0, 1);
    eg->addWidget(new QLabel("Emp Auto ID", emp), 0, 2), eg->addWidget(txtEmpAutoID, 0, 3);
    eg->addWidget(new QLabel("Employee Name", emp), 1, 0), eg->addWidget(txtempname, 1, 1, 1, 3);
    eg->addWidget(new QLabel("Designation", emp), 2, 0), eg->addWidget(txtdesig, 2, 1, 1, 3);
    g->addWidget(emp, 0, 0);

    auto* figs = new QGroupBox("Leaves", body());
    auto* fg = new QGridLayout(figs);
    fg->addWidget(new QLabel("Entitiled", figs), 0, 1);
    fg->addWidget(new QLabel("Avail", figs), 0, 2);
    fg->addWidget(new QLabel("Balance", figs), 0, 3);
    txtCsEnt = box(figs, "txtCsEnt", true), txtCsAv = box(figs, "txtCsAv", true), txtCsBal = box(figs, "txtCsBal", true);
    txtSkEn = box(figs, "txtSkEn", true), txtSkAv = box(figs, "txtSkAv", true), txtSkBl = box(figs, "txtSkBl", true);
    txtErEn = box(figs, "txtErEn", true), txtAvEr = box(figs, "txtAvEr", true), txtErBal = box(figs, "txtErBal", true);
    int fr = 1;
    for (auto [text, a, b, c] : {std::tuple{"Casual", txtCsEnt, txtCsAv, txtCsBal},
                                 std::tuple{"Sick", txtSkEn, txtSkAv, txtSkBl},
                                 std::tuple{"Earned", txtErEn, txtAvEr, txtErBal}}) {
        fg->addWidget(new QLabel(text, figs), fr, 0);
        fg->addWidget(a, fr, 1), fg->addWidget(b, fr, 2), fg->addWidget(c, fr++, 3);
        for (QLineEdit* e : {a, b, c}) e->setMaximumWidth(90);
    }
    g->addWidget(figs, 0, 1);

    auto* req = new QGroupBox("Leave", body());
    auto* rg = new QGridLayout(req);
    cmbYear = list(req, "cmbYear");
    CmbAdjType = list(req, "CmbAdjType");
    df = picker(req, "df");
    DT = picker(req, "DT");
    txtDays = box(req, "txtDays", true);
    CmbLeavType = list(req, "CmbLeavType");
    DAP = picker(req, "DAP");
    txtRemark = box(req, "txtRemark", false, 150);
    TXTstatus = box(req, "TXTstatus", true);
    rg->addWidget(new QLabel("YEAR", req), 0, 0), rg->addWidget(cmbYear, 0, 1);
    rg->addWidget(new QLabel("Adjustment Type", req), 0, 2), rg->addWidget(CmbAdjType, 0, 3);
    rg->addWidget(new QLabel("From", req), 1, 0), rg->addWidget(df, 1, 1);
    rg->addWidget(new QLabel("To", req), 1, 2), rg->addWidget(DT, 1, 3);
    rg->addWidget(new QLabel("No of Days", req), 2, 0), rg->addWidget(txtDays, 2, 1);
    rg->addWidget(new QLabel("Leave Type", req), 2, 2), rg->addWidget(CmbLeavType, 2, 3);
    rg->addWidget(new QLabel("Approval Date", req), 3, 0), rg->addWidget(DAP, 3, 1);
    rg->addWidget(new QLabel("Status", req), 3, 2), rg->addWidget(TXTstatus, 3, 3);
    rg->addWidget(new QLabel("Remarks", req), 4, 0), rg->addWidget(txtRemark, 4, 1, 1, 3);
    g->addWidget(req, 1, 0, 1, 2);

    txtempcode->installEventFilter(this);
    df->installEventFilter(this);
    DT->installEventFilter(this);
    onEnter(txtempcode, [this] { txtempcode_Enter(); });
    connect(txtempcode, &QLineEdit::textChanged, this, guarded([this] { ClearLeaves(); }));
    for (QLineEdit* e : {txtCsEnt, txtSkEn, txtErEn})
        connect(e, &QLineEdit::textChanged, this, guarded([this] { BalanceLeaves(); }));
    setEnterOrder(QList<QWidget*>{txtempcode, txtEmpAutoID, cmbYear, CmbAdjType, df, DT, CmbLeavType, DAP, txtRemark, AMButton1});
}

void LeaveAdjustment::Form_Load() {
    setCaption("Leave Adjustment");
    run([this] { Clear(); });
}

void LeaveAdjustment::Clear() {
    ShowNextKey();
    showSaveMode();
    ClearSub();
}

void LeaveAdjustment::ClearSub() {
    cmbYear->clear();
    for (int y = 1990; y <= 2050; ++y) cmbYear->addItem(QString::number(y));
    ui::setListIndex(cmbYear, -1);
    core::FillCombo(this, "CmbAdjType", "hr_misc", "Descrp", 0, " where Dsable= 0  and desType ='LeaveAdjType'");
    core::FillCombo(this, "CmbLeavType", "hr_misc", "Descrp", 0, " where Dsable= 0  and desType ='LeaveTypes'");
    const QDate today = QDate::currentDate();
    for (ui::DateBox* d : {df, DT, DAP}) d->setValue(today);
    txtDays->setText("0");
    for (QLineEdit* e : {txtRemark, txtempcode, txtempname, txtdesig, txtEmpAutoID, TXTstatus}) e->clear();
    ClearLeaves();
}

void LeaveAdjustment::ClearLeaves() {
    // All nine end empty: emptying an entitlement must not write a balance of 0 meanwhile.
    const QSignalBlocker a(txtCsEnt), b(txtSkEn), c(txtErEn);
    for (QLineEdit* e : {txtCsEnt, txtCsAv, txtCsBal, txtSkEn, txtSkAv, txtSkBl, txtErEn, txtAvEr, txtErBal}) e->clear();
}

void LeaveAdjustment::BalanceLeaves() {
    auto balance = [](QLineEdit* ent, QLineEdit* av, QLineEdit* bal) {
        bal->setText(QString::number(rt::Val(ent->text()) - rt::Val(av->text())));
    };
    balance(txtCsEnt, txtCsAv, txtCsBal);
    balance(txtSkEn, txtSkAv, txtSkBl);
    balance(txtErEn, txtAvEr, txtErBal);
}

void LeaveAdjustment::FndNoDays() { txtDays->setText(QString::number(df->dateTimeValue().date().daysTo(DT->dateTimeValue().date()))); }

bool LeaveAdjustment::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txtempcode && ev->type() == QEvent::KeyPress) {
        txtEmpAutoID->clear();
        txtempname->clear();
        txtdesig->clear();
    } else if ((obj == df || obj == DT) && ev->type() == QEvent::FocusOut) {
        run([this] { FndNoDays(); });
    }
    return HrEntryForm::eventFilter(obj, ev);
}

void LeaveAdjustment::txtempcode_Enter() {
    // The figures are found by the code as typed, a whole number: anything else ("1,000", "2.5")
    // finds nobody, never the employee of its leading digits.
    const std::optional<qint64> code = rt::TypedWholeNumber(txtempcode->text());
    if (!code) {
        ui::MsgBox("Invalid Employee Code", ui::vbInformation, "Velkor");
        return;
    }
    FndEmp(double(*code));
}

void LeaveAdjustment::FndEmp(double code) {
    ClearLeaves();
    for (QLineEdit* e : {txtempname, txtdesig, txtEmpAutoID}) e->clear();
    // A failed read reaches the handler before anything is filled, so no "0" stands for it.
    const hr::EmployeeFigures f = employees_.FindByCode(code, true);
    txtempname->setText(f.name);
    txtdesig->setText(f.desig);
    txtEmpAutoID->setText(f.autoId);
    txtCsEnt->setText(f.casual);
    txtSkEn->setText(f.sick);
    txtErEn->setText(f.earned);
    txtCsAv->setText(QString::number(FndAvailDays(hr::kCasualLeave, code)));
    txtSkAv->setText(QString::number(FndAvailDays(hr::kSickLeave, code)));
    txtAvEr->setText(QString::number(FndAvailDays(hr::kEarnedLeave, code)));
    BalanceLeaves();
    cmbYear->setFocus();
}

double LeaveAdjustment::FndAvailDays(const QString& leaveType, double code) const {
    return store_.AvailedDays(leaveType, code);
}

void LeaveAdjustment::Save() {
    if (rt::Val(txtDays->text()) < 0) {
        ui::MsgBox("Invalid Date Selection ", ui::vbInformation, "Velkor");
        return;
    }
    SaveLvAdj();
}

void LeaveAdjustment::SaveLvAdj() {
    // A request for a code that names nobody would be counted for whoever gets that code later.
    const std::optional<hr::EmployeeFigures> named = NamedEmployee(txtempcode, employees_);
    if (!named) return;
    const hr::EmployeeFigures& employee = *named;
    hr::LeaveRequest r;
    r.empCode = txtempcode->text();
    r.empName = employee.name;
    r.empDesig = employee.desig;
    r.empAutoId = employee.autoId;
    r.year = ui::ComboText(cmbYear);
    r.adjType = ui::ComboText(CmbAdjType);
    r.from = df->dateTimeValue().date();
    r.to = DT->dateTimeValue().date();
    r.days = qint64(rt::Val(txtDays->text()));
    r.leaveType = ui::ComboText(CmbLeavType);
    r.approvalDate = DAP->dateTimeValue().date();
    r.remarks = txtRemark->text();
    r.eby = core::session().CurUser;
    r.edate = core::FndServerTime(core::FndServerNow());
    store_.Add(r);
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    Clear();
}

void LeaveAdjustment::FndNavMain(const QVariant& key) {
    core::resumeNext([this] { ClearSub(); });
    std::optional<hr::LeaveRequest> r;
    core::resumeNext([&] { r = store_.Find(key.toLongLong()); });
    if (r) {
        {
            // Showing a request is no typing: the figures stay empty until Enter.
            txtempcode->setText(r->empCode);
            ClearLeaves();
        }
        txtEmpAutoID->setText(r->empAutoId);
        txtempname->setText(r->empName);
        txtdesig->setText(r->empDesig);
        ui::SelectText(cmbYear, r->year);
        ui::SelectText(CmbAdjType, r->adjType);
        TXTstatus->setText(r->status);
        if (r->from.isValid()) df->setValue(r->from);
        if (r->to.isValid()) DT->setValue(r->to);
        txtDays->setText(QString::number(r->days));
        ui::SelectText(CmbLeavType, r->leaveType);
        txtRemark->setText(r->remarks);
    }
    showUpdateMode();
}
