#include "users/LoginPicker.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "core/services/Lists.h"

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

}  // namespace users
