#include "lab/definitions/ValueListStore.h"

#include <QDateTime>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"

namespace lab {

const ValueTable& comboValues() {
    static const ValueTable t{"Lab_Combo", "Description", true, "CombID, ID"};
    return t;
}

const ValueTable& unitValues() {
    static const ValueTable t{"lab_units", "units", false, "units, ID"};
    return t;
}

QString WorkstationTime() {
    const QString& now = core::session().CurDateTime;
    return now.isEmpty() ? QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss") : now;
}

namespace {

ListValue readValue(const data::Recordset& rs, const ValueTable& t) {
    ListValue v;
    v.id = rs.Fields("ID").toLongLong();
    if (t.hasComboId) v.comboId = rs.Fields("CombID");
    v.text = rs.Fields(t.textColumn).toString();
    v.dsable = rs.Fields("Dsable").toInt();
    return v;
}

}  // namespace

double ValueListStore::MaxId() const { return core::FndMaxValue("ID", t_.table, QString()); }

std::optional<ListValue> ValueListStore::Find(qint64 id) const {
    data::Recordset rs;
    rs.Open(QString("select * from ") + t_.table + " where ID = ?", core::MainConn, {id});
    if (rs.eof()) return std::nullopt;
    return readValue(rs, t_);
}

std::vector<ListValue> ValueListStore::Enabled(const ValueFilter& f) const {
    QString condition;
    QVariantList params;
    if (f.kind == ValueFilter::OneList) {
        condition = " and CombID = ?";
        params << f.comboId;
    } else if (f.kind == ValueFilter::TextContains) {
        condition = QString(" and ") + t_.textColumn + " LIKE ?";
        params << "%" + f.text + "%";
    }
    data::Recordset rs;
    rs.Open(QString("select * from ") + t_.table + " where dsable = 0 " + condition + " order by " + t_.orderBy,
            core::MainConn, params);
    std::vector<ListValue> out;
    for (; !rs.eof(); rs.MoveNext()) out.push_back(readValue(rs, t_));
    return out;
}

qint64 ValueListStore::Insert(const ListValue& v, const QString& eby, const QString& edate) const {
    const qint64 id = qint64(MaxId()) + 1;
    if (t_.hasComboId)
        core::MainConn.Execute(QString("insert into ") + t_.table + " (ID, " + t_.textColumn +
                                   ", CombID, Dsable, Eby, Edate) values (?, ?, ?, 0, ?, ?)",
                               {id, v.text, v.comboId, eby, edate});
    else
        core::MainConn.Execute(QString("insert into ") + t_.table + " (ID, " + t_.textColumn +
                                   ", Dsable, Eby, Edate) values (?, ?, 0, ?, ?)",
                               {id, v.text, eby, edate});
    return id;
}

void ValueListStore::Update(qint64 id, const ListValue& v, const QString& eby, const QString& edate) const {
    int rows;
    if (t_.hasComboId)
        rows = core::MainConn.Execute(QString("update ") + t_.table + " set " + t_.textColumn +
                                          " = ?, CombID = ?, Dsable = 0, Eby = ?, Edate = ? where ID = ?",
                                      {v.text, v.comboId, eby, edate, id});
    else
        rows = core::MainConn.Execute(QString("update ") + t_.table + " set " + t_.textColumn +
                                          " = ?, Dsable = 0, Eby = ?, Edate = ? where ID = ?",
                                      {v.text, eby, edate, id});
    if (rows == 0)
        throw data::DbError(data::ErrNoCurrentRow,
                            "Either BOF or EOF is True, or the current record has been deleted. Requested "
                            "operation requires a current record.");
}

}  // namespace lab
