// The doctor's voucher (Form3_DrVc) through its form against the real server, over consultations
// written as the doctor's desk writes them: the patient and consultation look-ups, the loaded and the
// hand-made lines, the totals, the save's refusals, the saved voucher with its paid marks, a failing
// mark that takes the voucher back with it, and the two printed copies.
#include <gtest/gtest.h>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPrint.h"
#include "patients/ConsultationStore.h"
#include "platform/report/Output.h"
#include "platform/report/Page.h"
#include "platform/report/Registry.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

constexpr const char* kSave = "         Are You sure to save  record";
constexpr const char* kSaved = "         Record is saved";

// Consultation 7 of patient 500 (10 % discount): a test, a medicine of the medicine master, a medicine
// only in the store's item list, a free-text medicine and a row of code 0; consultation 8 of the same
// patient, later, with one test already billed.
void consultations() {
    testdb::truncate({"items", "b_medicinetype"});
    sideExec("INSERT INTO b_medicinetype (CodeID, Item_Types) VALUES (1,'Tablets'),(2,'Syrups')");
    sideExec("INSERT INTO items (itmID, Item_Name, Item_Type, Sale_Price, Dsable) VALUES "
             "(1,'Panadol 500mg','TABLETS',12.5,0),(2,'Brufen 400mg','TABLETS',20,0),(3,'Old Tonic','SYRUPS',70,1)");
    outdoorfx::addPatient(500, "Ali Raza");
    outdoorfx::addPatient(501, "Sana Tariq");
    patients::Consultation c;
    c.key = 7;
    c.token = "TKN-10";
    c.patientId = "OPD-500";
    c.discountPercent = 10;
    c.doctor = "Dr. Amna Khan";
    c.savedAt = "2017-05-02 10:15:00";
    c.savedBy = "amna";
    patients::InsertConsultation(c);
    patients::InsertTestLines(7, {{.srNo = 1, .serviceId = 5, .service = "CBC", .charges = 400, .amount = 400,
                                   .type = "LABORATORY"}});
    patients::InsertMedicineLines(7, {{.srNo = 1, .code = "TAB-0001", .description = "PANADOL 500MG", .type = "TABLETS"},
                                      {.srNo = 2, .code = "SYR-0001", .description = "CALPOL SYRUP", .type = "SYRUPS"}});
    patients::InsertOtherMedicine(7, "Honey and lemon");
    sideExec("INSERT INTO drchecktests (DT_ID, DT_SrNo, SrvCode, DT_Srvice, DT_SrvType, chkType) VALUES "
             "(7,3,'0','Brufen 400mg','TABLETS','Med')");
    c.key = 8;
    c.token = "TKN-11";
    c.discountPercent = 0;
    c.savedAt = "2017-05-09 09:00:00";
    patients::InsertConsultation(c);
    patients::InsertTestLines(8, {{.srNo = 1, .serviceId = 3, .service = "Dental OPD", .charges = 200, .amount = 200,
                                   .type = "DENTAL"}});
    sideExec("update drchecktests set PayStatus='Done' where DT_ID=8");
}

QStringList gridRows(QWidget* f) {
    QStringList out;
    for (int r = 1; r < rows(f, "FGrid"); ++r) out << rowTexts(f, "FGrid", r).join("|");
    return out;
}

int state(QWidget* f, const char* what) { return ui::drive::state(f, "Form3_DrVc", what).toInt(); }

class DoctorVoucherTest : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        app::registerAllForms();
        report::resetSharedDocuments();
        core::session().RptPath = "/reports/";
        consultations();
        ui::script::enable();
        ui::script::clear();
        report::clearPrintLog();
    }
    void TearDown() override {
        outdoor::UnloadVoucherForm();
        ui::FormRegistry::closeAll();
        OutdoorTest::TearDown();
    }
    QWidget* open() {
        QWidget* f = ui::FormRegistry::open("Form3_DrVc");
        ui::script::clear();
        return f;
    }
    // Patient 500's consultation 7 loaded.
    QWidget* loaded() {
        QWidget* f = open();
        type(f, "txtPatid", "500");
        pressEnter(f, "txtPatid");
        pick(f, "CmbDrChkNo", "7");
        pressEnter(f, "CmbDrChkNo");
        return f;
    }
    // The hand-made line of that kind, type and item.
    static void addLine(QWidget* f, bool medicine, const QString& type, const QString& item, const QString& qty = "1") {
        click(f, medicine ? "Option1" : "Option2");
        click(f, "AMButton1");
        pick(f, "CmbSrvType", type);
        pick(f, "cmbService", item);
        ui::drive::type(f, "txtTrails", qty);
        click(f, "CmdAdd");
    }
};

