// The store transaction report: the login store's documents of one type, by line or by document, the
// summary, the export of the listing, and the repair of a year database lacking the average columns.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include "core/startup/Session.h"
#include "platform/report/Document.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Text.h"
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

class Transactions : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        core::session().ExportPath = exports.path();
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT,Supplier,VcType,vSrnO,NtAmnt) values "
                 "(1,1,'GRN',?,'2017-07-03','ALI TRADERS',NULL,NULL,100),(2,2,'GRN',?,'2017-07-09','BILAL STATIONERS',NULL,NULL,50),"
                 "(3,1,'SIN',?,'2017-07-04',NULL,NULL,NULL,0),(4,1,'VC',?,'2017-07-05',NULL,'Tavk','OV-7%1',0),"
                 "(5,3,'GRN',?,'2017-08-01','ALI TRADERS',NULL,NULL,9),(6,1,'GRN',?,'2017-07-03','ALI TRADERS',NULL,NULL,7)",
                 {storefx::kStore, storefx::kStore, storefx::kStore, storefx::kStore, storefx::kStore, storefx::kOtherStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,ItmTyp,itemDesc,AcpQty,RATE,Amnt,AvgPrice,IOT) values "
                 "(1,1,'STN-0001','STATIONERY','A4 Paper',10,8,80,7.5,'I'),(1,2,'STN-0002','STATIONERY','Blue Pen',2,10,20,NULL,'I'),"
                 "(2,1,'FIX-0001','FIX ITEMS','Office Chair',1,50,50,0,'I'),(3,1,'STN-0001','STATIONERY','A4 Paper',3,0,0,7.5,'O'),"
                 "(4,1,'STN-0001','STATIONERY','A4 Paper',1,9,9,7.5,'O'),(5,1,'STN-0001','STATIONERY','A4 Paper',4,8,32,7.5,'I'),"
                 "(6,1,'STN-0001','STATIONERY','A4 Paper',7,1,7,1,'I')");
        f = storefx::open("STR_RPT_Trancations");
        type(f, "FromDate", "2017-07-01");
        type(f, "ToDate", "2017-07-31");
    }
    const report::Document* shownDoc() { return find<report::ReportViewer>(f, "CRViewer1")->reportSource(); }
    // "TMN/code" of each row handed to the shown document, sorted.
    QStringList rows() {
        QStringList out;
        const report::Document* d = shownDoc();
        if (!d) return out;
        for (int i = 0; i < d->data().size(); ++i) {
            const report::Row r(&d->data(), i);
            out << r.value("TMN").toString() + "/" + r.value("Code").toString();
        }
        out.sort();
        return out;
    }
    QString dates() { return " From 01-Jul-2017 To 31-Jul-2017"; }
    QTemporaryDir exports;
    QWidget* f = nullptr;
};

