#include "hr/MasterRoster.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/services/ErrorHandler.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace {
constexpr int kDayWidth = 40;  // the width of a day's column
}

MasterRoster::MasterRoster(QWidget* parent)
    : HrEntryForm("txtAutoIDS", "AutoID", {"HR_MasterRoster", "AutoID", hr::ListEnd::KeyZero}, parent) {
    setObjectName("Hr_MstrRoster");
    keyBox->setReadOnly(true);
    keyBox->setFocusPolicy(Qt::NoFocus);
    QGridLayout* g = fields();

    auto* emp = new QGroupBox("Employee", body());
    auto* eg = new QGridLayout(emp);
    auto box = [&](const char* name, bool readOnly, int maxLength) {
        auto* e = new QLineEdit(emp);
        e->setObjectName(name);
        e->setMaxLength(maxLength);
        if (readOnly) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        return e;
    };
    txtempcode = box("txtempcode", false, 20);
    txtempname = box("txtempname", true, 40);
    txtdesig = box("txtdesig", true, 40);
    txtEmpAutoID = box("txtEmpAutoID", false, 20);
    eg->addWidget(new QLabel("Employee Code", emp), 0, 0), eg->addWidget(txtempcode, 0, 1);
    eg->addWidget(new QLabel("Emp Auto ID", emp), 0, 2), eg->addWidget(txtEmpAutoID, 0, 3);
    eg->addWidget(new QLabel("Employee Name", emp), 1, 0), eg->addWidget(txtempname, 1, 1, 1, 3);
    eg->addWidget(new QLabel("Designation", emp), 2, 0), eg->addWidget(txtdesig, 2, 1, 1, 3);
    g->addWidget(emp, 0, 0);

    auto* roster = new QGroupBox("Roster", body());
    auto* rg = new QGridLayout(roster);
    const char* dayNames[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    for (int d = 1; d <= 7; ++d) {
        auto* l = new QLabel(dayNames[d - 1], roster);
        l->setAlignment(Qt::AlignCenter);
        rg->addWidget(l, 0, d);
    }
    QList<QWidget*> order{txtempcode, txtEmpAutoID};
    for (int w = 1; w <= 4; ++w) {
        rg->addWidget(new QLabel(QString("Week %1").arg(w), roster), w, 0);
        for (int d = 1; d <= 7; ++d) {
            auto* e = new QLineEdit(roster);
            e->setObjectName("txt" + hr::dayColumn(w, d));
            e->setMaxLength(kDayWidth);
            e->setMinimumWidth(80);
            rg->addWidget(e, w, d);
            days_[size_t(7 * (w - 1) + d - 1)] = e;
            order << e;
        }
    }
    g->addWidget(roster, 1, 0);
    order << AMButton1;
    setEnterOrder(order);

    txtempcode->installEventFilter(this);
    onEnter(txtempcode, [this] { txtempcode_Enter(); });
}

void MasterRoster::Form_Load() {
    setCaption("Master Roster");
    run([this] { Clear(); });
}

void MasterRoster::Clear() {
    ShowNextKey();
    showSaveMode();
    ClearSub();
}

void MasterRoster::ClearSub() {
    for (QLineEdit* e : days_) e->clear();
    for (QLineEdit* e : {txtempcode, txtempname, txtdesig, txtEmpAutoID}) e->clear();
}

bool MasterRoster::eventFilter(QObject* obj, QEvent* ev) {
    // Every key in the code box forgets the employee found before.
    if (obj == txtempcode && ev->type() == QEvent::KeyPress)
        for (QLineEdit* e : {txtEmpAutoID, txtempname, txtdesig}) e->clear();
    return HrEntryForm::eventFilter(obj, ev);
}

void MasterRoster::txtempcode_Enter() {
    // The code as typed, a whole number: "1,000" or "2.5" finds nobody, never the employee of its
    // leading digits.
    const std::optional<qint64> code = rt::TypedWholeNumber(txtempcode->text());
    if (!code) {
        ui::MsgBox("Invalid Employee Code", ui::vbInformation, "Velkor");
        return;
    }
    FndEmp(double(*code));
}

void MasterRoster::FndEmp(double code) {
    for (QLineEdit* e : {txtEmpAutoID, txtempname, txtdesig}) e->clear();
    // A failed read reaches the handler before anything is filled: no "0" is saved for it.
    const hr::EmployeeFigures f = employees_.FindByCode(code, false);
    txtempname->setText(f.name);
    txtdesig->setText(f.desig);
    txtEmpAutoID->setText(f.autoId);
}

void MasterRoster::Save() {
    if (isUpdateMode()) {
        ui::MsgBox("Can not Update", ui::vbInformation, "Velkor");
        return;
    }
    SaveRoster();
}

void MasterRoster::SaveRoster() {
    const std::optional<hr::EmployeeFigures> named = NamedEmployee(txtempcode, employees_);
    if (!named) return;
    const hr::EmployeeFigures& employee = *named;
    hr::Roster r;
    r.empCode = txtempcode->text();
    r.empName = employee.name;
    r.desig = employee.desig;
    r.empAutoId = employee.autoId;
    for (size_t i = 0; i < days_.size(); ++i) r.days[i] = days_[i]->text();
    store_.Add(r);
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    Clear();
}

void MasterRoster::FndNavMain(const QVariant& key) {
    core::resumeNext([this] { ClearSub(); });
    std::optional<hr::Roster> r;
    core::resumeNext([&] { r = store_.Find(key.toLongLong()); });
    if (r) {
        txtempcode->setText(r->empCode);
        txtempname->setText(r->empName);
        txtdesig->setText(r->desig);
        txtEmpAutoID->setText(r->empAutoId);
        for (size_t i = 0; i < days_.size(); ++i) days_[i]->setText(r->days[i]);
    }
    showUpdateMode();
}