TEST_F(DoctorVoucherTest, ThePatientAndHisConsultationsAreFoundAndLoaded) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Vochers ( Tests / Medicine )");
    EXPECT_EQ(text(f, "txtVoucher"), "DRVC-1000");
    EXPECT_EQ(text(f, "txtTser"), "1000");
    EXPECT_TRUE(items(f, "cmbPatName").contains("ALI RAZA"));

    // By name; a patient without a consultation, and a number that is none, find nothing.
    pick(f, "cmbPatName", "SANA TARIQ");
    pressEnter(f, "cmbPatName");
    EXPECT_EQ(text(f, "txtPatRegID"), "");
    EXPECT_TRUE(items(f, "CmbDrChkNo").isEmpty());
    // A patient number is a key: "500,0" or "5,00" is no number (the old reading found patient 500 by
    // its thousands separator), nor is "500.5": refused naming the box.
    const std::pair<const char*, const char*> refused[] = {
        {"5o0", "Patient ID must be a whole number: \"5o0\" is not one."},
        {"500,0", "Patient ID must be a whole number: \"500,0\" is not one."},
        {"5,00", "Patient ID must be a whole number: \"5,00\" is not one."},
        {"500.5", "Patient ID must be a whole number: \"500.5\" is not one."},
        {"1e400", "Patient ID must be a whole number from -9000000000000000 to 9000000000000000: \"1e400\" is not "
                  "one."}};
    for (const auto& [typed, refusal] : refused) {
        SCOPED_TRACE(typed);
        ui::script::clear();
        type(f, "txtPatid", typed);
        pressEnter(f, "txtPatid");
        EXPECT_EQ(ui::script::texts(), QStringList{refusal});
        EXPECT_EQ(text(f, "txtPatRegID"), "");
        EXPECT_TRUE(items(f, "CmbDrChkNo").isEmpty());
    }
    ui::script::clear();
    type(f, "txtPatid", " 500 ");
    pressEnter(f, "txtPatid");
    EXPECT_EQ(text(f, "txtPatRegID"), "OPD-500");
    pick(f, "cmbPatName", "ALI RAZA");
    pressEnter(f, "cmbPatName");
    EXPECT_EQ(text(f, "txtPatRegID"), "OPD-500");
    EXPECT_EQ(text(f, "txtPatName"), "Ali Raza");
    EXPECT_EQ(items(f, "CmbDrChkNo"), QStringList({"8", "7"}));
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();

    pick(f, "CmbDrChkNo", "7");
    pressEnter(f, "CmbDrChkNo");
    EXPECT_EQ(text(f, "txtChkDate"), "2017-05-02 10:15:00");
    EXPECT_EQ(text(f, "txtDrName"), "Dr. Amna Khan");
    EXPECT_EQ(text(f, "txtDrDiscPer"), "10");
    // The test, the medicine of the master and the one only in the store's list (at 0); neither the
    // free-text medicine nor the row of code 0.
    EXPECT_EQ(gridRows(f), QStringList({"1|LABORATORY|CBC|400|1|0|0|400|5|Tests|Pending",
                                        "2|TABLETS|PANADOL 500MG|12.5|1|0|0|12.5|TAB-0001|Med|Pending",
                                        "3|SYRUPS|CALPOL SYRUP|0|1|0|0|0|SYR-0001|Med|Pending"}));
    EXPECT_EQ(state(f, "LineCount"), 3);
    EXPECT_EQ(text(f, "txtTotalAmount"), "412.5");
    EXPECT_EQ(text(f, "txtGrandTotal"), "371.25");
    type(f, "txtCash", "300");
    EXPECT_EQ(text(f, "txtCredit"), "71.25");

    // Another choice, even the same one again, drops the lines and the cash until Enter.
    pick(f, "CmbDrChkNo", "7");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtCash"), "0");
    EXPECT_EQ(text(f, "txtDrDiscPer"), "0");
    pick(f, "CmbDrChkNo", "8");
    pressEnter(f, "CmbDrChkNo");
    EXPECT_EQ(gridRows(f), QStringList({"1|DENTAL|Dental OPD|200|1|0|0|200|3|Tests|Done"}));
}

