#include "hr/HrEntryForm.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/Lookups.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace hr {

QString WorkstationTime() {
    const QString& now = core::session().CurDateTime;
    return now.isEmpty() ? QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss") : now;
}

}  // namespace hr

HrEntryForm::HrEntryForm(const QString& keyBoxName, const QString& keyCaption, const hr::KeyWalk& walk,
                         QWidget* parent)
    : ui::FirstGenForm(parent, 0), walk_(walk) {
    auto* outer = new QVBoxLayout(body());
    auto* keyRow = new QHBoxLayout;
    auto* keyLabel = new QLabel(keyCaption, body());
    keyBox = new QLineEdit(body());
    keyBox->setObjectName(keyBoxName);
    keyBox->setMaximumWidth(120);
    keyBox->setStyleSheet("QLineEdit { background-color: #000080; color: #ffffff; }");
    keyLabel->setBuddy(keyBox);
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(keyBox);
    keyRow->addStretch(1);
    outer->addLayout(keyRow);
    fields_ = new QGridLayout;
    outer->addLayout(fields_);

    auto button = [&](const char* name, const QString& caption, void (HrEntryForm::*fn)()) {
        auto* b = new ui::AMButton(caption, Frame1);
        b->setObjectName(name);
        b->setMinimumWidth(90);
        buttonRow()->addWidget(b);
        connect(b, &QPushButton::clicked, this, guarded([this, fn] { (this->*fn)(); }));
        return b;
    };
    AMButton1 = button("AMButton1", "Save", &HrEntryForm::Save);
    AMButton2 = button("AMButton2", "Clear", &HrEntryForm::ClearClicked);
    AMButton3 = button("AMButton3", "<<", &HrEntryForm::Previous);
    AMButton4 = button("AMButton4", ">>", &HrEntryForm::Next);
    buttonRow()->addStretch(1);
    setSaveButton(AMButton1, "Save", "Update");
}

void HrEntryForm::ShowNextKey() {
    keyBox->clear();
    keyBox->setText(QString::number(qint64(core::FndMaxValue(walk_.field, walk_.table, QString())) + 1));
}

void HrEntryForm::Step(hr::Direction d) {
    const hr::WalkStep s = hr::Walk(walk_, keyBox->text(), d);
    switch (s.shows) {
        case hr::WalkStep::Untouched: keyBox->setText(s.box); break;
        case hr::WalkStep::End:
            ClearSub();
            keyBox->setText(s.box);
            break;
        case hr::WalkStep::Row:
            keyBox->setText(s.box);
            FndNavMain(qlonglong(rt::Val(s.box)));
            break;
    }
}

std::optional<hr::EmployeeFigures> HrEntryForm::NamedEmployee(QLineEdit* codeBox, const hr::EmployeeStore& employees) {
    const std::optional<qint64> code = employees.NamedCode(codeBox->text());
    if (!code) {
        ui::MsgBox("Invalid Employee Code", ui::vbInformation, "Velkor");
        codeBox->setFocus();
        return std::nullopt;
    }
    return employees.FindByCode(double(*code), false);
}
