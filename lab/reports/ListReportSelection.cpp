#include "lab/reports/ListReportSelection.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

#include "platform/ui/Controls.h"

namespace lab {

QComboBox* pickList(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->setMinimumContentsLength(18);
    return c;
}

QString titleDate(const ui::DateBox* d) {
    return QLocale::c().toString(d->dateTimeValue().date(), QStringLiteral("dd-MMM-yy"));
}

ListSelection addListSelection(QGridLayout* fields, QWidget* parent, const char* loginCaption,
                               const char* testCaption) {
    ListSelection s;
    s.from = new ui::DateBox(parent);
    s.from->setObjectName("DtpFrom");
    s.to = new ui::DateBox(parent);
    s.to->setObjectName("DtpTo");
    s.login = pickList(parent, "CmbLogin");
    s.test = pickList(parent, "cmbService");
    s.group = pickList(parent, "CmbTestGroup");
    fields->addWidget(s.from, 0, 0);
    fields->addWidget(new QLabel("To", parent), 0, 1);
    fields->addWidget(s.to, 0, 2);
    fields->addWidget(new QLabel(loginCaption, parent), 1, 0);
    fields->addWidget(s.login, 1, 1, 1, 2);
    fields->addWidget(new QLabel(testCaption, parent), 2, 0);
    fields->addWidget(s.test, 2, 1, 1, 2);
    return s;
}

}  // namespace lab
