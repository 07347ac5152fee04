// A patient's advance account: opened once under 03-49 with the next sub code of the venue's books,
// its serial in the patient's row, both or neither written, and two workstations at once never
// sharing a serial or a sub code.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "indoor/IndoorBilling.h"
#include "platform/data/Data.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using outdoorfx::sideExec;

namespace {

const QString kInProc = " in procedure Ac_SaveSubCodePatientAdvance of Module IndoorBilling";

class AdvanceAccount : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"ac_subcodes_party"});
        outdoorfx::addPatient(1000, "Ali Raza");
        outdoorfx::addPatient(1001, "Sara Khan");
    }
    static void account(int srNo, const QString& main, const QString& control, const QString& sub,
                        const QString& venue = "HOSPITAL") {
        sideExec("insert into ac_subcodes_party (SrNo,Mainid,CntID,SubID,SubDes,Vnu) values (?,?,?,?,'Other',?)",
                 {srNo, main, control, sub, venue});
    }
    static QVariant accountOf(int patient) {
        return testdb::scalar("select AccountID from Patient_Information where P_ID=?", {patient});
    }
    // "SrNo Mainid-CntID-SubID SubDes Vnu Dsable" of the account with that serial.
    static QString row(const QVariant& srNo) {
        return testdb::scalar("select concat_ws(' ',SrNo,concat_ws('-',Mainid,CntID,SubID),SubDes,Vnu,Dsable) "
                              "from ac_subcodes_party where SrNo=?",
                              {srNo})
            .toString();
    }
    static int accounts() { return testdb::count("ac_subcodes_party"); }
};

TEST_F(AdvanceAccount, APatientWithoutAnAccountGetsTheNextSerialAndSubCodeOfTheVenue) {
    struct Case {
        const char* what;
        std::function<void()> chart;
        QVariant before;  // the patient's AccountID
        QString expected;
    };
    const Case cases[] = {
        {"an empty chart: serial 1, as 0 reads as no account", [] {}, 0, "1 03-49-0001 Ali Raza HOSPITAL 0"},
        {"AccountID NULL counts as none", [] {}, QVariant(), "1 03-49-0001 Ali Raza HOSPITAL 0"},
        {"after the banks", [] {
             account(1, "16", "01", "0001");
             account(2, "16", "01", "0001", "COLLEGE");
         }, 0, "3 03-49-0001 Ali Raza HOSPITAL 0"},
        {"the largest code of 03-49 in this venue, compared as a number", [] {
             account(4, "03", "49", "0009");
             account(2, "03", "49", "12");
             account(7, "03", "49", "0050", "COLLEGE");
             account(5, "03", "48", "0100");
             account(6, "04", "49", "0200");
         }, 0, "8 03-49-0013 Ali Raza HOSPITAL 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"ac_subcodes_party"});
        sideExec("update Patient_Information set AccountID=? where P_ID=1000", {c.before});
        c.chart();
        const int before = accounts();

        indoor::Ac_SaveSubCodePatientAdvance(1000);

        EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(accounts(), before + 1);
        EXPECT_EQ(row(accountOf(1000)), c.expected);
        EXPECT_EQ(accountOf(1001).toInt(), 0) << "only the patient asked for";
    }
}

TEST_F(AdvanceAccount, AnAccountIsOpenedOnceAndEachPatientGetsHisOwnCode) {
    indoor::Ac_SaveSubCodePatientAdvance(1000);
    const QVariant first = accountOf(1000);
    indoor::Ac_SaveSubCodePatientAdvance(1000);  // he has one now
    EXPECT_EQ(accountOf(1000), first);
    EXPECT_EQ(accounts(), 1);

    indoor::Ac_SaveSubCodePatientAdvance(1001);
    EXPECT_EQ(row(accountOf(1001)), "2 03-49-0002 Sara Khan HOSPITAL 0");

    // A patient linked to some account, and a number that is no patient, change nothing.
    outdoorfx::addPatient(1002, "Linked Elsewhere");
    sideExec("update Patient_Information set AccountID=77 where P_ID=1002");
    indoor::Ac_SaveSubCodePatientAdvance(1002);
    indoor::Ac_SaveSubCodePatientAdvance(4242);
    EXPECT_EQ(accounts(), 2);
    EXPECT_EQ(accountOf(1002).toInt(), 77);
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
}

TEST_F(AdvanceAccount, AFailureLeavesNeitherTheAccountNorTheLink) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        QString message;
    };
    const Case cases[] = {
        {"the patient's update fails", [] {
             sideExec("CREATE TRIGGER fail_update_patient BEFORE UPDATE ON Patient_Information FOR EACH ROW "
                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'");
         }, "injected failure"},
        {"no serial left within 16 bits", [] { account(32767, "16", "01", "0009"); },
         "No account serial is left in the accounts chart"},
        {"no sub code left", [] { account(5, "03", "49", "9999"); },
         "No sub code is left under Patients Advance Account"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"ac_subcodes_party", "ErrorLog"});
        ui::script::clear();
        c.setUp();
        const int before = accounts();

        indoor::Ac_SaveSubCodePatientAdvance(1000);
        sideExec("DROP TRIGGER IF EXISTS fail_update_patient");

        EXPECT_EQ(ui::script::texts(), QStringList{c.message + kInProc});
        EXPECT_EQ(accounts(), before);
        EXPECT_EQ(accountOf(1000).toInt(), 0);
        EXPECT_EQ(testdb::count("ErrorLog"), 1);
        EXPECT_FALSE(core::MainConn.transactionPending());
    }
}

