// The period trial balance of the 2008-09 book (Ac_Rpt_TrailForOTH with Ac_Rpt_TrailBal) through its
// form against the fixture's book: the walk's count of account-and-date groups, the report's rows,
// title and totals, and a closed book refusing both without writing.
#include <gtest/gtest.h>

#include <QDate>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/report/Page.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/ArchivedBooksFixture.h"
#include "tests/support/FormDriver.h"

namespace {

using namespace archivedfx;
using namespace ui::drive;

const char* kClosed = "Operation is not allowed when the object is closed.";

void line(const QString& m, const QString& c, const QString& s, const QString& date, double dr, double cr) {
    exec(k0809, "INSERT INTO tbltransaction(MAINCODE,CTRLCODE,SUBCODE,VDATE,TYPE,DEBIT,CREDIT) VALUES(?,?,?,?,'JV',?,?)",
         {m, c, s, date, dr, cr});
}

// The book's lines as one text, to see that nothing changed.
QString bookLines() {
    return scalar(k0809, "select group_concat(concat_ws('|', SrNo, MAINCODE, CTRLCODE, SUBCODE, VDATE, DEBIT, CREDIT) "
                         "order by SrNo separator ';') from tbltransaction")
        .toString();
}

class ArchivedPeriodBalance : public ArchivedBooksTest {
protected:
    void SetUp() override {
        ArchivedBooksTest::SetUp();
        ui::script::enable();
        ui::script::clear();
        core::session().CurFYear = "2017-2018";
        core::session().CurLoginTo = "Hospital";
        addAccount(k0809, {"17", "01", "0001", "Cash in Hand", 0, 0, 0, "ASSETS", "CASH"});
        addAccount(k0809, {"17", "01", "0002", "Petty Cash", 0, 0, 0, "ASSETS", "CASH"});
        addAccount(k0809, {"21", "02", "0003", "O'Brien Traders", 0, 0, 0, "LIABILITIES", "CREDITORS"});
        // Cash: the first day, two times of one day, the last day at midnight and later, and outside.
        line("17", "01", "0001", "2009-01-10 00:00:00", 100, 0);
        line("17", "01", "0001", "2009-01-12 00:00:00", 50, 0);
        line("17", "01", "0001", "2009-01-12 10:00:00", 0, 30);
        line("17", "01", "0001", "2009-01-20 00:00:00", 20, 0);
        line("17", "01", "0001", "2009-01-20 15:30:00", 0, 10);
        line("17", "01", "0001", "2009-01-09 23:59:59", 999, 0);
        line("17", "01", "0001", "2009-01-21 00:00:00", 999, 0);
        // Two lines of one date that cancel; an account without a tblsubcode row; the creditor.
        line("17", "01", "0002", "2009-01-11 00:00:00", 40, 0);
        line("17", "01", "0002", "2009-01-11 00:00:00", 0, 40);
        line("30", "01", "0009", "2009-01-15 00:00:00", 5, 0);
        line("30", "01", "0009", "2009-01-16 00:00:00", 0, 5);
        line("21", "02", "0003", "2009-01-15 00:00:00", 0, 130);
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        ArchivedBooksTest::TearDown();
    }
    static report::ReportViewer* viewer(QWidget* f) { return need<report::ReportViewer>(f, "CRViewer1"); }
    static QStringList named(QWidget* f, const char* item) {
        QStringList out;
        for (const report::Page& p : viewer(f)->pages())
            for (const report::PlacedItem& it : p.named(item)) out << it.text;
        return out;
    }
};

TEST_F(ArchivedPeriodBalance, TheWalkCountsTheAccountAndDateGroupsOfThePeriod) {
    QWidget* f = ui::FormRegistry::open("Ac_Rpt_TrailForOTH");
    EXPECT_EQ(f->windowTitle(), "Trail Balance");
    EXPECT_EQ(text(f, "LblProgress"), "Up to");
    EXPECT_EQ(text(f, "Label5"), "Done");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Show Trail");
    EXPECT_EQ(need<ui::DateBox>(f, "D1")->dateTimeValue().date(), QDate::currentDate());
    const QString before = bookLines();
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* count;
    };
    const Case cases[] = {
        // cash 5 (the last day's later line in), petty cash 1, the account without a row 2, creditor 1
        {"the period", "2009-01-10", "2009-01-20", "9"},
        {"the last day alone, both its times", "2009-01-20", "2009-01-20", "2"},
        {"the first day alone", "2009-01-10", "2009-01-10", "1"},
        {"a period without lines", "2010-01-01", "2010-01-31", "0"},
        {"the first date after the last", "2009-01-20", "2009-01-10", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(f, "D1", c.from);
        type(f, "D2", c.to);
        click(f, "cmdSAVE");
        EXPECT_EQ(text(f, "LblProgress"), c.count);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
    EXPECT_EQ(bookLines(), before);
}

TEST_F(ArchivedPeriodBalance, TheReportShowsThePeriodsBalancesUnderItsTitle) {
    QWidget* f = ui::FormRegistry::open("Ac_Rpt_TrailForOTH");
    type(f, "D1", "2009-01-10");
    type(f, "D2", "2009-01-20");
    click(f, "Command1");
    const report::Document* d = viewer(f)->reportSource();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name(), "Ac_Rpt_TrailBal");
    QStringList rows;
    for (int i = 0; i < d->data().size(); ++i) {
        const report::Row r(&d->data(), i);
        rows << QStringList{r["MAINCODE"].toString(), r["CONTROLCODE"].toString(), r["SUBCODE"].toString(),
                            r["SUBCODEDESC"].toString(), r["MndES"].toString(), r["CntrlDesc"].toString(),
                            QString::number(r["Debit"].toDouble()), QString::number(r["Credit"].toDouble()),
                            QString::number(r["CurBal"].toDouble())}
                    .join("|");
    }
    EXPECT_EQ(rows, QStringList({"17|01|0001|Cash in Hand|ASSETS|CASH|170|40|130",
                                 "21|02|0003|O'Brien Traders|LIABILITIES|CREDITORS|0|130|-130"}));
    EXPECT_EQ(d->title(), " ** 2017-2018 ** Trial Balance - Hospital From 10-Jan-2009 UpTo 20-Jan-2009");
    EXPECT_EQ(viewer(f)->zoom(), 100);
    EXPECT_EQ(named(f, "MndES"), QStringList({"ASSETS", "LIABILITIES"}));
    EXPECT_EQ(named(f, "Debit"), QStringList({"130.00", "0.00"}));
    EXPECT_EQ(named(f, "TotalDebit"), QStringList({"130.00"}));
    EXPECT_EQ(named(f, "TotalCredit"), QStringList({"130.00"}));

    // The first date after the last: an empty report.
    type(f, "D1", "2009-01-21");
    click(f, "Command1");
    ASSERT_NE(viewer(f)->reportSource(), nullptr);
    EXPECT_EQ(viewer(f)->reportSource()->data().size(), 0);
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
}

TEST_F(ArchivedPeriodBalance, AClosedBookRefusesTheWalkAndTheReport) {
    QWidget* f = ui::FormRegistry::open("Ac_Rpt_TrailForOTH");
    type(f, "D1", "2009-01-10");
    type(f, "D2", "2009-01-20");
    click(f, "Command1");
    ASSERT_NE(viewer(f)->reportSource(), nullptr);
    core::OldConn0809.Close();
    click(f, "cmdSAVE");
    EXPECT_EQ(text(f, "LblProgress"), "0");
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList({kClosed, kClosed}));
    EXPECT_EQ(viewer(f)->reportSource(), nullptr);
    EXPECT_TRUE(need<QWidget>(f, "cmdSAVE")->isEnabled());
    EXPECT_TRUE(need<QWidget>(f, "Command1")->isEnabled());
}

}  // namespace
