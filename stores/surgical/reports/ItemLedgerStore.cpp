#include "stores/surgical/reports/ItemLedgerStore.h"

#include "core/startup/Globals.h"
#include "platform/runtime/Error.h"

namespace surgical {

namespace {

// The code as the number the views' ItemCode holds; null when it is none, so nothing matches.
QVariant itemCode(const QString& code) {
    bool ok = false;
    const qint64 n = code.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

constexpr const char* kInsert =
    "insert into item_ledger (ItmType,ItmDesc,EDate,InvNo,Qty,DbCr,Balance,SrNo,ItmID,OpBalance,Etype,UOM,SessionID) ";

}  // namespace

void DeleteLedgerRows(qint64 session, const QString& code) {
    core::MainConn.Execute("delete from item_ledger where SessionID=? and ItmID=?", {session, code});
}

bool FindOpeningStock(const QString& code, double& opening, QString& unit) {
    const QVariant n = itemCode(code);
    if (n.isNull()) return false;
    data::Recordset rs =
        core::MainConn.Query("select Item_OpStock, Item_Unit from items where Item_Code=? limit 1", {n});
    if (rs.eof()) return false;
    opening = rs.Fields("Item_OpStock").toDouble();  // empty: 0
    unit = rs.Fields("Item_Unit").toString();
    return true;
}

int AddLedgerRows(const LedgerBuild& b, const QString& view, const QString& sign) {
    const QVariant n = itemCode(b.code);
    if (n.isNull()) return 0;
    QString select;
    QVariantList params{b.type, b.desc};
    if (view == kLedgerReceipts) {
        select = "select ?, ?, date_format(Rdate, '%Y-%m-%d %H:%i:%s'), cast(RecptNo as char), ItemQty, ?, 0, 0, ?, "
                 "?, 'GRN', ?, ? from v_grndetail where ItemCode=? order by GRN_MainID, SrNo";
        params << sign;
    } else if (view == kLedgerVouchers) {
        // The collation ignores letter case: only the very text "In" brings stock back.
        select = "select ?, ?, date_format(Trans_Date, '%Y-%m-%d %H:%i:%s'), cast(Trans_ID as char), Qty, "
                 "if(binary Trans_Type = binary 'In', 'P', 'M'), 0, 0, ?, ?, VRTypes, ?, ? from v_transdetail "
                 "where ItemCode=? order by MainTrans_ID, SrNo";
    } else {
        throw rt::RuntimeError(0, "No ledger source named " + view);
    }
    params << b.code << b.opening << b.unit << b.session << n;
    return core::MainConn.Execute(kInsert + select, params);
}

int NumberLedgerRows(qint64 session, const QString& code, double opening) {
    return core::MainConn.Execute(
        "update item_ledger l join (select LedgerRowID, row_number() over w as n, "
        "? + sum(case DbCr when 'P' then ifnull(Qty, 0) when 'M' then -ifnull(Qty, 0) else 0 end) "
        "over (w rows between unbounded preceding and current row) as bal "
        "from item_ledger where SessionID=? and ItmID=? window w as (order by EDate, InvNo, LedgerRowID)) r "
        "on r.LedgerRowID = l.LedgerRowID set l.SrNo = r.n, l.Balance = r.bal",
        {opening, session, code});
}

report::RowSet LedgerRows(qint64 session, const QString& code) {
    data::Recordset rs = core::MainConn.Query(
        "SELECT * from item_ledger where SessionID=? and ItmID=? order by SrNo, LedgerRowID", {session, code});
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace surgical
