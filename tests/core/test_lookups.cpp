// One-line reads and max-plus-one numbering, including two workstations saving at the same moment.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/PrintLogs.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

using namespace core;

namespace {

class Lookups : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        testdb::openMain();
        testdb::truncate({"Patient_Information", "Printing", "Lab_Printing", "items", "ErrorLog", "mislenousN"});
        ui::script::clear();
    }
    void TearDown() override { ui::script::clear(); }

    static void patient(int id, const QVariant& regId) {
        MainConn.Execute("insert into Patient_Information (P_ID, P_RegID) values (?,?)", {id, regId});
    }
};

}  // namespace

TEST_F(Lookups, MaximumOnEmptyAndFilledTable) {
    EXPECT_EQ(FndMaxValue("P_ID", "Patient_Information", ""), -1);
    patient(1234, "OPD-1234");
    patient(17, "OPD-17");
    EXPECT_EQ(FndMaxValue("P_ID", "Patient_Information", ""), 1234);
    EXPECT_EQ(FndMaxValue("P_ID", "Patient_Information", " where P_ID < ?", {1234}), 17);
    EXPECT_EQ(FndMaxValue("P_ID", "Patient_Information", " where P_ID < ?", {17}), -1);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(Lookups, MaximumReadsTheLeadingNumberOfItsText) {
    struct Case { const char* stored; double max; } cases[] = {
        {"OPD-1000", 0}, {"0042", 42}, {"12 34", 1234}, {"7.5x", 7.5}, {"", 0},
    };
    for (const Case& c : cases) {
        testdb::truncate({"Patient_Information"});
        patient(1, c.stored);
        EXPECT_EQ(FndMaxValue("P_RegID", "Patient_Information", ""), c.max) << c.stored;
    }
    // Keys beyond 15 digits come out exactly.
    MainConn.Execute("insert into Printing (SrID, TypNo) values (0, 123456789012345678)");
    EXPECT_EQ(FndMaxValue("TypNo", "Printing", ""), 123456789012345678.0);
}

TEST_F(Lookups, FailedMaximumIsRaisedNotTakenForAnEmptyTable) {
    EXPECT_THROW(FndMaxValue("SrID", "NoSuchTable", ""), rt::RuntimeError);
    MainConn.Close();
    EXPECT_THROW(FndMaxValue("P_ID", "Patient_Information", ""), rt::RuntimeError);
    EXPECT_TRUE(ui::script::shown().empty());  // the caller's handler reports it
}

TEST_F(Lookups, MinimumIsZeroWhenNothingOrNothingReadable) {
    patient(1005, "OPD-1005");
    patient(1010, "OPD-1010");
    struct Case { const char* field; const char* table; const char* condition; QVariantList params; double min; } cases[] = {
        {"P_ID", "Patient_Information", " where P_ID > ?", {1005}, 1010},
        {"P_ID", "Patient_Information", " where P_ID > ?", {1010}, 0},
        {"P_RegID", "Patient_Information", "", {}, 0},  // text that is no number
    };
    for (const Case& c : cases)
        EXPECT_EQ(FndMinValue(c.field, c.table, c.condition, c.params), c.min) << c.table << c.condition;
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(Lookups, ValueIsZeroTextWhenThereIsNoneAndExactWhenThereIs) {
    MainConn.Execute("insert into mislenousN (Descp, Value) values ('Doctor''s switch', '100'), ('Empty', NULL)");
    MainConn.Execute("insert into items (Item_Name, Pur_Price, Item_Code) values ('Gauze', 0.1, 4321)");
    struct Case { const char* field; const char* table; const char* condition; QVariantList params; const char* value; } cases[] = {
        {"Value", "mislenousN", " where Descp=?", {"Doctor's switch"}, "100"},
        {"Value", "mislenousN", " where Descp=?", {"Nobody"}, "0"},
        {"Value", "mislenousN", " where Descp=?", {"Empty"}, "0"},               // NULL
        {"Pur_Price", "items", " where Item_Name=?", {"Gauze"}, "0.1"},         // no binary noise
        {"Item_Code", "items", " where Item_Name=?", {"Gauze"}, "4321"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FndValue(c.field, c.table, c.condition, c.params), c.value) << c.field << c.condition;
    EXPECT_TRUE(ui::script::shown().empty());
}

// A look-up that could not be made is not "none": the caller's handler gets it, and no rate, right
// or key is taken from it.
TEST_F(Lookups, FailedLookupsAreRaisedNotTakenForNone) {
    MainConn.Execute("insert into mislenousN (Descp, Value) values ('TempDiscForAll', '100')");
    struct Case { const char* what; std::function<void()> lookup; } cases[] = {
        {"value from a table that is not there", [] { FndValue("Value", "NoSuchTable", ""); }},
        {"value of a column that is not there", [] { FndValue("NoSuchColumn", "mislenousN", ""); }},
        {"value under a name that is no column of the result", [] { FndValue("count(*) as n", "mislenousN", ""); }},
        {"value under a condition the server refuses", [] { FndValue("Value", "mislenousN", " where Descp=?)", {"x"}); }},
        {"minimum from a table that is not there", [] { FndMinValue("P_ID", "NoSuchTable", ""); }},
    };
    for (const Case& c : cases) EXPECT_THROW(c.lookup(), rt::RuntimeError) << c.what;
    // With the connection gone every look-up fails, and the row that is there is not read as none.
    MainConn.Close();
    EXPECT_THROW(FndValue("Value", "mislenousN", " where Descp=?", {"TempDiscForAll"}), rt::RuntimeError);
    EXPECT_THROW(FndMinValue("P_ID", "Patient_Information", ""), rt::RuntimeError);
    EXPECT_TRUE(ui::script::shown().empty());  // the caller's handler reports it
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(Lookups, LookupsLeaveTheCallersWalkOpen) {
    for (int id : {1, 2, 3}) patient(id, "OPD-" + QString::number(id));
    data::Recordset walk;
    walk.Open("select P_ID from Patient_Information order by P_ID", MainConn);
    QStringList seen;
    while (!walk.eof()) {
        seen << FndValue("P_RegID", "Patient_Information", " where P_ID=?", {walk.Fields("P_ID")});
        FndMaxValue("P_ID", "Patient_Information", "");
        FndMinValue("P_ID", "Patient_Information", "");
        ASSERT_TRUE(walk.isOpen());
        walk.MoveNext();
    }
    EXPECT_EQ(seen, (QStringList{"OPD-1", "OPD-2", "OPD-3"}));
}

TEST_F(Lookups, UpdateShowsOnlyTheServersTextWhenRefused) {
    MainConn.Execute("insert into mislenousN (Descp, Value) values ('TempDiscForAll', '0')");
    UpdTable("mislenousN", "Value=?", "Descp=?", {"100", "TempDiscForAll"});
    EXPECT_EQ(testdb::scalar("select Value from mislenousN").toString(), "100");
    UpdTable("mislenousN", "NoSuchColumn=?", "Descp=?", {"1", "TempDiscForAll"});
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("NoSuchColumn")) << ui::script::shown()[0].text.toStdString();
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
}

namespace {
// A save as the store forms make it: two rows in one transaction, the print log keyed by
// FndMaxValue, behind the standard handler.
bool saveWithPrintLog(double document) {
    Proc p("cmdSAVE_Click", "Frm_STR_GRN", OwnerKind::Form);
    return p.run([&] {
        p.at(10);
        MainConn.BeginTrans();
        p.at(20);
        MainConn.Execute("insert into Lab_Printing (ReportID, Operation) values (?, 'Print')", {document});
        p.at(30);
        InsPrintLog("GRN", document, "Printed", "-");
        p.at(40);
        MainConn.CommitTrans();
    });
}
}  // namespace

TEST_F(Lookups, SecondWorkstationWithTheSameKeyFailsAndLeavesNothingHalfSaved) {
    session().CurUser = "clerk";
    session().CurDateTime = "2017-03-05 14:07:09";
    data::Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));

    // This workstation's save has read the log already (its transaction's view of the table)...
    Proc p("cmdSAVE_Click", "Frm_STR_GRN", OwnerKind::Form);
    const bool saved = p.run([&] {
        p.at(10);
        MainConn.BeginTrans();
        p.at(20);
        MainConn.Execute("insert into Lab_Printing (ReportID, Operation) values (7, 'Print')");
        const double seenBefore = FndMaxValue("SrID", "Printing", "");
        EXPECT_EQ(seenBefore, -1);
        // ...when the other workstation takes the same next key and commits first.
        other.BeginTrans();
        other.Execute("insert into Printing (SrID, Typ, Operaton, TypNo) values (0, 'GRN', 'Printed', 8)");
        other.CommitTrans();
        p.at(30);
        InsPrintLog("GRN", 7, "Printed", "-");
        p.at(40);
        MainConn.CommitTrans();
    });

    EXPECT_FALSE(saved);
    EXPECT_EQ(testdb::count("Printing"), 1);
    EXPECT_EQ(testdb::count("Printing", "TypNo = 8"), 1);
    EXPECT_EQ(testdb::count("Lab_Printing"), 0);  // the save's first row went with the rollback
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("Duplicate entry"));
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith(" in procedure cmdSAVE_Click of Form Frm_STR_GRN"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'cmdSAVE_Click' AND LNo = '30'"), 1);
}

TEST_F(Lookups, TwoWorkstationsSavingTogetherNeverShareAKey) {
    session().CurUser = "clerk";
    session().CurDateTime = "2017-03-05 14:07:09";
    constexpr int kSaves = 120;
    std::atomic<int> otherSaved{0};
    std::atomic<bool> go{false};
    std::thread otherWorkstation([&] {
        data::Connection conn;
        conn.Open(testdb::serverParams(testdb::suiteDatabase()));
        while (!go) std::this_thread::yield();
        for (int i = 0; i < kSaves; ++i) {
            try {
                conn.BeginTrans();
                data::Recordset rs = conn.Query("select max(SrID) from Printing ");
                const double key = rs.Fields(0).isNull() ? 0 : rs.Fields(0).toDouble() + 1;
                conn.Execute("insert into Lab_Printing (ReportID, Operation) values (?, 'Other')", {100000 + i});
                conn.Execute("insert into Printing (SrID, Typ, Operaton, TypNo) values (?, 'GRN', 'Printed', ?)",
                             {qlonglong(key), 100000 + i});
                conn.CommitTrans();
                ++otherSaved;
            } catch (const rt::RuntimeError&) {
                if (conn.inTransaction()) conn.RollbackTrans();
            }
        }
    });
    go = true;
    int saved = 0;
    for (int i = 0; i < kSaves; ++i) saved += saveWithPrintLog(i) ? 1 : 0;
    otherWorkstation.join();

    const int failed = kSaves - saved;
    EXPECT_EQ(testdb::scalar("select count(*) - count(distinct SrID) from Printing").toInt(), 0);
    EXPECT_EQ(testdb::count("Printing"), saved + otherSaved);
    // Every failed save was reported and rolled back whole; every saved one kept both rows.
    EXPECT_EQ(testdb::count("Lab_Printing", "Operation = 'Print'"), saved);
    EXPECT_EQ(testdb::count("Printing", "TypNo < 100000"), saved);
    EXPECT_EQ(int(ui::script::shown().size()), failed);
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'cmdSAVE_Click'"), failed);
}
