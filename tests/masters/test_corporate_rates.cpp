// The corporate rate lists as the voucher counters read them (FndCorpRate) and as the corporate
// statements write them: the newest list of a corporate is in force, a list is written whole or not
// at all, and two saves at once cannot take one list number.
#include <gtest/gtest.h>

#include "core/startup/Globals.h"
#include "masters/CorporateStore.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/TestDb.h"

using masters::FndCorpRate;

namespace {

class CorporateRates : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        start({"b_corprates", "b_corporatesrates"});
    }
    static void list(int n, const QString& company, const QList<QPair<QString, QVariant>>& rows) {
        for (const auto& [service, disc] : rows)
            core::MainConn.Execute("insert into b_corporatesrates (Lst_Entery, Company, SrvLab, Services, RateFrCorp, "
                                   "Corp_Disc) values (?, ?, 'GENERAL', ?, 100, ?)",
                                   {n, company, service, disc});
    }
};

TEST_F(CorporateRates, TheNewestListOfTheCorporateGivesTheDiscount) {
    list(0, "Alpha Corp", {{"X-RAY CHEST", 10}, {"BLOOD CP", 5}, {"ECG", 8}});
    list(1, "Beta Clinic", {{"X-RAY CHEST", 50}});
    list(2, "ALPHA CORP", {{"X-RAY CHEST", 15}, {"BLOOD CP", QVariant()}, {"SCALING", 12.5}});
    // Two corporates that came to share a number (two saves at once, in the old days).
    list(3, "Gamma", {{"X-RAY CHEST", 30}});
    list(3, "Delta", {{"BLOOD CP", 40}});
    struct Case {
        const char* what;
        QString corporate, service, expected;
    };
    const Case cases[] = {
        {"newest list, not the older value", "Alpha Corp", "X-Ray Chest", "15"},
        {"letters of either name do not matter", "alpha corp", "x-ray chest", "15"},
        {"a fraction", "Alpha Corp", "Scaling", "12.5"},
        {"empty percent", "Alpha Corp", "Blood CP", "0"},
        {"only an older list names it", "Alpha Corp", "ECG", "0"},
        {"another corporate's list", "Beta Clinic", "X-Ray Chest", "50"},
        {"not in the corporate's list", "Beta Clinic", "Blood CP", "0"},
        {"no corporate", "None", "X-Ray Chest", "0"},
        {"no service", "Alpha Corp", "", "0"},
        {"shared number, own rows only", "Gamma", "Blood CP", "0"},
        {"shared number, own rows only (2)", "Delta", "Blood CP", "40"},
        {"an apostrophe", "O'Brien", "X-Ray Chest", "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FndCorpRate(c.corporate, c.service), c.expected) << c.what;

    EXPECT_EQ(masters::CorporateListNo("alpha corp"), 2);
    EXPECT_EQ(masters::CorporateListNo("None"), -1);
}

TEST_F(CorporateRates, TheLookUpLeavesTheCallersWalkWhereItWas) {
    list(0, "Alpha", {{"ECG", 5}});
    data::Recordset walk;
    walk.Open("select 1 as n union all select 2 union all select 3", core::MainConn);
    walk.MoveNext();
    EXPECT_EQ(FndCorpRate("Alpha", "ECG"), "5");
    ASSERT_TRUE(walk.isOpen());
    EXPECT_EQ(walk.Fields("n").toInt(), 2);
}

TEST_F(CorporateRates, AListIsWrittenWholeOrNotAtAll) {
    masters::CorporateInfo info;
    info.name = "Alpha";
    info.address = "Canal Road";
    masters::InsertCorporate(0, info, "clerk", {{"GENERAL", "ECG", 100, 5}});
    ASSERT_EQ(FndCorpRate("Alpha", "ECG"), "5");

    // The second line breaks the list (a service twice): neither the list nor the particulars change.
    info.address = "Jail Road";
    const QList<masters::RateLine> broken = {{"GENERAL", "ECG", 100, 20}, {"GENERAL", "ECG", 100, 30}};
    EXPECT_THROW(masters::UpdateCorporate("ALPHA", info, broken), rt::RuntimeError);
    EXPECT_FALSE(core::MainConn.inTransaction());
    EXPECT_EQ(testdb::count("b_corporatesrates"), 1);
    EXPECT_EQ(testdb::scalar("select Address from b_corprates").toString(), "Canal Road");
    EXPECT_EQ(FndCorpRate("Alpha", "ECG"), "5") << "the old list stays in force";

    // A new corporate whose list fails is not stored either.
    info.name = "Beta";
    EXPECT_THROW(masters::InsertCorporate(1, info, "clerk", broken), rt::RuntimeError);
    EXPECT_EQ(testdb::count("b_corprates", "Name = 'Beta'"), 0);

    // A list goes in as one statement, whatever its length.
    QList<masters::RateLine> many;
    for (int i = 0; i < 40; ++i) many.append({"GENERAL", QString("SERVICE %1").arg(i), 100 + i, i % 50});
    const qint64 before = data::statementCount();
    EXPECT_EQ(masters::UpdateCorporate("ALPHA", info, many), 1);
    EXPECT_LE(data::statementCount() - before, 6);
    EXPECT_EQ(testdb::count("b_corporatesrates", "Lst_Entery = 1 and Company = 'ALPHA'"), 40);
    EXPECT_EQ(FndCorpRate("Alpha", "Service 39"), "39");
}

TEST_F(CorporateRates, TwoSavesAtOnceCannotTakeOneListNumber) {
    list(0, "Alpha", {{"ECG", 5}});
    masters::CorporateInfo info;
    info.name = "Beta";
    info.address = "x";
    core::MainConn.Execute("insert into b_corprates (SrN, Name, Address) values (1, 'Beta', 'x')");

    // Another workstation is writing list 1 and has not committed yet.
    data::Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    other.BeginTrans();
    data::Recordset last =
        other.Query("select Lst_Entery from b_corporatesrates order by Lst_Entery desc limit 1 for update");
    ASSERT_EQ(last.Fields(0).toInt(), 0);
    other.Execute("insert into b_corporatesrates (Lst_Entery, Company, Services, Corp_Disc) values (1, 'Gamma', 'ECG', 9)");

    // This save waits for it rather than reading the same last number; here it gives up waiting.
    core::MainConn.Execute("set session innodb_lock_wait_timeout = 1");
    EXPECT_THROW(masters::UpdateCorporate("Beta", info, {{"GENERAL", "ECG", 100, 7}}), rt::RuntimeError);
    EXPECT_FALSE(core::MainConn.inTransaction());
    other.CommitTrans();

    EXPECT_EQ(masters::UpdateCorporate("Beta", info, {{"GENERAL", "ECG", 100, 7}}), 2);
    EXPECT_EQ(FndCorpRate("Beta", "ECG"), "7");
    EXPECT_EQ(FndCorpRate("Gamma", "ECG"), "9");
    core::MainConn.Execute("set session innodb_lock_wait_timeout = 50");
}

}  // namespace
