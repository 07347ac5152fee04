#include "users/FinancialYears.h"

namespace users {

namespace {
YearDatabaseMap* g_yearDatabaseMap = nullptr;
}

void setYearDatabaseMap(YearDatabaseMap* map) { g_yearDatabaseMap = map; }

QString ConnectedYearDatabase(const QString& yearDatabase) {
    return g_yearDatabaseMap ? g_yearDatabaseMap->databaseFor(yearDatabase) : yearDatabase;
}

const QList<FinYear>& FinancialYears() {
    static const QList<FinYear> years = [] {
        struct Row { const char* label; const char* db; int start; short open; short acOpen; };
        const Row rows[] = {
            {"2009-2010", "hospital", 2009, 0, 0}, {"2010-2011", "HOS1011", 2010, 0, 0},
            {"2011-2012", "HOS1112", 2011, 0, 0},  {"2012-2013", "HOS1213", 2012, 0, 0},
            {"2013-2014", "HOS1314", 2013, 0, 0},  {"2014-2015", "HOS1415", 2014, 0, 0},
            {"2015-2016", "HOS1516", 2015, 0, 1},  {"2016-2017", "HOS1617", 2016, 0, 1},
            {"2017-2018", "hos1718", 2017, 1, 1},
        };
        QList<FinYear> l;
        for (const Row& r : rows)
            l.append({r.label, r.db, QDate(r.start, 7, 1), QDate(r.start + 1, 6, 30), r.open, r.acOpen});
        return l;
    }();
    return years;
}

const FinYear* FindFinancialYear(const QString& label) {
    for (const FinYear& y : FinancialYears())
        if (y.label == label) return &y;
    return nullptr;
}

}  // namespace users
