#include "stores/general/gatepass/GatePassStore.h"

#include <QVariantList>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/TypedNumber.h"
#include "stores/common/StoreFormKit.h"

namespace stores {

using core::MainConn;

qlonglong NextGatePassSerial() { return qlonglong(core::FndMaxValue("MnSr", "str_gpmstr", "")) + 1; }

qlonglong NextGatePassNo(const QString& direction) {
    return qlonglong(core::FndMaxValue("MnSr", "str_gpmstr", " where GPTYP = ?", {direction})) + 1;
}

double PreviousGatePass(const std::optional<double>& below) {
    if (!below) return core::FndMaxValue("MnSr", "str_gpmstr", "");
    return core::FndMaxValue("MnSr", "str_gpmstr", " where MnSr < ?", {*below});
}

double NextGatePass(const std::optional<double>& above) {
    if (!above) return core::FndMinValue("MnSr", "str_gpmstr", "");
    return core::FndMinValue("MnSr", "str_gpmstr", " where MnSr > ?", {*above});
}

std::optional<GatePassHeader> FindGatePass(double mainSerial) {
    data::Recordset rs = MainConn.Query("select * from str_gpmstr where MnSr = ?", {mainSerial});
    if (rs.eof()) return std::nullopt;
    GatePassHeader h;
    h.mainSerial = rs.Fields("MnSr").toLongLong();
    h.passNo = rs.Fields("GPSr").toLongLong();
    h.direction = cellText(rs.Fields("GPTYP"));
    h.returnable = cellText(rs.Fields("ttypr"));
    h.person = cellText(rs.Fields("MR"));
    h.department = cellText(rs.Fields("Dept"));
    h.purpose = cellText(rs.Fields("ForS"));
    h.destination = cellText(rs.Fields("TOA"));
    h.period = cellText(rs.Fields("Prid"));
    h.periodUnit = cellText(rs.Fields("PrdYIr"));
    h.comments = cellText(rs.Fields("Cmnts"));
    return h;
}

QList<GatePassLine> GatePassLines(double mainSerial) {
    data::Recordset rs = MainConn.Query(
        "select Particular, Unit, Qty, Stus, Remarks from str_gpdetail where MainSrNo = ? order by SrNo", {mainSerial});
    QList<GatePassLine> lines;
    for (; !rs.eof(); rs.MoveNext()) {
        GatePassLine l;
        for (int c = 0; c < 5; ++c) l << (c == 2 && !rs.Fields(c).isNull() ? plainNumber(rs.Fields(c).toDouble()) : cellText(rs.Fields(c)));
        lines << l;
    }
    return lines;
}

QStringList GatePassItems() {
    data::Recordset rs = MainConn.Query("select ItmDES from str_subitems");
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << cellText(rs.Fields(0));
    return out;
}

namespace {
// The number a number column is given, or the refusal naming the box (or the line and the column)
// with the server's own words: a period of 2.5 or past the INT column is never rounded or clamped.
QVariant numberFor(const QString& text, const QString& caption, const rt::NumberColumn& numbers, const char* column,
                   qsizetype row) {
    const rt::TypedNumber n = rt::ReadTypedNumber(text, numbers);
    if (!n.ok())
        throw rt::RuntimeError(-2147217913, rt::TypedNumberRefusal(caption, text, n, numbers) +
                                                QStringLiteral(" Nothing was saved. (Incorrect %1 value: '%2' for "
                                                               "column `%3` at row %4)")
                                                    .arg(numbers.whole ? "integer" : "double", text,
                                                         QLatin1String(column))
                                                    .arg(row));
    return n.value;
}
}  // namespace

QString GatePassNumberLock() { return MainConn.DefaultDatabase() + ".str_gpmstr.MnSr"; }

GatePassHeader SaveGatePass(GatePassHeader h, const QList<GatePassLine>& lines, const QString& by,
                            const QString& store) {
    if (lines.isEmpty()) throw rt::RuntimeError(rt::err::InvalidCall, "A gate pass without lines cannot be saved");
    QVariantList header{h.mainSerial, h.passNo,      h.direction, h.returnable, h.person,
                        h.department, h.purpose,     h.destination, numberFor(h.period, "Period", rt::kIntColumn, "Prid", 1),
                        h.periodUnit, h.comments,    by,          core::FndServerTime(core::FndServerNow()), store};
    QVariantList values;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const GatePassLine& l = lines[i];
        values << h.mainSerial << qlonglong(i + 1) << l.value(0) << l.value(1)
               << numberFor(l.value(2), QStringLiteral("Quantity of line %1").arg(i + 1), rt::kDoubleColumn, "Qty", i + 1) << l.value(3) << l.value(4);
    }
    // The numbers are read under the lock every workstation takes them under, inside the transaction
    // that writes them: no other save reads the same largest before this commit.
    data::ServerLock lock(MainConn, GatePassNumberLock());
    data::runTransaction(MainConn, [&] {
        h.mainSerial = NextGatePassSerial();
        h.passNo = NextGatePassNo(h.direction);
        header[0] = h.mainSerial;
        header[1] = h.passNo;
        for (qsizetype i = 0; i < values.size(); i += 7) values[i] = h.mainSerial;
        MainConn.Execute(
            "insert into str_gpmstr (MnSr,GPSr,GPTYP,ttypr,MR,Dept,ForS,TOA,Prid,PrdYIr,Cmnts,Eby,Edate,StrTyp) "
            "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            header);
        MainConn.Execute("insert into str_gpdetail (MainSrNo,SrNo,Particular,Unit,Qty,Stus,Remarks) values " +
                             data::PlaceholderRows(lines.size(), 7),
                         values);
    });
    return h;
}

}  // namespace stores