TEST_F(Transactions, EachChoiceSelectsItsRowsAndTitle) {
    EXPECT_EQ(f->windowTitle(), "STR Trancations");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Please select an option"}));
    EXPECT_EQ(shownDoc(), nullptr);
    struct Case {
        const char* type;
        const char* supplier;
        const char* head;
        const char* vcType;
        const char* code;
        bool zero;
        const char* vcLike;
        QStringList rows;
        QString title;
    } cases[] = {
        {"OptGrn", "", "", "", "", false, "", {"1/STN-0001", "1/STN-0002", "2/FIX-0001"}, " (GRN)"},
        {"OptSIN", "", "", "", "", false, "", {"3/STN-0001"}, " (SIN)"},
        {"oPTVc", "", "", "", "", false, "", {"4/STN-0001"}, " (VC)"},
        {"OptGrn", "ALI TRADERS", "", "", "", false, "", {"1/STN-0001", "1/STN-0002"}, " (GRN) From ALI TRADERS"},
        {"OptGrn", "", "FIX ITEMS", "", "", false, "", {"2/FIX-0001"}, " (GRN) ->  FIX ITEMS"},
        {"oPTVc", "", "", "Tavk", "", false, "7%", {"4/STN-0001"}, " (VC) --> Tavk ---> 7%"},
        {"oPTVc", "", "", "", "", false, "7_", {}, " (VC) ---> 7_"},
        {"OptGrn", "", "", "", "STN-0002", false, "", {"1/STN-0002"}, " (GRN) ---> STN-0002"},
        {"OptGrn", "", "", "", "", true, "", {"1/STN-0002", "2/FIX-0001"}, " (GRN) ---> Zero Avg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        ui::script::clear();
        click(f, "AMButton1");
        type(f, "FromDate", "2017-07-01");
        type(f, "ToDate", "2017-07-31");
        click(f, c.type);
        if (*c.supplier) pick(f, "CmbDmandFrom", c.supplier);
        if (*c.head) pick(f, "CmbItemType", c.head);
        if (*c.vcType) pick(f, "cmbVcType", c.vcType);
        type(f, "txtItemCode", c.code);
        if (c.zero) click(f, "optAvgZero");
        type(f, "txtVcLike", c.vcLike);
        click(f, "cmdSAVE");
        EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(shownDoc()->title(), "Transcation General Store" + dates() + c.title);
        EXPECT_EQ(find<report::ReportViewer>(f, "CRViewer1")->zoom(), 110);
    }
    // A part of the description: every type of the store and dates, nothing else.
    click(f, "AMButton1");
    type(f, "FromDate", "2017-07-01");
    type(f, "ToDate", "2017-07-31");
    click(f, "OptSIN");
    type(f, "txtItemCode", "STN-0002");
    type(f, "txtLike", "4 Pa");
    click(f, "cmdSAVE");
    EXPECT_EQ(rows(), QStringList({"1/STN-0001", "3/STN-0001", "4/STN-0001"}));
    EXPECT_EQ(shownDoc()->title(), "Transcation General Store From " +
                                       rt::Format(find<ui::DateBox>(f, "FromDate")->dateTimeValue(), "general date") +
                                       " To " + rt::Format(find<ui::DateBox>(f, "ToDate")->dateTimeValue(), "general date"));
}

TEST_F(Transactions, OneRowPerDocumentAndTheSections) {
    click(f, "OptGrn");
    tick(f, "chkTransSumary");
    click(f, "cmdSAVE");
    EXPECT_EQ(rows(), QStringList({"1/0", "2/0"}));
    EXPECT_FALSE(shownDoc()->suppressed("TransHeader"));
    EXPECT_FALSE(shownDoc()->suppressed("TransTotals"));
    EXPECT_TRUE(shownDoc()->suppressed("Lines"));
    EXPECT_EQ(surgicalfx::placedTexts(f, "CRViewer1", "TotalNet"), QStringList({"150.00"}));
    // A line narrowing with it: the server's message, the repair finding the columns there.
    type(f, "txtItemCode", "STN-0001");
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("Code")) << ui::script::texts()[0].toStdString();
    EXPECT_EQ(rows(), QStringList({"1/0", "2/0"}));  // the report before stays
    ui::script::clear();
    tick(f, "chkTransSumary", false);
    type(f, "txtItemCode", "");
    click(f, "cmdSAVE");
    EXPECT_TRUE(shownDoc()->suppressed("TransHeader"));
    EXPECT_FALSE(shownDoc()->suppressed("Lines"));
    EXPECT_FALSE(shownDoc()->suppressed("LineTotals"));
    // The summary: per type and head, its item detail only with "Item Detail".
    tick(f, "Check1");
    click(f, "cmdSAVE");
    EXPECT_EQ(shownDoc()->name(), "STR_Transc_Sumry");
    EXPECT_TRUE(shownDoc()->suppressed("ItemDetail"));
    EXPECT_TRUE(shownDoc()->title().startsWith(" From  ")) << shownDoc()->title().toStdString();
    EXPECT_TRUE(shownDoc()->title().endsWith(" (GRN)"));
    tick(f, "Check2");
    click(f, "cmdSAVE");
    EXPECT_FALSE(shownDoc()->suppressed("ItemDetail"));
    EXPECT_EQ(surgicalfx::placedTexts(f, "CRViewer1", "HeadAmount"), QStringList({"50.00", "100.00"}));
}

TEST_F(Transactions, AnOlderYearDatabaseGetsTheAverageColumns) {
    for (const char* c : {"AvgPrice", "Stk", "StkVal", "IssuVal"}) sideExec(QString("alter table str_transcations_detail drop column ") + c);
    click(f, "OptGrn");
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("AvgPrice"));
    const QString cols = storefx::row(
        "select group_concat(concat(COLUMN_NAME, ' ', COLUMN_TYPE) order by ORDINAL_POSITION) from information_schema.COLUMNS "
        "where TABLE_SCHEMA = ? and TABLE_NAME = 'str_transcations_detail' and COLUMN_NAME in ('AvgPrice','Stk','StkVal','IssuVal')",
        {testdb::suiteDatabase()});
    EXPECT_EQ(cols, "AvgPrice double(10,2),Stk double(10,2),StkVal double(10,2),IssuVal double(10,2)");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(rows().size(), 3);
    // Put back as the schema has them, for the suites after.
    for (const char* c : {"AvgPrice", "Stk", "StkVal"}) sideExec(QString("alter table str_transcations_detail modify ") + c + " double");
}

TEST_F(Transactions, ExcelWritesTheLastListing) {
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is not installed";
    click(f, "AMButton2");
    EXPECT_EQ(ui::script::texts(), QStringList({"No report to export"}));
    EXPECT_TRUE(QDir(exports.path()).entryList(QDir::Files).isEmpty());
    ui::script::clear();
    click(f, "OptSRN");
    click(f, "cmdSAVE");
    click(f, "OptGrn");
    click(f, "cmdSAVE");
    click(f, "AMButton2");
    const QString file = QDir(exports.path()).filePath("GRN_Transction.xlsx");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(unzip(file, "xl/worksheets/sheet1.xml").count("<row "), 1 + 3);
    click(f, "AMButton1");
    click(f, "AMButton2");
    EXPECT_TRUE(QFileInfo::exists(QDir(exports.path()).filePath("_Transction.xlsx")));
    // "Clear" after "V C": no type, "Show All", the counter, the boxes of the check boxes as they were.
    click(f, "oPTVc");
    tick(f, "Check2");
    click(f, "AMButton1");
    for (const char* t : {"OptGrn", "OptSIN", "OptSRN", "oPTVc"}) EXPECT_FALSE(checked(f, t)) << t;
    EXPECT_TRUE(checked(f, "optAll"));
    EXPECT_TRUE(checked(f, "Check2"));
    EXPECT_EQ(text(f, "Label1"), "0");
}

}  // namespace
