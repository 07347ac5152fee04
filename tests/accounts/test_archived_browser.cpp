// The archived accounts browser: the book labels, the account search, the ledger and trial-balance
// runs on each book with their activity lines, a failure half-way, and another workstation's run.
#include <gtest/gtest.h>

#include <QPointer>

#include "accounts/archived/ArchivedBookStore.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/ArchivedBooksFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

namespace {

using namespace archivedfx;
using namespace ui::drive;

const char* kClosed = "Operation is not allowed when the object is closed.";

// One book's frame, by its controls' names.
struct Frame {
    const char* tag;
    const char* search;
    const char* find;
    const char* grid;
    const char* codes[3];
    const char* ledger;
    const char* ledgerCounter;
    const char* trial;
    const char* trialCounter;
    const char* ledgerTitle;
};
const Frame kFirst{"0708", "txt0708AC", "Command6", "Fgrid0708", {"txt071", "txt072", "txt073"},
                   "Command1", "Label1", "Command5", "Label4", "Ledger from Backup 2007 - 08"};
const Frame kSecond{"0809", "txt089AC", "Command7", "Fgrid0809", {"txt891", "txt892", "txt893"},
                    "Cmd89ShwLdg", "Label2", "Command3", "Label3", "Ledger from Backup 2008 - 09"};
const QList<Frame> kFrames{kFirst, kSecond};

class ArchivedBrowser : public ArchivedBooksTest {
protected:
    void SetUp() override {
        ArchivedBooksTest::SetUp();
        testdb::truncate({"loginprofile", "ErrorLog"});
        core::session().CurUser = "accounts1";
    }
    static QWidget* browser() {
        QWidget* f = ui::FormRegistry::open("Ac_Others");
        EXPECT_NE(f, nullptr);
        return f;
    }
    static QWidget* openViewer(const char* name) { return ui::FormRegistry::instance(name); }
    static void closeViewer(const char* name) {
        if (QPointer<QWidget> v = openViewer(name)) {
            v->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    static void typeCodes(QWidget* f, const Frame& fr, const QString& m, const QString& c, const QString& s) {
        type(f, fr.codes[0], m);
        type(f, fr.codes[1], c);
        type(f, fr.codes[2], s);
    }
    static QStringList activities() {
        QStringList out;
        data::Recordset rs = core::MainConn.Query("select Operations from loginprofile");
        for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
        return out;
    }
    static QStringList ledgerRows(const QString& tag) {
        QStringList out;
        for (int i = 0;; ++i) {
            const QVariant v = scalar(tag,
                                      "select CONCAT_WS('|', AmntDb, AmntCrt, Nrtn, Dtd, DcNo, SrNO, Status, ClndCod, "
                                      "IFNULL(ClnNAME,'-'), IFNULL(Op,'-')) from LedgerMaster order by SrNO limit 1 offset " +
                                          QString::number(i));
            if (v.isNull()) break;
            out << v.toString();
        }
        return out;
    }
    static void line(const QString& tag, const QString& m, const QString& c, const QString& s, double dr, double cr,
                     const QString& narration, const QString& date, const QString& type, int docNo, const QString& entNo) {
        exec(tag,
             "INSERT INTO tbltransaction(MAINCODE,CTRLCODE,SUBCODE,VDATE,TYPE,DOCNO,entno,DOCDESC,DEBIT,CREDIT,Eby) "
             "VALUES(?,?,?,?,?,?,?,?,?,?,'old')",
             {m, c, s, date, type, docNo, entNo, narration, dr, cr});
    }
};

TEST_F(ArchivedBrowser, OpensWithTheBookLabelsAndTheStartingCodes) {
    QWidget* f = browser();
    EXPECT_EQ(f->windowTitle(), "OTHER SOFTWARES");
    EXPECT_EQ(text(f, "txt0708"), "2007 - 08 Conected");
    EXPECT_EQ(text(f, "txt89"), "2008 - 09 Conected");
    for (const char* c : kFirst.codes) EXPECT_EQ(text(f, c), "");
    EXPECT_EQ(text(f, "txt891") + text(f, "txt892") + text(f, "txt893"), "17010001");
    EXPECT_EQ(rowTexts(f, "Fgrid0708", 0), (QStringList{"Sr #", " Main", "Control", "Sub Id", "Name"}));
    EXPECT_EQ(text(f, "Command2"), "For");
    EXPECT_EQ(text(f, "Command4"), "Voucher Entery");
    ui::FormRegistry::closeAll();

    core::OldConn0809.Close();
    f = browser();
    EXPECT_EQ(text(f, "txt0708"), "2007 - 08 Conected");
    EXPECT_EQ(text(f, "txt89"), "2008 - 09 Not Conected");
}

TEST_F(ArchivedBrowser, FindsAccountsByPartOfTheirNameOnEachBook) {
    struct Case {
        const char* typed;
        QStringList names;
    };
    const QList<Case> cases = {
        {"cash", {"Cash in Hand", "Petty Cash"}},
        {"", {"Cash in Hand", "Petty Cash", "O'Brien Traders", "Fee_Income", "FeeXIncome"}},
        {"Fee_I", {"Fee_Income", "FeeXIncome"}},  // typed wildcards keep their meaning
        {"%Traders", {"O'Brien Traders"}},
        {"O'Brien", {"O'Brien Traders"}},
        {"nobody", {}},
    };
    for (const Frame& fr : kFrames) {
        addAccount(fr.tag, {"17", "01", "0001", "Cash in Hand"});
        addAccount(fr.tag, {"17", "01", "0002", "Petty Cash"});
        addAccount(fr.tag, {"21", "02", "0003", "O'Brien Traders"});
        addAccount(fr.tag, {"30", "01", "0004", "Fee_Income"});
        addAccount(fr.tag, {"30", "01", "0005", "FeeXIncome"});
    }
    QWidget* f = browser();
    for (const Frame& fr : kFrames)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fr.tag) + " " + c.typed);
            type(f, fr.search, c.typed);
            if (QString(c.typed).isEmpty()) pressEnter(f, fr.search);
            else click(f, fr.find);
            ASSERT_EQ(rows(f, fr.grid), c.names.size() + 1);
            for (int r = 1; r <= c.names.size(); ++r) {
                EXPECT_EQ(cell(f, fr.grid, r, 0), QString::number(r));
                EXPECT_EQ(cell(f, fr.grid, r, 4), c.names[r - 1]);
            }
        }
    EXPECT_TRUE(ui::script::shown().empty());

