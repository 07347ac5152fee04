#pragma once
// The statements of the merit list: the included applications under the chosen filters, the logins
// that entered applications, and the copy of the qualification marks into the applications. All run
// on core::MainConn with bound values; failures are raised for the form's handler.
#include <QString>
#include <QStringList>

#include "platform/report/Data.h"

namespace college {

struct MeritFilter {
    QString program;  // empty: any
    QString formType;
    QString login;
    enum Status { Any, Eligible, Ineligible } status = Any;
};

// Every column of the included applications that pass the filter (eligible: at least 440 copied MCAT
// marks).
report::RowSet MeritApplications(const MeritFilter& f);
// Each login that entered an application, once, upper-cased.
QStringList ApplicationLogins();
// Copies the marks of every application (excluded ones too) from its qualification lines, in one
// transaction; a kind of mark without a line keeps its value; of two lines of one kind the one with
// the higher line number wins. Returns the number of applications.
int CopyQualificationMarks();

}  // namespace college
