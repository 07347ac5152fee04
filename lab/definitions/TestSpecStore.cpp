#include "lab/definitions/TestSpecStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace lab {

const SpecTable& testSpecs() {
    static const SpecTable t{"Lab_TestSpec", true, "Catgory,ItemType asc", true};
    return t;
}

const SpecTable& testGroups() {
    static const SpecTable t{"ItemTypes", false, "ItemType asc", false};
    return t;
}

namespace {

SpecValue readValue(const data::Recordset& rs, const SpecTable& t) {
    SpecValue v;
    v.id = rs.Fields("ItemID").toLongLong();
    v.text = rs.Fields("ItemType").toString();
    if (t.hasCategory) v.category = rs.Fields("Catgory").toString();
    v.dsable = rs.Fields("Dsable").toInt();
    v.emergencySlip = rs.Fields("EmergencySlip").toInt();
    return v;
}

}  // namespace

double TestSpecStore::MaxId() const { return core::FndMaxValue("ItemID", t_.table, QString()); }

KeyStep TestSpecStore::Step(const QString& shown, StepDirection d) const {
    return StepKey({t_.table, "ItemID"}, shown, d);
}

std::optional<SpecValue> TestSpecStore::Find(double id) const {
    data::Recordset rs;
    rs.Open(QString("select * from ") + t_.table + " where ItemID=?", core::MainConn, {id});
    if (rs.eof()) return std::nullopt;
    return readValue(rs, t_);
}

std::vector<SpecValue> TestSpecStore::All() const {
    data::Recordset rs;
    rs.Open(QString("select * from ") + t_.table + " order by " + t_.orderBy, core::MainConn);
    std::vector<SpecValue> out;
    for (; !rs.eof(); rs.MoveNext()) out.push_back(readValue(rs, t_));
    return out;
}

qint64 TestSpecStore::Insert(const SpecValue& v, const QString& eby, const QString& edate) const {
    const qint64 id = qint64(MaxId()) + 1;
    QString cols = "ItemID, ItemType, Eby, Edate, EmergencySlip";
    QVariantList values{id, v.text, eby, edate, v.emergencySlip};
    if (t_.insertsDsable) {
        cols += ", Dsable";
        values << 0;
    }
    if (t_.hasCategory) {
        cols += ", Catgory";
        values << v.category;
    }
    core::MainConn.Execute(QString("insert into ") + t_.table + " (" + cols + ") values (" +
                               data::Placeholders(values.size()) + ")",
                           values);
    return id;
}

bool TestSpecStore::Update(double id, const SpecValue& v) const {
    QString sets = "ItemType = ?, Dsable = ?, EmergencySlip = ?";
    QVariantList values{v.text, v.dsable, v.emergencySlip};
    if (t_.hasCategory) {
        sets += ", Catgory = ?";
        values << v.category;
    }
    values << id;
    return core::MainConn.Execute(QString("update ") + t_.table + " set " + sets + " where ItemID = ?", values) > 0;
}

}  // namespace lab
