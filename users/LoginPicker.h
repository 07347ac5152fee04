#pragma once
// The "Login Nmae" row that the rights forms open with: its label and the list of logins (CmbLogin).
#include <functional>

class QBoxLayout;
class QComboBox;
class QWidget;

namespace ui {
class FormBase;
}

namespace users {

// Adds the label and the list to row, the list taking stretch of the row's room.
QComboBox* AddLoginPicker(QWidget* form, QBoxLayout* row, int stretch = 0);
// Fills the form's CmbLogin with every login name.
void FillLoginPicker(QWidget* form);
// Runs load, under the form's error guard, once for each choice of a login: when the list's choice
// changes (a pick or the program), and when the login already chosen is picked again. A pick that
// changes the choice tells both of Qt's signals; it loads once, so a failure is told once.
void OnLoginPicked(ui::FormBase* form, QComboBox* picker, std::function<void()> load);

}  // namespace users
