// The medicine voucher's save driven as a cashier would, against the real server: every refusal with
// its message and nothing written, a cash voucher with every header and line value, its activity line,
// reset and two printed copies, a billed voucher (cash locked at 0, plain-digit number, one copy),
// paise on a voucher without a client, numbering after other forms' vouchers, No at the prompt, a
// failed line insert, and two workstations saving at once.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <thread>

#include "core/services/AmountInWords.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "tests/support/CounterFixture.h"

using namespace ui::drive;
using outdoorfx::Login;
using outdoorfx::sideExec;

namespace {

using counterfx::expectMessages;
using counterfx::kPrompt;
using counterfx::kSaved;
using counterfx::Msg;

class MedicineSave : public counterfx::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        outdoorfx::addPatient(1000, "Ali Raza", "Ahmed Raza");
        core::session().WorkFolder = work.path();
        report::resetSharedDocuments();
        report::clearPrintLog();
    }

    static MedicineVoucher* open(const Login& login = {}) { return counterfx::open(login, /*inMain=*/true); }

    // Patient 1000 looked up, the header's choices, two lines (Panadol 2 x 5, Amoxil 3 x 12.5: 47.5,
    // grand total 47), cash.
    static void voucher(MedicineVoucher* f, const QString& cash = "47",
                        const std::function<void()>& choices = {}) {
        type(f, "txtPatid", "1000");
        pressEnter(f, "txtPatid");
        if (choices) choices();
        counterfx::addLine(f, "PANADOL 500MG", "2");
        counterfx::addLine(f, "AMOXIL 250MG", "3");
        if (!need<ui::TextBox>(f, "txtCash")->Locked()) type(f, "txtCash", cash);
        ui::script::clear();
    }
    static void billed(MedicineVoucher* f, const QString& number) {
        pick(f, "cmbVcType", "Billed");
        need<ui::TextBox>(f, "txtBilledVcNo")->setText(number);
    }
    static QString savedActivity() {
        return testdb::scalar("select group_concat(Operations order by LgDate separator '|') from loginprofile "
                              "where Operations like 'Saved%'")
            .toString();
    }
    static int headers() { return testdb::count("vouchermaster"); }
    static int detail() { return testdb::count("voucherdetail"); }

    QTemporaryDir work;
};

