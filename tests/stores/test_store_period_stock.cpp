// A store's stock for a range of days: opening figures at the first day and what came in and went
// out within the range.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include "core/startup/Session.h"
#include "platform/report/Document.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::sideExec;

namespace {

class PeriodStockTest : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        f = storefx::open("STR_RPT_CURSTK");
        click(f, "cmdStockDateWise");
        p = ui::FormRegistry::instance("STR_RPT_CurStockDateWise");
        ASSERT_NE(p, nullptr);
    }
    static void item(int srno, QVariant op, QVariant rate) {
        sideExec("insert into str_subitems (srno,ItmCod,ItmDES,StRType,ItmType,opStk,OpRate) values (?,?,?,?,'PAPER',?,?)",
                 {srno, "P-" + QString::number(srno), "Item " + QString::number(srno), storefx::kStore, op, rate});
    }
    static void line(int tmn, const char* when, const QString& store, int srno, double qty, const char* iot, double amount) {
        sideExec("insert ignore into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT) values (?,?,'GRN',?,?)", {tmn, tmn, store, when});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,AcpQty,Amnt,IOT,sUBitmSrNo) values "
                 "(?,?,'x',?,?,?,?)",
                 {tmn, srno, qty, amount, iot, srno});
    }
    void search(const char* from, const char* to) {
        type(p, "DtpFrom", from);
        type(p, "DtpTo", to);
        click(p, "AMButton(1)");
    }
    // "srno: opStk QTYIN QTYOUT | opStkVAL QTYINVAL QTYOUTVAL" of each row, sorted.
    QStringList figures() {
        const report::Document* d = find<report::ReportViewer>(p, "CRViewer1")->reportSource();
        QStringList out;
        if (!d) return out;
        const report::RowSet& rows = d->data();
        for (int i = 0; i < rows.size(); ++i) {
            const report::Row r(&rows, i);
            QStringList v;
            for (const char* c : {"opStk", "QTYIN", "QTYOUT", "opStkVAL", "QTYINVAL", "QTYOUTVAL"})
                v << QString::number(r.value(c).toDouble());
            out << r.value("srno").toString() + ": " + v.mid(0, 3).join(" ") + " | " + v.mid(3).join(" ");
        }
        out.sort();
        return out;
    }
    QWidget* f = nullptr;
    QWidget* p = nullptr;
};

TEST_F(PeriodStockTest, OpensOnTheLoginStoreAndToday) {
    EXPECT_EQ(text(p, "Label4"), "STOCK DATE WISE");
    EXPECT_EQ(items(p, "CmbStore"), QStringList({"GENERAL STORE", "CIVIL STORE"}));
    EXPECT_EQ(text(p, "CmbStore"), "GENERAL STORE");
    EXPECT_EQ(find<ui::DateBox>(p, "DtpFrom")->dateTimeValue().date(), QDate::currentDate());
    EXPECT_EQ(text(p, "AMButton(1)"), "Search");
    // The second press only brings it forward.
    click(f, "cmdStockDateWise");
    EXPECT_EQ(ui::FormRegistry::instance("STR_RPT_CurStockDateWise"), p);
}

