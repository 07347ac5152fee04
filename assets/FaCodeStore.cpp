#include "assets/FaCodeStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace assets {

void FaRows(const FaTable& t, const FaFilter& filter, const std::function<void(const FaCodeRow&)>& fn) {
    QString sql = QString("select AutoID, %1, Code, %2 from %3 where IFNULL(Dsable,0) = 0")
                      .arg(t.nameColumn, t.listColumn, t.table);
    QVariantList params;
    if (filter.listValue) {
        sql += QString(" AND %1 = ?").arg(t.listColumn);
        params << *filter.listValue;
        if (t.classColumn && filter.classValue) {
            sql += QString(" AND %1 = ?").arg(t.classColumn);
            params << *filter.classValue;
        }
    } else if (filter.nameLike) {
        sql += QString(" AND %1 LIKE ?").arg(t.nameColumn);
        params << data::LikeContains(*filter.nameLike);
    }
    sql += QString(" Order by %1,%2").arg(t.listColumn, t.nameColumn);
    for (data::Recordset rs = core::MainConn.Query(sql, params); !rs.eof(); rs.MoveNext())
        fn({rs.Fields(0).toLongLong(), rs.Fields(1).toString(), rs.Fields(2).toString(), rs.Fields(3).toString()});
}

std::optional<FaCodeRow> FaRowNamed(const FaTable& t, const QString& name) {
    data::Recordset rs = core::MainConn.Query(
        QString("SELECT AutoID, %1, Code, %2 FROM %3 where %1 = ? LIMIT 1").arg(t.nameColumn, t.listColumn, t.table),
        {name});
    if (rs.eof()) return std::nullopt;
    return FaCodeRow{rs.Fields(0).toLongLong(), rs.Fields(1).toString(), rs.Fields(2).toString(),
                     rs.Fields(3).toString()};
}

qint64 FaNextId(const FaTable& t) { return qint64(core::FndMaxValue("AutoID", t.table, QString())) + 1; }

qint64 FaInsert(const FaTable& t, const QString& name, const QString& code, const QString& listValue,
                const QString& classValue, const QString& by, const QString& when) {
    // Without a unique key the lock alone keeps two workstations from taking one number.
    std::optional<data::ServerLock> lock;
    if (t.lockKey) lock.emplace(core::MainConn, core::MainConn.DefaultDatabase() + "." + t.table + ".AutoID");
    const qint64 id = FaNextId(t);
    QString columns = QString("AutoID, %1, %2, Code, Eby, Edate").arg(t.nameColumn, t.listColumn);
    QVariantList values{id, name, listValue, code, by, when};
    if (t.classColumn) {
        columns += QString(", %1").arg(t.classColumn);
        values << classValue;
    }
    core::MainConn.Execute(QString("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?%3)")
                               .arg(t.table, columns, t.classColumn ? ",?" : ""),
                           values);
    return id;
}

void FaUpdateList(const FaTable& t, qint64 autoId, const QString& listValue) {
    core::MainConn.Execute(QString("UPDATE %1 set %2 = ? WHERE AutoID = ?").arg(t.table, t.listColumn),
                           {listValue, autoId});
}

}  // namespace assets
