// Weighted average and running stock of the login store's items, recomputed through the form.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <cmath>

#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "stores/reports/AverageRecomputation.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::sideExec;
using surgicalfx::FailingWrites;

namespace {

const char* kSurgical = "HOSPITAL - SURGICAL STORE";

struct Line {
    int tmn;
    const char* type;
    const char* date;
    int srno;  // the item link
    QVariant qty;
    const char* iot;
    double amount = 0;
    QString store = storefx::kStore;
};

class Average : public storefx::StoreTest {
protected:
    static void item(int srno, const char* code, const char* desc, QVariant op, QVariant rate,
                     const QString& store = storefx::kStore) {
        sideExec("insert into str_subitems (srno,MnSrNo,ItmCod,ItmDES,opStk,OpRate,StRType,AvgPrice) values (?,?,?,?,?,?,?,111)",
                 {srno, srno, code, desc, op, rate, store});
    }
    // Lines in the order given; a document is made with the first of its lines.
    static void lines(const QList<Line>& ls) {
        QHash<int, int> next;
        for (const Line& l : ls) {
            if (!next.contains(l.tmn))
                sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT) values (?,?,?,?,?)",
                         {l.tmn, l.tmn, l.type, l.store, l.date});
            const int sr = ++next[l.tmn];
            sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,AcpQty,IOT,Amnt,sUBitmSrNo,"
                     "AvgPrice,Stk,StkVal) values (?,?,(select ItmCod from str_subitems where srno = ?),"
                     "(select ItmDES from str_subitems where srno = ?),?,?,?,?,111,111,111)",
                     {l.tmn, sr, l.srno, l.srno, l.qty, l.iot, l.amount, l.srno});
        }
    }
    static double itemAvg(int srno) {
        return testdb::scalar("select AvgPrice from str_subitems where srno = ?", {srno}).toDouble();
    }
    // Every line's figures of the item as "avg/stk/val" texts in document and line order.
    static QStringList figures(int srno) {
        QStringList out;
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        data::Recordset rs = c.Query("select AvgPrice, Stk, StkVal from str_transcations_detail where sUBitmSrNo = ? "
                                     "order by MnTrans, SrNo", {srno});
        for (; !rs.eof(); rs.MoveNext())
            out << QString::number(rs.Fields(0).toDouble(), 'g', 10) + "/" + QString::number(rs.Fields(1).toDouble()) +
                       "/" + QString::number(rs.Fields(2).toDouble(), 'g', 10);
        return out;
    }
    std::unique_ptr<AverageRecomputation> run(const QString& code = QString()) {
        auto f = storefx::shownForm<AverageRecomputation>();
        if (!code.isEmpty()) type(f.get(), "txtItemCode", code);
        click(f.get(), "Command");
        return f;
    }
};

TEST_F(Average, OpensAsTheStorekeeperExpects) {
    auto f = storefx::shownForm<AverageRecomputation>();
    EXPECT_EQ(f->windowTitle(), "Update Average");
    EXPECT_EQ(text(f.get(), "Label22"), "item Code");
    EXPECT_EQ(text(f.get(), "Command"), "Update");
    EXPECT_EQ(text(f.get(), "Label1"), "Transcation No");
    EXPECT_EQ(text(f.get(), "lblMainUpdate"), "");
    EXPECT_EQ(f->focusWidget()->objectName(), "Command");
    // The document row lies below the window's edge.
    EXPECT_GE(find<QWidget>(f.get(), "txtTranscationNo")->y(), f->height());
    EXPECT_LT(find<QWidget>(f.get(), "Command")->geometry().bottom(), f->height());
}

TEST_F(Average, AClosedYearIsRefusedAndNothingWritten) {
    item(10, "STN-0010", "Ruler", 10, 5);
    core::session().YearOpen = 0;
    run();
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Voucher Can not Save in 2017-2018");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(itemAvg(10), 111);
}

