#include "stores/surgical/GrnStore.h"

#include "core/Globals.h"
#include "core/Lookups.h"
#include "core/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "stores/surgical/SurgicalValues.h"

namespace surgical {

qint64 NextGrnNo() {
    const double m = core::FndMaxValue("RecptNo", "grn_master", "");
    return m > -1 ? qint64(m) + 1 : 1000;
}

namespace detail {

void insertGrnHeader(const GrnHeader& h) {
    core::MainConn.Execute(
        "insert into grn_master (RecptNo,Rdate,IGP_No,IGP_Date,Refer_No,Ch_No,Ch_Date,Veh_No,Bill_No,Bill_Date,"
        "Supplier,Descrption,Comments,Bill_Amount,Discount,Net_Amount,Cash,Credit,Entery_By,Entery_Date,TaxAmnt) "
        "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {h.recptNo, core::FndServerTime(h.rdate), text(h.igpNo), core::FndServerTime(h.igpDate), text(h.referNo),
         text(h.chNo), core::FndServerTime(h.chDate), text(h.vehNo), text(h.billNo), core::FndServerTime(h.billDate),
         text(h.supplier), text(h.description), text(h.comments), h.billAmount, h.discount, h.netAmount, h.cash, h.credit, h.enteredBy,
         h.enteredAt, h.tax});
}

void insertGrnLines(qint64 recptNo, const QList<QStringList>& lines) {
    for (const QStringList& l : lines) {
        // An empty rejected quantity is none.
        const QVariant rejected = l[GrRej].trimmed().isEmpty() ? QVariant(0.0) : cellNumber(l[GrRej]);
        core::MainConn.Execute(
            "insert into GRN_Detail (GRN_MainID,SrNo,ItemType,ItemDesc,ItemUnit,BatchNo,ItemExpiry,ItemRate,ItemQty,"
            "Amount,ItemCode,DemandNo,RejQty,Rmark) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {recptNo, cellNumber(l[GrSr]), text(l[GrType]), text(l[GrDesc]), text(l[GrUnit]), text(l[GrBatch]),
             core::FndServerTime(l[GrExpiry]), cellNumber(l[GrRate]), cellNumber(l[GrQty]), cellNumber(l[GrAmount]),
             cellNumber(l[GrCode]), cellNumber(l[GrDemand]), rejected, text(l[GrRemarks])});
        // The stock rises in the statement itself, so a voucher saved meanwhile is not lost.
        core::MainConn.Execute(
            "update items set Pur_Price=?, Item_CurStock=IFNULL(Item_CurStock,0)+? where Item_Name=?",
            {rt::Val(l[GrRate]), rt::Val(l[GrQty]), l[GrDesc]});
    }
}

}  // namespace detail

void SaveNewGrn(const GrnHeader& h, const QList<QStringList>& lines) {
    data::Transaction t(core::MainConn);
    detail::insertGrnHeader(h);
    detail::insertGrnLines(h.recptNo, lines);
    t.commit();
}

QStringList MedicineTypesInUse() {
    data::Recordset rs;
    rs.Open("select distinct(Item_Type) as ItmType from items where Item_Code is not null", core::MainConn);
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << storedText(rs.Fields("ItmType"));
    return out;
}

void RetypeMedicines(const QString& from, const QString& to) {
    core::MainConn.Execute("update items set Item_Type=? where Item_Type=?", {to, from});
}

}  // namespace surgical

namespace surgical {

QList<DemandLineBalance> DemandBalances(double dno) {
    data::Recordset rs;
    rs.Open("select d.ItemType, d.ItemCode, d.ItemDesc, d.ItemQty, IFNULL(r.SmQty, 0) as SmQty "
            "from demanddetail d left join (select ItemCode, sum(ItemQty) as SmQty from grn_detail "
            "where DemandNo = ? group by ItemCode) r on r.ItemCode = d.ItemCode "
            "where d.D_MainID = ? order by d.SrNo",
            core::MainConn, {dno, dno});
    QList<DemandLineBalance> out;
    for (; !rs.eof(); rs.MoveNext()) {
        DemandLineBalance b;
        b.type = storedText(rs.Fields("ItemType"));
        b.code = storedText(rs.Fields("ItemCode"));
        b.description = storedText(rs.Fields("ItemDesc"));
        b.demanded = rs.Fields("ItemQty").toDouble();
        b.received = rs.Fields("SmQty").toDouble();
        out << b;
    }
    return out;
}

}  // namespace surgical
