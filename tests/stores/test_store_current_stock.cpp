// The current stock of the general stores, plain and in detail, its export, and the store's
// minimum-stock demand list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include "core/startup/Session.h"
#include "platform/report/Document.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::sideExec;

namespace {

QString unzip(const QString& zip, const QString& member) {
    QProcess p;
    p.start("unzip", {"-p", zip, member});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class CurrentStockTest : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        report::resetSharedDocuments();
        storefx::loadItems();
        core::session().ExportPath = exports.path();
        // Lines by the item link: paper (srno 0) received 10 for 80 and 4 for 40, issued 3, a line marked
        // neither way, and a receipt on the other store's document still linked to row 0; pens issued only.
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (1,1,'GRN',?),(2,2,'SIN',?),(3,3,'GRN',?)",
                 {storefx::kStore, storefx::kStore, storefx::kOtherStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,AcpQty,Amnt,IOT,sUBitmSrNo) values "
                 "(1,1,'STN-0001',10,80,'I',0),(1,2,'STN-0001',4,40,'I',0),(2,1,'STN-0001',3,0,'O',0),"
                 "(2,2,'STN-0001',6,0,'N',0),(3,1,'STN-0001',50,500,'I',0),(2,3,'STN-0002',2,0,'O',1),"
                 "(1,3,'FIX-0002',1,900,'I',3)");
        sideExec("update str_subitems set opStk = NULL where srno = 3");
        f = storefx::open("STR_RPT_CURSTK");
    }
    QStringList listed(const char* item = "fldItmDES") {
        QStringList l = surgicalfx::placedTexts(f, "CRViewer1", item);
        l.sort();
        return l;
    }
    QString docTitle() { return find<report::ReportViewer>(f, "CRViewer1")->reportSource()->title(); }
    QTemporaryDir exports;
    QWidget* f = nullptr;
};

TEST_F(CurrentStockTest, TheListsOfStoresHeadsAndItems) {
    EXPECT_EQ(f->windowTitle(), "Cuurent Stock Report");
    EXPECT_EQ(text(f, "txtFomCaption"), "Cuurent Stock Report");
    EXPECT_EQ(items(f, "CmbStore"), QStringList({"GENERAL STORE", "CIVIL STORE", "All Stores"}));
    EXPECT_EQ(text(f, "CmbStore"), "General Store");
    EXPECT_FALSE(checked(f, "chkShowDetail"));
    pressEnter(f, "CmbStore");
    EXPECT_EQ(items(f, "CmbItmType"), QStringList({"STATIONERY", "FIX ITEMS", "CLEANING", "CEMENT", ""}));
    pick(f, "CmbItmType", "STATIONERY");
    pressEnter(f, "CmbItmType");
    EXPECT_EQ(items(f, "cmbItems"), QStringList({"A4 Paper", "Blue Pen", ""}));
    pick(f, "CmbItmType", "CEMENT");
    EXPECT_TRUE(items(f, "cmbItems").isEmpty());
    pick(f, "CmbStore", "CIVIL STORE");
    EXPECT_TRUE(items(f, "CmbItmType").isEmpty());
    click(f, "AMButton1");
    EXPECT_EQ(text(f, "CmbStore"), "");
    EXPECT_EQ(text(f, "txtitmcode"), "");
}

