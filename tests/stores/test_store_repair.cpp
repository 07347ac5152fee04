// The store repair tool: load an item, recount one or every item, rewrite its lines' names, set its
// opening stock and rename it everywhere; and the empty item-name window.
#include <gtest/gtest.h>

#include <QWidget>

#include "core/startup/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/reports/StoreRepairTool.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;
using surgicalfx::FailingWrites;

namespace {

class Repair : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (1,1,'GRN',?),(2,2,'SIN',?),(3,3,'GRN',?)",
                 {storefx::kStore, storefx::kStore, storefx::kOtherStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,AcpQty,IOT,sUBitmSrNo) values "
                 "(1,1,'STN-0001','A4 Sheets',10,'I',0),(1,2,'STN-0002','Blue Pen',4,'I',1),"
                 "(2,1,'STN-0001','A4 Paper',3,'O',0),(2,2,'STN-0001','A4 Paper',1,'N',0),"
                 "(3,1,'STN-0001','Paper (other)',50,'I',5)");
        sideExec("update str_subitems set PrcStk = 999");
        tool = std::make_unique<StoreRepairTool>();
        tool->show();
        f = tool.get();
    }
    void load(const QString& code) {
        type(f, "txtitmcode", code);
        pressEnter(f, "txtitmcode");
    }
    static QString stock(int srno) { return row("select PrcStk from str_subitems where srno = ?", {srno}); }
    std::unique_ptr<StoreRepairTool> tool;
    QWidget* f = nullptr;
};

TEST_F(Repair, AClosedYearRefusesTheWindow) {
    tool.reset();
    core::session().YearOpen = 0;
    storefx::open("STRTEMUPD");
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Update in Backup"}));
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::FormRegistry::instance("STRTEMUPD"), nullptr);
}

TEST_F(Repair, LoadingACodeShowsItsNameAndOpeningStock) {
    EXPECT_EQ(f->windowTitle(), "Update");
    EXPECT_EQ(text(f, "txOldOp"), "N");
    struct Case {
        const char* code;
        const char* name;
        const char* opening;
    } cases[] = {{"STN-0001", "A4 Paper", "5"}, {"CMT-0001", "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        type(f, "txtNewOp", "3");
        load(c.code);
        EXPECT_EQ(text(f, "txtItem"), c.name);
        EXPECT_EQ(text(f, "txOldOp"), c.opening);
        EXPECT_EQ(text(f, "txtitemnew"), c.name);
        EXPECT_EQ(text(f, "txtNewOp"), "");
    }
    type(f, "txtitmcode", "STN-0002");
    EXPECT_EQ(text(f, "txtItem"), "");
}

TEST_F(Repair, RecountingOneItemOrTheWholeStore) {
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Code "}));
    EXPECT_EQ(stock(0), "999");
    ui::script::clear();
    load("STN-0001");
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Done"}));
    EXPECT_EQ(stock(0), "7");
    EXPECT_EQ(stock(1), "999");
    EXPECT_EQ(stock(5), "999");
    ui::script::clear();
    click(f, "Command2");
    EXPECT_EQ(ui::script::texts(), QStringList({"Done", "Done"}));
    EXPECT_EQ(text(f, "Label1"), "4");  // the marking's count of the store's lines, last
    EXPECT_EQ(testdb::count("str_subitems", "StRType = ? and PrcStk = 999", {storefx::kStore}), 0);
    EXPECT_EQ(stock(1), "4");
    EXPECT_EQ(stock(5), "999");  // the other store's
}

TEST_F(Repair, RewritingTheLinesNamesThenRecounting) {
    click(f, "Command3");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Code "}));
    ui::script::clear();
    load("STN-0001");
    click(f, "Command3");
    EXPECT_EQ(ui::script::texts(), QStringList({"Done", "Done"}));
    EXPECT_EQ(text(f, "Label5"), "1");
    EXPECT_EQ(row("select group_concat(itemDesc order by MnTrans, SrNo) from str_transcations_detail"),
              "A4 Paper,Blue Pen,A4 Paper,A4 Paper,Paper (other)");
    EXPECT_EQ(stock(0), "7");
}

TEST_F(Repair, SettingTheOpeningStock) {
    struct Refusal {
        const char* code;
        const char* value;
        const char* message;
    } refusals[] = {{"", "9", "Select Code "}, {"CMT-0001", "9", "Select Code "}, {"STN-0001", "9x", "Invalid Entery"},
                    {"STN-0001", "", "Invalid Entery"}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.code) + "|" + r.value);
        ui::script::clear();
        if (*r.code) load(r.code);
        type(f, "txtNewOp", r.value);
        click(f, "Command5");
        EXPECT_EQ(ui::script::texts(), QStringList({r.message}));
        EXPECT_EQ(row("select opStk from str_subitems where srno = 0"), "5");
    }
    ui::script::clear();
    load("STN-0001");
    type(f, "txtNewOp", "12.5");
    click(f, "Command5");
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Updated"}));
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(row("select opStk from str_subitems where srno = 0"), "12.5");
    EXPECT_EQ(row("select opStk from str_subitems where srno = 5"), "0");
    EXPECT_EQ(stock(0), "999");
    EXPECT_EQ(storefx::activity(), QStringList({"OP Update --> STN-0001 - A4 Paper From 5 -- > 12.5 - GENERAL STORE"}));
    EXPECT_EQ(text(f, "txtitmcode"), "");
    EXPECT_EQ(text(f, "txtItem"), "");
    EXPECT_EQ(text(f, "txOldOp"), "N");
    EXPECT_EQ(text(f, "txtNewOp"), "");
}