    core::OldConn0708.Close();
    type(f, kFirst.search, "cash");
    click(f, kFirst.find);
    EXPECT_EQ(ui::script::texts(), QStringList{kClosed});
    EXPECT_EQ(rows(f, kFirst.grid), 1);
}

TEST_F(ArchivedBrowser, TheLedgerRunFillsTheScratchTableAndShowsIt) {
    struct Opening {
        QVariant opDr, opCr;
        const char* op;
    };
    const QList<Opening> openings = {
        {100, 0, "100.00"}, {0, 50, "-50.00"}, {100, 40, "100.00"}, {QVariant(), QVariant(), "0.00"}, {0, -30, "30.00"},
    };
    for (const Frame& fr : kFrames)
        for (const Opening& o : openings) {
            SCOPED_TRACE(std::string(fr.tag) + " " + o.op);
            emptyBooks();
            exec(fr.tag, "INSERT INTO tblsubcode(MAINCODE,CONTROLCODE,SUBCODE,SUBCODEDESC,OPDR,OPCR) VALUES('17','01','0001',?,?,?)",
                 {"O'Hara Cash", o.opDr, o.opCr});
            line(fr.tag, "17", "01", "0001", 500, 0, "Fees 'received'", "2008-01-05 10:30:00", "CR", 1, "001");
            line(fr.tag, "17", "01", "0001", 0, 0, "Nil", "2008-01-06 00:00:00", "JV", 2, "003");
            line(fr.tag, "17", "01", "0002", 9, 0, "Another account", "2008-01-06 00:00:00", "JV", 2, "004");
            // An earlier ledger in the scratch table goes.
            addLedger(fr.tag, "99-99-9999", "Old", 0, {{1, 0, "old", "2007-01-01 00:00:00", "X", 1}});
            QWidget* f = browser();
            typeCodes(f, fr, "17", "01", "0001");
            click(f, fr.ledger);
            EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
            const QString tail = QString("|17-01-0001|O'Hara Cash|") + o.op;
            EXPECT_EQ(ledgerRows(fr.tag), (QStringList{"500.00|0.00|Fees 'received'|2008-01-05 10:30:00|CR 1 001|1|1" + tail,
                                                       "0.00|0.00|Nil|2008-01-06 00:00:00|JV 2 003|2|1" + tail}));
            EXPECT_EQ(text(f, fr.ledgerCounter), "2");
            QWidget* v = openViewer("Ac_Other_Ledger");
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(core::session().OldBookYear, fr.tag);
            EXPECT_EQ(core::session().OldRptTitle, fr.ledgerTitle);
            EXPECT_EQ(need<report::ReportViewer>(v, "CRViewer1")->reportSource()->title(), fr.ledgerTitle);
            ui::FormRegistry::closeAll();
        }
    EXPECT_EQ(activities().size(), 10);
    EXPECT_EQ(activities().first(), "0708 Ledger View - 17-01-0001");
    EXPECT_EQ(activities().last(), "0809 Ledger View - 17-01-0001");
}

