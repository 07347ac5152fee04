#include "stores/general/DemandStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/ServerTime.h"
#include "stores/common/StoreStock.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Error.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoredDocument.h"

namespace stores {

using core::MainConn;

qlonglong NextDemandNo() { return qlonglong(core::FndMaxValue("DmNo", "Str_DmndMstr", "")) + 1; }

qlonglong NextDemandSerial(const QString& store) {
    return qlonglong(core::FndMaxValue("DmSr", "Str_DmndMstr", " where StrType = ?", {store})) + 1;
}

double PreviousDemand(const QString& store, const std::optional<double>& below) {
    if (!below) return core::FndMaxValue("DmNo", "str_dmndmstr", " where StrType = ?", {store});
    return core::FndMaxValue("DmNo", "str_dmndmstr", " where StrType = ? and DmNo < ?", {store, *below});
}

double NextDemand(const QString& store, const std::optional<double>& above) {
    if (!above) return core::FndMinValue("DmNo", "str_dmndmstr", " where StrType = ?", {store});
    return core::FndMinValue("DmNo", "str_dmndmstr", " where StrType = ? and DmNo > ?", {store, *above});
}

namespace {
QString stamp(const QVariant& v) {
    return v.isNull() ? QString() : v.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
}
}  // namespace

std::optional<DemandHeader> FindDemand(double number, const QString& store) {
    data::Recordset rs = MainConn.Query("select * from str_dmndmstr where DmNo = ? and StrType = ?", {number, store});
    if (rs.eof()) return std::nullopt;
    DemandHeader h;
    h.number = rs.Fields("DmNo").toLongLong();
    h.serial = rs.Fields("DmSr").toLongLong();
    h.date = stamp(rs.Fields("Dat"));
    h.manualId = rs.Fields("MnID");
    h.from = stores::cellText(rs.Fields("Frm"));
    h.purchaser = stores::cellText(rs.Fields("PurBy"));
    h.comments = stores::cellText(rs.Fields("Cmnts"));
    return h;
}

QList<DemandLine> DemandLines(double number, const QString& store) {
    static const char* const cols[kDemandLineCells] = {"Code",  "ItmType", "ItmD", "Unt",   "PrPk",  "SlPrice",
                                                       "PrPrice", "ReDte", "Inhand", "DQty", "Bal",   "Rmks",
                                                       "PrFrm", "PrBy",    "PrFr", "BlDte", "BlRt",  "BlQty"};
    data::Recordset rs = MainConn.Query("select d.* from str_dmnddetail d inner join str_dmndmstr m on m.DmNo = d.MnDNo "
                                        "where d.MnDNo = ? and m.StrType = ? order by d.Srn",
                                        {number, store});
    QList<DemandLine> lines;
    for (; !rs.eof(); rs.MoveNext()) {
        DemandLine l;
        for (const char* c : cols) l << (QLatin1String(c) == QLatin1String("ReDte") ? stamp(rs.Fields(c)) : stores::cellText(rs.Fields(c)));
        lines << l;
    }
    return lines;
}

QString DemandNumberLock() { return MainConn.DefaultDatabase() + ".Str_DmndMstr.DmNo"; }

DemandHeader SaveDemand(DemandHeader h, const QList<DemandLine>& lines, qlonglong replacing, const QString& by,
                        const QString& store, std::optional<qlonglong> shown) {
    // Each line's values: the number cells bound as numbers, the required date in the stored form.
    static const bool numeric[kDemandLineCells] = {false, false, false, false, true,  true,  true,  false, true,
                                                   true,  true,  false, false, false, false, false, true,  true};
    QVariantList values;
    for (int i = 0; i < lines.size(); ++i) {
        const DemandLine& l = lines[i];
        values << h.number << (i + 1);
        for (int c = 0; c < kDemandLineCells; ++c) {
            const QString cell = l.value(c);
            if (c == 7) values << core::FndServerTime(cell);
            else if (numeric[c]) values << boundNumber(cell);
            else values << cell;
        }
        values << qlonglong(stores::FndSubItmSrNo(l.value(0)));
    }

    // A new demand's numbers are read under the lock every workstation takes them under, inside the
    // transaction that writes them: no other save reads the same largest before this commit.
    data::ServerLock lock(MainConn, DemandNumberLock());
    data::runTransaction(MainConn, [&] {
        if (replacing < 0 && shown && !MainConn.Query("select DmNo from Str_DmndMstr where DmNo = ?", {*shown}).eof())
            throw DocumentShownIsStored(QStringLiteral("demand"), *shown);
        if (replacing < 0) {
            h.number = NextDemandNo();
            h.serial = NextDemandSerial(store);
        }
        for (qsizetype i = 0; i < values.size(); i += 21) values[i] = h.number;
        if (replacing >= 0) {
            MainConn.Execute("delete from str_dmnddetail where MnDNo = ?", {replacing});
            MainConn.Execute("delete from Str_DmndMstr where DmNo = ?", {replacing});
        }
        MainConn.Execute(
            "insert into Str_DmndMstr (DmNo,DmSr,Dat,MnID,Frm,PurBy,Cmnts,LogName,StrType) values(?,?,?,?,?,?,?,?,?)",
            {h.number, h.serial, h.date, h.manualId, h.from, h.purchaser, h.comments, by, store});
        if (lines.isEmpty()) throw rt::RuntimeError(5, "A demand without lines cannot be saved");
        MainConn.Execute("insert into str_dmnddetail (MnDNo,Srn,Code,ItmType,ItmD,Unt,PrPk,SlPrice,PrPrice,ReDte,Inhand,"
                         "DQty,Bal,Rmks,PrFrm,PrBy,PrFr,BlDte,BlRt,BlQty,sUBitmSrNo) values " +
                             data::PlaceholderRows(lines.size(), 21),
                         values);
    });
    return h;
}

}  // namespace stores
