// Voucher entry of the 2008-09 book (Ac_OhtersVcEntry) and its print (Ac_Other0809VCprint) through
// their forms against the fixture's book: types and numbers, the account look-ups, the grid's lines,
// the save's refusals and writes, a statement the book refuses, two workstations numbering at once,
// and the print of the voucher saved last.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <future>

#include "accounts/archived/VoucherEntryStore.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Page.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/ArchivedBooksFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

namespace {

using namespace archivedfx;
using namespace ui::drive;

const char* kClosed = "Operation is not allowed when the object is closed.";

void oldLine(const QString& type, int docNo, const QString& date) {
    exec(k0809, "INSERT INTO tbltransaction(MAINCODE,CTRLCODE,SUBCODE,VDATE,TYPE,DOCNO,entno,DEBIT,CREDIT) "
                "VALUES('17','01','0001',?,?,?,'001',1,0)",
         {date, type, docNo});
}

// The book's lines of a type, every written column, in their order.
QStringList written(const QString& type) {
    QStringList out;
    const int n = scalar(k0809, "select count(*) from tbltransaction where TYPE = ?", {type}).toInt();
    for (int i = 0; i < n; ++i)
        out << scalar(k0809,
                      "select concat_ws('|', MAINCODE, CTRLCODE, SUBCODE, date_format(VDATE, '%Y-%m-%d %H:%i:%s'), TYPE, "
                      "DOCNO, entno, DOCDESC, CHEQUENO, DEBIT, CREDIT, Eby) from tbltransaction where TYPE = ? "
                      "order by SrNo limit 1 offset " + QString::number(i),
                      {type})
                   .toString();
    return out;
}

QStringList activities() {
    QStringList out;
    data::Recordset rs = core::MainConn.Query("select Operations from loginprofile");
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

class ArchivedVoucherEntryTest : public ArchivedBooksTest {
protected:
    void SetUp() override {
        ArchivedBooksTest::SetUp();
        ui::script::enable();
        ui::script::clear();
        testdb::truncate({"loginprofile"});
        core::session().CurUser = "accounts";
        accounts::lastSavedVoucher() = {};
        exec(k0809, "INSERT INTO tblentry(VTYPE,VDESC) VALUES('JV','Journal Voucher'),('BP','Bank Payment')");
        exec(k0809, "INSERT INTO tblmaincode VALUES('17','ASSETS'),('21','LIABILITIES'),('05',NULL)");
        exec(k0809, "INSERT INTO tblcontrolcode VALUES('17','01','CASH'),('21','02','CREDITORS'),('05','01','X')");
        addAccount(k0809, {"17", "01", "0001", "Cash in Hand"});
        addAccount(k0809, {"21", "02", "0003", "O'Brien Traders"});
        addAccount(k0809, {"05", "01", "0001", "Old Account"});
    }
    void TearDown() override {
        exec(k0809, "DROP TRIGGER IF EXISTS fail_voucher_line");
        ArchivedBooksTest::TearDown();
    }
    QWidget* entry() {
        QWidget* f = ui::FormRegistry::open("Ac_OhtersVcEntry");
        EXPECT_NE(f, nullptr);
        return f;
    }
    static void codes(QWidget* f, const QString& m, const QString& c, const QString& s) {
        type(f, "TxtID1", m);
        pressEnter(f, "TxtID1");
        type(f, "TxtID2", c);
        pressEnter(f, "TxtID2");
        type(f, "TxtID3", s);
        pressEnter(f, "TxtID3");
    }
    static void addLine(QWidget* f, const QString& m, const QString& c, const QString& s, const QString& dr,
                        const QString& cr, const QString& chq = "", const QString& narration = "") {
        codes(f, m, c, s);
        type(f, "txtDbAmnt", dr);
        type(f, "txtCrAmnt", cr);
        type(f, "txtChqNo", chq);
        type(f, "txtNarration", narration);
        click(f, "Command1");
    }
    static QStringList gridRows(QWidget* f) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) out << rowTexts(f, "FGrid", r).join("|");
        return out;
    }
    static report::ReportViewer* viewer(QWidget* f) { return need<report::ReportViewer>(f, "CRViewer1"); }
};