TEST_F(ArchivedBrowser, CodesOfNoAccountGiveAnEmptyLedgerAndTheDoubleClickBuildsAtOnce) {
    for (const Frame& fr : kFrames) {
        SCOPED_TRACE(fr.tag);
        addAccount(fr.tag, {"17", "01", "0001", "Cash in Hand", 10});
        addAccount(fr.tag, {"21", "02", "0003", "Bank"});
        line(fr.tag, "21", "02", "0003", 0, 70, "Cheque", "2008-03-01 00:00:00", "BP", 7, "001");
        QWidget* f = browser();
        typeCodes(f, fr, "55", "01", "0001");
        click(f, fr.ledger);
        EXPECT_EQ(count(fr.tag, "LedgerMaster"), 0);
        ASSERT_NE(openViewer("Ac_Other_Ledger"), nullptr);
        EXPECT_EQ(need<report::ReportViewer>(openViewer("Ac_Other_Ledger"), "CRViewer1")->pageCount(), 1);
        closeViewer("Ac_Other_Ledger");

        type(f, fr.search, "Bank");
        click(f, fr.find);
        clickRow(f, fr.grid, 1);
        dblClickRow(f, fr.grid, 1);
        EXPECT_EQ(text(f, fr.codes[0]) + text(f, fr.codes[1]) + text(f, fr.codes[2]), "21020003");
        EXPECT_EQ(ledgerRows(fr.tag), QStringList{"0.00|70.00|Cheque|2008-03-01 00:00:00|BP 7 001|1|1|21-02-0003|Bank|0.00"});
        EXPECT_NE(openViewer("Ac_Other_Ledger"), nullptr);
        ui::FormRegistry::closeAll();
    }
    EXPECT_EQ(activities(), (QStringList{"0708 Ledger View - 55-01-0001", "0708 Ledger View - 21-02-0003",
                                         "0809 Ledger View - 55-01-0001", "0809 Ledger View - 21-02-0003"}));
}

