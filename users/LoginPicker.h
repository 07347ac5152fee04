#pragma once
// The "Login Nmae" row that the rights forms open with: its label and the list of logins (CmbLogin).
class QBoxLayout;
class QComboBox;
class QWidget;

namespace users {

// Adds the label and the list to row, the list taking stretch of the row's room.
QComboBox* AddLoginPicker(QWidget* form, QBoxLayout* row, int stretch = 0);
// Fills the form's CmbLogin with every login name.
void FillLoginPicker(QWidget* form);

}  // namespace users