TEST_F(Average, TheAverageOfEachItemFromItsOpeningStockAndReceipts) {
    struct Case {
        int srno;
        QVariant op, rate;
        QList<std::pair<double, double>> receipts;  // qty, amount
        double average;
    } cases[] = {
        {10, 10, 5, {{20, 140}, {10, 80}}, 6.75},      // opening and receipts
        {11, 0, 5, {{20, 140}, {10, 80}}, 220.0 / 30},  // receipts only: the rate plays no part
        {12, 10, 5, {}, 5},                             // opening only
        {13, 0, 4, {}, 4},                              // neither: the opening rate
        {14, -20, 3, {{20, 100}}, -60},                 // quantities cancel: the opening value
        {15, QVariant(), 7, {{10, 50}}, 5},             // empty opening stock
        {16, 4, QVariant(), {{4, 40}}, 5},              // empty opening rate
    };
    int tmn = 100;
    for (const Case& c : cases) {
        item(c.srno, qPrintable("STN-" + QString::number(c.srno)), qPrintable("Item " + QString::number(c.srno)), c.op, c.rate);
        QList<Line> ls;
        for (const auto& [q, a] : c.receipts) ls << Line{tmn++, "GRN", "2017-08-01", c.srno, q, "I", a};
        // An issue, and a receipt of the other store: the average reads receipts by type alone.
        ls << Line{tmn++, "SIN", "2017-09-01", c.srno, 1, "O"};
        lines(ls);
    }
    lines({{tmn++, "GRN", "2017-10-01", 11, 0, "N", 0, storefx::kOtherStore}});
    run();
    EXPECT_EQ(ui::script::texts(), QStringList({"Completed"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.srno);
        EXPECT_NEAR(itemAvg(c.srno), c.average, 1e-9);
        for (const QString& f : figures(c.srno)) EXPECT_NEAR(f.section('/', 0, 0).toDouble(), c.average, 1e-6) << f.toStdString();
    }
}

TEST_F(Average, TheRunningStockFollowsEachLinesMarkInDateDocumentAndLineOrder) {
    item(20, "STN-0020", "Register", 10, 5);
    // Documents 30 and 29 share a date: by number, then by line.
    lines({{21, "GRN", "2017-07-02", 20, 20, "I", 140},
           {22, "SIN", "2017-07-03", 20, 15, "O"},
           {23, "SRN", "2017-07-04", 20, 2, "I"},   // serviceable return
           {24, "SRN", "2017-07-05", 20, 3, "N"},   // not serviceable
           {25, "TRI", "2017-07-06", 20, 4, "I"},   // transfer in
           {26, "TRO", "2017-07-07", 20, 6, "O"},   // transfer out
           {27, "SIN", "2017-07-08", 20, 5, ""},    // marked neither way
           {28, "SIN", "2017-07-09", 20, 1, "O"},   // two lines of one document
           {28, "SIN", "2017-07-09", 20, 2, "O"},
           {30, "SIN", "2017-07-10", 20, 3, "O"},
           {29, "SIN", "2017-07-10", 20, 1, "O"},
           {31, "SIN", "2017-07-11", 20, 40, "O"}});  // below zero
    auto f = run("STN-0020");
    const double p = 190.0 / 30;
    const QList<double> stocks = {30, 15, 17, 17, 21, 15, 15, 14, 12, 11, 8, -32};  // by document and line
    QStringList want;
    for (double s : stocks)
        want << QString::number(p, 'g', 10) + "/" + QString::number(s) + "/" + QString::number(std::abs(s) * p, 'g', 10);
    EXPECT_EQ(figures(20), want);
    EXPECT_EQ(text(f.get(), "LBLITEMUPDATE"), "UPDATING ITEM Register E #  13");
    EXPECT_EQ(text(f.get(), "lblMainUpdate"), "1 of 1 ..   Updating Item ID  20  Register");
}

TEST_F(Average, TheSurgicalStoresRowsStayOutOfTheRunningPass) {
    item(40, "SRG-0001", "Gauze", 5, 2, kSurgical);
    item(41, "STN-0041", "Stapler", 0, 0);
    lines({{50, "GRN", "2017-07-02", 40, 5, "I", 10, kSurgical}, {51, "SIN", "2017-07-03", 40, 1, "O", 0, kSurgical}});
    core::session().CurLoginTo = kSurgical;
    auto f = run();
    EXPECT_EQ(itemAvg(40), 2);
    EXPECT_EQ(figures(40), QStringList({"2/0/0", "2/0/0"}));
    EXPECT_EQ(text(f.get(), "LBLITEMUPDATE"), "");
    EXPECT_EQ(itemAvg(41), 111);  // another store's item
}

TEST_F(Average, OneCodeCountsAgainstTheWholeStoreAndAnUnknownCodeWritesNothing) {
    item(10, "STN-0010", "Ruler", 2, 3);
    item(11, "STN-0011", "Eraser", 2, 3);
    item(12, "STN-0012", "Sharpener", 2, 3);
    auto f = run("STN-9999");
    EXPECT_EQ(ui::script::texts(), QStringList({"Completed"}));
    EXPECT_EQ(testdb::count("str_subitems", "AvgPrice <> 111"), 0);
    ui::script::clear();
    type(f.get(), "txtItemCode", "STN-0011");
    click(f.get(), "Command");
    EXPECT_EQ(text(f.get(), "lblMainUpdate"), "1 of 3 ..   Updating Item ID  11  Eraser");
    EXPECT_EQ(text(f.get(), "LBLITEMUPDATE"), "UPDATING ITEM Eraser E #  1");
    EXPECT_EQ(testdb::count("str_subitems", "AvgPrice <> 111"), 1);
}

TEST_F(Average, EmptyQuantitiesCountAsNothing) {
    item(10, "STN-0010", "Ruler", QVariant(), QVariant());
    lines({{21, "GRN", "2017-07-02", 10, 4, "I", 20}, {22, "SIN", "2017-07-03", 10, QVariant(), "O"},
           {23, "SIN", "2017-07-04", 10, 1, "O"}});
    run();
    EXPECT_EQ(ui::script::texts(), QStringList({"Completed"}));
    EXPECT_EQ(figures(10), QStringList({"5/4/20", "5/4/20", "5/3/15"}));
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(Average, AFailingItemKeepsItsFiguresAndTheRunGoesOn) {
    struct Case {
        const char* table;
        const char* when;
        const char* procedure;
    } cases[] = {
        {"str_transcations_detail", "NEW.sUBitmSrNo = 10 and NEW.Stk <> 0", "UpdateStockWithAvg"},
        {"str_subitems", "NEW.srno = 10", "UpdateAverageWithALL"},
    };
    item(10, "STN-0010", "Ruler", 0, 3);
    item(11, "STN-0011", "Eraser", 0, 3);
    lines({{21, "GRN", "2017-07-02", 10, 4, "I", 20}, {22, "GRN", "2017-07-02", 11, 4, "I", 20}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        sideExec("update str_subitems set AvgPrice = 111");
        sideExec("update str_transcations_detail set AvgPrice = 111, Stk = 111, StkVal = 111");
        testdb::truncate({"ErrorLog"});
        ui::script::clear();
        {
            FailingWrites failing(c.table, FailingWrites::Update, c.when);
            run();
        }
        const QStringList texts = ui::script::texts();
        ASSERT_EQ(texts.size(), 2);
        EXPECT_TRUE(texts[0].contains("injected failure")) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].endsWith(QString(" in procedure ") + c.procedure + " of Form STR_AverageUpdate")) << texts[0].toStdString();
        EXPECT_EQ(texts[1], "Completed");
        EXPECT_EQ(storefx::row("select ProcedureName from ErrorLog"), c.procedure);
        EXPECT_EQ(storefx::row("select FormName from ErrorLog"), "STR_AverageUpdate");
        EXPECT_EQ(itemAvg(10), 111);
        EXPECT_EQ(figures(10), QStringList({"111/111/111"}));
        EXPECT_EQ(itemAvg(11), 5);
        EXPECT_EQ(figures(11), QStringList({"5/4/20"}));
    }
}

TEST_F(Average, ASecondRunAndANestedRunLeaveTheFiguresOfOne) {
    for (int i = 0; i < 5; ++i) {
        item(10 + i, qPrintable("STN-001" + QString::number(i)), qPrintable("Item " + QString::number(i)), i, 2);
        lines({{20 + 2 * i, "GRN", "2017-07-02", 10 + i, 3 + i, "I", 9.0 + i}, {21 + 2 * i, "SIN", "2017-07-03", 10 + i, 2, "O"}});
    }
    run();
    QList<QStringList> first;
    for (int i = 0; i < 5; ++i) first << figures(10 + i);
    sideExec("update str_transcations_detail set AvgPrice = 111, Stk = 111, StkVal = 111");
    ui::script::clear();
    auto f = storefx::shownForm<AverageRecomputation>();
    // A second click while the first run yields after its first item.
    bool nested = false;
    QTimer::singleShot(0, f.get(), [&] {
        nested = true;
        click(f.get(), "Command");
    });
    click(f.get(), "Command");
    EXPECT_TRUE(nested);
    EXPECT_EQ(ui::script::texts(), QStringList({"Completed", "Completed"}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(figures(10 + i), first[i]);
    run();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(figures(10 + i), first[i]);
}

TEST_F(Average, TheDateOfAStoredDocumentAfterEnter) {
    lines({{77, "GRN", "2018-03-05", 0, 1, "I"}});
    auto f = storefx::shownForm<AverageRecomputation>();
    struct Case {
        const char* typed;
        const char* date;
    } cases[] = {{"77", "05-Mar-18"}, {"78", ""}, {"", ""}, {"7x", ""}, {"7.5", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(f.get(), "txtTranscationNo", c.typed);
        EXPECT_EQ(text(f.get(), "txtDateOld"), "");
        pressEnter(f.get(), "txtTranscationNo");
        EXPECT_EQ(text(f.get(), "txtDateOld"), c.date);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

}  // namespace