TEST_F(MedicineSave, EachRefusalSaysWhyAndWritesNothing) {
    sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Eby,VcType,T_TokenIDRFND) values "
             "(1500,'TKN-1500','OPD-9','cashier2','Billed','777')");
    const Login billedOnly{.billed = true, .cash = false};
    const Msg invalidBilled{"Invalid Billed Information", ui::vbInformation, "Norvex"};
    const Msg incomplete{"Fill form completely", ui::vbInformation, "Velkor"};
    struct Case {
        const char* what;
        Login login;
        std::function<void(MedicineVoucher*)> spoil;  // after a complete cash voucher
        std::vector<Msg> messages;
        const char* focus = nullptr;
    };
    const Case cases[] = {
        {"billed-only login with cash", billedOnly, [](MedicineVoucher*) {},
         {{"Can not Save Cash Voucher", ui::vbCritical, "Norvex"}}},
        {"billed-only login, no cash, ordinary type", billedOnly, [](MedicineVoucher* f) { type(f, "txtCash", "0"); },
         {{"Can not Save Tavk Voucher", ui::vbCritical, "Norvex"}}},
        {"closed year", {.yearOpen = 0}, [](MedicineVoucher*) {},
         {{"Voucher Can not Save in 2017-2018", ui::vbCritical, "Velkor"}}},
        {"credit without a corporate client", {}, [](MedicineVoucher* f) { type(f, "txtCash", "20"); },
         {{"No Authorized for credit", ui::vbInformation, "Velkor"}}},
        {"no patient", {}, [](MedicineVoucher* f) { need<ui::TextBox>(f, "txtPatientID")->clear(); },
         {{"Please select Patient", ui::vbInformation, "Velkor"}}},
        {"no date", {}, [](MedicineVoucher* f) { need<ui::TextBox>(f, "txtDate")->clear(); },
         {{"Please select Date", ui::vbInformation, "Velkor"}}},
        {"no condition chosen", {}, [](MedicineVoucher* f) {
             ui::setListIndex(need<QComboBox>(f, "cmbPatCondition"), -1);
         }, {incomplete}},
        {"an empty rate box", {}, [](MedicineVoucher* f) { need<ui::TextBox>(f, "txtServiceRate")->clear(); },
         {incomplete}},
        {"cash that is no number (a client's voucher, so the credit check lets it by)", {},
         [](MedicineVoucher* f) {
             pick(f, "CmbCorporates", "ZETA INSURANCE");
             type(f, "txtCash", "4O");
         },
         {{"Enter valid Cash amount", ui::vbInformation, "Velkor"}}},
        {"no line", {}, [](MedicineVoucher* f) { f->GridHead(); },
         {{"Cannot Save Grid Err", ui::vbInformation, "Velkor"}}},
        {"a line open for correction", {}, [](MedicineVoucher* f) { dblClickRow(f, "FGrid", 1); },
         {{"Cannot Save Grid Err", ui::vbInformation, "Velkor"}}},
        {"cash above the grand total", {}, [](MedicineVoucher* f) { type(f, "txtCash", "48"); },
         {{"You Can not receive amount greater than total", ui::vbInformation, "Velkor"}}},
        {"billed without a number", {}, [](MedicineVoucher* f) { billed(f, ""); }, {invalidBilled}, "txtBilledVcNo"},
        {"billed number another voucher carries, typed with a leading zero", {},
         [](MedicineVoucher* f) { billed(f, "0777"); },
         {{"0777 is already Billed by cashier2", ui::vbCritical, "Norvex"}, invalidBilled}, "txtBilledVcNo"},
        {"the status bar names another login", {}, [](MedicineVoucher*) { core::session().CurUser = "other"; },
         {{"Can not Save Voucher . Restart your program", ui::vbCritical, "Velkor"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedicineVoucher* f = open(c.login);
        f->show();
        voucher(f);
        c.spoil(f);
        ui::script::clear();
        // The prompt is answered Yes where a check lets the save reach it.
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        std::vector<Msg> expected = c.messages;
        if (std::string(c.what) == "the status bar names another login")
            expected.insert(expected.begin(), {kPrompt, ui::vbInformation, "Save"});
        expectMessages(expected);
        EXPECT_EQ(headers(), 1) << "only the voucher that was there";
        EXPECT_EQ(detail(), 0);
        EXPECT_EQ(savedActivity(), "");
        EXPECT_TRUE(report::printLog().isEmpty());
        if (c.focus) EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, c.focus));
        counterfx::close();
    }
}

// A billed number is a key: a positive whole number as typed. "1,000" and "1,5" were read as 1 by their
// leading digit: the duplicate check looked for billed number 1, and the voucher was saved as 1.
TEST_F(MedicineSave, ABilledNumberThatIsNoWholeNumberIsRefusedAndNeverTakenForAnother) {
    const Msg invalidBilled{"Invalid Billed Information", ui::vbInformation, "Norvex"};
    const struct {
        const char* typed;
        std::vector<Msg> messages;  // after the prompt where the save reaches it
        const char* stored;         // the billed number written; none when refused
    } cases[] = {
        {"1,000", {invalidBilled}, nullptr},
        {"1,5", {invalidBilled}, nullptr},
        {"2.5", {invalidBilled}, nullptr},
        {"1e400", {invalidBilled}, nullptr},
        {"99999999999999999999", {invalidBilled}, nullptr},
        {"abc", {invalidBilled}, nullptr},
        {"-5", {invalidBilled}, nullptr},
        {"0", {invalidBilled}, nullptr},
        // The check runs on the very number typed.
        {"1", {{"1 is already Billed by cashier2", ui::vbCritical, "Norvex"}, invalidBilled}, nullptr},
        {" 1000 ", {{kPrompt, ui::vbInformation, "Save"}, {kSaved, ui::vbInformation, "Saved"}}, "1000"},
        {"01000", {{kPrompt, ui::vbInformation, "Save"}, {kSaved, ui::vbInformation, "Saved"}}, "1000"},
        {"1E3", {{kPrompt, ui::vbInformation, "Save"}, {kSaved, ui::vbInformation, "Saved"}}, "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        testdb::truncate({"vouchermaster", "voucherdetail"});
        // Billed number 1 is taken; 1000 is free.
        sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Eby,VcType,T_TokenIDRFND) values "
                 "(1500,'TKN-1500','OPD-9','cashier2','Billed','1')");
        MedicineVoucher* f = open();
        f->show();
        billed(f, c.typed);
        voucher(f);
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        expectMessages(c.messages);
        if (c.stored) {
            EXPECT_EQ(testdb::scalar("select T_TokenIDRFND from vouchermaster where T_SrNo <> 1500").toString(), c.stored);
        } else {
            EXPECT_EQ(headers(), 1) << "only the voucher that was there";
            EXPECT_EQ(detail(), 0);
            EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtBilledVcNo"));
        }
        counterfx::close();
    }
}

