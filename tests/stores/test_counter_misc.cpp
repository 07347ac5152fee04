// The miscellaneous-charge voucher driven as a cashier would, against the real server: the patient
// look-up, the save's four refusals in order with nothing written, a saved voucher's header and line
// with its activity line and two copies, a charge of 0 without a service, a negative charge stored
// with empty words, the serial on an empty table and after other vouchers, and No at the prompt and a
// failed insert leaving everything as it was.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "core/services/AmountInWords.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/runtime/Runtime.h"
#include "stores/counters/MiscChargeVoucher.h"
#include "tests/support/CounterFixture.h"

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

using counterfx::kPrompt;

class MiscChargeTest : public counterfx::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        outdoorfx::addPatient(1000, "Hina Bibi", "Akram");
        outdoorfx::addPatient(1001, "Ali Raza", "Akram");
        sideExec("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (30,'MISCELLANEOUS CHARGE',0)");
        sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable) VALUES "
                 "(30,'Certificate Fee',0,'MISCELLANEOUS CHARGE','Outdoor',0),"
                 "(31,'FILE COPY',0,'MISCELLANEOUS CHARGE','Outdoor',0),"
                 "(32,'OLD CHARGE',0,'MISCELLANEOUS CHARGE','Outdoor',1)");
        core::session().WorkFolder = work.path();
        report::resetSharedDocuments();
        report::clearPrintLog();
    }
    static MiscChargeVoucher* open() {
        return counterfx::open<MiscChargeVoucher>({}, /*inMain=*/true, "FrmMiscCharges");
    }
    static void patient(QWidget* f, const QString& number) {
        type(f, "txtregid", number);
        pressEnter(f, "txtregid");
    }
    // Patient 1000, a certificate fee of 250.5.
    static void charge(QWidget* f, const QString& charges = "250.5", const QString& desc = "Fitness certificate") {
        patient(f, "1000");
        pick(f, "cmbService", "CERTIFICATE FEE");
        type(f, "txtCharges", charges);
        type(f, "txtDesc", desc);
        ui::script::clear();
    }
    static QString activity() {
        return testdb::scalar("select group_concat(Operations order by LgDate separator '|') from loginprofile "
                              "where Operations like 'Misc Voucher%'")
            .toString();
    }
    static QStringList row(const QString& sql) {
        data::Recordset r = core::MainConn.Query(sql);
        QStringList got;
        if (r.eof()) return got;
        for (int c = 0; c < r.FieldCount(); ++c) got << (r.Fields(c).isNull() ? QString("<null>") : rt::CStr(r.Fields(c)));
        return got;
    }

    QTemporaryDir work;
};

TEST_F(MiscChargeTest, TheLookUpFillsNameAndIdAndEachRefusalComesInOrderWritingNothing) {
    MiscChargeVoucher* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Misc Charges");
    EXPECT_EQ(items(f, "cmbService"), (QStringList{"CERTIFICATE FEE", "FILE COPY"}));
    EXPECT_EQ(text(f, "txtTokenNo"), "0") << "an empty voucher table starts at 0";
    EXPECT_EQ(find<QWidget>(f, "cmdClear"), nullptr);

    patient(f, "1000");
    EXPECT_EQ(text(f, "lblSerachof"), "Hina Bibi");
    EXPECT_EQ(text(f, "txtPid"), "OPD-1000");
    type(f, "txtregid", "10");
    EXPECT_EQ(text(f, "lblSerachof"), "");
    EXPECT_EQ(text(f, "txtPid"), "-");
    patient(f, "77");
    EXPECT_EQ(text(f, "lblSerachof"), "0");
    EXPECT_EQ(text(f, "txtPid"), "0");
    ui::script::clear();
    patient(f, "12ab");
    EXPECT_EQ(ui::script::texts(), QStringList{"Enter Valid Registration ID"});
    EXPECT_EQ(text(f, "lblSerachof"), "");
    EXPECT_EQ(text(f, "txtPid"), "-");

    struct Case {
        const char* what;
        std::function<void(QWidget*)> spoil;
        QString message;
    };
    const Case cases[] = {
        {"typed without Enter", [](QWidget* f) { type(f, "txtregid", "1000"); }, "select Patient Name"},
        {"letters as the number", [](QWidget* f) { type(f, "txtregid", "x1"); pressEnter(f, "txtregid"); },
         "select Patient Name"},
        {"no patient has it", [](QWidget* f) { patient(f, "77"); }, "Enter ID"},
        {"letters as the charge", [](QWidget* f) { type(f, "txtCharges", "12a"); }, "Enter Charges"},
        {"empty charge", [](QWidget* f) { type(f, "txtCharges", ""); }, "Enter Charges"},
        {"no description", [](QWidget* f) { type(f, "txtDesc", ""); }, "Enter Description"},
        {"no patient and no charge: the first check speaks",
         [](QWidget* f) { patient(f, "77"); type(f, "txtCharges", ""); }, "Enter ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        charge(f);
        c.spoil(f);
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), QStringList{c.message});
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    }
    EXPECT_EQ(testdb::count("vouchermaster"), 0);
    EXPECT_EQ(testdb::count("voucherdetail"), 0);
    EXPECT_TRUE(report::printLog().isEmpty());

    // After a save the name is gone and the hidden id still holds the previous patient's.
    charge(f);
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    ASSERT_EQ(testdb::count("vouchermaster"), 1) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(text(f, "txtPid"), "OPD-1000");
    type(f, "txtCharges", "10");
    type(f, "txtDesc", "again");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Enter ID"});
    EXPECT_EQ(testdb::count("vouchermaster"), 1);
}