TEST_F(PeriodStockTest, TheFiguresOfEachItemAtTheStartAndWithinTheRange) {
    testdb::truncate({"str_subitems"});
    item(10, 5, 2);                 // opening only
    item(11, QVariant(), 3);        // empty opening stock: the lines alone
    item(12, 4, QVariant());        // empty opening rate
    item(13, 0, 0);                 // a receipt and an issue that cancel
    item(14, -5, 1);                // opening shortfall cancelled by a receipt
    item(15, 0, 0);                 // nothing at all (a line marked neither way, another store's line)
    line(1, "2017-06-30 23:59:00", storefx::kStore, 11, 7, "I", 70);   // before the range
    line(2, "2017-06-15 10:00:00", storefx::kStore, 11, 2, "O", 20);
    line(3, "2017-07-01 08:30:00", storefx::kStore, 11, 4, "I", 44);   // first day, with a time
    line(4, "2017-07-31 18:00:00", storefx::kStore, 11, 1, "O", 11);   // last day
    line(5, "2017-08-01 00:00:00", storefx::kStore, 11, 9, "I", 99);   // after it
    line(3, "2017-07-01 08:30:00", storefx::kStore, 12, 6, "I", 60);
    line(6, "2017-07-10", storefx::kStore, 13, 5, "I", 50);
    line(7, "2017-07-11", storefx::kStore, 13, 5, "O", 50);
    line(6, "2017-07-10", storefx::kStore, 14, 5, "I", 5);
    line(6, "2017-07-10", storefx::kStore, 15, 3, "N", 30);
    line(8, "2017-07-10", storefx::kOtherStore, 15, 8, "I", 80);
    search("2017-07-01", "2017-07-31");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(figures(), QStringList({"10: 5 0 0 | 10 0 0", "11: 5 4 1 | 50 44 11", "12: 4 6 0 | 0 60 0",
                                      "13: 0 5 5 | 0 50 50", "14: -5 5 0 | -5 5 0"}));
    const report::Document* d = find<report::ReportViewer>(p, "CRViewer1")->reportSource();
    EXPECT_EQ(d->title(), "Report Sampled From 01-Jul-17 To 31-Jul-17\r\n");
    EXPECT_EQ(d->name(), "Cr_STR_CurStock");
    EXPECT_EQ(d->data().columns.mid(0, 10), QStringList({"srno", "ItmType", "ItmCod", "ItmDES", "opStk", "QTYIN",
                                                         "QTYOUT", "opStkVAL", "QTYINVAL", "QTYOUTVAL"}));
    EXPECT_EQ(find<report::ReportViewer>(p, "CRViewer1")->zoom(), 110);
    // The first day after the last: opening at the first, nothing within.
    search("2017-08-01", "2017-07-01");
    EXPECT_EQ(figures(), QStringList({"10: 5 0 0 | 10 0 0", "11: 8 0 0 | 83 0 0", "12: 10 0 0 | 60 0 0"}));
}

TEST_F(PeriodStockTest, NoStoreAndAFailingStatement) {
    core::session().CurLoginTo = "Hospital";
    click(p, "AMButton(0)");
    EXPECT_EQ(text(p, "CmbStore"), "");
    click(p, "AMButton(1)");
    ASSERT_EQ(ui::script::texts(), QStringList({"SELECT STORE"}));
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(find<report::ReportViewer>(p, "CRViewer1")->reportSource(), nullptr);
    ui::script::clear();
    pick(p, "CmbStore", "GENERAL STORE");
    {
        testdb::Renamed away("str_transcations_detail");
        click(p, "AMButton(1)");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure ShowRpt of Form STR_RPT_CurStockDateWise"));
    EXPECT_EQ(storefx::row("select LNo from ErrorLog"), "870");
    EXPECT_EQ(storefx::row("select ProcedureName from ErrorLog"), "ShowRpt");
}

TEST_F(PeriodStockTest, ExitAndEscCloseAndTheNextOpeningStartsAgain) {
    for (const char* how : {"exit", "esc"}) {
        SCOPED_TRACE(how);
        pick(p, "CmbStore", "CIVIL STORE");
        if (QString(how) == "exit") click(p, "AMButton(2)");
        else pressEsc(p, "CmbStore");
        storefx::closeAll();
        f = storefx::open("STR_RPT_CURSTK");
        EXPECT_EQ(ui::FormRegistry::instance("STR_RPT_CurStockDateWise"), nullptr);
        click(f, "cmdStockDateWise");
        p = ui::FormRegistry::instance("STR_RPT_CurStockDateWise");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(text(p, "CmbStore"), "GENERAL STORE");
    }
}

}  // namespace