TEST_F(DoctorVoucherTest, LinesAreAddedEditedAndRemovedByHand) {
    QWidget* f = open();
    // "Refresh" from "-" lists the service types and turns to services.
    click(f, "AMButton1");
    EXPECT_EQ(ui::drive::state(f, "Form3_DrVc", "EntryMode").toString(), "Tests");
    EXPECT_TRUE(items(f, "CmbSrvType").contains("LABORATORY"));
    EXPECT_FALSE(items(f, "CmbSrvType").contains("TABLETS"));
    click(f, "Option1");
    click(f, "AMButton1");
    EXPECT_EQ(items(f, "CmbSrvType"), QStringList({"TABLETS", "SYRUPS"}));
    pick(f, "CmbSrvType", "TABLETS");
    EXPECT_EQ(items(f, "cmbService"), QStringList({"PANADOL 500MG", "BRUFEN 400MG"}));
    pick(f, "cmbService", "BRUFEN 400MG");
    EXPECT_EQ(text(f, "txtServiceRate"), "20");
    EXPECT_EQ(text(f, "txtTrails"), "1");
    type(f, "txtTrails", "3");
    EXPECT_EQ(text(f, "txtAmnt"), "60");

    struct Case {
        const char* what;
        const char* qty;
        bool accepted;
    };
    const Case cases[] = {{"quantity 0 makes the total 0", "0", false},
                          {"an empty quantity", "", false},
                          {"letters", "two", false},
                          {"a negative quantity", "-1", true},
                          {"three", "3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        const int before = state(f, "LineCount");
        type(f, "txtTrails", c.qty);
        click(f, "CmdAdd");
        EXPECT_EQ(state(f, "LineCount"), before + (c.accepted ? 1 : 0));
        EXPECT_EQ(ui::script::texts(), c.accepted ? QStringList() : QStringList({"Invalid Entery"}));
    }
    EXPECT_EQ(gridRows(f), QStringList({"1|TABLETS|BRUFEN 400MG|20|-1|0|0|-20|0|Med|", "2|TABLETS|BRUFEN 400MG|20|3|0|0|60|0|Med|"}));
    EXPECT_EQ(text(f, "txtTotalAmount"), "40");

    // A service line, then edit, edit again, write back changed.
    addLine(f, false, "LABORATORY", "CBC", "2");
    EXPECT_EQ(gridRows(f).value(2), "3|LABORATORY|CBC|400|2|0|0|800|0|Tests|");
    ui::script::clear();
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(state(f, "EditMode"), 1);
    EXPECT_EQ(ui::drive::state(f, "Form3_DrVc", "EntryMode").toString(), "Med");
    EXPECT_EQ(text(f, "cmbService"), "BRUFEN 400MG");
    EXPECT_EQ(text(f, "txtTrails"), "-1");
    EXPECT_EQ(gridRows(f).value(0), "1|||||||0||Med|");
    EXPECT_EQ(text(f, "txtTotalAmount"), "860");
    click(f, "cmdEdit");
    EXPECT_EQ(ui::script::texts(), QStringList({"You have already edited row"}));
    type(f, "txtTrails", "2");
    click(f, "CmdAdd");
    EXPECT_EQ(gridRows(f).value(0), "1|TABLETS|BRUFEN 400MG|20|2|0|0|40|0|Med|");
    EXPECT_EQ(text(f, "txtTotalAmount"), "900");

    // Delete alone is refused; edit then delete closes the numbers up.
    ui::script::clear();
    click(f, "cmdDelete");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));
    dblClickRow(f, "FGrid", 2);
    click(f, "cmdDelete");
    EXPECT_EQ(gridRows(f), QStringList({"1|TABLETS|BRUFEN 400MG|20|2|0|0|40|0|Med|", "2|LABORATORY|CBC|400|2|0|0|800|0|Tests|"}));
    EXPECT_EQ(state(f, "LineCount"), 2);
    EXPECT_EQ(text(f, "txtTotalAmount"), "840");
}