TEST_F(ArchivedVoucherEntryTest, OpensWithTheBooksTypesAndNumbersEachTypeAndMonth) {
    // Ten journal vouchers in March 2009 (so "9" would be the largest as text), one in April, a bank one.
    for (int n = 1; n <= 10; ++n) oldLine("JV", n, "2009-03-0" + QString::number(n % 9 + 1) + " 10:00:00");
    oldLine("JV", 4, "2009-04-30 23:59:59");
    oldLine("BP", 7, "2009-03-31 00:00:00");
    // The browser's "Voucher Entery" opens it.
    click(ui::FormRegistry::open("Ac_Others"), "Command4");
    QWidget* f = ui::FormRegistry::instance("Ac_OhtersVcEntry");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Vouchers Entery 2008 - 2009");
    EXPECT_EQ(text(f, "Label1"), "2008 - 2009 Entry");
    EXPECT_EQ(items(f, "CmbVcTyp"), (QStringList{"Bank Payment", "Journal Voucher"}));
    EXPECT_EQ(text(f, "CmbVcTyp"), "");
    EXPECT_EQ(text(f, "txtSrNo"), "13");
    EXPECT_EQ(text(f, "Command2"), "Edit");
    EXPECT_EQ(rowTexts(f, "FGrid", 0), (QStringList{"Sr #", "Voucher Type", "MainID", "MDesc", "CntrlID", "cNTRLDesc",
                                                    "SubID", "SubDesc", "Chq No", "DEBIT", "CREDIT", "Description"}));
    EXPECT_EQ(text(f, "txtTtlDb") + "/" + text(f, "TxtTtlCr"), "0/0");
    struct Case {
        const char* date;
        const char* pick;
        const char* code;
        const char* docNo;
    };
    const Case cases[] = {
        {"2009-03-15", "Journal Voucher", "JV", "11"},
        {"2009-04-01", "Journal Voucher", "JV", "5"},
        {"2009-05-01", "Journal Voucher", "JV", "1"},
        {"2009-03-01", "Bank Payment", "BP", "8"},
        {"2008-03-01", "Bank Payment", "BP", "1"},  // another year's March
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        type(f, "DTPDate", c.date);
        pick(f, "CmbVcTyp", c.pick);
        EXPECT_EQ(text(f, "txtVType"), c.code);
        EXPECT_EQ(text(f, "txtDocNo"), c.docNo);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
}

TEST_F(ArchivedVoucherEntryTest, LooksAccountsUpByTheirCodesAsNumbers) {
    QWidget* f = entry();
    codes(f, "17", "01", "0001");
    EXPECT_EQ(text(f, "TxtIDesc1") + "|" + text(f, "TxtIDesc2") + "|" + text(f, "TxtIDesc3"), "ASSETS|CASH|Cash in Hand");
    // A key after the look-up resets only that box's description.
    keys(f, "TxtID1", "7");
    EXPECT_EQ(text(f, "TxtIDesc1") + "|" + text(f, "TxtIDesc2") + "|" + text(f, "TxtIDesc3"), "0|CASH|Cash in Hand");
    struct Case {
        const char *m, *c, *s;
        const char* descs;
        const char* shown;  // the codes the boxes then hold
    };
    const Case cases[] = {
        {"99", "01", "0001", "0|0|0", "99|01|0001"},                      // no such main code
        {"17", "02", "0001", "ASSETS|0|0", "17|02|0001"},                 // no such control code
        {"1a", "01", "0001", "0|0|0", "1a|01|0001"},                      // letters: no statement
        {"17", "1", "1", "ASSETS|CASH|Cash in Hand", "17|01|0001"},        // typed without leading zeros
        {"5", "1", "1", "0|X|Old Account", "5|01|0001"},  // a NULL description is not found
        {"17';drop table tblentry;--", "01", "0001", "0|0|0", "17';drop table tblentry;--|01|0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        codes(f, c.m, c.c, c.s);
        EXPECT_EQ(text(f, "TxtIDesc1") + "|" + text(f, "TxtIDesc2") + "|" + text(f, "TxtIDesc3"), c.descs);
        EXPECT_EQ(text(f, "TxtID1") + "|" + text(f, "TxtID2") + "|" + text(f, "TxtID3"), c.shown);
    }
    EXPECT_EQ(count(k0809, "tblentry"), 2);
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
}

TEST_F(ArchivedVoucherEntryTest, LinesAreAddedTakenBackWrittenBackAndRemoved) {
    QWidget* f = entry();
    // No description yet, then no type: each refusal in its order, the defaults left in the boxes.
    click(f, "Command1");
    codes(f, "17", "01", "0001");
    click(f, "Command1");
    EXPECT_EQ(text(f, "txtDbAmnt") + "|" + text(f, "txtCrAmnt") + "|" + text(f, "txtChqNo"), "0|0|-");
    pick(f, "CmbVcTyp", "Journal Voucher");
    type(f, "txtDbAmnt", "12,5");
    click(f, "Command1");
    ASSERT_EQ(ui::script::shown().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(ui::script::shown()[i].icon(), ui::vbInformation);
        EXPECT_EQ(ui::script::shown()[i].title, "Velkor");
    }
    EXPECT_EQ(ui::script::texts(), (QStringList{"Invalid Account Selection", "select voucher type",
                                                "Debit must be a number: \"12,5\" is not one."}));
    EXPECT_EQ(rows(f, "FGrid"), 1);
    ui::script::clear();

    // An amount that is none is refused naming its box and why; no line is added.
    const struct {
        const char *debit, *credit, *refusal;
    } refused[] = {
        {"12abc", "0", "Debit must be a number: \"12abc\" is not one."},
        {"1,000", "0", "Debit must be a number: \"1,000\" is not one."},
        {"1e400", "0", "Debit must be a number it can hold: \"1e400\" is past its range."},
        {"0", "12abc", "Credit must be a number: \"12abc\" is not one."},
        {"0", "1,000", "Credit must be a number: \"1,000\" is not one."},
        {"0", "1e400", "Credit must be a number it can hold: \"1e400\" is past its range."},
        {"12.345", "0",
         "Debit must be an amount from 0 to 9999999999999.99 with at most two decimals: \"12.345\" is not one."},
        {"0", "-5",
         "Credit must be an amount from 0 to 9999999999999.99 with at most two decimals: \"-5\" is not one."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.debit) + " / " + r.credit);
        ui::script::clear();
        type(f, "txtDbAmnt", r.debit);
        type(f, "txtCrAmnt", r.credit);
        click(f, "Command1");
        EXPECT_EQ(ui::script::texts(), QStringList{r.refusal});
        ASSERT_FALSE(ui::script::shown().empty());
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(rows(f, "FGrid"), 1);
    }
    ui::script::clear();

    addLine(f, "17", "1", "1", "0.00", "", "", "");  // the defaults; "0.00" is kept as "0"
    addLine(f, "21", "02", "0003", "", "100.5", "CH-9", "O'Brien's cheque");
    addLine(f, "17", "01", "0001", "100.50", "0", "", "cash");
    EXPECT_EQ(gridRows(f), (QStringList{
                               "1|Journal Voucher|17|ASSETS|01|CASH|0001|Cash in Hand|-|0|0|-",
                               "2|Journal Voucher|21|LIABILITIES|02|CREDITORS|0003|O'Brien Traders|CH-9|0|100.5|O'Brien's cheque",
                               "3|Journal Voucher|17|ASSETS|01|CASH|0001|Cash in Hand|-|100.50|0|cash"}));
    EXPECT_EQ(text(f, "txtTtlDb") + "/" + text(f, "TxtTtlCr"), "100.5/100.5");
    EXPECT_EQ(text(f, "txtNarration"), "cash") << "the boxes keep the line";

    // Row 2 taken back: its values in the boxes, its cells emptied, the totals without it.
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(text(f, "TxtID1") + "|" + text(f, "TxtIDesc3") + "|" + text(f, "txtChqNo") + "|" + text(f, "txtCrAmnt") +
                  "|" + text(f, "txtNarration"),
              "21|O'Brien Traders|CH-9|100.5|O'Brien's cheque");
    EXPECT_EQ(rowTexts(f, "FGrid", 2).join("|"), "2|||||||||||");
    EXPECT_EQ(text(f, "txtTtlDb") + "/" + text(f, "TxtTtlCr"), "100.5/0");
    dblClickRow(f, "FGrid", 3);
    EXPECT_EQ(ui::script::texts(), QStringList{"You have already edit row no 2"});
    EXPECT_EQ(ui::script::shown()[0].icon(), 0);
    click(f, "Command4");
    EXPECT_EQ(ui::script::texts().last(), "Add / Remove Row");
    // Written back under its number, with the type the list shows now.
    pick(f, "CmbVcTyp", "Bank Payment");
    type(f, "txtCrAmnt", "90");
    click(f, "Command1");
    EXPECT_EQ(rowTexts(f, "FGrid", 2).join("|"),
              "2|Bank Payment|21|LIABILITIES|02|CREDITORS|0003|O'Brien Traders|CH-9|0|90|O'Brien's cheque");
    EXPECT_EQ(text(f, "txtTtlDb") + "/" + text(f, "TxtTtlCr"), "100.5/90");

    // "Delete" with no row under edit, then row 1 removed and the rest renumbered.
    ui::script::clear();
    click(f, "Command3");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select Row Firstly"});
    dblClickRow(f, "FGrid", 1);
    click(f, "Command3");
    EXPECT_EQ(gridRows(f), (QStringList{
                               "1|Bank Payment|21|LIABILITIES|02|CREDITORS|0003|O'Brien Traders|CH-9|0|90|O'Brien's cheque",
                               "2|Journal Voucher|17|ASSETS|01|CASH|0001|Cash in Hand|-|100.50|0|cash"}));
    EXPECT_EQ(text(f, "txtTtlDb") + "/" + text(f, "TxtTtlCr"), "100.5/90");
    EXPECT_EQ(text(f, "TxtID1"), "17") << "the boxes keep the removed line";
    // The last line removed leaves the head alone.
    for (int i = 0; i < 2; ++i) {
        dblClickRow(f, "FGrid", 1);
        click(f, "Command3");
    }
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTtlDb") + "/" + text(f, "TxtTtlCr"), "0/0");
}

TEST_F(ArchivedVoucherEntryTest, RefusedAndDeclinedSavesWriteNothing) {
    QWidget* f = entry();
    pick(f, "CmbVcTyp", "Journal Voucher");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString message;
    };
    const Case cases[] = {
        {"the empty grid", [] {}, "No line to save"},
        {"unbalanced", [&] { addLine(f, "17", "01", "0001", "10", "0"); }, "Invalid Voucher Amount"},
        {"a row under edit", [&] { addLine(f, "21", "02", "0003", "0", "10"); dblClickRow(f, "FGrid", 1); },
         "Add / Remove Row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        ui::script::clear();
        click(f, "Command4");
        EXPECT_EQ(ui::script::texts(), QStringList{c.message});
    }
    click(f, "Command1");  // row 1 written back: balanced now
    ui::script::clear();
    ui::script::answer(ui::vbOK);
    ui::script::answer(ui::vbNo);
    click(f, "Command4");
    EXPECT_EQ(ui::script::texts().size(), 2);
    EXPECT_EQ(rows(f, "FGrid"), 3) << "declined: the grid keeps its lines";
    EXPECT_EQ(count(k0809, "tbltransaction"), 0);
    EXPECT_TRUE(activities().isEmpty());
}

TEST_F(ArchivedVoucherEntryTest, ABalancedVoucherIsWrittenWholeUnderItsMonthsNextNumberAndPrinted) {
    oldLine("JV", 1, "2009-03-02 00:00:00");
    oldLine("JV", 2, "2009-03-03 00:00:00");
    QWidget* f = entry();
    type(f, "DTPDate", "2009-03-20");
    pick(f, "CmbVcTyp", "Journal Voucher");
    EXPECT_EQ(text(f, "txtDocNo"), "3");
    for (int i = 0; i < 9; ++i) addLine(f, "17", "01", "0001", "1.10", "0", "", "line " + QString::number(i + 1));
    addLine(f, "21", "02", "0003", "0", "9.9", "CH'7", "O'Brien");
    // Moved to April before the save: April's first number is stored and shown.
    type(f, "DTPDate", "2009-04-05");
    EXPECT_EQ(text(f, "txtDocNo"), "3");
    ui::script::clear();
    ui::script::answer(ui::vbOK);
    ui::script::answer(ui::vbYes);
    click(f, "Command4");
    ASSERT_EQ(ui::script::texts().size(), 3) << ui::script::texts().join("\n").toStdString();
    const QString statement = ui::script::texts()[0];
    EXPECT_TRUE(statement.startsWith("insert into tbltransaction (MAINCODE,CTRLCODE,SUBCODE,VDATE,TYPE,DOCNO,entno,"
                                     "DOCDESC,CHEQUENO,DEBIT,CREDIT,Eby) values  ('17','01','0001','2009-04-05 "
                                     "00:00:00','JV','3','001','line 1','-',1.10,0,'accounts'),"))
        << statement.toStdString();
    EXPECT_TRUE(statement.endsWith(",('21','02','0003','2009-04-05 00:00:00','JV','3','010','O'Brien','CH'7',0,9.9,"
                                   "'accounts')"));
    EXPECT_EQ(ui::script::shown()[1].title, "Save");
    EXPECT_EQ(ui::script::texts()[2], "Receord is saved");
    EXPECT_EQ(ui::script::shown()[2].title, "Velkor");

    const QStringList lines = written("JV");
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[2], "17|01|0001|2009-04-05 00:00:00|JV|1|001|line 1|-|1.10|0.00|accounts");
    EXPECT_EQ(lines[11], "21|02|0003|2009-04-05 00:00:00|JV|1|010|O'Brien|CH'7|0.00|9.90|accounts");
    EXPECT_EQ(scalar(k0809, "select count(distinct SrNo) from tbltransaction").toInt(), 12);
    EXPECT_EQ(activities(), QStringList{"Vc # 1 0809 saved"});
    // Cleared for the next voucher: the type to choose again, its code kept, today's next number.
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "CmbVcTyp"), "");
    EXPECT_EQ(text(f, "txtVType"), "JV");
    EXPECT_EQ(text(f, "txtSrNo"), "13");
    EXPECT_EQ(text(f, "TxtID1") + text(f, "TxtIDesc1") + text(f, "txtNarration"), "");

    // The print: exactly that voucher, under its title.
    click(f, "Command5");
    QWidget* p = ui::FormRegistry::instance("Ac_Other0809VCprint");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windowTitle(), "2008 - 2009 Voucher Print");
    const report::Document* d = viewer(p)->reportSource();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name(), "Ac_Rpt_Voucher0809");
    EXPECT_EQ(d->title(), "Voucher 2008-2009");
    EXPECT_EQ(viewer(p)->zoom(), 110);
    EXPECT_EQ(d->data().size(), 10);
    QStringList totals;
    for (const report::Page& pg : viewer(p)->pages())
        for (const char* n : {"TotalDebit", "TotalCredit"})
            for (const report::PlacedItem& it : pg.named(n)) totals << it.text;
    EXPECT_EQ(totals, (QStringList{"9.90", "9.90"}));

    // A second voucher while the print is open: it keeps the first until it is opened again.
    type(f, "DTPDate", "2009-04-06");
    pick(f, "CmbVcTyp", "Journal Voucher");
    addLine(f, "17", "01", "0001", "5", "5", "", "both sides");
    ui::script::answer(ui::vbOK);
    ui::script::answer(ui::vbYes);
    click(f, "Command4");
    EXPECT_EQ(written("JV").size(), 13);
    EXPECT_EQ(written("JV").last(), "17|01|0001|2009-04-06 00:00:00|JV|2|001|both sides|-|5.00|5.00|accounts");
    click(f, "Command5");
    EXPECT_EQ(viewer(p)->reportSource()->data().size(), 10);
    static_cast<ui::FormBase*>(p)->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(f, "Command5");
    p = ui::FormRegistry::instance("Ac_Other0809VCprint");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(viewer(p)->reportSource()->data().size(), 1);
    EXPECT_EQ(activities(), (QStringList{"Vc # 1 0809 saved", "Vc # 2 0809 saved"}));
}

