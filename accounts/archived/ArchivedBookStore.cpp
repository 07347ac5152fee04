#include "accounts/archived/ArchivedBookStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace accounts {

namespace {

report::RowSet rowsOf(data::Connection& conn, const QString& sql) {
    data::Recordset rs = conn.Query(sql);
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace

bool isFirstBook(const QString& tag) { return tag == kFirstBookTag; }

data::Connection& bookConnection(const QString& tag) {
    return isFirstBook(tag) ? core::OldConn0708 : core::OldConn0809;
}

QString archivedTrialBalanceTitle(const QString& tag) {
    return isFirstBook(tag) ? "Trial Balance form BACKUP 2007 - 2008" : "Trial Balance form BACKUP 2008 - 2009";
}

report::RowSet ArchivedBookStore::ledgerRows() const { return rowsOf(connection(), "Select * from ledgermaster "); }

report::RowSet ArchivedBookStore::balanceRows() const {
    return rowsOf(connection(), "Select * from tblsubcode where CurBal <> 0 ");
}

QList<ArchivedAccount> ArchivedBookStore::findAccounts(const QString& part) const {
    QList<ArchivedAccount> out;
    data::Recordset rs = connection().Query(
        "select MAINCODE, CONTROLCODE, SUBCODE, SUBCODEDESC from tblsubcode where SUBCODEDESC like ? "
        "order by MAINCODE, CONTROLCODE, SUBCODE",
        {"%" + part + "%"});
    for (; !rs.eof(); rs.MoveNext())
        out.append({rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString(),
                    rs.Fields(3).toString()});
    return out;
}

QString ArchivedBookStore::ledgerStatement() {
    // The opening: OPDR when above 0, else minus OPCR; an empty figure counts 0.
    return "insert into LedgerMaster (AmntDb,AmntCrt,Nrtn,Dtd,DcNo,SrNO,Status,ClndCod,ClnNAME,Op) "
           "select t.DEBIT, t.CREDIT, t.DOCDESC, DATE_FORMAT(t.VDATE, '%Y-%m-%d %H:%i:%s'), "
           "CONCAT(IFNULL(t.TYPE,''), ' ', IFNULL(t.DOCNO,''), ' ', IFNULL(t.entno,'')), t.SrNo, 1, "
           "CONCAT(?, '-', ?, '-', ?), s.SUBCODEDESC, "
           "CASE WHEN s.SUBCODE IS NULL THEN NULL WHEN IFNULL(s.OPDR,0) > 0 THEN s.OPDR ELSE -IFNULL(s.OPCR,0) END "
           "from tbltransaction t left join tblsubcode s on s.MAINCODE = ? and s.CONTROLCODE = ? and s.SUBCODE = ? "
           "where t.MAINCODE = ? and t.CTRLCODE = ? and t.SUBCODE = ?";
}

QStringList ArchivedBookStore::trialBalanceStatements() {
    return {"UPDATE tblsubcode set CurBal = 0, Stus = 0",
            "UPDATE tblsubcode s left join (select MAINCODE, CTRLCODE, SUBCODE, sum(DEBIT) as d, sum(CREDIT) as c "
            "from tbltransaction group by MAINCODE, CTRLCODE, SUBCODE) l "
            "on l.MAINCODE = s.MAINCODE and l.CTRLCODE = s.CONTROLCODE and l.SUBCODE = s.SUBCODE "
            "set s.CurBal = IFNULL(l.d,0) + IFNULL(s.OPDR,0) - IFNULL(s.OPCR,0) - IFNULL(l.c,0)",
            "UPDATE tblsubcode s join tblmaincode m on m.MAINCODE = s.MAINCODE set s.MndES = m.MAINCODEDESC",
            "UPDATE tblsubcode s join tblcontrolcode c on c.MAINCODE = s.MAINCODE and c.CONTROLCODE = s.CONTROLCODE "
            "set s.CntrlDesc = c.CONTROLCODEDESC",
            "UPDATE tblsubcode set Stus = 1"};
}

int ArchivedBookStore::buildLedger(const QString& main, const QString& control, const QString& sub) const {
    data::Connection& conn = connection();
    data::Transaction t(conn);
    conn.Execute("delete from LedgerMaster");
    const int lines = conn.Execute(ledgerStatement(),
                                   {main, control, sub, main, control, sub, main, control, sub});
    t.commit();
    return lines;
}

TrialBalanceCounts ArchivedBookStore::runTrialBalance() const {
    data::Connection& conn = connection();
    data::Transaction t(conn);
    for (const QString& sql : trialBalanceStatements()) conn.Execute(sql);
    TrialBalanceCounts n;
    n.accounts = conn.Query("select count(*) from tblsubcode").Fields(0).toInt();
    n.mainCodes = conn.Query("select count(*) from tblmaincode").Fields(0).toInt();
    n.controlCodes = conn.Query("select count(*) from tblcontrolcode").Fields(0).toInt();
    t.commit();
    return n;
}

ArchivedBookStore::RunLock::RunLock(const ArchivedBookStore& book) {
    data::Connection& conn = book.connection();
    const QString name = conn.DefaultDatabase() + ".LedgerMaster.Status";
    try {
        lock_ = std::make_unique<data::ServerLock>(conn, name, 0);
    } catch (const data::DbError& e) {
        if (e.number() == -1) throw BookInUse{};
        throw;
    }
}

ArchivedBookStore::RunLock::~RunLock() = default;

}  // namespace accounts