TEST_F(DoctorVoucherTest, TheSaveRefusesAnIncompleteVoucherAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> make;
        QString message;
    };
    const Case cases[] = {
        {"a line of amount 0", [](QWidget*) {}, "CALPOL SYRUP has 0 amount \nU can not save. Update or remove row no 3"},
        {"no consultation: a grand total of 0",
         [](QWidget* f) {
             type(f, "txtPatid", "");
             pressEnter(f, "txtPatid");
         },
         " Cannot save "},
        {"a line out for editing",
         [](QWidget* f) {
             dblClickRow(f, "FGrid", 3);
             click(f, "cmdDelete");
             dblClickRow(f, "FGrid", 1);
         },
         " has 0 amount \nU can not save. Update or remove row no 1"},
        {"lines by hand with no patient or consultation",
         [](QWidget* f) {
             type(f, "txtPatid", "");
             pressEnter(f, "txtPatid");
             addLine(f, false, "LABORATORY", "CBC");
         },
         "Please Fill From Completely"},
        {"cash that is no number",
         [](QWidget* f) {
             dblClickRow(f, "FGrid", 3);
             click(f, "cmdDelete");
             type(f, "txtCash", "12a");
         },
         "Please Fill From Completely"},
        {"a grand total below 1",
         [](QWidget* f) {
             dblClickRow(f, "FGrid", 3);
             click(f, "cmdDelete");
             dblClickRow(f, "FGrid", 1);
             click(f, "cmdDelete");
             dblClickRow(f, "FGrid", 1);
             type(f, "txtTrails", "0.04");
             click(f, "CmdAdd");
         },
         "Please Fill From Completely"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::FormRegistry::closeAll();
        QWidget* f = loaded();
        c.make(f);
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(testdb::count("vouchermaster"), 0);
        EXPECT_EQ(testdb::count("drchecktests", "PayStatus = 'Done' and DT_ID = 7"), 0);
    }
    // Not confirmed: nothing either.
    ui::FormRegistry::closeAll();
    QWidget* f = loaded();
    dblClickRow(f, "FGrid", 3);
    click(f, "cmdDelete");
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({kSave}));
    EXPECT_EQ(testdb::count("vouchermaster"), 0);
}

