#include "hr/HrListStore.h"

#include "hr/StoreText.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace hr {

double HrListStore::MaxId() const { return core::FndMaxValue("AutoID", "HR_Misc", QString()); }

qint64 HrListStore::Add(const QString& category, const QString& description) const {
    const qint64 id = qint64(MaxId()) + 1;
    core::MainConn.Execute("insert into HR_Misc (AutoID, Catag, Descrp) values (?, ?, ?)", {id, stored(category), stored(description)});
    return id;
}

std::vector<HrListRow> HrListStore::All() const {
    data::Recordset rs;
    rs.Open("select * from HR_Misc", core::MainConn);
    std::vector<HrListRow> out;
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({rs.Fields("AutoID").toLongLong(), rs.Fields("Catag").toString(), rs.Fields("Descrp").toString()});
    return out;
}

}  // namespace hr
