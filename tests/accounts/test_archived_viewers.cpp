// The ledger and trial-balance viewers of the archived books: which book a tag reads, what the
// documents lay out, the export of the ledger, and a closed book refusing before anything is sent.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "accounts/archived/ArchivedBookStore.h"
#include "app/EmbeddedDefault.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Viewer.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/ArchivedBooksFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

namespace {

using namespace archivedfx;
using namespace ui::drive;

const char* kClosed = "Operation is not allowed when the object is closed.";

class ArchivedViewers : public ArchivedBooksTest {
protected:
    static QWidget* open(const char* form, const QString& tag, const QString& title = QString()) {
        core::session().OldBookYear = tag;
        if (!title.isNull()) core::session().OldRptTitle = title;
        QWidget* f = ui::FormRegistry::open(form);
        EXPECT_NE(f, nullptr);
        return f;
    }
    static report::ReportViewer* viewer(QWidget* f) { return need<report::ReportViewer>(f, "CRViewer1"); }
    // Every text of the named item over all pages, in order.
    static QStringList texts(QWidget* f, const char* item) {
        QStringList out;
        for (const report::Page& p : viewer(f)->pages())
            for (const report::PlacedItem& it : p.named(item)) out << it.text;
        return out;
    }
    static void twoLedgers() {
        // Stored out of order: the document goes by date, then serial.
        addLedger(k0708, "17-01-0001", "Cash in Hand", 1000,
                  {{0, 300, "Paid rent", "2008-02-10 00:00:00", "JV 4 001", 12},
                   {500, 0, "Fees received", "2008-01-05 10:30:00", "CR 1 001", 7},
                   {0, 0, "Nil line", "2008-02-10 00:00:00", "JV 4 002", 11}});
        addLedger(k0809, "21-02-0010", "Bank Al Habib", -250, {{100, 0, "Deposit", "2008-09-01 09:00:00", "BR 3 001", 2}});
    }
};

struct LedgerCase {
    const char* tag;
    const char* title;
    QStringList dates, refs, balances;
    const char* code;
    const char* debit;
    const char* credit;
    const char* closing;
};

TEST_F(ArchivedViewers, TheLedgerOfTheTagsBookUnderItsTitleWithRunningBalanceAndTotals) {
    twoLedgers();
    const QList<LedgerCase> cases = {
        {"0708", "Ledger from Backup 2007 - 08", {"2008-01-05", "2008-02-10", "2008-02-10"},
         {"CR 1 001", "JV 4 002", "JV 4 001"}, {"1,500.00", "1,500.00", "1,200.00"}, "17-01-0001", "500.00",
         "300.00", "1,200.00"},
        {"0809", "Ledger from Backup 2008 - 09", {"2008-09-01"}, {"BR 3 001"}, {"-150.00"}, "21-02-0010", "100.00",
         "0.00", "-150.00"},
        {"anything", "Ledger from Backup 2008 - 09", {"2008-09-01"}, {"BR 3 001"}, {"-150.00"}, "21-02-0010",
         "100.00", "0.00", "-150.00"},
    };
    for (const LedgerCase& c : cases) {
        SCOPED_TRACE(c.tag);
        QWidget* f = open("Ac_Other_Ledger", c.tag, c.title);
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
        EXPECT_EQ(f->windowTitle(), "");
        EXPECT_EQ(text(f, "Command1"), "EXCEL");
        EXPECT_EQ(viewer(f)->zoom(), 110);
        EXPECT_EQ(viewer(f)->reportSource()->title(), c.title);
        EXPECT_EQ(texts(f, "ReportTitle"), QStringList{c.title});
        EXPECT_EQ(texts(f, "ClndCod"), QStringList{c.code});
        EXPECT_EQ(texts(f, "Dtd"), c.dates);
        EXPECT_EQ(texts(f, "DcNo"), c.refs);
        EXPECT_EQ(texts(f, "Balance"), c.balances);
        EXPECT_EQ(texts(f, "TotalDb"), QStringList{c.debit});
        EXPECT_EQ(texts(f, "TotalCrt"), QStringList{c.credit});
        EXPECT_EQ(texts(f, "Closing"), QStringList{c.closing});
        ui::FormRegistry::closeAll();
    }
}

TEST_F(ArchivedViewers, AnEmptyScratchTableGivesAnEmptyLedgerWithItsTitle) {
    QWidget* f = open("Ac_Other_Ledger", "0708", "Ledger from Backup 2007 - 08");
    EXPECT_TRUE(ui::script::shown().empty());
    ASSERT_EQ(viewer(f)->pageCount(), 1);
    EXPECT_EQ(texts(f, "ReportTitle"), QStringList{"Ledger from Backup 2007 - 08"});
    EXPECT_TRUE(texts(f, "DcNo").isEmpty());
}

// The viewer keeps the rows it was given: a later run in the book changes neither page nor export.
TEST_F(ArchivedViewers, ExcelWritesTheShownLedgerIntoTheExportFolderAndReplacesIt) {
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is not installed";
    QTemporaryDir dir;
    core::session().ExportPath = dir.path() + "/";
    twoLedgers();
    QWidget* f = open("Ac_Other_Ledger", "0809", "Ledger from Backup 2008 - 09");
    exec(k0809, "UPDATE LedgerMaster SET Nrtn='Changed later'");
    click(f, "Command1");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    const QString file = dir.filePath("Ledger.xlsx");
    auto sheet = [&] {
        QProcess p;
        p.start("unzip", {"-p", file, "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(sheet().contains("Deposit"));
    EXPECT_FALSE(sheet().contains("Changed later"));
    EXPECT_EQ(sheet().count("<row "), 1 + 1);
    ui::FormRegistry::closeAll();

    f = open("Ac_Other_Ledger", "0708", "Ledger from Backup 2007 - 08");
    click(f, "Command1");
    EXPECT_FALSE(sheet().contains("Deposit"));
    for (const char* s : {"Fees received", "Paid rent", "Nil line"}) EXPECT_TRUE(sheet().contains(s)) << s;
    EXPECT_EQ(sheet().count("<row "), 1 + 3);
    EXPECT_FALSE(QFile::exists(dir.filePath("Ledger.xls")));

    core::session().ExportPath = dir.filePath("missing/folder") + "/";
    click(f, "Command1");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_FALSE(ui::script::shown()[0].text.isEmpty());
}

struct BalanceCase {
    const char* tag;
    const char* title;
    QStringList codes, debits, credits;
    const char* totalDebit;
    const char* totalCredit;
};

TEST_F(ArchivedViewers, TheTrialBalanceShowsTheAccountsWithABalanceByTag) {
    addAccount(k0708, {"17", "01", "0001", "Cash in Hand", 0, 0, 1200, "ASSETS", "CASH"});
    addAccount(k0708, {"17", "01", "0002", "Petty Cash", 0, 0, 0, "ASSETS", "CASH"});
    addAccount(k0708, {"30", "02", "0005", "Fees", 0, 0, -1200.5, "INCOME", "FEES"});
    addAccount(k0809, {"21", "02", "0010", "Bank Al Habib", 0, 0, 75.25, "ASSETS", "BANKS"});
    const QList<BalanceCase> cases = {
        {"0708", "Trial Balance form BACKUP 2007 - 2008", {"17-01-0001", "30-02-0005"}, {"1,200.00", "0.00"},
         {"0.00", "1,200.50"}, "1,200.00", "1,200.50"},
        {"0809", "Trial Balance form BACKUP 2008 - 2009", {"21-02-0010"}, {"75.25"}, {"0.00"}, "75.25", "0.00"},
        {"", "Trial Balance form BACKUP 2008 - 2009", {"21-02-0010"}, {"75.25"}, {"0.00"}, "75.25", "0.00"},
    };
    for (const BalanceCase& c : cases) {
        SCOPED_TRACE(c.tag);
        QWidget* f = open("Ac_Rpt_TrailBalanceOTH", c.tag, "left over");
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
        EXPECT_EQ(core::session().OldRptTitle, c.title);
        EXPECT_EQ(texts(f, "ReportTitle"), QStringList{c.title});
        EXPECT_EQ(viewer(f)->zoom(), 110);
        EXPECT_EQ(texts(f, "Code"), c.codes);
        EXPECT_EQ(texts(f, "Debit"), c.debits);
        EXPECT_EQ(texts(f, "Credit"), c.credits);
        EXPECT_EQ(texts(f, "TotalDebit"), QStringList{c.totalDebit});
        EXPECT_EQ(texts(f, "TotalCredit"), QStringList{c.totalCredit});
        ui::FormRegistry::closeAll();
    }
    QWidget* f = open("Ac_Rpt_TrailBalanceOTH", "0708");
    EXPECT_EQ(texts(f, "MndES"), (QStringList{"ASSETS", "INCOME"}));
    EXPECT_EQ(texts(f, "MainDebit"), (QStringList{"1,200.00", "0.00"}));

    // A book whose balances are all 0.
    ui::FormRegistry::closeAll();
    exec(k0708, "UPDATE tblsubcode SET CurBal = 0");
    f = open("Ac_Rpt_TrailBalanceOTH", "0708");
    EXPECT_TRUE(texts(f, "Code").isEmpty());
    EXPECT_EQ(texts(f, "TotalDebit"), QStringList{"0.00"});
}

// A closed book refuses at its first statement: the description alone, an empty viewer, nothing
// written in either book or in the year database.
TEST_F(ArchivedViewers, AClosedBookRefusesBeforeAnythingIsSent) {
    twoLedgers();
    addAccount(k0809, {"21", "02", "0010", "Bank Al Habib", 0, 0, 75.25, "ASSETS", "BANKS"});
    const int errors = testdb::count("ErrorLog");
    core::OldConn0809.Close();
    try {
        accounts::ArchivedBookStore("0809").ledgerRows();
        ADD_FAILURE() << "a closed book answered";
    } catch (const data::DbError& e) {
        EXPECT_EQ(e.number(), data::ErrClosed);
        EXPECT_EQ(e.description(), kClosed);
    }
    for (const char* form : {"Ac_Other_Ledger", "Ac_Rpt_TrailBalanceOTH"}) {
        SCOPED_TRACE(form);
        ui::script::clear();
        QWidget* f = open(form, "0809", "Ledger from Backup 2008 - 09");
        EXPECT_EQ(ui::script::texts(), QStringList{kClosed});
        EXPECT_EQ(viewer(f)->pageCount(), 0);
        ui::FormRegistry::closeAll();
    }
    EXPECT_EQ(count(k0809, "LedgerMaster"), 1);
    EXPECT_EQ(count(k0708, "LedgerMaster"), 3);
    EXPECT_EQ(count(k0809, "tblsubcode"), 1);
    EXPECT_EQ(testdb::count("ErrorLog"), errors);
}

}  // namespace

namespace {

// The embedded default's archived books: an archived database an earlier start left empty gets the
// book's tables, the 2008-09 book is made when it lives on the main server, and a second start keeps
// the rows.
TEST(ArchivedBooksOfTheEmbeddedDefault, MadeWhereMissingAndKeptAfterwards) {
    data::Connection c;
    c.Open(testdb::serverParams());
    const QString first = testdb::suiteDatabase() + "_e0708", second = testdb::suiteDatabase() + "_e0809";
    for (const QString& db : {first, second}) c.Execute("DROP DATABASE IF EXISTS `" + db + "`");
    c.Execute("CREATE DATABASE `" + first + "`");  // as an earlier build left it
    const settings::Site saved = settings::site();
    settings::Site s = saved;
    s.archiveDatabase = first;
    s.archiveDatabase2 = second;
    s.archiveServer2 = "main";
    settings::setSite(s);
    auto tables = [&](const QString& db) {
        return testdb::scalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?", {db}).toInt();
    };
    EXPECT_EQ(app::prepareArchivedBooks(c, {first.toLower()}), QStringList{second});
    EXPECT_EQ(tables(first), 6);
    EXPECT_EQ(tables(second), 6);
    c.Execute("INSERT INTO `" + first + "`.tblsubcode(MAINCODE,CONTROLCODE,SUBCODE,CurBal) VALUES('17','01','0001',5)");
    EXPECT_TRUE(app::prepareArchivedBooks(c, {first.toLower(), second.toLower()}).isEmpty());
    EXPECT_EQ(testdb::scalar("SELECT CONCAT(SUBCODE,'/',CurBal) FROM `" + first + "`.tblsubcode").toString(), "0001/5.00");
    settings::setSite(saved);
    for (const QString& db : {first, second}) c.Execute("DROP DATABASE `" + db + "`");
}

}  // namespace
