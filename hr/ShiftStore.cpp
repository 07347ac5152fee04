#include "hr/ShiftStore.h"

#include <QStringList>

#include "hr/StoreText.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace hr {

double ShiftStore::MaxId() const { return core::FndMaxValue("AutoID", "HR_ShiftTiming", QString()); }

qint64 ShiftStore::Add(const Shift& s) const {
    const qint64 id = qint64(MaxId()) + 1;
    QStringList columns{"AutoID", "Shift"};
    QVariantList values{id, stored(s.name)};
    for (size_t i = 0; i < kShiftTimeColumns.size(); ++i) {
        columns << kShiftTimeColumns[i];
        values << (s.times[i].isValid() ? QVariant(s.times[i].toString("HH:mm:ss")) : QVariant());
    }
    for (size_t i = 0; i < kShiftFigureColumns.size(); ++i) {
        columns << kShiftFigureColumns[i];
        values << stored(s.figures[i]);
    }
    columns << "Remarks";
    values << stored(s.remarks);
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << "?";
    core::MainConn.Execute("insert into HR_ShiftTiming (" + columns.join(", ") + ") values (" + marks.join(",") + ")",
                           values);
    return id;
}

std::optional<Shift> ShiftStore::Find(qint64 id) const {
    data::Recordset rs;
    rs.Open("select * from HR_ShiftTiming where AutoID = ?", core::MainConn, {id});
    if (rs.eof()) return std::nullopt;
    Shift s;
    s.id = rs.Fields("AutoID").toLongLong();
    s.name = rs.Fields("Shift").toString();
    for (size_t i = 0; i < kShiftTimeColumns.size(); ++i) {
        const QVariant v = rs.Fields(kShiftTimeColumns[i]);
        s.times[i] = v.isNull()                              ? QTime()
                     : v.typeId() == QMetaType::QTime      ? v.toTime()
                     : v.typeId() == QMetaType::QDateTime ? v.toDateTime().time()
                                                           : QTime::fromString(v.toString().left(8), "HH:mm:ss");
    }
    for (size_t i = 0; i < kShiftFigureColumns.size(); ++i) s.figures[i] = rs.Fields(kShiftFigureColumns[i]).toString();
    s.remarks = rs.Fields("Remarks").toString();
    return s;
}

}  // namespace hr