TEST_F(AdvanceAccount, TwoWorkstationsAtOnceNeverShareASerialOrASubCode) {
    struct Case {
        const char* what;
        int otherSerial;  // the other workstation's account, written and not yet committed
        QString otherSub;
    };
    const Case cases[] = {
        {"the same serial", 1, "0005"},
        {"the same sub code", 9, "0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"ac_subcodes_party"});
        sideExec("update Patient_Information set AccountID=0");
        ui::script::clear();

        std::promise<void> written;
        const qint64 self = core::MainConn.serverThreadId();
        bool held = false;
        std::thread other([&] {
            data::Connection w;
            w.Open(testdb::serverParams(testdb::suiteDatabase()));
            w.BeginTrans();
            w.Execute("insert into ac_subcodes_party (SrNo,Mainid,CntID,SubID,SubDes,Vnu) "
                      "values (?,'03','49',?,'Sara Khan','HOSPITAL')",
                      {c.otherSerial, c.otherSub});
            written.set_value();
            // Commit once this workstation's insert waits on the uncommitted row.
            data::Connection watch;
            watch.Open(testdb::serverParams());
            held = testdb::waitFor([&] {
                return watch.Query("select count(*) from information_schema.PROCESSLIST where ID=? "
                                   "and INFO like 'insert into ac_subcodes_party%'",
                                   {self})
                           .Fields(0)
                           .toInt() == 1;
            });
            w.CommitTrans();
        });
        written.get_future().wait();
        indoor::Ac_SaveSubCodePatientAdvance(1000);
        other.join();
        EXPECT_TRUE(held) << "the insert was not seen waiting on the other workstation's row";

        const QStringList texts = ui::script::texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].startsWith("Duplicate entry")) << texts[0].toStdString();
        EXPECT_TRUE(texts[0].endsWith(kInProc));
        EXPECT_EQ(accounts(), 1) << "only the other's account";
        EXPECT_EQ(accountOf(1000).toInt(), 0);

        // Asked again, the patient gets a serial and a code of his own.
        ui::script::clear();
        indoor::Ac_SaveSubCodePatientAdvance(1000);
        EXPECT_TRUE(ui::script::texts().isEmpty());
        EXPECT_EQ(testdb::count("ac_subcodes_party", "SrNo=? or (CntID='49' and SubID=?)",
                                {accountOf(1000), c.otherSub}),
                  2);
        EXPECT_NE(accountOf(1000).toInt(), c.otherSerial);
    }
}

}  // namespace