TEST_F(ArchivedVoucherEntryTest, AStatementTheBookRefusesWritesNoLine) {
    exec(k0809, "CREATE TRIGGER fail_voucher_line BEFORE INSERT ON tbltransaction FOR EACH ROW "
                "IF NEW.entno = '002' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF");
    QWidget* f = entry();
    type(f, "DTPDate", "2009-03-20");
    pick(f, "CmbVcTyp", "Journal Voucher");
    addLine(f, "17", "01", "0001", "10", "0");
    addLine(f, "21", "02", "0003", "0", "10");
    ui::script::clear();
    ui::script::answer(ui::vbOK);
    ui::script::answer(ui::vbYes);
    click(f, "Command4");
    ASSERT_EQ(ui::script::texts().size(), 3);
    EXPECT_TRUE(ui::script::texts()[2].endsWith("    injected failure")) << ui::script::texts()[2].toStdString();
    EXPECT_EQ(ui::script::shown()[2].icon(), 0);
    EXPECT_EQ(count(k0809, "tbltransaction"), 0);
    EXPECT_EQ(rows(f, "FGrid"), 3);
    EXPECT_EQ(text(f, "txtDocNo"), "1");
    EXPECT_TRUE(activities().isEmpty());
    EXPECT_EQ(accounts::lastSavedVoucher().docNo, 0);
}

