#include "outdoor/ReportLists.h"

#include <QComboBox>

namespace outdoor {

QComboBox* reportList(QWidget* parent, const char* name, int chars) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(chars);
    return c;
}

}  // namespace outdoor
