// Stock recomputation: one item, a store and all stores, by the one stock rule the shared recount uses.
#include <gtest/gtest.h>

#include <QWidget>

#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

double stock(int srno) { return testdb::scalar("select PrcStk from str_subitems where srno = ?", {srno}).toDouble(); }

class Recount : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        // Documents of every mark in both stores; one paper line under an older description; more out than in
        // for the pens; the other store's paper; cement without lines; an opening stock of 5 on the paper.
        doc(0, "GRN", storefx::kStore, {{"STN-0001", "A4 Paper", 10, "I"}, {"STN-0002", "Blue Pen", 2, "I"}});
        doc(1, "SIN", storefx::kStore, {{"STN-0001", "A4 Paper", 3, "O"}, {"STN-0002", "Blue Pen", 6, "O"}});
        doc(2, "SRN", storefx::kStore, {{"STN-0001", "A4 Paper", 4, "N"}, {"STN-0001", "A4 Sheets (old)", 2, "I"}});
        doc(3, "GRN", storefx::kOtherStore, {{"STN-0001", "A4 Paper", 50, "I"}});
        sideExec("update str_subitems set PrcStk = 999");
    }
    static void doc(int tmn, const char* type, const QString& store, const QList<std::tuple<const char*, const char*, double, const char*>>& lines) {
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (?,?,?,?)", {tmn, tmn, type, store});
        int n = 0;
        for (const auto& [code, desc, qty, iot] : lines)
            sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,AcpQty,IOT) values (?,?,?,?,?,?)",
                     {tmn, ++n, code, desc, qty, iot});
    }
    // What the shared recount gives for the item in its store.
    static double sharedRecount(const QString& code, const QString& store) {
        const QString was = core::session().CurLoginTo;
        core::session().CurLoginTo = store;
        sideExec("update str_subitems set PrcStk = 999 where ItmCod = ? and StRType = ?", {code, store});
        stores::UpdStock(code);
        core::session().CurLoginTo = was;
        return testdb::scalar("select PrcStk from str_subitems where ItmCod = ? and StRType = ?", {code, store}).toDouble();
    }
};

TEST_F(Recount, EveryRunCountsByCodeAndStoreAsTheSharedRecountDoes) {
    QWidget* f = storefx::open("Frm_STR_UpdStock");
    EXPECT_EQ(f->windowTitle(), "Update Stock");
    EXPECT_EQ(items(f, "CmbSTORES"), QStringList({"GENERAL STORE", "CIVIL STORE", "All"}));
    EXPECT_EQ(text(f, "cmdSAVE"), "Update all items of ");
    struct Case {
        const char* run;   // "item", a store, or "All"
        double paper, pens, chair, otherPaper, cement;  // PrcStk after, 999 untouched
    } cases[] = {
        {"item", 9, 999, 999, 999, 999},
        {"GENERAL STORE", 9, -4, 0, 999, 999},
        {"All", 9, -4, 0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        sideExec("update str_subitems set PrcStk = 999");
        ui::script::clear();
        if (QString(c.run) == "item") {
            pick(f, "CmbStore2", "GENERAL STORE");
            pressEnter(f, "CmbStore2");
            pick(f, "CmbItmType", "STATIONERY");
            pressEnter(f, "CmbItmType");
            EXPECT_EQ(items(f, "CmbItmDesc"), QStringList({"A4 Paper", "Blue Pen"}));
            pick(f, "CmbItmDesc", "A4 Paper");
            click(f, "AMButton1");
            EXPECT_EQ(ui::script::texts(), QStringList({"Item is Updated"}));
        } else {
            pick(f, "CmbSTORES", c.run);
            EXPECT_EQ(text(f, "cmdSAVE"), QString("Update all items of ") + c.run);
            click(f, "cmdSAVE");
            EXPECT_EQ(ui::script::texts(), QStringList({"Record is Updated"}));
            EXPECT_EQ(text(f, "CmbSTORES"), "");
            EXPECT_EQ(text(f, "cmdSAVE"), "Update all items of ");
            EXPECT_EQ(text(f, "Label5"), "");
        }
        EXPECT_EQ(stock(0), c.paper);   // 10 + 2 (older description) - 3; "N" and the opening stock apart
        EXPECT_EQ(stock(1), c.pens);    // more out than in
        EXPECT_EQ(stock(2), c.chair);   // no lines
        EXPECT_EQ(stock(5), c.otherPaper);
        EXPECT_EQ(stock(6), c.cement);
    }
    // The same figures as the shared recount.
    EXPECT_EQ(sharedRecount("STN-0001", storefx::kStore), 9);
    EXPECT_EQ(sharedRecount("STN-0002", storefx::kStore), -4);
    EXPECT_EQ(sharedRecount("STN-0001", storefx::kOtherStore), 50);
}

TEST_F(Recount, RefusalsAFailedRunAndTheRepair) {
    QWidget* f = storefx::open("Frm_STR_UpdStock");
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Please select Item"}));
    ui::script::clear();
    pick(f, "CmbStore2", "GENERAL STORE");
    pressEnter(f, "CmbStore2");
    pick(f, "CmbItmType", "STATIONERY");  // the descriptions not loaded yet
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Please select Item"}));
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Please Select Store Type"}));

    // A run that fails leaves every stock as it was and says why.
    sideExec("CREATE TRIGGER recount_fail BEFORE UPDATE ON str_subitems FOR EACH ROW "
             "IF NEW.srno = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk full'; END IF");
    ui::script::clear();
    pick(f, "CmbSTORES", "All");
    click(f, "cmdSAVE");
    sideExec("DROP TRIGGER recount_fail");
    EXPECT_EQ(ui::script::texts(), QStringList({"disk full"}));
    EXPECT_EQ(testdb::count("str_subitems", "PrcStk <> 999"), 0);
    EXPECT_TRUE(need<QWidget>(f, "cmdSAVE")->isEnabled());

    // The repair: only the lines linked to that store's item of that code.
    sideExec("insert into str_subitems (srno,ItmCod,ItmDES,StRType) values (20,'SH-0354','Shelf Bracket','Hopital - General Store'),"
             "(21,'SH-0354','Shelf Bracket X','Other')");
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,sUBitmSrNo) values "
             "(9,1,'SH-0354','bracket',20),(9,2,'SH-0354','bracket',21),(9,3,'STN-0001','paper',20)");
    ui::script::clear();
    click(f, "AMButton2");
    EXPECT_EQ(ui::script::texts(), QStringList({"Done"}));
    EXPECT_EQ(row("select group_concat(itemDesc order by SrNo) from str_transcations_detail where MnTrans = 9"),
              "Shelf Bracket,bracket,Shelf Bracket");
    sideExec("delete from str_subitems where srno = 20");
    ui::script::clear();
    click(f, "AMButton2");
    EXPECT_EQ(ui::script::texts(), QStringList({"Done"}));
}

}  // namespace
