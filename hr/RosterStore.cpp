#include "hr/RosterStore.h"

#include <QStringList>

#include "hr/StoreText.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace hr {

QString dayColumn(int week, int day) { return QString("W%1%2").arg(week).arg(day); }

double RosterStore::MaxId() const { return core::FndMaxValue("AutoID", "HR_MasterRoster", QString()); }

qint64 RosterStore::Add(const Roster& r) const {
    const qint64 id = qint64(MaxId()) + 1;
    QStringList columns{"AutoID", "EmpCode", "EmpName", "Desig", "EmpAutoID"};
    QVariantList values{id, stored(r.empCode), stored(r.empName), stored(r.desig), stored(r.empAutoId)};
    for (int w = 1; w <= 4; ++w)
        for (int d = 1; d <= 7; ++d) {
            columns << dayColumn(w, d);
            values << stored(r.days[size_t(7 * (w - 1) + d - 1)]);
        }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << "?";
    core::MainConn.Execute("insert into HR_MasterRoster (" + columns.join(", ") + ") values (" + marks.join(",") + ")",
                           values);
    return id;
}

std::optional<Roster> RosterStore::Find(qint64 id) const {
    data::Recordset rs;
    rs.Open("select * from HR_MasterRoster where AutoID = ?", core::MainConn, {id});
    if (rs.eof()) return std::nullopt;
    Roster r;
    r.id = rs.Fields("AutoID").toLongLong();
    r.empCode = rs.Fields("EmpCode").toString();
    r.empName = rs.Fields("EmpName").toString();
    r.desig = rs.Fields("Desig").toString();
    r.empAutoId = rs.Fields("EmpAutoID").toString();
    for (int w = 1; w <= 4; ++w)
        for (int d = 1; d <= 7; ++d) r.days[size_t(7 * (w - 1) + d - 1)] = rs.Fields(dayColumn(w, d)).toString();
    return r;
}

}  // namespace hr