TEST_F(DoctorVoucherTest, ASavedVoucherBillsTheConsultationAndPrintsTwice) {
    // The serial continues the highest of any outdoor voucher.
    outdoorfx::issueToken(2000, 501, "Dr. Amna Khan");
    QWidget* f = loaded();
    EXPECT_EQ(text(f, "txtVoucher"), "DRVC-2001");
    // The store-list medicine at 0 is removed; a test added by hand.
    dblClickRow(f, "FGrid", 3);
    click(f, "cmdDelete");
    addLine(f, false, "DENTAL", "DENTAL OPD");
    type(f, "txtCash", "600");
    EXPECT_EQ(text(f, "txtTotalAmount"), "612.5");
    EXPECT_EQ(text(f, "txtGrandTotal"), "551.25");
    EXPECT_EQ(text(f, "txtCredit"), "-48.75");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({kSave, kSaved}));

    data::Recordset h = core::MainConn.Query("select * from vouchermaster where T_SrNo = 2001");
    ASSERT_FALSE(h.eof());
    const std::pair<const char*, QVariant> header[] = {
        {"T_TokenID", "DRVC-2001"}, {"T_PRegNo", "OPD-500"}, {"T_Mo", "------"}, {"T_RefDr", "Dr. Amna Khan"},
        {"T_Service", "DENTAL OPD"}, {"T_Disease", "None"}, {"T_PCondition", "Normal"}, {"T_Corp", "None"},
        {"TtlAmount", 612.5}, {"VcDis", 0}, {"GrandTtl", 551.25}, {"T_Cash", 600}, {"T_Cred", -48.75},
        {"T_Eby", "recep"}, {"Dr_Coms", 0}, {"GrPrDis", 10}, {"DrChked", 1}, {"DrChkdID", 7},
        {"VcStatus", "Posted"}};
    for (const auto& [col, want] : header) EXPECT_EQ(h.Fields(col).toString(), want.toString()) << col;
    EXPECT_TRUE(h.Fields("NumtoText").toString().startsWith("Rs. Five Hundred")) << h.Fields("NumtoText").toString().toStdString();

    QStringList lines;
    data::Recordset d = core::MainConn.Query("select SrNo, SrvType, Srvice, Rate, Trail, TrlDisc, Disc, Amount, DrComs, "
                                             "MnVcDisc from voucherdetail where Vocher_Mianid = 2001 order by SrNo");
    for (; !d.eof(); d.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 10; ++i) cells << d.Fields(i).toString();
        lines << cells.join("|");
    }
    // A discount of 61.25 is 61 rupees over three lines.
    EXPECT_EQ(lines, QStringList({"1|LABORATORY|CBC|400|1|0|0|400|0|20.33", "2|TABLETS|PANADOL 500MG|12.5|1|0|0|12.5|0|20.33",
                                  "3|DENTAL|DENTAL OPD|200|1|0|0|200|0|20.33"}));
    // Every prescription bearing a billed name is paid; the store-list medicine and the rest are not.
    EXPECT_EQ(testdb::count("drchecktests", "DT_ID = 7 and PayStatus = 'Done'"), 2);
    EXPECT_EQ(testdb::count("drchecktests", "DT_ID = 7 and PayStatus = 'Done' and DT_Srvice in ('CBC','PANADOL 500MG')"), 2);
    EXPECT_EQ(testdb::count("loginprofile", "Operations = 'Saved - Dr Token - DRVC-2001 - Patient - OPD-500'"), 1);
    EXPECT_EQ(core::session().PrintVcSrNo, 2001);
    // Its service is one the desk waits for, yet the desk never lists it.
    auto awaiting = [] {
        QStringList tokens;
        for (const patients::AwaitingVoucher& w : patients::AwaitingVouchers("Dr. Amna Khan")) tokens << w.token;
        return tokens;
    };
    EXPECT_FALSE(awaiting().contains("DRVC-2001"));
    sideExec("update vouchermaster set DrChked=0 where T_SrNo=2001");
    EXPECT_TRUE(awaiting().contains("DRVC-2001"));
    sideExec("update vouchermaster set DrChked=1 where T_SrNo=2001");

    // The cleared form with the next serial.
    EXPECT_EQ(text(f, "txtPatid"), "");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtVoucher"), "DRVC-2002");
    EXPECT_EQ(text(f, "txtCash"), "0");

    const QList<report::PrintJob> log = report::printLog();
    ASSERT_EQ(log.size(), 2);
    const QStringList captions = {"FirstCopyCaption", "SecondCopyCaption"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(log[i].pages.isEmpty());
        const report::Page& page = log[i].pages.first();
        ASSERT_FALSE(page.named("fldT_TokenID").isEmpty());
        EXPECT_EQ(page.named("fldT_TokenID").first().text, "DRVC-2001");
        for (const QString& caption : captions) EXPECT_EQ(!page.named(caption).isEmpty(), caption == captions[i]);
        EXPECT_TRUE(page.named("PowerUserObject").isEmpty());
    }

    // A prescription already billed is billed again, and stays "Done".
    ui::script::clear();
    type(f, "txtPatid", "500");
    pressEnter(f, "txtPatid");
    pick(f, "CmbDrChkNo", "8");
    pressEnter(f, "CmbDrChkNo");
    type(f, "txtCash", "200");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({kSave, kSaved}));
    EXPECT_EQ(testdb::count("vouchermaster", "T_SrNo = 2002 and DrChkdID = 8 and T_Cred = 0"), 1);
    EXPECT_EQ(testdb::count("drchecktests", "DT_ID = 8 and PayStatus = 'Done'"), 1);
}

TEST_F(DoctorVoucherTest, AFailingPaidMarkTakesTheVoucherBack) {
    QWidget* f = loaded();
    dblClickRow(f, "FGrid", 3);
    click(f, "cmdDelete");
    {
        testdb::Renamed away("drchecktests", "PayStatus");
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_EQ(ui::script::shown()[1].title, "Upd Vouher");
    EXPECT_EQ(testdb::count("vouchermaster"), 0);
    EXPECT_EQ(testdb::count("voucherdetail"), 0);
    EXPECT_EQ(testdb::count("drchecktests", "PayStatus = 'Done' and DT_ID = 7"), 0);
    EXPECT_EQ(testdb::count("loginprofile", "Operations like 'Saved - Dr%'"), 0);
    // The form keeps its voucher, which saves once the marks can be written.
    EXPECT_EQ(state(f, "LineCount"), 2);
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({kSave, kSaved}));
    EXPECT_EQ(testdb::count("drchecktests", "PayStatus = 'Done' and DT_ID = 7"), 2);
}

}  // namespace