// A quantity or cash that is no plain number is refused with the form's own message before it can be
// written: "1,5" was stored as Trail 15 beside an Amount of 5 (read as 1), and a cash of "4,7" as 47
// while the checks read 4.
TEST_F(MedicineSave, AQuantityOrCashTypedAsNoPlainNumberIsRefusedAndNothingIsWritten) {
    const Msg invalidLine{"Invalid Entery", ui::vbCritical, "Velkor"};
    const Msg invalidCash{"Enter valid Cash amount", ui::vbInformation, "Velkor"};
    const struct {
        const char* qty;
        const char* cash;
        std::vector<Msg> atLine;  // when the third line is entered
        std::vector<Msg> atSave;
    } cases[] = {
        {"1,000", "47", {invalidLine}, {}},
        {"1,5", "47", {invalidLine}, {}},
        {"1e400", "47", {invalidLine}, {}},
        // No client: the cash used to fail the credit test as its leading 4 before its own test.
        {"", "4,7", {}, {invalidCash}},
        {"", "47,0", {}, {invalidCash}},
        {"", "$47", {}, {invalidCash}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qty) + " / " + c.cash);
        MedicineVoucher* f = open();
        f->show();
        voucher(f);
        if (*c.qty) {
            counterfx::addLine(f, "COUGH DROPS", c.qty);
            expectMessages(c.atLine);
            EXPECT_EQ(counterfx::lines(f)->count(), 2) << "the line is not entered";
            EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtTrails"));
        }
        type(f, "txtCash", c.cash);
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        if (*c.qty) {
            // The two good lines are saved, and the refused one is nowhere.
            EXPECT_EQ(detail(), 2);
            EXPECT_EQ(testdb::scalar("select count(*) from voucherdetail where Srvice = 'COUGH DROPS'").toInt(), 0);
        } else {
            expectMessages(c.atSave);
            EXPECT_EQ(headers(), 0);
            EXPECT_EQ(detail(), 0);
        }
        counterfx::close();
        testdb::truncate({"vouchermaster", "voucherdetail"});
    }
}

// A fraction of 1 or more is a quantity (Trail is a DOUBLE), written as typed with its amount.
TEST_F(MedicineSave, AFractionalQuantityIsWrittenAsTyped) {
    MedicineVoucher* f = open();
    type(f, "txtPatid", "1000");
    pressEnter(f, "txtPatid");
    counterfx::addLine(f, "PANADOL 500MG", "2.5");
    type(f, "txtCash", "12");
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::scalar("select concat_ws('|', Rate, Trail, Amount) from voucherdetail").toString(), "5|2.5|12.5");
    EXPECT_EQ(testdb::scalar("select concat_ws('|', GrandTtl, T_Cash) from vouchermaster").toString(), "12|12");
}