TEST_F(MiscChargeTest, ASaveWritesOneCashVoucherOfOneLineLogsItPrintsTwoCopiesAndClears) {
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_TokenID, T_PRegNo) VALUES (2041,'TKN-2041','OPD-1001')");
    MiscChargeVoucher* f = open();
    EXPECT_EQ(text(f, "txtTokenNo"), "2042");
    charge(f, "250.5", "Doctor's certificate");
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{kPrompt});

    EXPECT_EQ(row("select T_TokenID,T_PRegNo,T_Mo,T_RefDr,T_Service,T_Disease,T_PCondition,T_Corp,TtlAmount,VcDis,"
                  "GrandTtl,T_Cash,T_Cred,T_Eby,Dr_Coms,GrPrDis,NumtoText,MSCDesc from vouchermaster where T_SrNo=2042"),
              (QStringList{"MSC-2042", "OPD-1000", "NON", "None", "CERTIFICATE FEE", "None", "Normal", "None", "250.5",
                           "0", "250.5", "250.5", "0", core::session().CurUser, "0", "0", core::NumToWords(250.5),
                           "Doctor's certificate"}));
    EXPECT_EQ(testdb::count("voucherdetail"), 1);
    EXPECT_EQ(row("select SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs,MnVcDisc from voucherdetail "
                  "where Vocher_Mianid=2042"),
              (QStringList{"1", "MISCELLANEOUS CHARGE", "CERTIFICATE FEE", "250.5", "1", "0", "0", "250.5", "0", "0"}));
    EXPECT_EQ(activity(), "Misc Voucher No 2042 Amount 250.5 of 1000");
    EXPECT_EQ(testdb::count("ErrorLog"), 0);

    const QList<report::PrintJob> log = report::printLog();
    ASSERT_EQ(log.size(), 2);
    const QStringList captions = {"FirstCopyCaption", "SecondCopyCaption"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(log[i].pages.isEmpty());
        const report::Page& page = log[i].pages.first();
        for (const QString& caption : captions) EXPECT_EQ(!page.named(caption).isEmpty(), caption == captions[i]);
        EXPECT_TRUE(page.named("PowerUserObject").isEmpty());
    }

    for (const char* box : {"txtregid", "lblSerachof", "txtCharges", "txtDesc"}) EXPECT_EQ(text(f, box), "") << box;
    EXPECT_EQ(text(f, "cmbService"), "");
    EXPECT_EQ(text(f, "txtTokenNo"), "2043");

    // A charge of 0 with no service chosen: every amount 0, the service empty.
    patient(f, "1001");
    type(f, "txtCharges", "0");
    type(f, "txtDesc", "waived");
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    EXPECT_EQ(row("select T_TokenID,T_PRegNo,T_Service,TtlAmount,GrandTtl,T_Cash,T_Cred from vouchermaster "
                  "where T_SrNo=2043"),
              (QStringList{"MSC-2043", "OPD-1001", "", "0", "0", "0", "0"}));
    EXPECT_EQ(row("select Srvice,Rate,Amount from voucherdetail where Vocher_Mianid=2043"), (QStringList{"", "0", "0"}));
}

TEST_F(MiscChargeTest, AChargeItsWordsCannotSayIsSavedWithAnEmptyTextForThem) {
    MiscChargeVoucher* f = open();
    charge(f, "-50", "Overcharge returned");
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(),
              (QStringList{kPrompt, "Convertible range is 0.00 to 999999999.99 only\nSorry for the inconvenience..."}));
    // The words are an empty text, not NULL: the voucher lists and the slip read the column as text.
    EXPECT_EQ(row("select TtlAmount,GrandTtl,T_Cash,NumtoText from vouchermaster where T_SrNo=0"),
              (QStringList{"-50", "-50", "-50", ""}));
    EXPECT_EQ(testdb::count("vouchermaster", "NumtoText is null"), 0);
    EXPECT_EQ(row("select Rate,Amount from voucherdetail where Vocher_Mianid=0"), (QStringList{"-50", "-50"}));
    EXPECT_EQ(report::printLog().size(), 2);
}

TEST_F(MiscChargeTest, NoAtThePromptAndAFailedInsertLeaveTheFormAndTheLogAsTheyWere) {
    MiscChargeVoucher* f = open();
    charge(f);
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{kPrompt});

    ui::script::clear();
    {
        outdoorfx::FailingInserts failing("voucherdetail");
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::texts(), (QStringList{kPrompt, "injected failure"}));
    EXPECT_EQ(ui::script::shown()[1].icon(), 0);
    for (const char* table : {"vouchermaster", "voucherdetail", "ErrorLog"}) EXPECT_EQ(testdb::count(table), 0) << table;
    EXPECT_EQ(activity(), "");
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_EQ(text(f, "txtregid"), "1000");
    EXPECT_EQ(text(f, "lblSerachof"), "Hina Bibi");
    EXPECT_EQ(text(f, "cmbService"), "CERTIFICATE FEE");
    EXPECT_EQ(text(f, "txtCharges"), "250.5");
    EXPECT_EQ(text(f, "txtDesc"), "Fitness certificate");
    EXPECT_EQ(text(f, "txtTokenNo"), "0");
}

}  // namespace