TEST_F(CurrentStockTest, EachChoiceNarrowsBothVariantsAsItShould) {
    struct Case {
        const char* store;
        const char* type;  // "=X" picked from the list, "X" only typed
        const char* item;
        const char* code;
        bool detail;
        QStringList rows;
        const char* caption;
    } cases[] = {
        {"GENERAL STORE", "", "", "", false, {"A4 Paper", "Blue Pen", "Floor Cleaner", "Office Chair", "Steel Almirah"},
         "GENERAL STORE - Current Stock Report"},
        {"All Stores", "", "", "", false,
         {"A4 Paper", "A4 Paper", "Blue Pen", "Floor Cleaner", "Grey Cement", "Office Chair", "Steel Almirah"},
         "All Stores - Current Stock Report"},
        {"All Stores", "=CEMENT", "", "", false, {"Grey Cement"}, "All Stores - Current Stock Report --> CEMENT"},
        {"All Stores", "=CEMENT", "", "", true, {"Grey Cement"}, "All Stores - Current Stock Report --> CEMENT"},
        {"GENERAL STORE", "FIX ITEMS", "", "", false, {"Office Chair", "Steel Almirah"},
         "GENERAL STORE - Current Stock Report --> FIX ITEMS"},
        {"GENERAL STORE", "FIX ITEMS", "", "", true, {"A4 Paper", "Blue Pen", "Floor Cleaner", "Office Chair", "Steel Almirah"},
         "GENERAL STORE - Current Stock Report"},
        {"GENERAL STORE", "=STATIONERY", "Blue Pen", "", true, {"Blue Pen"},
         "GENERAL STORE - Current Stock Report --> STATIONERY --> Blue Pen"},
        {"GENERAL STORE", "", "", "STN-0001", false, {"A4 Paper", "A4 Paper"},
         "GENERAL STORE - Current Stock Report --> STN-0001"},
        {"GENERAL STORE", "", "", "STN-0001", true, {"A4 Paper"}, "GENERAL STORE - Current Stock Report --> STN-0001"},
        {"GENERAL STORE", "=FIX ITEMS", "", "STN-0001", false, {"A4 Paper", "A4 Paper"},
         "GENERAL STORE - Current Stock Report --> FIX ITEMS --> STN-0001"},
        {"GENERAL STORE", "=FIX ITEMS", "", "STN-0001", true, {}, "GENERAL STORE - Current Stock Report --> FIX ITEMS --> STN-0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption + std::string(c.detail ? " (detail)" : ""));
        click(f, "AMButton1");
        pick(f, "CmbStore", c.store);
        const QString t = c.type;
        if (t.startsWith('=')) {
            pressEnter(f, "CmbStore");
            pick(f, "CmbItmType", t.mid(1));
        } else if (!t.isEmpty()) {
            type(f, "CmbItmType", t);
        }
        if (*c.item) type(f, "cmbItems", c.item);
        type(f, "txtitmcode", c.code);
        tick(f, "chkShowDetail", c.detail);
        click(f, "cmdSAVE");
        EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
        EXPECT_EQ(listed(), c.rows);
        EXPECT_EQ(f->windowTitle(), c.caption);
        EXPECT_EQ(docTitle(), QString(" ** 2017-2018 ** ") + c.caption);
        EXPECT_EQ(find<report::ReportViewer>(f, "CRViewer1")->reportSource()->name(),
                  c.detail ? "StR_CurStockDetail" : "StR_CurStock");
        EXPECT_EQ(find<report::ReportViewer>(f, "CRViewer1")->zoom(), 110);
    }
}

TEST_F(CurrentStockTest, TheDetailSumsTheStoresLinesByMark) {
    auto figures = [this] {
        const report::RowSet& rows = find<report::ReportViewer>(f, "CRViewer1")->reportSource()->data();
        QStringList got;
        for (int i = 0; i < rows.size(); ++i) {
            const report::Row r(&rows, i);
            auto v = [&](const char* c) { return r.value(c).isNull() ? QString() : r.value(c).toString(); };
            got << v("ItmDES") + " " + v("grn") + "/" + v("PurPriceSum") + "/" + v("OutQty") + " = " + v("CurStock");
        }
        got.sort();
        return got;
    };
    tick(f, "chkShowDetail");
    click(f, "cmdSAVE");
    EXPECT_EQ(figures(), QStringList({"A4 Paper 14/120/3 = 16", "Blue Pen //2 = -2", "Floor Cleaner // = 0",
                                      "Office Chair // = 0", "Steel Almirah 1/900/ = 1"}));
    EXPECT_EQ(find<report::ReportViewer>(f, "CRViewer1")->reportSource()->data().columns.mid(0, 10),
              QStringList({"grn", "PurPriceSum", "OutQty", "CurStock", "opStk", "ItmCod", "ItmDES", "AvgPrice",
                           "PurchaseRate", "OpRate"}));
    // All stores: every line pointing to the row, the other store's document too.
    pick(f, "CmbStore", "All Stores");
    click(f, "cmdSAVE");
    EXPECT_EQ(figures(), QStringList({"A4 Paper // = 0", "A4 Paper 64/620/3 = 66", "Blue Pen //2 = -2",
                                      "Floor Cleaner // = 0", "Grey Cement // = 0", "Office Chair // = 0",
                                      "Steel Almirah 1/900/ = 1"}));
}

TEST_F(CurrentStockTest, ExportWritesTheLastPlainReport) {
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is not installed";
    const QString file = QDir(exports.path()).filePath("StockReport General Store.xlsx");
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList({"No report to export"}));
    EXPECT_FALSE(QFileInfo::exists(file));
    ui::script::clear();
    type(f, "txtitmcode", "STN-0002");
    click(f, "cmdSAVE");
    tick(f, "chkShowDetail");
    type(f, "txtitmcode", "");
    click(f, "cmdSAVE");  // a detail run between
    storefx::closeAll();
    f = storefx::open("STR_RPT_CURSTK");
    click(f, "Command1");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
    ASSERT_TRUE(QFileInfo::exists(file));
    const QString sheet = unzip(file, "xl/worksheets/sheet1.xml") + unzip(file, "xl/sharedStrings.xml");
    EXPECT_EQ(unzip(file, "xl/worksheets/sheet1.xml").count("<row "), 1 + 1);
    EXPECT_TRUE(sheet.contains("Blue Pen"));
    core::session().ExportPath = exports.filePath("missing/folder");
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts().size(), 1);
}