TEST_F(MedicineSave, ACashVoucherIsWrittenWholeThenLoggedClearedAndPrintedTwice) {
    MedicineVoucher* f = open();
    // Panadol at Zeta's 15 %: 8.5; Amoxil 37.5; 46 in all, 40 in cash and 6 on the client's credit.
    voucher(f, "40", [f] {
        pick(f, "CmbDrDept", "GENERAL MEDICINE");
        pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
        pick(f, "cmbDiseases", "FEVER");
        pick(f, "CmbCorporates", "ZETA INSURANCE");
    });
    ASSERT_EQ(text(f, "txtGrandTotal"), "46");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    data::Recordset h = core::MainConn.Query("select * from vouchermaster");
    ASSERT_EQ(h.RecordCount(), 1);
    const QList<std::pair<const char*, QVariant>> header = {
        {"T_SrNo", 1000}, {"T_TokenID", "TKN-1000"}, {"T_PRegNo", "OPD-1000"}, {"T_Mo", "NON"},
        {"T_RefDr", "DR. AMNA KHAN"}, {"T_Service", "AMOXIL 250MG"}, {"T_Disease", "FEVER"},
        {"T_PCondition", "Normal"}, {"T_Corp", "ZETA INSURANCE"}, {"TtlAmount", 46}, {"VcDis", 0},
        {"GrandTtl", 46}, {"T_Cash", 40}, {"T_Cred", 6}, {"T_Eby", "recep"}, {"Dr_Coms", 10}, {"GrPrDis", 0},
        {"NumtoText", core::NumToWords(46)}, {"Location", "Tavk"}, {"VcType", "Tavk"}, {"T_TokenIDRFND", ""},
        {"VcStatus", "Posted"}};
    for (const auto& [column, value] : header) {
        SCOPED_TRACE(column);
        EXPECT_EQ(h.Fields(column).toString(), value.toString());
    }
    EXPECT_FALSE(h.Fields("T_TokenIDRFND").isNull());
    EXPECT_GT(h.Fields("T_No").toInt(), 0);
    EXPECT_FALSE(h.Fields("T_Date").isNull());
    EXPECT_TRUE(h.Fields("Ward").isNull()) << "a column this form does not write";

    data::Recordset d = core::MainConn.Query(
        "select SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs,MedcID,MnVcDisc,SoftStatus from voucherdetail "
        "where Vocher_Mianid=1000 order by SrNo");
    ASSERT_EQ(d.RecordCount(), 2);
    const QStringList want[] = {
        {"1", "TABLETS", "PANADOL 500MG", "5", "2", "0", "15", "8.5", "10", "1", "0", "str_subitems(SrNo)"},
        {"2", "TABLETS", "AMOXIL 250MG", "12.5", "3", "0", "0", "37.5", "10", "10", "0", "str_subitems(SrNo)"}};
    for (const QStringList& w : want) {
        QStringList got;
        for (int c = 0; c < w.size(); ++c) got << rt::CStr(d.Fields(c));
        EXPECT_EQ(got, w);
        d.MoveNext();
    }
    EXPECT_EQ(savedActivity(), "Saved - Med - Token - TKN-1000 - Patient - OPD-1000");

    // Cleared for the next voucher, captioned with the login.
    EXPECT_EQ(text(f, "txtPatientID"), "");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1001");
    EXPECT_EQ(f->Caption(), "Medicine Vouchers Issue");
    EXPECT_EQ(text(f, "txtFomCaption"), "Medicine Vouchers Issue -- > recep");

    EXPECT_EQ(core::session().PrintVcSrNo, 1000);
    const QList<report::PrintJob> log = report::printLog();
    ASSERT_EQ(log.size(), 2);
    const QStringList captions = {"FirstCopyCaption", "SecondCopyCaption"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(log[i].pages.isEmpty());
        const report::Page& page = log[i].pages.first();
        ASSERT_FALSE(page.named("fldT_TokenID").isEmpty());
        EXPECT_EQ(page.named("fldT_TokenID").first().text, "TKN-1000");
        for (const QString& caption : captions) EXPECT_EQ(!page.named(caption).isEmpty(), caption == captions[i]);
        for (const char* hidden : {"HiddenObjectA", "HiddenObjectB", "PowerUserObject"})
            EXPECT_TRUE(page.named(hidden).isEmpty()) << hidden;
    }
}

