#include "users/WorkstationStore.h"

#include <QVariantList>

#include "core/startup/Globals.h"
#include "core/startup/PasswordScrambling.h"
#include "platform/data/Data.h"
#include "platform/runtime/Runtime.h"

namespace users {

using core::MainConn;

QList<KnownWorkstation> WorkstationStore::Known() {
    QList<KnownWorkstation> out;
    data::Recordset rs;
    rs.Open("select ComputerID, ComputerName from Login_Workstations order by ComputerName, LastLogin desc", MainConn);
    for (; !rs.eof(); rs.MoveNext()) {
        QString plainId;
        try {
            plainId = core::DecodePwd(rt::CStr(rs.Fields("ComputerID")));
        } catch (const rt::RuntimeError&) {
            continue;
        }
        // A workstation known without a name is listed by its identifier alone.
        const QVariant name = rs.Fields("ComputerName");
        out.append({plainId, name.isNull() ? QStringLiteral("") : rt::CStr(name)});
    }
    return out;
}

QStringList WorkstationStore::Services(const QString& filter) {
    QStringList out;
    data::Recordset rs;
    rs.Open("select * from menuname where IFNULL(DispName,'-') <> '-' " +
                QString(filter.isEmpty() ? "" : " AND DispName Like ?") + "  Order bY DispName",
            MainConn, filter.isEmpty() ? QVariantList{} : QVariantList{data::LikeContains(filter)});
    for (; !rs.eof(); rs.MoveNext()) out << rt::CStr(rs.Fields("DispName"));
    return out;
}

QVariantList WorkstationStore::RightsOf(const QString& storedId) {
    QVariantList out;
    data::Recordset rs;
    rs.Open("SELECT * FROM Login_System_Rights WHERE COMPUTERID = ?", MainConn, {storedId});
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields("Service");
    return out;
}

void WorkstationStore::RemoveRights(const QString& storedId, const QStringList& onlyServices) {
    if (onlyServices.isEmpty()) {
        MainConn.Execute("DELETE  FROM Login_System_Rights WHERE ComputerID =?", {storedId});
        return;
    }
    QVariantList params{storedId};
    for (const QString& s : onlyServices) params << s;
    MainConn.Execute("DELETE  FROM Login_System_Rights WHERE ComputerID =? AND Service IN (" +
                         data::Placeholders(onlyServices.size()) + ")",
                     params);
}

void WorkstationStore::AddRights(const QList<WorkstationRight>& rights) {
    if (rights.isEmpty()) return;
    QVariantList params;
    for (const WorkstationRight& r : rights) params << r.storedId << r.computerName << r.service << r.by << r.when << r.category;
    MainConn.Execute("INSERT INTO Login_System_Rights (ComputerID,ComputerName,Service,Eby,Edate,Catagory) "
                     "VALUES " + data::PlaceholderRows(rights.size(), 6),
                     params);
}

}  // namespace users
