#include "core/mainwindow/AgeCalculator.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/services/ActivityLog.h"
#include "core/services/AgeCalculation.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"

AgeCalculator::AgeCalculator(QWidget* parent) : QDialog(parent) {
    Label3 = new QLabel("Date of Birth", this);
    Label3->setObjectName("Label3");
    D1 = new QDateEdit(QDate::currentDate(), this);
    D1->setObjectName("D1");
    D1->setCalendarPopup(true);
    D1->setDisplayFormat("dd-MMM-yyyy");
    Command1 = new QPushButton("Calculate", this);
    Command1->setObjectName("Command1");
    Command1->setAutoDefault(false);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(D1, 0, 1);
    grid->addWidget(Command1, 0, 2);
    grid->addWidget(Label2, 1, 0, 1, 3);
    resize(420, 110);

    D1->installEventFilter(this);
    ui::connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
}

void AgeCalculator::Form_Load() {
    setWindowTitle("Age Calculator");
    core::CenterForm(this, nullptr);
    core::cEvent("Age Calc Form Loaded");
    Label2->setText("");
}

bool AgeCalculator::eventFilter(QObject* watched, QEvent* event) {
    // A date changed by keyboard makes the shown age stale.
    if (watched == D1 && event->type() == QEvent::KeyPress) Label2->setText("");
    return QDialog::eventFilter(watched, event);
}

void AgeCalculator::Command1_Click() {
    Label2->setText("");
    try {
        core::CalcAge(D1->date());
        DateDiffYrs = core::session().AgeYears;
        DateDiffMnts = core::session().AgeMonths;
        DateDiffDys = core::session().AgeDays;
        auto n = [](double v) { return QString::number(qlonglong(v)); };
        Label2->setText("     " + n(DateDiffYrs) + "  " + "     " + n(DateDiffMnts) + "  " + "   " + n(DateDiffDys));
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}