// Here the billed options' "Cancel" has no action: the frame stays up.
TEST_F(MedicineSave, CancelLeavesTheBilledOptionsUp) {
    MedicineVoucher* f = open();
    billed(f, "");
    voucher(f);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Billed Information"});
    ASSERT_TRUE(shown(f, "frmeBilledOptions"));
    ui::script::clear();
    click(f, "AMButton2");
    EXPECT_TRUE(shown(f, "frmeBilledOptions"));
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(headers(), 0);
}

TEST_F(MedicineSave, ABilledVoucherLocksTheCashStoresPlainDigitsAndPrintsOnce) {
    MedicineVoucher* f = open();
    billed(f, "0123");
    EXPECT_EQ(text(f, "txtCash"), "0");
    EXPECT_TRUE(need<ui::TextBox>(f, "txtCash")->Locked());
    ui::SetComboText(need<QComboBox>(f, "cmbLocation"), "City Branch");
    voucher(f);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    data::Recordset h = core::MainConn.Query("select * from vouchermaster");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("VcType").toString(), "Billed");
    EXPECT_EQ(h.Fields("Location").toString(), "City Branch");
    EXPECT_EQ(h.Fields("T_TokenIDRFND").toString(), "123");
    EXPECT_DOUBLE_EQ(h.Fields("T_Cash").toDouble(), 0);
    EXPECT_DOUBLE_EQ(h.Fields("T_Cred").toDouble(), 47.5) << "credit on a billed voucher needs no client";
    const QList<report::PrintJob> log = report::printLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_FALSE(log[0].pages.first().named("SecondCopyCaption").isEmpty());
    EXPECT_TRUE(log[0].pages.first().named("FirstCopyCaption").isEmpty());
    EXPECT_FALSE(shown(f, "frmeBilledOptions"));
    EXPECT_FALSE(need<ui::TextBox>(f, "txtCash")->Locked());

    // The same number typed with another leading zero is caught.
    billed(f, "00123");
    voucher(f);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{"00123 is already Billed by recep", "Invalid Billed Information"}));
    EXPECT_EQ(headers(), 1);
}

TEST_F(MedicineSave, PaiseWithoutAClientSaveWithCashEqualToTheGrandTotal) {
    MedicineVoucher* f = open();
    voucher(f, "47");  // 47.5 in lines, 47 payable
    ASSERT_EQ(text(f, "txtCredit"), "0.5");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::scalar("select concat(T_Cash,'/',T_Cred,'/',GrandTtl) from vouchermaster").toString(), "47/0.5/47");
    // The half rupee the whole-rupee total drops is no line share.
    EXPECT_EQ(testdb::count("voucherdetail", "MnVcDisc=0"), 2);
}

TEST_F(MedicineSave, TheSerialStartsAt1000AndFollowsEveryKindOfVoucher) {
    MedicineVoucher* f = open();
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1000");
    counterfx::close();
    sideExec("insert into vouchermaster (T_SrNo,T_TokenID) values (5432,'DRVC-5432')");
    f = open();
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-5433");
    voucher(f);
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::count("vouchermaster", "T_SrNo=5433 and T_TokenID='TKN-5433'"), 1);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=5433"), 2);
}

TEST_F(MedicineSave, NoAtThePromptAndAFailedLineInsertWriteNothing) {
    MedicineVoucher* f = open();
    voucher(f);
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{kPrompt});
    EXPECT_EQ(headers(), 0);

    ui::script::clear();
    {
        outdoorfx::FailingInserts failing("voucherdetail");
        click(f, "cmdSAVE");
    }
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" / ").toStdString();
    EXPECT_TRUE(texts[1].contains("injected failure")) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].endsWith(" in procedure CmdSave_Click of Form MedVoucherRep"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='CmdSave_Click' and FormName='MedVoucherRep'"), 1);
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(detail(), 0);
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_EQ(state(f, "MedVoucherRep", "LineCount").toInt(), 2) << "the form keeps the voucher";
}

