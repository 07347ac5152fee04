#pragma once
// The fixed table of financial years the login offers: label, year database, period and flags.
#include <QDate>
#include <QList>
#include <QString>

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

// Which database the login connects to for a year's database, when set: a test sets one to send
// every year to its suite's own database.
class YearDatabaseMap {
public:
    virtual ~YearDatabaseMap() = default;
    virtual QString databaseFor(const QString& yearDatabase) = 0;
};
// nullptr (the start): the year's own database. The caller keeps it alive while it is set.
void setYearDatabaseMap(YearDatabaseMap* map);
// The database the login connects to for that year's database.
QString ConnectedYearDatabase(const QString& yearDatabase);

}  // namespace users
