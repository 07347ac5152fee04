#include "stores/reports/AverageStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"

namespace stores {

using core::MainConn;

namespace {
// A number as its shortest decimal text carries it: at most 15 significant digits.
double decimal(double v) { return QString::number(v, 'g', 15).toDouble(); }

const char* kSurgicalStore = "HOSPITAL - SURGICAL STORE";

// The item's rows of the running pass, each with its running stock: the opening row first (through
// its date), then the lines in date, document and line order; in/out by the line's own mark.
const char* kRunning =
    "select A.MnTrans, A.SrNo, A.isOp, A.itemDesc, A.TDT, "
    " sum(A.q) over (order by A.TDT, A.MnTrans, A.SrNo, A.isOp desc rows unbounded preceding) as s "
    "from ("
    " select D.MnTrans, D.SrNo, 0 as isOp, D.itemDesc, T.TDT, T.Strtyp, "
    "  case when D.IOT = 'I' then ifnull(D.AcpQty, 0) when D.IOT = 'O' then -ifnull(D.AcpQty, 0) else 0 end as q "
    " from STR_Transcations as T inner join str_transcations_detail as D on T.TMN = D.MnTrans "
    " where D.sUBitmSrNo = ? "
    " union all "
    " select 0, 0, 1, ItmDES, '1900-07-01', StRType, ifnull(opStk, 0) from str_subitems where srno = ? "
    ") as A where A.Strtyp <> ?";
}  // namespace

int StoreItemCount(const QString& storeUpper) {
    return MainConn.Query("select count(*) from str_subitems where ucase(StRType) = ?", {storeUpper}).Fields(0).toInt();
}

std::vector<AverageItem> StoreItemsForAverage(const QString& storeUpper, const QString& code) {
    QString sql = "select srno, ItmCod, ItmDES, ifnull(opStk, 0), ifnull(OpRate, 0) from str_subitems where ucase(StRType) = ?";
    QVariantList params{storeUpper};
    if (!code.isEmpty()) {
        sql += " and ItmCod = ?";
        params << code;
    }
    std::vector<AverageItem> items;
    data::Recordset rs = MainConn.Query(sql, params);
    for (const QVariantList& r : rs.rows())
        items.push_back({r[0].toInt(), r[1].toString(), r[2].toString(), r[3].toDouble(), r[4].toDouble()});
    return items;
}

ReceiptSums ItemReceipts(int srno) {
    data::Recordset rs = MainConn.Query(
        "select ifnull(sum(D.AcpQty), 0), ifnull(sum(D.Amnt), 0) from STR_Transcations as T inner join "
        "str_transcations_detail as D on T.TMN = D.MnTrans where T.Ttype = 'GRN' and D.sUBitmSrNo = ?",
        {srno});
    return {decimal(rs.Fields(0).toDouble()), decimal(rs.Fields(1).toDouble())};
}

double WeightedAverage(double q0, double r0, const ReceiptSums& received) {
    double value = 0;
    if (q0 == 0 && received.qty > 0) value = 0;
    else if (q0 == 0 && received.qty == 0) value = r0;
    else value = decimal(q0 * r0);
    const double qty = decimal(received.qty + q0);
    const double amount = decimal(received.amount + value);
    return qty != 0 ? decimal(amount / qty) : value;
}

void ClearItemFigures(int srno) {
    MainConn.Execute("update str_transcations_detail set Stk = 0, AvgPrice = 0, StkVal = 0 where sUBitmSrNo = ?", {srno});
}

void WriteItemAverage(int srno, double average) {
    MainConn.Execute("update str_transcations_detail set AvgPrice = ? where sUBitmSrNo = ?", {average, srno});
    MainConn.Execute("update str_subitems set AvgPrice = ? where srno = ?", {average, srno});
}

RunningPass WriteRunningStock(int srno, double average) {
    // The running sums are taken once into a derived table and written through the lines' own
    // document and line numbers, so every line gets its own figures.
    MainConn.Execute(QString("update str_transcations_detail d inner join (") + kRunning +
                         ") r on r.isOp = 0 and d.MnTrans = r.MnTrans and d.SrNo = r.SrNo "
                         "set d.AvgPrice = ?, d.Stk = r.s, "
                         "d.StkVal = case when r.s < 0 then -(r.s * ?) else r.s * ? end where d.sUBitmSrNo = ?",
                     {srno, srno, kSurgicalStore, average, average, average, srno});
    data::Recordset rs = MainConn.Query(
        QString("select B.itemDesc, count(*) over () from (") + kRunning +
            ") as B order by B.TDT desc, B.MnTrans desc, B.SrNo desc, B.isOp limit 1",
        {srno, srno, kSurgicalStore});
    if (rs.eof()) return {};
    return {rs.Fields(1).toInt(), rs.Fields(0).toString()};
}

std::optional<QDateTime> StoreDocumentDate(qint64 tmn) {
    data::Recordset rs = MainConn.Query("select TDT from STR_Transcations where TMN = ?", {tmn});
    if (rs.eof()) return std::nullopt;
    return rs.Fields(0).toDateTime();
}

}  // namespace stores
