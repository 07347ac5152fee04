#include "stores/surgical/IssueStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "stores/common/StoredDocument.h"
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

QString IssueNumberLock() { return core::MainConn.DefaultDatabase() + ".trancation_master.Trans_ID"; }

qint64 SaveIssue(IssueHeader h, const QList<QStringList>& lines) {
    // The number is read under the lock every workstation takes it under, inside the transaction that
    // writes it: no other save reads the same largest before this commit.
    data::ServerLock lock(core::MainConn, IssueNumberLock());
    data::runTransaction(core::MainConn, [&] {
        // Another workstation's document under the offered number moves this one on; the document the
        // form shows is not saved a second time.
        if (h.shown) {
            data::Recordset rs;
            rs.Open("select VRTypes from trancation_master where Trans_ID=?", core::MainConn, {h.transId});
            if (!rs.eof()) {
                const QString kind = storedText(rs.Fields(0)).toLower();
                throw stores::DocumentShownIsStored(kind.isEmpty() ? QStringLiteral("document") : kind, h.transId);
            }
        }
        h.transId = NextIssueNo();
        core::MainConn.Execute(
            "insert into trancation_master (Trans_ID,Trans_Date,Trans_Type,ClientName,BillAmount,Disc,NetAmount,Cash,"
            "Credit,Coments,EnteryBy,PatSrNo,Bedno,History,WardNo,VRTypes) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            {h.transId, core::FndServerTime(h.date), text(h.transType), text(h.client), h.billAmount, h.disc,
             h.netAmount, h.cash, h.credit, text(h.comments), h.enteredBy, text(h.serial), text(h.bed), text(h.history),
             text(h.ward), h.kind});
        const double sign = h.transType == QLatin1String("In") ? 1 : -1;
        for (const QStringList& l : lines) {
            // The stock moves by the quantity the line stores.
            const QVariant qty = cellNumber(l[IsQty]);
            core::MainConn.Execute(
                "insert into trancation_detail (MainTrans_ID,SrNo,ItemType,Descrption,Item_Unit,Stock,RtType,Rate,Qty,"
                "Amount,Pur_Rate,ItemCode) values (?,?,?,?,?,?,?,?,?,?,?,?)",
                {h.transId, cellNumber(l[IsSr]), text(l[IsType]), text(l[IsDesc]), text(l[IsUnit]),
                 cellNumber(l[IsStock]), text(l[IsReturn]), cellNumber(l[IsRate]), qty,
                 cellNumber(l[IsAmount]), cellNumber(l[IsPurchase]), cellNumber(l[IsCode])});
            // One statement, so two workstations moving one medicine never lose a movement.
            core::MainConn.Execute("update items set Item_CurStock=IFNULL(Item_CurStock,0)+? where Item_Name=?",
                                   {sign * qty.toDouble(), l[IsDesc]});
        }
    });
    return h.transId;
}

}  // namespace surgical

namespace surgical {

namespace {

std::optional<IssueHeader> readIssue(data::Recordset& rs) {
    if (rs.eof()) return std::nullopt;
    IssueHeader h;
    h.transId = rs.Fields("Trans_ID").toLongLong();
    h.date = storedTime(rs.Fields("Trans_Date"));
    h.transType = storedText(rs.Fields("Trans_Type"));
    h.client = storedText(rs.Fields("ClientName"));
    h.billAmount = rs.Fields("BillAmount").toDouble();
    h.disc = rs.Fields("Disc").toDouble();
    h.netAmount = rs.Fields("NetAmount").toDouble();
    h.cash = rs.Fields("Cash").toDouble();
    h.credit = rs.Fields("Credit").toDouble();
    h.serial = storedText(rs.Fields("PatSrNo"));
    h.bed = storedText(rs.Fields("Bedno"));
    h.history = storedText(rs.Fields("History"));
    h.ward = storedText(rs.Fields("WardNo"));
    h.comments = storedText(rs.Fields("Coments"));
    h.kind = storedText(rs.Fields("VRTypes"));
    return h;
}

}  // namespace

std::optional<IssueHeader> FindIssue(double transId) {
    data::Recordset rs;
    rs.Open("select * from trancation_master where Trans_ID=?", core::MainConn, {transId});
    return readIssue(rs);
}

std::optional<IssueHeader> FindIssueBySerial(const QString& serial) {
    data::Recordset rs;
    rs.Open("select * from trancation_master where PatSrNo=?", core::MainConn, {text(serial)});
    return readIssue(rs);
}

QList<QStringList> IssueLines(double transId) {
    data::Recordset rs;
    rs.Open("select SrNo,ItemType,Descrption,Item_Unit,Stock,RtType,Rate,Qty,Amount,Pur_Rate,ItemCode "
            "from trancation_detail where MainTrans_ID=?",
            core::MainConn, {transId});
    QList<QStringList> out;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList cells;
        for (int c = 0; c < IssueCols; ++c) cells << storedText(rs.Fields(c));
        out << cells;
    }
    return out;
}

}  // namespace surgical