TEST_F(ArchivedBrowser, TheTrialBalanceRunComputesEveryAccountsBalance) {
    struct Account {
        const char* sub;
        QVariant opDr, opCr;
        double debits, credits;
        const char* curBal;
    };
    const QList<Account> accounts = {
        {"0001", 100, 0, 0, 0, "100.00"},          // opening on the debit side
        {"0002", 0, 80, 0, 0, "-80.00"},           // on the credit side
        {"0003", 100, 40, 10, 0, "70.00"},         // on both
        {"0004", QVariant(), QVariant(), 50, 20, "30.00"},  // an empty opening with lines
        {"0005", 0, 0, 0, 45.5, "-45.50"},         // lines only
        {"0006", 20, 0, 0, 20, "0.00"},            // exactly 0
    };
    for (const Frame& fr : kFrames) {
        SCOPED_TRACE(fr.tag);
        exec(fr.tag, "INSERT INTO tblmaincode VALUES('17','ASSETS'),('30','O''NEIL INCOME')");
        exec(fr.tag, "INSERT INTO tblcontrolcode VALUES('17','01','CASH'),('30','01','FEES')");
        for (const Account& a : accounts) {
            const QString main = QString(a.sub) < "0004" ? "17" : "30";
            exec(fr.tag, "INSERT INTO tblsubcode(MAINCODE,CONTROLCODE,SUBCODE,SUBCODEDESC,OPDR,OPCR,CurBal,Stus) "
                         "VALUES(?,'01',?,?,?,?,999,0)", {main, a.sub, QString("Account ") + a.sub, a.opDr, a.opCr});
            if (a.debits) line(fr.tag, main, "01", a.sub, a.debits, 0, "d", "2008-01-01 00:00:00", "JV", 1, "001");
            if (a.credits) line(fr.tag, main, "01", a.sub, 0, a.credits, "c", "2008-01-02 00:00:00", "JV", 2, "001");
        }
        QWidget* f = browser();
        click(f, fr.trial);
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
        for (const Account& a : accounts)
            EXPECT_EQ(scalar(fr.tag, "select CONCAT(CurBal) from tblsubcode where SUBCODE=?", {a.sub}).toString(), a.curBal) << a.sub;
        EXPECT_EQ(scalar(fr.tag, "select count(*) from tblsubcode where Stus <> 1").toInt(), 0);
        EXPECT_EQ(scalar(fr.tag, "select GROUP_CONCAT(DISTINCT CONCAT(MndES,'/',CntrlDesc) ORDER BY MndES) from tblsubcode")
                      .toString(),
                  "ASSETS/CASH,O'NEIL INCOME/FEES");
        EXPECT_EQ(text(f, fr.trialCounter), "2");
        QWidget* v = openViewer("Ac_Rpt_TrailBalanceOTH");
        ASSERT_NE(v, nullptr);
        int listed = 0;
        for (const report::Page& p : need<report::ReportViewer>(v, "CRViewer1")->pages()) listed += p.named("Code").size();
        EXPECT_EQ(listed, 5);  // all but the account of balance 0
        // The 2007-08 frame logs once its viewer is closed, the 2008-09 frame before opening it.
        const QStringList before = activities();
        closeViewer("Ac_Rpt_TrailBalanceOTH");
        EXPECT_EQ(before.size(), fr.tag == QString("0708") ? 0 : 1);
        EXPECT_EQ(activities().last(), QString(fr.tag) + " Trail View ");
        ui::FormRegistry::closeAll();
        emptyBooks();
        testdb::truncate({"loginprofile"});
    }
}

