#pragma once
// The fixed table of financial years the login offers: label, year database, period and flags.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace users {

struct FinYear {
    QString label;     // "2017-2018"
    QString database;  // "hos1718"
    QDate from, to;    // 1 July .. 30 June
    short yearOpen = 0;
    short acYearOpen = 0;
};

// The nine years, "2009-2010" first.
const QList<FinYear>& FinancialYears();
// The row of that label (exact compare), or nullptr.
const FinYear* FindFinancialYear(const QString& label);

namespace testhooks {
// When set, maps a year's database name to the one the login connects to (a suite's own database).
extern std::function<QString(const QString& database)> yearDatabase;
}

}  // namespace users