TEST_F(CurrentStockTest, StoreDemandOpensOnceAndListsWhatIsDue) {
    // srno: 0 paper (5 + 20, min 10); 1 pens (min 0); 2 chair; 3 almirah; 4 cleaner (disabled);
    // and a row of the store in other letters.
    sideExec("update str_subitems set MinStk = 2, opStk = 1, PrcStk = 1 where srno = 2");   // equal
    sideExec("update str_subitems set MinStk = 2, opStk = 2, PrcStk = 1 where srno = 3");   // one above
    sideExec("update str_subitems set MinStk = 3 where srno = 4");                           // disabled, -4
    sideExec("update str_subitems set MinStk = 1, opStk = NULL, PrcStk = -1 where srno = 1");  // empty opening, negative
    sideExec("insert into str_subitems (srno,ItmCod,ItmDES,StRType,MinStk,opStk,PrcStk,Dsable) values "
             "(8,'STN-0008','Stapler','GENERAL STORE',5,0,5,0)");
    click(f, "AMButton2");
    QWidget* d = ui::FormRegistry::instance("STR_RPT_MinStk");
    ASSERT_NE(d, nullptr);
    auto due = [&] {
        QStringList l = surgicalfx::placedTexts(d, "CRViewer1", "fldItmDES");
        l.sort();
        return l;
    };
    EXPECT_EQ(d->windowTitle(), "GENERAL STORE - Demand ");
    EXPECT_EQ(due(), QStringList({"Blue Pen", "Office Chair", "Stapler"}));
    EXPECT_EQ(find<report::ReportViewer>(d, "CRViewer1")->reportSource()->title(), "GENERAL STORE - Demand ");
    tick(d, "Check1");
    click(d, "AMButton2");
    EXPECT_EQ(d->windowTitle(), "GENERAL STORE - Demand ( ALL ITEMS )");
    EXPECT_EQ(due(), QStringList({"A4 Paper", "Blue Pen", "Office Chair", "Stapler", "Steel Almirah"}));
    // A second press on "Store Demand": the same window, no new run.
    tick(d, "Check1", false);
    click(f, "AMButton2");
    EXPECT_EQ(ui::FormRegistry::instance("STR_RPT_MinStk"), d);
    EXPECT_EQ(d->windowTitle(), "GENERAL STORE - Demand ( ALL ITEMS )");
}

}  // namespace
