#include "admin/VoucherCheckStore.h"

#include <cmath>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

namespace admin {

using core::MainConn;

namespace {

const char* lineColumn(VoucherCheck c) { return c == VoucherCheck::Amount ? "Amount" : "MnVcDisc"; }

double toPaisa(double v) { return std::round(v * 100.0) / 100.0; }

double numberOf(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }

// A value the old operations could not take: an empty one ends them with Invalid use of Null.
QVariant required(const QVariant& v) {
    if (v.isNull()) rt::raise(rt::err::InvalidUseOfNull);
    return v;
}

}  // namespace

QString VoucherCheckStatement(VoucherCheck mode) {
    // One grouped read of the range: each voucher with the sum of its lines' column. The range is
    // whole days on the stored date and time (late on the last day is in).
    return QString("SELECT m.T_SrNo, m.TtlAmount, m.GrandTtl, SUM(d.") + lineColumn(mode) +
           ") AS SmClm FROM vouchermaster m LEFT JOIN voucherdetail d ON d.Vocher_Mianid = m.T_SrNo"
           " WHERE m.T_Date >= ? AND m.T_Date < ?"
           " GROUP BY m.T_No, m.T_SrNo, m.TtlAmount, m.GrandTtl ORDER BY m.T_SrNo";
}

VoucherCheckResult CheckVouchers(VoucherCheck mode, const QDate& from, const QDate& to) {
    data::Transaction t(MainConn);
    data::Recordset rs = MainConn.Query(VoucherCheckStatement(mode), {QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))});
    VoucherCheckResult out;
    for (; !rs.eof(); rs.MoveNext()) {
        ++out.examined;
        // An empty header figure counts as 0, so lines carrying money under it are still shown.
        const double header = mode == VoucherCheck::Amount
                                  ? numberOf(rs.Fields(1))
                                  : numberOf(rs.Fields(1)) - numberOf(rs.Fields(2));
        const double d = toPaisa(header - numberOf(rs.Fields(3)));
        if (d != 0) out.wrong.push_back({rs.Fields(0).toLongLong(), d + 0.0});
    }
    if (mode == VoucherCheck::Disc && !out.wrong.empty()) {
        QVariantList params;
        for (const auto& w : out.wrong) params << w.serial << w.difference;
        MainConn.Execute("INSERT INTO Temp_Disc (T_SrNo, Dif) VALUES " +
                             data::PlaceholderRows(qsizetype(out.wrong.size()), 2),
                         params);
    }
    t.commit();
    return out;
}

int ClearUndiscountedLineShares() {
    data::Transaction t(MainConn);
    const int vouchers = MainConn.Query("SELECT COUNT(*) FROM vouchermaster WHERE TtlAmount = GrandTtl").Fields(0).toInt();
    MainConn.Execute("UPDATE voucherdetail d INNER JOIN vouchermaster m ON d.Vocher_Mianid = m.T_SrNo"
                     " SET d.MnVcDisc = 0 WHERE m.TtlAmount = m.GrandTtl");
    t.commit();
    return vouchers;
}

double VoucherLineSum(VoucherCheck column, double serial) {
    data::Recordset rs = MainConn.Query(QString("select sum(") + lineColumn(column) +
                                            ") as SmClm from voucherdetail where Vocher_Mianid = ?",
                                        {serial});
    return rs.eof() ? 0.0 : numberOf(rs.Fields("SmClm"));
}

double VoucherLineCount(double serial) {
    data::Recordset rs =
        MainConn.Query("SELECT Count(Vocher_Mianid) as CVm from voucherdetail where Vocher_Mianid = ?", {serial});
    return rs.eof() ? 0.0 : numberOf(rs.Fields("CVm"));
}

int AccountFirstField(const QString& mainCode, const QString& controlCode, const QString& subCode) {
    data::Recordset rs = MainConn.Query("select * from ac_subcodes_party where Mainid = ? and CntID = ? and SubID = ?",
                                        {mainCode, controlCode, subCode});
    if (rs.eof()) return 0;
    return rt::CInt(required(rs.Fields(0)));
}

QStringList SaleItemsBelow566(const QString& store) {
    data::Recordset rs = MainConn.Query("select distinct(itemDesc) from v_str_transcations"
                                        " where TMN < 566 and Ttype = 'VC' and ucase(Strtyp) = ?",
                                        {store.toUpper()});
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << required(rs.Fields(0)).toString();
    return out;
}

std::optional<double> FirstLineRate(const QString& item) {
    data::Recordset rs = MainConn.Query("select RATE from v_str_transcations where itemDesc = ? LIMIT 1", {item});
    if (rs.eof()) return std::nullopt;
    return required(rs.Fields("RATE")).toDouble();
}

int IssueLinesOfItem(const QString& store, const QString& item) {
    return MainConn
        .Query("select * from v_str_transcations where Ttype = 'SIN' and ucase(Strtyp) = ? and itemDesc = ?",
               {store.toUpper(), item})
        .RecordCount();
}

std::vector<StoreItem> StoreItems(const QString& store) {
    data::Recordset rs = MainConn.Query("select ItmDES, SaleRate from str_subitems where StRType = ?", {store});
    std::vector<StoreItem> out;
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({required(rs.Fields(0)).toString(), required(rs.Fields(1)).toDouble()});
    return out;
}

int RecomputeIssueAmounts(const QString& store) {
    data::Transaction t(MainConn);
    data::Recordset rs = MainConn.Query("select TMN, SrNo, RATE, AcpQty from v_str_transcations"
                                        " where Ttype = 'SIN' and ucase(Strtyp) = ?",
                                        {store.toUpper()});
    int lines = 0;
    for (; !rs.eof(); rs.MoveNext()) {
        const double rate = numberOf(rs.Fields("RATE"));
        const double qty = required(rs.Fields("AcpQty")).toDouble();
        MainConn.Execute("update str_transcations_detail set Amnt = ? where MnTrans = ? and SrNo = ?",
                         {qty * rate, rs.Fields("TMN"), rs.Fields("SrNo")});
        ++lines;
    }
    t.commit();
    return lines;
}

}  // namespace admin
