// The pending demand report: the received quantity of every selected demand line recomputed from
// the login store's document lines, then the lines shown.
#include <gtest/gtest.h>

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
using surgicalfx::FailingWrites;

namespace {

class PendingDemandTest : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        // Demands: 1 and 2 of the login store in July, 3 of the login store in June, 4 of the other store.
        sideExec("insert into Str_DmndMstr (DmNo,DmSr,Dat,Frm,StrType) values (1,1,'2017-07-05 10:00','WARD 3',?),"
                 "(2,2,'2017-07-20','ACCOUNTS OFFICE',?),(3,3,'2017-06-10','WARD 3',?),(4,1,'2017-07-06','CIVIL WORKS',?)",
                 {storefx::kStore, storefx::kStore, storefx::kStore, storefx::kOtherStore});
        // Lines: demand 1 paper twice (one code), pens; demand 2 one description under two codes;
        // demand 3 paper; demand 4 paper; all start at 99.
        sideExec("insert into str_dmnddetail (MnDNo,Srn,Code,ItmType,ItmD,DQty,PrByGRN) values "
                 "(1,1,'STN-0001','STATIONERY','A4 Paper',10,99),(1,2,'STN-0001','STATIONERY','A4 Paper',5,99),"
                 "(1,3,'STN-0002','STATIONERY','Blue Pen',4,99),(2,1,'STN-0001','STATIONERY','Mixed 50% O''Brien',6,99),"
                 "(2,2,'STN-0002','STATIONERY','Mixed 50% O''Brien',6,99),(3,1,'STN-0001','STATIONERY','A4 Paper',3,99),"
                 "(4,1,'STN-0001','STATIONERY','A4 Paper',8,99)");
        // Receipts against the demands: two kinds of documents in the login store, one in the other.
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (1,1,'GRN',?),(2,2,'SRN',?),(3,3,'GRN',?)",
                 {storefx::kStore, storefx::kStore, storefx::kOtherStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,DmndNo,Code,AcpQty,IOT) values "
                 "(1,1,1,'STN-0001',6,'I'),(2,1,1,'STN-0001',1,'I'),(3,1,1,'STN-0001',50,'I'),(1,2,2,'STN-0001',2,'I'),"
                 "(1,3,2,'STN-0002',5,'I'),(1,4,4,'STN-0001',8,'I'),(1,5,3,'STN-0001',3,'I')");
        f = storefx::open("STR_RPT_PdDemand");
        type(f, "FromDate", "2017-07-01");
        type(f, "ToDate", "2017-07-31");
    }
    static QStringList received() {
        QStringList out;
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        for (data::Recordset rs = c.Query("select MnDNo, Srn, PrByGRN from str_dmnddetail order by MnDNo, Srn"); !rs.eof();
             rs.MoveNext())
            out << rs.Fields(0).toString() + "/" + rs.Fields(1).toString() + "=" + rs.Fields(2).toString();
        return out;
    }
    QStringList shownLines() {
        const report::Document* d = find<report::ReportViewer>(f, "CRViewer1")->reportSource();
        QStringList out;
        if (!d) return out;
        for (int i = 0; i < d->data().size(); ++i) {
            const report::Row r(&d->data(), i);
            out << r.value("DmNo").toString() + "/" + r.value("Srn").toString();
        }
        out.sort();
        return out;
    }
    QString dates() {
        return " From " + rt::Format(QDate(2017, 7, 1), "general date") + " To " + rt::Format(QDate(2017, 7, 31), "general date");
    }
    QWidget* f = nullptr;
};

TEST_F(PendingDemandTest, EachChoiceSelectsItsLinesAndTitle) {
    EXPECT_EQ(f->windowTitle(), "STR Pending Demand");
    struct Case {
        const char* demand;
        const char* party;
        const char* type;
        const char* code;
        const char* like;
        QStringList lines;
        QString title;
    } cases[] = {
        {"", "", "", "", "", {"1/1", "1/2", "1/3", "2/1", "2/2"}, ""},
        {"3", "", "", "", "", {"3/1"}, " Demand No 3"},
        {"4", "", "", "", "", {"4/1"}, " Demand No 4"},
        {"1", "WARD 3", "STATIONERY", "STN-0002", "", {"1/3"}, " Demand No 1 From WARD 3 ->  STATIONERY ---> STN-0002"},
        {"", "ACCOUNTS OFFICE", "", "", "", {"2/1", "2/2"}, " From ACCOUNTS OFFICE"},
        {"3", "WARD 3", "", "STN-0002", "50% O'B", {"2/1", "2/2"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + "|" + c.like);
        click(f, "AMButton1");
        type(f, "FromDate", "2017-07-01");
        type(f, "ToDate", "2017-07-31");
        type(f, "txtDemandNo", c.demand);
        if (*c.party) pick(f, "CmbDmandFrom", c.party);
        if (*c.type) pick(f, "CmbItemType", c.type);
        type(f, "txtItemCode", c.code);
        type(f, "txtLike", c.like);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({"Updating Done"}));
        ui::script::clear();
        EXPECT_EQ(shownLines(), c.lines);
        EXPECT_EQ(text(f, "Label1"), QString::number(c.lines.size()));
        EXPECT_EQ(find<report::ReportViewer>(f, "CRViewer1")->reportSource()->title(),
                  " ** 2017-2018 ** Pending Demand General Store" + dates() + c.title);
    }
}

TEST_F(PendingDemandTest, TheReceivedQuantitiesAreRecomputed) {
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    // The login store's receipts of each code under the demand, every kind of document; the other store's
    // not counted; demand 3 (June) and 4 (other store) not selected.
    EXPECT_EQ(received(), QStringList({"1/1=7", "1/2=7", "1/3=0", "2/1=2", "2/2=5", "3/1=99", "4/1=99"}));
    EXPECT_EQ(text(f, "Label1"), "5");
    click(f, "AMButton1");
    EXPECT_EQ(text(f, "Label1"), "0");
    EXPECT_EQ(text(f, "txtDemandNo"), "");
    EXPECT_EQ(text(f, "CmbDmandFrom"), "");
    EXPECT_EQ(items(f, "CmbItemType"), QStringList({"STATIONERY", "FIX ITEMS", "CLEANING", "CEMENT"}));
}

TEST_F(PendingDemandTest, RefusalsAndFailuresWriteNothing) {
    const QStringList before = received();
    type(f, "txtDemandNo", "1x");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Demand No"}));
    EXPECT_EQ(received(), before);
    ui::script::clear();
    type(f, "txtDemandNo", "");
    {
        FailingWrites failing("str_dmnddetail", FailingWrites::Update, "NEW.Srn = 2");
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("injected failure"));
    EXPECT_EQ(received(), before);
    EXPECT_EQ(find<report::ReportViewer>(f, "CRViewer1")->reportSource(), nullptr);
}

}  // namespace
