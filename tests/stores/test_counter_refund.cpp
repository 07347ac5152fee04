// The refund voucher driven as a cashier would, against the real server: the patient look-up
// guarding lines and the save, both kinds with their lists and rates (an item's rate from its own
// store row), the line refusals, editing and removing, the save (its header and lines, the activity
// line, no print), "Print" of this form's refund only, and a failed line insert leaving nothing.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/runtime/Runtime.h"
#include "stores/counters/RefundVoucher.h"
#include "tests/support/CounterFixture.h"

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

using counterfx::kPrompt;
using counterfx::kSaved;

class RefundTest : public counterfx::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        outdoorfx::addPatient(1000, "Hina Bibi", "Akram");
        sideExec("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (40,'PROCEDURES',0),(41,'WARD',0)");
        sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable) VALUES "
                 "(40,'DRESSING',150,'PROCEDURES','Outdoor',0),(41,'INJECTION',250,'PROCEDURES','Outdoor',0),"
                 "(42,'FREE CHECK',0,'PROCEDURES','Outdoor',0),(43,'DRESSING',80,'WARD','Outdoor',0)");
        // The same description in the college store at another rate.
        sideExec("INSERT INTO str_subitems (srno, ItmCod, ItmDES, StRType, ItmType, SaleRate, Dsable) VALUES "
                 "(40,'TAB-0040','Amoxil 250mg','COLLEGE - SURGICAL STORE','TABLETS',99,0)");
        core::session().WorkFolder = work.path();
        report::resetSharedDocuments();
        report::clearPrintLog();
    }
    static RefundVoucher* open() { return counterfx::open<RefundVoucher>({}, /*inMain=*/true, "FrmVcRtrn"); }
    static void patient(QWidget* f, const QString& number = "1000") {
        type(f, "txtFregid", number);
        pressEnter(f, "txtFregid");
    }
    static void addLine(QWidget* f, const QString& item, const QString& trail = "", const QString& kind = "PROCEDURES") {
        pick(f, "CmbProg", kind);
        pick(f, "Combo1", item);
        if (!trail.isEmpty()) type(f, "txtTrail", trail);
        pressEnter(f, "txtTrail");
    }
    static QStringList line(QWidget* f, int row) { return rowTexts(f, "FGrid", row); }
    static QString activity() {
        return testdb::scalar("select group_concat(Operations separator '|') from loginprofile "
                              "where Operations like 'Saved%'")
            .toString();
    }
    QTemporaryDir work;
};

TEST_F(RefundTest, LinesNeedAConfirmedPatientAndPassTheChecksAndFollowEditsAndRemovals) {
    RefundVoucher* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Refund Voucher");
    EXPECT_EQ(line(f, 0), (QStringList{"Sr #", "Type", "Description", "Rate", "Trail", "Amount", "MedID"}));
    EXPECT_TRUE(checked(f, "Option2"));
    EXPECT_TRUE(items(f, "CmbProg").contains("PROCEDURES"));
    EXPECT_EQ(text(f, "txtVcNo"), "0");

    // Without a confirmed patient neither a line nor the save is taken.
    for (const QString& number : {QString("77"), QString()}) {
        SCOPED_TRACE(number.toStdString());
        if (number.isEmpty()) type(f, "txtFregid", "1000");
        else patient(f, number);
        ui::script::clear();
        addLine(f, "DRESSING");
        click(f, "AMButton1");
        EXPECT_EQ(ui::script::texts(), (QStringList{"Enter Registration ID", "Enter Registration ID"}));
        EXPECT_EQ(rows(f, "FGrid"), 1);
    }

    patient(f);
    EXPECT_EQ(text(f, "txtName"), "Hina Bibi");
    EXPECT_EQ(text(f, "txtregid"), "OPD-1000");
    pick(f, "CmbProg", "PROCEDURES");
    EXPECT_EQ(items(f, "Combo1"), (QStringList{"DRESSING", "INJECTION", "FREE CHECK"}));
    pick(f, "Combo1", "INJECTION");
    EXPECT_EQ(text(f, "txtRat"), "250");
    EXPECT_EQ(text(f, "txtTrail"), "1") << "the count defaults to 1";
    EXPECT_EQ(text(f, "txtAmnt"), "250");
    type(f, "txtTrail", "2");
    EXPECT_EQ(text(f, "txtAmnt"), "500");
    ui::script::clear();
    pressEnter(f, "txtTrail");
    EXPECT_EQ(ui::script::texts(), QStringList{});
    EXPECT_EQ(line(f, 1), (QStringList{"1", "PROCEDURES", "INJECTION", "250", "2", "500", "-1"}));
    EXPECT_FALSE(enabled(f, "Option1"));
    EXPECT_FALSE(enabled(f, "Option2"));

    struct Case {
        const char* what;
        std::function<void()> enter;
    };
    const Case refusals[] = {
        {"rate 0", [f] { addLine(f, "FREE CHECK"); }},
        {"letters as the count", [f] { addLine(f, "DRESSING", "2x"); }},
        {"no description", [f] { pick(f, "CmbProg", "PROCEDURES"); pressEnter(f, "txtTrail"); }},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        c.enter();
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Entery"});
        EXPECT_EQ(rows(f, "FGrid"), 2);
    }
    ui::script::clear();
    addLine(f, "INJECTION", "1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Duplicate Entery"});
    addLine(f, "DRESSING", "1", "PROCEDURES");
    ui::script::clear();
    addLine(f, "DRESSING", "1", "WARD");
    EXPECT_EQ(ui::script::texts(), QStringList{"Duplicate Entery"}) << "the same description under another type";
    EXPECT_EQ(rows(f, "FGrid"), 3);
    EXPECT_EQ(text(f, "txtNetAmount"), "650");

    // Edit: the row comes back into the boxes, leaves the net amount, and returns with its new count.
    ui::script::clear();
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select Row Firstly"});
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(text(f, "Combo1"), "INJECTION");
    EXPECT_EQ(text(f, "txtTrail"), "2");
    EXPECT_EQ(text(f, "txtNetAmount"), "150");
    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Cannot Save Grid Err"});
    type(f, "txtTrail", "3");
    pressEnter(f, "txtTrail");
    EXPECT_EQ(line(f, 1), (QStringList{"1", "PROCEDURES", "INJECTION", "250", "3", "750", "-1"}));
    EXPECT_EQ(text(f, "txtNetAmount"), "900");
    // Remove the first: the second is numbered 1.
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(rows(f, "FGrid"), 2);
    EXPECT_EQ(line(f, 1), (QStringList{"1", "PROCEDURES", "DRESSING", "150", "1", "150", "-1"}));
    EXPECT_EQ(text(f, "txtNetAmount"), "150");

    click(f, "AMButton2");
    EXPECT_TRUE(enabled(f, "Option1"));
    EXPECT_TRUE(checked(f, "Option2"));
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(testdb::count("vouchermaster"), 0);

    // Medicines: the item types of both stores, the hospital store's items at their own rate.
    click(f, "Option1");
    patient(f);
    pick(f, "CmbProg", "TABLETS");
    pick(f, "Combo1", "AMOXIL 250MG");
    EXPECT_EQ(text(f, "txtRat"), "12.5");
}

