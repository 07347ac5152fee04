#pragma once
// The lists of the outdoor report forms' selections.
class QComboBox;
class QWidget;

namespace outdoor {

// A selection list that takes a typed text as well as a pick, without adding it as an entry; wide
// enough for `chars` characters.
QComboBox* reportList(QWidget* parent, const char* name, int chars);

}  // namespace outdoor
