#include "stores/lab/LabStockStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Text.h"

namespace labstock {

using core::MainConn;

namespace {
QString textOf(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }
}  // namespace

qlonglong NextStockVoucherNo() { return qlonglong(core::FndMaxValue("StKMnID", "StkMain", "")) + 1; }

QString StockVoucherNumberLock() { return MainConn.DefaultDatabase() + ".StkMain.StKMnID"; }

qlonglong SaveStockVoucher(StockVoucher v, const QList<StockLine>& lines, const QString& by) {
    QVariantList values;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const StockLine& l = lines[i];
        values << v.number << qlonglong(i + 1) << l.description << l.stock << l.price << l.qty << l.purchase << l.itemId;
    }
    // The number is read under the lock every workstation takes it under, inside the transaction that
    // writes it: no other save reads the same largest before this commit.
    data::ServerLock lock(MainConn, StockVoucherNumberLock());
    data::runTransaction(MainConn, [&] {
        v.number = NextStockVoucherNo();
        for (qsizetype i = 0; i < values.size(); i += 8) values[i] = v.number;
        MainConn.Execute("insert into StkMain (StKMnID,Dat,StkTyp,Stus,PType,Party,Drvr,Vehc,Prchi,Remarks,Eby,Edate,"
                         "PONo,TransferTo) values (?,?,?,'','Stock',?,?,?,?,'',?,?,?,?)",
                         {v.number, v.date, v.type, v.godown, v.driver, v.vehicle, v.perchi, by, v.enteredAt, v.poNo,
                          v.transferTo});
        MainConn.Execute("insert into StkDetail (MainID,SrNo,Descrp,Stock,Price,Qty,PurPrice,ItemID) values " +
                             data::PlaceholderRows(lines.size(), 8),
                         values);
    });
    return v.number;
}

void ReadLineStocks(const QList<StockLine>& lines) {
    for (const StockLine& l : lines) (void)core::FndValue("PrcStk", "Items", " where itemname = ?", {l.description});
}

std::optional<LoadedVoucher> FindStockVoucher(double number) {
    data::Recordset rs = MainConn.Query("select Dat, Party from stkmain where StKMnID = ?", {number});
    if (rs.eof()) return std::nullopt;
    return LoadedVoucher{rs.Fields(0), textOf(rs.Fields(1))};
}

QList<std::pair<QString, QString>> StockVoucherLines(double number) {
    data::Recordset rs = MainConn.Query("SELECT Descrp, Qty FROM stkdetail where MainID = ?", {number});
    QList<std::pair<QString, QString>> out;
    for (; !rs.eof(); rs.MoveNext()) out.append({textOf(rs.Fields(0)), textOf(rs.Fields(1))});
    return out;
}

}  // namespace labstock

#include "platform/report/Read.h"

namespace labstock {

QString StockReportStatement() {
    // Days compared as ranges on the stored times, so the indexes on the dates serve.
    return " SELECT M.StKMnID, M.Dat, M.StkTyp, D.Descrp, D.Qty\r\n"
           " FROM stkmain M INNER JOIN stkdetail D ON M.StKMnID = D.MainID\r\n"
           " where M.Dat >= ? and M.Dat < ? AND D.Descrp = ?\r\n"
           " UNION ALL\r\n"
           " SELECT MIN(M.T_SrNo), DATE(M.T_Date), 'Out', S.StockItem, SUM(D.Trail)\r\n"
           " FROM vouchermaster M INNER JOIN voucherdetail D ON M.T_SrNo = D.Vocher_Mianid\r\n"
           " INNER JOIN (SELECT S_Name, StockItem FROM b_service WHERE S_ID IN\r\n"
           "   (SELECT MIN(S_ID) FROM b_service GROUP BY S_Name)) S ON S.S_Name = D.Srvice\r\n"
           " where M.T_Date >= ? and M.T_Date < ? AND S.StockItem = ?\r\n"
           " GROUP BY DATE(M.T_Date)\r\n"
           " ORDER BY 2, 1";
}

QVariantList StockReportParams(const QDate& from, const QDate& to, const QString& item) {
    // From the start of the first day to before the day after the last.
    const QDateTime start(from, QTime(0, 0)), end(to.addDays(1), QTime(0, 0));
    return {start, end, item, start, end, item};
}

report::RowSet StockReportRows(const QDate& from, const QDate& to, const QString& item) {
    return report::readRows(MainConn, StockReportStatement(), StockReportParams(from, to, item));
}

}  // namespace labstock
