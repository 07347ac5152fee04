#pragma once
// The rights check boxes of the login administration, ticked from a login's rights rows.
#include <QString>
#include <QVariant>

class QWidget;

namespace users {

// Ticks every check box of the form whose caption is a rights row's DisplayMnu for the login.
// Errors are ignored row by row: a row that cannot tick (a NULL caption) is skipped and the others
// still tick; nothing is ticked when the read fails.
QVariant TickLoginRights(const QString& login, QWidget* form);
// Ticks every check box of the form whose caption equals caption exactly.
QVariant TickRightCheckBox(const QString& caption, QWidget* form);

}  // namespace users