TEST_F(RefundTest, ASaveWritesTheRefundAllCashAndPrintPrintsOnlyItTwice) {
    // A voucher another form saved and left for printing.
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_TokenID, T_PRegNo, T_RefDr) VALUES (2041,'TKN-2041','OPD-1000','None')");
    sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, SrvType, Srvice, Rate, Trail, Amount) VALUES "
             "(2041,1,'PROCEDURES','DRESSING',150,1,150)");
    core::session().PrintVcSrNo = 2041;
    RefundVoucher* f = open();
    ui::script::clear();
    click(f, "AMButton3");
    EXPECT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(report::printLog().isEmpty()) << "never another form's voucher";

    patient(f);
    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Nothing to save"});
    addLine(f, "DRESSING");
    addLine(f, "INJECTION");
    ui::script::clear();
    ui::script::answer(ui::vbNo);
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList{kPrompt});
    EXPECT_EQ(testdb::count("vouchermaster"), 1);
    EXPECT_EQ(rows(f, "FGrid"), 3);

    ui::script::clear();
    {
        outdoorfx::FailingInserts failing("voucherdetail");
        ui::script::answer(ui::vbYes);
        click(f, "AMButton1");
    }
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, "injected failure"}));
    EXPECT_EQ(testdb::count("vouchermaster"), 1);
    EXPECT_EQ(testdb::count("voucherdetail"), 1);
    EXPECT_EQ(rows(f, "FGrid"), 3) << "the lines stay for another try";

    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::scalar("select concat_ws('/',T_TokenID,T_PRegNo,T_Service,TtlAmount,GrandTtl,T_Cash,T_Cred,"
                             "VcDis,RNF,T_Mo,T_RefDr,T_Corp) from vouchermaster where T_SrNo=2042")
                  .toString(),
              "RFN-2042/OPD-1000/INJECTION/400/400/400/0/0/RNF/NON/None/None");
    EXPECT_EQ(testdb::scalar("select group_concat(concat_ws('/',SrNo,Srvice,Rate,Trail,Amount,MedcID,PM) order by SrNo "
                             "separator '|') from voucherdetail where Vocher_Mianid=2042")
                  .toString(),
              "1/DRESSING/150/1/150/-1/RNF|2/INJECTION/250/1/250/-1/RNF");
    EXPECT_EQ(activity(), "Saved - Token - RFN-2042 - Patient - OPD-1000");
    EXPECT_TRUE(report::printLog().isEmpty()) << "the save prints nothing";
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtVcNo"), "2043");

    click(f, "AMButton3");
    const QList<report::PrintJob> log = report::printLog();
    ASSERT_EQ(log.size(), 2);
    ASSERT_FALSE(log[0].pages.isEmpty());
    EXPECT_FALSE(log[0].pages.first().named("FirstCopyCaption").isEmpty());
    EXPECT_FALSE(log[1].pages.first().named("SecondCopyCaption").isEmpty());
    EXPECT_EQ(core::session().PrintVcSrNo, 0);
    report::clearPrintLog();
    ui::script::clear();
    click(f, "AMButton3");
    EXPECT_EQ(ui::script::texts().size(), 1) << "says why nothing is printed";
    EXPECT_TRUE(report::printLog().isEmpty());
}

}  // namespace