TEST_F(Repair, RenamingTheItemEverywhereOrNowhere) {
    auto names = [] {
        return QStringList({row("select Description from str_mianitems where Code = 'STN-0001'"),
                            row("select group_concat(ItmDES order by srno) from str_subitems where ItmCod = 'STN-0001'"),
                            row("select group_concat(itemDesc order by MnTrans, SrNo) from str_transcations_detail "
                                "where Code = 'STN-0001'")});
    };
    const QStringList before = names();
    click(f, "Command6");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Code "}));
    ui::script::clear();
    load("STN-0001");
    type(f, "txtitemnew", "  ");
    click(f, "Command6");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Entery"}));
    EXPECT_EQ(names(), before);

    struct Failure {
        const char* name;
        bool trigger;
    } failures[] = {{"Copier Paper", true}, {"Blue Pen", false}};  // a failing third update; a name taken
    for (const Failure& c : failures) {
        SCOPED_TRACE(c.name);
        ui::script::clear();
        std::unique_ptr<FailingWrites> failing;
        if (c.trigger) failing = std::make_unique<FailingWrites>("str_transcations_detail", FailingWrites::Update);
        type(f, "txtitemnew", c.name);
        click(f, "Command6");
        ASSERT_EQ(ui::script::texts().size(), 1);
        EXPECT_TRUE(ui::script::texts()[0].startsWith("Error ")) << ui::script::texts()[0].toStdString();
        EXPECT_TRUE(ui::script::texts()[0].endsWith(") in procedure Command6_Click of Form STRTEMUPD"));
        EXPECT_EQ(names(), before);
        EXPECT_EQ(text(f, "lblstatus"), "Please wait....");
    }
    ui::script::clear();
    type(f, "txtitemnew", "Copier Paper");
    click(f, "Command6");
    EXPECT_EQ(ui::script::texts(), QStringList({"Updated"}));
    EXPECT_EQ(names(), QStringList({"Copier Paper", "Copier Paper,Copier Paper", "Copier Paper,Copier Paper,Copier Paper,Copier Paper"}));
    EXPECT_EQ(storefx::activity(), QStringList({"Item Updated A4 Paper --> Copier Paper --> STN-0001"}));
    EXPECT_EQ(text(f, "lblstatus"), "");
}

TEST_F(Repair, TheItemNameWindowIsEmpty) {
    QWidget* w = storefx::open("frm_str_ItemUpdate");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Form3");
    EXPECT_TRUE(w->findChildren<QWidget*>().isEmpty());
}

}  // namespace