TEST_F(ArchivedVoucherEntryTest, AClosedBookOpensEmptyRefusesLinesAndFailsTheSaveAndThePrint) {
    core::OldConn0809.Close();
    QWidget* f = entry();
    EXPECT_EQ(ui::script::texts(), QStringList{kClosed});
    EXPECT_TRUE(items(f, "CmbVcTyp").isEmpty());
    EXPECT_EQ(text(f, "txtSrNo") + "|" + text(f, "txtDocNo"), "0|0");
    ui::script::clear();
    type(f, "TxtID1", "17");
    pressEnter(f, "TxtID1");
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts(), (QStringList{kClosed, "Invalid Account Selection"}));
    ui::script::clear();
    click(f, "Command5");
    EXPECT_EQ(ui::script::texts(), QStringList{kClosed});
    EXPECT_EQ(viewer(ui::FormRegistry::instance("Ac_Other0809VCprint"))->reportSource(), nullptr);
    EXPECT_TRUE(activities().isEmpty());
}

TEST_F(ArchivedVoucherEntryTest, TwoWorkstationsSavingOneTypeAndMonthTakeTwoNumbers) {
    const QDate march(2009, 3, 10);
    const QList<accounts::VoucherLine> voucher = {{"17", "01", "0001", "here", "-", "5", "5"}};
    auto first = std::make_unique<accounts::VoucherSave>(core::OldConn0809, "JV", march);
    EXPECT_EQ(first->docNo(), 1);
    first->write(voucher, "2009-03-10 00:00:00", "first");
    std::promise<void> started;
    auto other = std::async(std::launch::async, [&] {
        data::Connection c;
        c.Open(testdb::serverParams(bookDatabase(k0809)));
        started.set_value();
        accounts::VoucherSave second(c, "JV", march);
        second.write(voucher, "2009-03-11 00:00:00", "second");
        second.commit();
        return second.docNo();
    });
    started.get_future().wait();
    ASSERT_TRUE(testdb::waitFor([] {
        return testdb::scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND INFO LIKE "
                              "'SELECT GET_LOCK%'",
                              {bookDatabase(k0809)})
                   .toInt() == 1;
    }));
    first->commit();
    first.reset();
    EXPECT_EQ(other.get(), 2);
    EXPECT_EQ(scalar(k0809, "select group_concat(concat(Eby, DOCNO) order by DOCNO) from tbltransaction").toString(), "first1,second2");
}

}  // namespace
