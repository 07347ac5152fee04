#include "stores/surgical/PartyStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "stores/surgical/SurgicalValues.h"

namespace surgical {

void InsertParty(const Party& p, const QString& user, const QString& stamp) {
    core::MainConn.Execute("insert into Supplier (Sname,ContactNo,Addrs,Stype,LogName,Enterydate) values(?,?,?,?,?,?)",
                           {text(p.name), text(p.contact), text(p.address), text(p.type), user, stamp});
}

std::optional<Party> FindParty(const QString& name) {
    data::Recordset rs;
    rs.Open("select * from Supplier where Sname=?", core::MainConn, {name});
    if (rs.eof()) return std::nullopt;
    return Party{rs.Fields("Sname").toString(), rs.Fields("ContactNo").toString(), rs.Fields("Addrs").toString(),
                 rs.Fields("Stype").toString()};
}

}  // namespace surgical