// A failure half-way leaves the book as it was before the run, opens no viewer and logs nothing.
TEST_F(ArchivedBrowser, AFailureHalfWayLeavesTheBookAsItWas) {
    for (const Frame& fr : kFrames) {
        SCOPED_TRACE(fr.tag);
        addAccount(fr.tag, {"17", "01", "0001", "Cash", 0, 0, 55});
        exec(fr.tag, "INSERT INTO tblmaincode VALUES('17','BOOM')");
        line(fr.tag, "17", "01", "0001", 10, 0, "fine", "2008-01-01 00:00:00", "JV", 1, "001");
        line(fr.tag, "17", "01", "0001", 10, 0, "BOOM", "2008-01-02 00:00:00", "JV", 2, "001");
        addLedger(fr.tag, "99-99-9999", "Old", 0, {{1, 0, "old", "2007-01-01 00:00:00", "X", 1}});
        exec(fr.tag, "CREATE TRIGGER ledger_fails BEFORE INSERT ON LedgerMaster FOR EACH ROW "
                     "BEGIN IF NEW.Nrtn = 'BOOM' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ledger refused'; END IF; END");
        exec(fr.tag, "CREATE TRIGGER balance_fails BEFORE UPDATE ON tblsubcode FOR EACH ROW "
                     "BEGIN IF NEW.MndES = 'BOOM' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'balance refused'; END IF; END");
        QWidget* f = browser();
        typeCodes(f, fr, "17", "01", "0001");
        click(f, fr.ledger);
        click(f, fr.trial);
        EXPECT_EQ(ui::script::texts(), (QStringList{"ledger refused", "balance refused"}));
        EXPECT_EQ(ledgerRows(fr.tag), QStringList{"1.00|0.00|old|2007-01-01 00:00:00|X|1|1|99-99-9999|Old|0.00"});
        EXPECT_EQ(scalar(fr.tag, "select CONCAT(CurBal,'/',Stus,'/',IFNULL(MndES,'-')) from tblsubcode").toString(), "55.00/1/-");
        EXPECT_EQ(openViewer("Ac_Other_Ledger"), nullptr);
        EXPECT_EQ(openViewer("Ac_Rpt_TrailBalanceOTH"), nullptr);
        EXPECT_TRUE(activities().isEmpty());
        EXPECT_TRUE(enabled(f, fr.ledger) && enabled(f, fr.trial) && enabled(f, fr.find));
        ui::FormRegistry::closeAll();
        ui::script::clear();
        exec(fr.tag, "DROP TRIGGER ledger_fails");
        exec(fr.tag, "DROP TRIGGER balance_fails");
    }
}

// Another workstation running the same book holds its lock: the run is refused and writes nothing.
// A closed book fails at its first statement.
TEST_F(ArchivedBrowser, ARunOfTheSameBookElsewhereOrAClosedBookIsRefused) {
    for (const Frame& fr : kFrames) {
        SCOPED_TRACE(fr.tag);
        addAccount(fr.tag, {"17", "01", "0001", "Cash", 10, 0, 55});
        line(fr.tag, "17", "01", "0001", 10, 0, "line", "2008-01-01 00:00:00", "JV", 1, "001");
        data::Connection other;
        other.Open(testdb::serverParams(bookDatabase(fr.tag)));
        ASSERT_EQ(other.Query("select GET_LOCK(?, 0)", {bookDatabase(fr.tag) + ".LedgerMaster.Status"}).Fields(0).toInt(), 1);
        QWidget* f = browser();
        typeCodes(f, fr, "17", "01", "0001");
        click(f, fr.ledger);
        click(f, fr.trial);
        ASSERT_EQ(ui::script::shown().size(), 2u);
        for (const auto& m : ui::script::shown()) {
            EXPECT_EQ(m.text, accounts::kBookInUse);
            EXPECT_EQ(m.title, "Velkor");
            EXPECT_EQ(m.icon(), ui::vbInformation);
        }
        EXPECT_EQ(count(fr.tag, "LedgerMaster"), 0);
        EXPECT_EQ(scalar(fr.tag, "select CONCAT(CurBal) from tblsubcode").toString(), "55.00");
        // Let go at once: a lock a closing session holds stays until the server has wound it up.
        other.Query("select RELEASE_LOCK(?)", {bookDatabase(fr.tag) + ".LedgerMaster.Status"});
        other.Close();
        ui::script::clear();
        // Once it is let go the run goes ahead.
        click(f, fr.ledger);
        EXPECT_EQ(count(fr.tag, "LedgerMaster"), 1);
        ui::FormRegistry::closeAll();
        ui::script::clear();
    }
    testdb::truncate({"loginprofile"});
    closeBooks();
    QWidget* f = browser();
    for (const Frame& fr : kFrames) {
        click(f, fr.ledger);
        click(f, fr.trial);
    }
    EXPECT_EQ(ui::script::texts(), (QStringList{kClosed, kClosed, kClosed, kClosed}));
    EXPECT_TRUE(activities().isEmpty());
    EXPECT_EQ(openViewer("Ac_Other_Ledger"), nullptr);
}

}  // namespace
