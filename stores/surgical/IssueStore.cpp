#include "stores/surgical/IssueStore.h"

#include "core/Globals.h"
#include "core/Lookups.h"
#include "core/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "stores/surgical/SurgicalValues.h"

namespace surgical {

qint64 NextIssueNo() {
    const double m = core::FndMaxValue("Trans_ID", "trancation_master", "");
    return m > -1 ? qint64(m) + 1 : 1000;
}

bool IssueSerialTaken(const QString& serial) {
    data::Recordset rs;
    rs.Open("select Trans_ID from trancation_master where PatSrNo=?", core::MainConn, {text(serial)});
    return !rs.eof();
}

void SaveIssue(const IssueHeader& h, const QList<QStringList>& lines) {
    data::Transaction t(core::MainConn);
    core::MainConn.Execute(
        "insert into trancation_master (Trans_ID,Trans_Date,Trans_Type,ClientName,BillAmount,Disc,NetAmount,Cash,"
        "Credit,Coments,EnteryBy,PatSrNo,Bedno,History,WardNo,VRTypes) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {h.transId, core::FndServerTime(h.date), text(h.transType), text(h.client), h.billAmount, h.disc,
         h.netAmount, h.cash, h.credit, text(h.comments), h.enteredBy, text(h.serial), text(h.bed), text(h.history),
         text(h.ward), h.kind});
    const double sign = h.transType == QLatin1String("In") ? 1 : -1;
    for (const QStringList& l : lines) {
        core::MainConn.Execute(
            "insert into trancation_detail (MainTrans_ID,SrNo,ItemType,Descrption,Item_Unit,Stock,RtType,Rate,Qty,"
            "Amount,Pur_Rate,ItemCode) values (?,?,?,?,?,?,?,?,?,?,?,?)",
            {h.transId, cellNumber(l[IsSr]), text(l[IsType]), text(l[IsDesc]), text(l[IsUnit]),
             cellNumber(l[IsStock]), text(l[IsReturn]), cellNumber(l[IsRate]), cellNumber(l[IsQty]),
             cellNumber(l[IsAmount]), cellNumber(l[IsPurchase]), cellNumber(l[IsCode])});
        // One statement, so two workstations moving one medicine never lose a movement.
        core::MainConn.Execute("update items set Item_CurStock=IFNULL(Item_CurStock,0)+? where Item_Name=?",
                               {sign * rt::Val(l[IsQty]), l[IsDesc]});
    }
    t.commit();
}

}  // namespace surgical