TEST_F(MedicineSave, TheArrowsStepThroughEveryOutdoorVoucherReadOnly) {
    outdoorfx::issueToken(900, 1000, "Dr. Amna Khan");
    MedicineVoucher* f = open();
    billed(f, "0123");
    ui::SetComboText(need<QComboBox>(f, "cmbLocation"), "City Branch");
    voucher(f);
    click(f, "cmdSAVE");
    ASSERT_EQ(testdb::count("vouchermaster", "T_SrNo=901"), 1) << ui::script::texts().join(" / ").toStdString();
    ui::script::clear();

    click(f, "CmdBack");  // from the cleared form: the newest
    EXPECT_EQ(text(f, "txtTser"), "901");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-901");
    EXPECT_EQ(text(f, "txtPatientID"), "OPD-1000");
    EXPECT_EQ(text(f, "cmbVcType"), "Billed");
    EXPECT_EQ(text(f, "cmbLocation"), "City Branch");
    EXPECT_EQ(text(f, "txtBilledVcNo"), "123");
    EXPECT_EQ(text(f, "txtCash"), "0");
    EXPECT_FALSE(enabled(f, "cmdSAVE"));
    EXPECT_EQ(rowTexts(f, "FGrid", 2),
              (QStringList{"2", "TABLETS", "AMOXIL 250MG", "12.5", "3", "0", "0", "37.5", "10", ""}))
        << "the item key is not shown; the last visit chose the doctor of the service voucher";
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "47.5");
    EXPECT_EQ(text(f, "txtGrandTotal"), "47");

    click(f, "CmdBack");  // the counter's service voucher
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-900");
    EXPECT_EQ(text(f, "txtCash"), "") << "an ordinary voucher shows no cash";
    EXPECT_EQ(cell(f, "FGrid", 1, 2), "CONSULTATION FEE");
    click(f, "CmdBack");
    EXPECT_EQ(text(f, "txtTser"), "-1");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTokenNo"), "");
    click(f, "CmdBack");
    EXPECT_EQ(text(f, "txtTser"), "901") << "past the oldest, then the newest again";
    click(f, "CmdForward");
    EXPECT_EQ(text(f, "txtTser"), "0");
    click(f, "CmdForward");
    EXPECT_EQ(text(f, "txtTser"), "900");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();

    click(f, "cmdNew");
    EXPECT_TRUE(enabled(f, "cmdSAVE"));
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-902");
}

TEST_F(MedicineSave, TwoWorkstationsSavingAtOnceNeverShareASerial) {
    MedicineVoucher* f = open();
    voucher(f);
    // Another workstation holds the serial lock and has written serial 1000, not yet committed: this
    // save waits for the lock, then takes the next serial.
    const QString lock = testdb::suiteDatabase() + ".vouchermaster.T_SrNo";
    std::promise<void> written;
    const qint64 saver = core::MainConn.serverThreadId();
    bool saverWaited = false;
    std::thread other([&] {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        c.Query("SELECT GET_LOCK(?, 10)", {lock});
        c.BeginTrans();
        c.Execute("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Eby) values (1000,'TKN-1000','OPD-1000','other')");
        written.set_value();
        data::Connection watch;
        watch.Open(testdb::serverParams());
        saverWaited = testdb::waitFor([&] {
            return watch.Query("select count(*) from information_schema.PROCESSLIST where ID=? "
                               "and INFO like 'SELECT GET_LOCK%'", {saver}).Fields(0).toInt() == 1;
        });
        c.CommitTrans();
        c.Query("SELECT RELEASE_LOCK(?)", {lock});
    });
    written.get_future().wait();
    click(f, "cmdSAVE");
    other.join();
    EXPECT_TRUE(saverWaited);
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::count("vouchermaster", "T_SrNo=1001 and T_Eby='recep'"), 1);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=1001"), 2);
    EXPECT_EQ(testdb::scalar("select count(distinct T_SrNo) = count(*) from vouchermaster").toInt(), 1);
}

}  // namespace
