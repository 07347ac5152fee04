#include "stores/counters/CounterVoucherStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Error.h"

namespace counters {

using core::MainConn;

using outdoor::NextSerial;
using outdoor::TokenOf;
using outdoor::VoucherColumn;

qint64 WriteVoucher(const CounterVoucher& v) {
    QStringList headerColumns = {"T_SrNo", "T_TokenID"};
    for (const VoucherColumn& c : v.header) headerColumns << c.name;
    QStringList lineColumns = QStringList{"Vocher_Mianid"} + v.lineColumns;
    for (const QVariantList& l : v.lines)
        if (l.size() != v.lineColumns.size())
            throw rt::RuntimeError(-1, QStringLiteral("A voucher line does not have a value for every column"));

    // The lock the outdoor counter takes its serial under too, held until after the commit: no other
    // counter reads the same largest serial meanwhile.
    data::ServerLock serialLock(MainConn, outdoor::VoucherSerialLock());
    qint64 serial = 0;
    data::runTransaction(MainConn, [&] {
        if (v.refusal) {
            const QString why = v.refusal();
            if (!why.isEmpty()) throw WriteRefused{why};
        }
        serial = NextSerial(v.firstSerial);
        QVariantList params = {serial, TokenOf(v.tokenPrefix, serial)};
        for (const VoucherColumn& c : v.header) params << c.value;
        MainConn.Execute("insert into vouchermaster (" + headerColumns.join(',') + ") values ( " +
                             data::Placeholders(headerColumns.size()) + " )",
                         params);
        if (!v.lines.isEmpty()) {
            QVariantList lineParams;
            for (const QVariantList& l : v.lines) lineParams << serial << l;
            MainConn.Execute("insert into voucherdetail (" + lineColumns.join(',') + ") values " +
                                 data::PlaceholderRows(v.lines.size(), int(lineColumns.size())),
                             lineParams);
        }
    });
    return serial;
}

std::optional<TokenVoucher> VoucherOfToken(const QString& token) { return VoucherOfToken(token, MainConn); }

std::optional<TokenVoucher> VoucherOfToken(const QString& token, data::Connection& conn) {
    data::Recordset rs;
    rs.Open("select T_SrNo, RNF from vouchermaster where T_TokenID = ?", conn, {token});
    std::optional<TokenVoucher> found;
    for (; !rs.eof(); rs.MoveNext())
        found = TokenVoucher{rs.Fields("T_SrNo").toLongLong(),
                             rs.Fields("RNF").toString().compare("RNF", Qt::CaseInsensitive) == 0};
    return found;
}

QList<QVariantList> SoldLines(qint64 serial) { return SoldLines(serial, MainConn); }

QList<QVariantList> SoldLines(qint64 serial, data::Connection& conn) {
    static const char* const columns[] = {"SrvType", "Srvice", "Rate", "Trail", "TrlDisc", "Disc", "Amount", "DrComs",
                                          "MedcID"};
    data::Recordset rs;
    rs.Open("select SrvType, Srvice, Rate, Trail, TrlDisc, Disc, Amount, DrComs, MedcID from voucherdetail "
            "where Vocher_Mianid = ? order by SrNo",
            conn, {serial});
    QList<QVariantList> lines;
    for (; !rs.eof(); rs.MoveNext()) {
        QVariantList l;
        for (const char* c : columns) l << rs.Fields(c);
        lines << l;
    }
    return lines;
}

QString SaleReference(const QString& token, const QString& soldInDatabase) {
    return soldInDatabase.isEmpty() ? token : soldInDatabase + "." + token;
}

QMap<int, double> ReturnedOfSale(const QString& reference) { return ReturnedOfSale(reference, MainConn); }

QMap<int, double> ReturnedOfSale(const QString& reference, data::Connection& conn) {
    data::Recordset rs;
    rs.Open("select d.SrNo, sum(d.Trail) as Qty from voucherdetail d join vouchermaster m on m.T_SrNo = d.Vocher_Mianid "
            "where m.RNF = 'RNF' and m.T_TokenIDRFND = ? group by d.SrNo",
            conn, {reference});
    QMap<int, double> returned;
    for (; !rs.eof(); rs.MoveNext()) returned[rs.Fields("SrNo").toInt()] = rs.Fields("Qty").toDouble();
    return returned;
}

}  // namespace counters
