#include "assets/AssetReportStore.h"

#include <QStringList>

#include "core/startup/Globals.h"
#include "platform/report/Read.h"
#include "platform/settings/SiteSettings.h"

namespace assets {

report::RowSet SheetRows() { return report::readRows(core::MainConn, "SELECT * FROM 0_mega"); }

namespace {

QString quotedName(const QString& name) {
    QString n = name;
    n.replace('`', "``");
    return '`' + n + '`';
}

// One half of the statement, its pieces each ending a line; `db` prefixes the three tables.
QString half(const QString& db) {
    const QString from = db.isEmpty()
                             ? QString(" FROM str_subitems I INNER JOIN (str_transcations T INNER JOIN "
                                       "str_transcations_detail D ON T.TMN = D.MnTrans) ON I.srno = D.sUBitmSrNo ")
                             : " FROM " + db + "str_subitems I INNER JOIN (" + db + "str_transcations T INNER JOIN " +
                                   db + "str_transcations_detail D ON T.TMN = D.MnTrans) ON I.srno = D.sUBitmSrNo ";
    const QStringList pieces{
        " SELECT ",
        " T.Strtyp, D.AcpQty, D.UnitCode, D.Site, D.SiteCode, D.Dept, D.DeptCode, D.Floor, D.FloorCode, D.room, "
        "D.roomcode, ",
        " T.ForDept, T.Ttype, I.ItmDES, I.ItmCod ",
        from,
        " WHERE ",
        " I.ItmType IN ('FIX ITEMS','FIXED ITEM','FIXED ITEMS','ASSETS') ",
        " AND Ttype IN ('SIN','SRN')",
    };
    QString sql;
    for (const QString& p : pieces) sql += p + "\r\n";
    return sql;
}

}  // namespace

QString PlacementStatement(const QString& secondYear) {
    QString sql = half(QString());
    if (!secondYear.isEmpty()) sql += " Union All" + half(quotedName(secondYear) + '.');
    return sql;
}

report::RowSet PlacementRows() {
    const QString second = settings::site().year1516Database.trimmed();
    const QString current = core::MainConn.Query("SELECT DATABASE()").Fields(0).toString();
    const bool same = !second.isEmpty() && current.compare(second, Qt::CaseInsensitive) == 0;
    return report::readRows(core::MainConn, PlacementStatement(same ? QString() : second));
}

}  // namespace assets
