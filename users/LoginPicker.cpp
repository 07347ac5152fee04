#include "users/LoginPicker.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <memory>
#include <utility>

#include "core/services/Lists.h"
#include "platform/ui/FormBase.h"

namespace users {

QComboBox* AddLoginPicker(QWidget* form, QBoxLayout* row, int stretch) {
    row->addWidget(new QLabel("Login Nmae", form));
    auto* picker = new QComboBox(form);
    picker->setObjectName("CmbLogin");
    picker->setEditable(false);
    picker->setMinimumWidth(220);
    row->addWidget(picker, stretch);
    return picker;
}

void FillLoginPicker(QWidget* form) { core::FillCombo(form, "CmbLogin", "login", "LoginName", 0, ""); }

void OnLoginPicked(ui::FormBase* form, QComboBox* picker, std::function<void()> load) {
    // Both slots run under the form's guard (its connect), and load as a guarded step of its own: a
    // failed load is told there and never stops the handler that changed the list. The entry a change
    // has just loaded, until the pick that made it (if a pick did) has been told.
    auto changedTo = std::make_shared<int>(-2);
    form->connect(picker, &QComboBox::currentIndexChanged, form, [form, picker, changedTo, load](int index) {
        *changedTo = index;
        QTimer::singleShot(0, picker, [changedTo] { *changedTo = -2; });
        form->run(load);
    });
    form->connect(picker, &QComboBox::activated, form, [form, changedTo, load](int index) {
        if (std::exchange(*changedTo, -2) == index) return;
        form->run(load);
    });
}

}  // namespace users
