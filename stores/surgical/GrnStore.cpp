#include "stores/surgical/GrnStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "stores/common/StoredDocument.h"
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
        const QVariant rate = cellNumber(l[GrRate]), qty = cellNumber(l[GrQty]);
        core::MainConn.Execute(
            "insert into GRN_Detail (GRN_MainID,SrNo,ItemType,ItemDesc,ItemUnit,BatchNo,ItemExpiry,ItemRate,ItemQty,"
            "Amount,ItemCode,DemandNo,RejQty,Rmark) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {recptNo, cellNumber(l[GrSr]), text(l[GrType]), text(l[GrDesc]), text(l[GrUnit]), text(l[GrBatch]),
             core::FndServerTime(l[GrExpiry]), rate, qty, cellNumber(l[GrAmount]), cellNumber(l[GrCode]),
             cellNumber(l[GrDemand]), rejected, text(l[GrRemarks])});
        // The stock rises in the statement itself, so a voucher saved meanwhile is not lost; by the
        // very numbers the line stores (an empty cell counts 0).
        core::MainConn.Execute(
            "update items set Pur_Price=?, Item_CurStock=IFNULL(Item_CurStock,0)+? where Item_Name=?",
            {rate.isNull() ? QVariant(0.0) : rate, qty.isNull() ? QVariant(0.0) : qty, l[GrDesc]});
    }
}

}  // namespace detail

QString GrnNumberLock() { return core::MainConn.DefaultDatabase() + ".grn_master.RecptNo"; }

qint64 SaveNewGrn(GrnHeader h, const QList<QStringList>& lines) {
    // The number is read under the lock every workstation takes it under, inside the transaction that
    // writes it: no other save reads the same largest before this commit.
    data::ServerLock lock(core::MainConn, GrnNumberLock());
    data::runTransaction(core::MainConn, [&] {
        if (h.shown && FindGrn(double(*h.shown)))
            throw stores::DocumentShownIsStored(QStringLiteral("goods received note"), *h.shown);
        h.recptNo = NextGrnNo();
        detail::insertGrnHeader(h);
        detail::insertGrnLines(h.recptNo, lines);
    });
    return h.recptNo;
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

namespace surgical {

std::optional<GrnHeader> FindGrn(double recptNo) {
    data::Recordset rs;
    rs.Open("select * from grn_master where RecptNo=?", core::MainConn, {recptNo});
    if (rs.eof()) return std::nullopt;
    GrnHeader h;
    h.recptNo = rs.Fields("RecptNo").toLongLong();
    h.rdate = storedTime(rs.Fields("Rdate"));
    h.igpNo = storedText(rs.Fields("IGP_No"));
    h.igpDate = storedTime(rs.Fields("IGP_Date"));
    h.referNo = storedText(rs.Fields("Refer_No"));
    h.chNo = storedText(rs.Fields("Ch_No"));
    h.chDate = storedTime(rs.Fields("Ch_Date"));
    h.vehNo = storedText(rs.Fields("Veh_No"));
    h.billNo = storedText(rs.Fields("Bill_No"));
    h.billDate = storedTime(rs.Fields("Bill_Date"));
    h.supplier = storedText(rs.Fields("Supplier"));
    h.description = storedText(rs.Fields("Descrption"));
    h.comments = storedText(rs.Fields("Comments"));
    h.billAmount = rs.Fields("Bill_Amount").toDouble();
    h.tax = rs.Fields("TaxAmnt").toDouble();
    h.discount = rs.Fields("Discount").toDouble();
    h.netAmount = rs.Fields("Net_Amount").toDouble();
    h.cash = rs.Fields("Cash").toDouble();
    h.credit = rs.Fields("Credit").toDouble();
    h.postStatus = storedText(rs.Fields("PstStus"));
    return h;
}

QList<QStringList> GrnLines(double recptNo) {
    data::Recordset rs;
    rs.Open("select SrNo,ItemType,ItemDesc,ItemUnit,BatchNo,ItemExpiry,ItemRate,ItemQty,Amount,ItemCode,DemandNo,"
            "RejQty,Rmark from grn_detail where GRN_MainID=?",
            core::MainConn, {recptNo});
    QList<QStringList> out;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList cells;
        for (int c = 0; c < GrnCols; ++c) cells << storedText(rs.Fields(c));
        out << cells;
    }
    return out;
}

qint64 ArchiveGrn(double recptNo, const QString& user, const QString& stamp) {
    // The archive's number is taken as the notes' are: under a lock of its own, inside the transaction.
    data::ServerLock lock(core::MainConn, core::MainConn.DefaultDatabase() + ".del_grn_dmd_master.AutoDelID");
    qint64 id = 0;
    data::runTransaction(core::MainConn, [&] {
        const double m = core::FndMaxValue("AutoDelID", "del_grn_dmd_master", "");
        id = qint64(m) + 1;  // -1 for an empty archive: the first number is 0
        core::MainConn.Execute(
            "insert into del_grn_dmd_master (AutoDelID,RecptNo,Rdate,IGP_No,IGP_Date,Refer_No,Ch_No,Ch_Date,Veh_No,"
            "Bill_No,Bill_Date,Supplier,Descrption,Comments,Bill_Amount,Discount,Net_Amount,CASH,Credit,Entery_By,"
            "Entery_Date) select ?,RecptNo,Rdate,IGP_No,IGP_Date,Refer_No,Ch_No,Ch_Date,Veh_No,Bill_No,Bill_Date,"
            "Supplier,Descrption,Comments,Bill_Amount,Discount,Net_Amount,Cash,Credit,?,? from grn_master "
            "where RecptNo=?",
            {id, user, stamp, recptNo});
        core::MainConn.Execute(
            "insert into del_grn_dmnd_detail (DelMainID,GRN_MainID,SrNo,ItemType,ItemDesc,ItemUnit,BatchNo,ItemExpiry,"
            "ItemRate,ItemQty,Amount,ItemCode,DemandNo) select ?,?,SrNo,ItemType,ItemDesc,ItemUnit,BatchNo,ItemExpiry,"
            "ItemRate,ItemQty,Amount,ItemCode,DemandNo from grn_detail where GRN_MainID=?",
            {id, recptNo, recptNo});
    });
    return id;
}

void ReplaceGrn(const GrnHeader& h, const QList<QStringList>& lines) {
    data::runTransaction(core::MainConn, [&] {
        // Each received quantity counted once: the former lines leave the stock before the new ones enter.
        for (const QStringList& former : GrnLines(double(h.recptNo)))
            core::MainConn.Execute("update items set Item_CurStock=IFNULL(Item_CurStock,0)-? where Item_Name=?",
                                   {rt::Val(former[GrQty]), former[GrDesc]});
        core::MainConn.Execute("delete from grn_detail where GRN_MainID=?", {h.recptNo});
        core::MainConn.Execute("delete from grn_master where RecptNo=?", {h.recptNo});
        detail::insertGrnHeader(h);
        detail::insertGrnLines(h.recptNo, lines);
    });
}

}  // namespace surgical
