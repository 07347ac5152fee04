#include "stores/surgical/DemandStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "stores/common/StoredDocument.h"
#include "stores/surgical/SurgicalValues.h"

namespace surgical {

qint64 NextDemandNo() {
    const double m = core::FndMaxValue("Dno", "demandmaster", "");
    return m > -1 ? qint64(m) + 1 : 1;
}

std::optional<qint64> DemandOfSerial(double serial) {
    data::Recordset rs;
    rs.Open("select Dno from demandmaster where dSrNo = ?", core::MainConn, {serial});
    if (rs.eof()) return std::nullopt;
    return rs.Fields(0).toLongLong();
}

std::optional<DemandHeader> FindDemand(double dno) {
    data::Recordset rs;
    rs.Open("select * from demandmaster where Dno=?", core::MainConn, {dno});
    if (rs.eof()) return std::nullopt;
    DemandHeader h;
    h.dno = rs.Fields("Dno").toLongLong();
    h.from = rs.Fields("Frm").toString();
    h.billAmount = rs.Fields("Bill_Amount").toDouble();
    h.discount = rs.Fields("Discount").toDouble();
    h.netAmount = rs.Fields("Net_Amount").toDouble();
    h.cash = rs.Fields("Cash").toDouble();
    h.credit = rs.Fields("Credit").toDouble();
    h.comments = rs.Fields("Cmnents").toString();
    h.enteredBy = rs.Fields("Entery_By").toString();
    h.date = storedTime(rs.Fields("Entery_Date"));
    h.serial = rs.Fields("dSrNo");
    return h;
}

QList<QStringList> DemandLines(double dno) {
    data::Recordset rs;
    rs.Open("select SrNo,ItemType,ItemDesc,ItemUnit,ItemRate,ItemQty,Amount,ItemCode,Stock,DmndQty "
            "from demanddetail where D_MainID=?",
            core::MainConn, {dno});
    QList<QStringList> out;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList cells;
        for (int c = 0; c < DemandCols; ++c) cells << storedText(rs.Fields(c));
        out << cells;
    }
    return out;
}

QString DemandNumberLock() { return core::MainConn.DefaultDatabase() + ".demandmaster.Dno"; }

qint64 SaveDemand(DemandHeader h, const QList<QStringList>& lines) {
    // The number is read under the lock every workstation takes it under, inside the transaction that
    // writes it: no other save reads the same largest before this commit.
    data::ServerLock lock(core::MainConn, DemandNumberLock());
    data::runTransaction(core::MainConn, [&] {
        // Another workstation's demand under the offered number moves this one on; the demand the form
        // shows is not saved a second time.
        if (h.shown && FindDemand(double(h.dno)))
            throw stores::DocumentShownIsStored(QStringLiteral("demand"), h.dno);
        h.dno = NextDemandNo();
        core::MainConn.Execute(
            "insert into demandmaster (Dno,Frm,Bill_Amount,Discount,Net_Amount,Cash,Credit,Cmnents,Entery_By,"
            "Entery_Date,dSrNo) values (?,?,?,?,?,?,?,?,?,?,?)",
            {h.dno, text(h.from), h.billAmount, h.discount, h.netAmount, h.cash, h.credit, text(h.comments),
             h.enteredBy, h.date, h.serial});
        for (const QStringList& l : lines)
            core::MainConn.Execute(
                "insert into demanddetail (D_MainID,SrNo,ItemType,ItemDesc,ItemUnit,ItemRate,ItemQty,Amount,ItemCode,"
                "Stock,DmndQty) values (?,?,?,?,?,?,?,?,?,?,?)",
                {h.dno, cellNumber(l[DmSr]), text(l[DmType]), text(l[DmDesc]), text(l[DmUnit]), cellNumber(l[DmRate]),
                 cellNumber(l[DmBalance]), cellNumber(l[DmAmount]), cellNumber(l[DmCode]), cellNumber(l[DmStock]),
                 cellNumber(l[DmRequired])});
    });
    return h.dno;
}

bool UpdateDemandDate(double dno, const QString& date) {
    return core::MainConn.Execute("update demandmaster set Entery_Date=? where Dno=?", {date, dno}) > 0;
}

}  // namespace surgical
