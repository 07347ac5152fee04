// Print logs, the general-store stock recount and its companions, the fixed-asset check and the
// laboratory report query.
#include <gtest/gtest.h>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "lab/reports/LabReportQuery.h"
#include "core/services/PrintLogs.h"
#include "stores/common/StoreStock.h"
#include "platform/data/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

using namespace core;
using namespace stores;
using lab::GenLabRptQry;

namespace {

class Store : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        testdb::openMain();
        testdb::truncate({"Printing", "Lab_Printing", "ErrorLog", "str_subitems", "STR_Transcations",
                          "str_transcations_detail", "str_mianitems"});
        ui::script::clear();
        session().CurUser = "clerk";
        session().CurLoginTo = "Main Store";
    }
    void TearDown() override { ui::script::clear(); }

    static void helper(const QString& sql) {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        c.Execute(sql);
    }
};

}  // namespace

TEST_F(Store, PrintLogRowsAreNumberedFromZero) {
    session().CurDateTime = "2017-03-05 14:07:09";
    InsPrintLog("GRN", 15, "Preview", "-");
    InsPrintLog("GRN", 15, "Printed", "-");
    EXPECT_EQ(testdb::scalar("select group_concat(concat_ws('|',SrID,Typ,Operaton,Disc,Login,Dat,TypNo) order by SrID)"
                             " from Printing").toString(),
              "0|GRN|Preview|-|clerk|2017-03-05 14:07:09|15,1|GRN|Printed|-|clerk|2017-03-05 14:07:09|15");
    MainConn.Close();
    EXPECT_THROW(InsPrintLog("GRN", 16, "Printed", "-"), rt::RuntimeError);  // the caller's handler reports it
}

TEST_F(Store, PrintedOnceNotice) {
    MainConn.Execute("insert into Printing (SrID,Typ,Operaton,Login,Dat,TypNo) values "
                     "(0,'GRN','Preview','clerk','2017-03-01 09:00:00',15),"
                     "(1,'GRN','PRINTED','store''s head','2017-03-05 14:07:09',16),"
                     "(2,'SRN','Printed','clerk','2017-03-06 10:00:00',17),"
                     "(3,'GRN','Printed',NULL,NULL,18)");
    struct Case { const char* kind; double number; int printed; const char* notice; } cases[] = {
        {"GRN", 15, 0, nullptr},   // previews never count
        {"GRN", 16, 1, "Report is already printed on 2017-03-05 14:07:09 by  store's head"},
        {"GRN", 17, 0, nullptr},   // another kind with that number
        {"GRN", 18, 1, "Report is already printed on  by  "},
        {"GRN", 99, 0, nullptr},
    };
    for (const Case& c : cases) {
        ui::script::clear();
        EXPECT_EQ(IsPrinted(c.kind, c.number), c.printed) << c.number;
        EXPECT_EQ(ui::script::texts(), c.notice ? QStringList{c.notice} : QStringList{}) << c.number;
    }
    // The administrator's reset clears every kind of that number; the next print counts again.
    MainConn.Execute("UPDATE printing set Operaton ='Preview' where TypNo =16");
    ui::script::clear();
    EXPECT_EQ(IsPrinted("GRN", 16), 0);
    session().CurDateTime = "2017-04-01 08:00:00";
    InsPrintLog("GRN", 16, "Printed", "-");
    EXPECT_EQ(IsPrinted("GRN", 16), 1);
    EXPECT_EQ(testdb::count("Printing", "TypNo = 16 AND Operaton = 'Preview'"), 1);

    ui::script::clear();
    MainConn.Close();
    EXPECT_EQ(IsPrinted("GRN", 16), 0);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].title, "Print Status");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
}

TEST_F(Store, LaboratoryPrintLog) {
    EXPECT_TRUE(LogPrinting(501, 7001, 1234, 1500, "Ali s/o O'Brien", "C.B.C", ""));
    EXPECT_EQ(testdb::scalar("select concat_ws('|',ReportID,LabNo,PatID,BillNo,PatInfo,Service,Eby,Operation) from Lab_Printing")
                  .toString(),
              "501|7001|1234|1500|Ali s/o O'Brien|C.B.C|clerk|Print");
    EXPECT_LE(qAbs(testdb::scalar("select timestampdiff(second, Edate, now()) from Lab_Printing").toInt()), 5);

    helper("RENAME TABLE Lab_Printing TO Lab_Printing_away");
    const bool written = LogPrinting(502, 7002, 1234, 1500, "x", "y", "");
    helper("RENAME TABLE Lab_Printing_away TO Lab_Printing");
    EXPECT_FALSE(written);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    const QString text = ui::script::shown()[0].text;
    EXPECT_TRUE(text.startsWith("Line No 120  ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" in procedure LogPrinting of Module FormFuction")) << text.toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'LogPrinting' AND LNo = '120' AND FormName = 'formFunctions'"), 1);
}

namespace {
void storeItem(int srno, const char* code, const char* desc, const char* store, double stock = 99) {
    MainConn.Execute("insert into str_subitems (srno,ItmCod,ItmDES,StRType,PrcStk) values (?,?,?,?,?)",
                     {srno, code, desc, store, stock});
}
void document(int tmn, const char* store, const QList<std::tuple<const char*, double, const char*>>& lines) {
    MainConn.Execute("insert into STR_Transcations (TMN, Strtyp) values (?,?)", {tmn, store});
    for (const auto& [code, qty, iot] : lines)
        MainConn.Execute("insert into str_transcations_detail (MnTrans,Code,AcpQty,IOT) values (?,?,?,?)", {tmn, code, qty, iot});
}
double stockOf(int srno) { return testdb::scalar("select PrcStk from str_subitems where srno = ?", {srno}).toDouble(); }
}  // namespace

TEST_F(Store, RecountTakesInLessOutOfThisStoreOnly) {
    storeItem(1, "A-0001", "Pen", "Main Store");
    storeItem(2, "A-0001", "Pen (old)", "MAIN STORE");   // same code twice in the store: both recounted
    storeItem(3, "A-0001", "Pen", "Other Store");
    storeItem(4, "B-0002", "Ink", "Main Store");
    storeItem(5, "C-0003", "Clip", "Main Store");
    document(0, "Main Store", {{"A-0001", 10, "I"}, {"B-0002", 3, "I"}});
    document(1, "Main Store", {{"A-0001", 4, "O"}, {"C-0003", 5, "O"}});
    document(2, "Main Store", {{"A-0001", 7, "N"}});        // returned unserviceable: not counted
    document(3, "Other Store", {{"A-0001", 100, "I"}});
    document(4, "Main Store", {{"A-0001", 2.5, "I"}});

    const qint64 before = data::statementCount();
    UpdStock("A-0001", 2.5, "P");
    EXPECT_EQ(data::statementCount() - before, 1);  // one set-based statement per item and store
    EXPECT_EQ(stockOf(1), 8.5);
    EXPECT_EQ(stockOf(2), 8.5);
    EXPECT_EQ(stockOf(3), 99);
    EXPECT_EQ(stockOf(4), 99);  // only the named item is recounted
    UpdStock("C-0003", 0, "M");
    EXPECT_EQ(stockOf(5), -5);  // no floor at zero
    testdb::truncate({"str_transcations_detail"});
    UpdStock("B-0002", 0, "M");
    EXPECT_EQ(stockOf(4), 0);   // no lines at all
    EXPECT_TRUE(ui::script::shown().empty());

    EXPECT_EQ(SumTranscQty(" where Code =? and Strtyp =? and IOT ='I'", {"A-0001", "Main Store"}), 0);
    document(5, "Main Store", {{"A-0001", 6, "I"}, {"A-0001", 1, "I"}});
    EXPECT_EQ(SumTranscQty(" where Code =? and Strtyp =? and IOT ='I'", {"A-0001", "Main Store"}), 7);
}

TEST_F(Store, AFailedRecountIsReportedOnceByWhoeverOwnsTheWork) {
    struct Case {
        const char* what;
        bool insideSave;  // recounted inside a store save's transaction, or on its own
        const char* procedure;
        const char* words;
    };
    const Case cases[] = {
        {"inside a save: the save fails whole, under its own name", true, "cmdSAVE_Click",
         " in procedure cmdSAVE_Click of Form Frm_STR_GRN"},
        {"on its own", false, "UpdStock", " in procedure UpdStock of Module FormFuction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"Printing", "ErrorLog", "str_subitems"});
        ui::script::clear();
        storeItem(1, "A-0001", "Pen", "Main Store");
        helper("RENAME TABLE str_subitems TO str_subitems_away");
        bool saved = true;
        if (c.insideSave) {
            Proc p("cmdSAVE_Click", "Frm_STR_GRN", OwnerKind::Form);
            saved = p.run([&] {
                p.at(10);
                data::Transaction t(MainConn);
                p.at(20);
                MainConn.Execute("insert into Printing (SrID, Typ) values (0, 'SIN')");
                p.at(30);
                UpdStock("A-0001");
                p.at(40);
                t.commit();
            });
        } else {
            UpdStock("A-0001");
        }
        helper("RENAME TABLE str_subitems_away TO str_subitems");

        EXPECT_EQ(saved, !c.insideSave);
        EXPECT_FALSE(MainConn.transactionPending());
        EXPECT_EQ(testdb::count("Printing"), 0);
        EXPECT_EQ(stockOf(1), 99);
        ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
        EXPECT_TRUE(ui::script::shown()[0].text.endsWith(c.words)) << ui::script::shown()[0].text.toStdString();
        EXPECT_EQ(testdb::count("ErrorLog"), 1);
        EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = ?", {c.procedure}), 1);
        if (c.insideSave) {
            EXPECT_EQ(testdb::count("ErrorLog", "LNo = '30' AND FormName = 'Frm_STR_GRN'"), 1);
        }
    }
}

TEST_F(Store, PurchaseRateAndStoreSerial) {
    storeItem(7, "A-0001", "Pen", "MAIN STORE");
    storeItem(8, "A-0001", "Pen", "Other Store");
    storeItem(9, "D-0'04", "Doctor's pad", "Main Store");
    UpdPurchaseRate("PEN", 12.5);
    EXPECT_EQ(testdb::scalar("select PurchaseRate from str_subitems where srno = 7").toDouble(), 12.5);
    EXPECT_EQ(testdb::scalar("select PurchaseRate from str_subitems where srno = 8").toDouble(), 0);
    UpdPurchaseRate("Pencil", 3);
    EXPECT_EQ(testdb::count("str_subitems", "PurchaseRate = 3"), 0);

    EXPECT_EQ(FndSubItmSrNo("A-0001"), 7);  // the store's name differs only in letter case
    EXPECT_EQ(FndSubItmSrNo("D-0'04"), 9);
    EXPECT_EQ(FndSubItmSrNo("Z-9999"), 0);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(Store, StoreMonthIsTheOneAfterTheLastClosed) {
    const QString refused = "Invalid Date Selection\ncan not save in selected date ";
    struct Case { short closed; const char* date; short ok; } cases[] = {
        {5, "2016-06-15", 1}, {5, "2020-06-01", 1}, {5, "2016-05-31", 0}, {5, "2016-07-01", 0},
        {0, "2017-01-10", 1}, {0, "2017-02-10", 0},
        {12, "2018-01-02", 1}, {12, "2017-12-20", 0},  // January follows December
    };
    for (const Case& c : cases) {
        ui::script::clear();
        session().LastClosedMonth = c.closed;
        EXPECT_EQ(ChkStoreMonth(c.date), c.ok) << c.closed << " " << c.date;
        EXPECT_EQ(ui::script::texts(), c.ok ? QStringList{} : QStringList{refused}) << c.date;
    }
    EXPECT_THROW(ChkStoreMonth("someday"), rt::RuntimeError);
}

TEST_F(Store, FixedAssetItemNeedsItsClassification) {
    MainConn.Execute(
        "insert into str_mianitems (SrNO,Code,STRType,dsable,typ,AssestCatagory,AssestClass,AssestType) values "
        "(1,'F-1','Main Store',0,'FIXED ITEMS','-','Chairs','Wood'),"
        "(2,'F-2','Main Store',0,'FIX ITEMS','Furniture','','Wood'),"
        "(3,'F-3','Main Store',0,'FIXED ITEM','Furniture','Chairs',NULL),"
        "(4,'F-4','Main Store',0,'FIXED ITEMS','Furniture','Chairs','Wood'),"
        "(5,'F-5','Main Store',0,'Fixed Items',NULL,NULL,NULL),"
        "(6,'F-6','Main Store',1,'FIXED ITEMS',NULL,NULL,NULL),"
        "(7,'F-7','Main Store',NULL,'Consumable',NULL,NULL,NULL),"
        "(8,'F-1','Other Store',0,'FIXED ITEMS','Furniture','Chairs','Wood')");
    struct Case { qint64 serial; const char* code; const char* store; bool ok; const char* message; } cases[] = {
        {0, "F-1", "Main Store", false, "Item has not Assest Catagory"},
        {0, "F-2", "Main Store", false, "Item has not Assest Class"},
        {0, "F-3", "Main Store", false, "Item has not Assest Type"},
        {0, "F-4", "Main Store", true, nullptr},
        {0, "F-5", "Main Store", true, nullptr},   // other letter case: not a fixed asset
        {0, "F-6", "Main Store", true, nullptr},   // disabled: not found
        {0, "F-7", "Main Store", true, nullptr},
        {0, "X-0", "Main Store", true, nullptr},
        {8, "F-1", "Other Store", true, nullptr},
        {4, "F-1", "Main Store", true, nullptr},   // serial and code together
        {0, "0", "Main Store", false, "Item has not Assest Catagory"},  // first active row decides
    };
    for (const Case& c : cases) {
        ui::script::clear();
        EXPECT_EQ(FndFixItemDetail(c.serial, c.code, c.store), c.ok) << c.code;
        EXPECT_EQ(ui::script::texts(), c.message ? QStringList{c.message} : QStringList{}) << c.code;
        if (c.message) {
            EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
            EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        }
    }
}

namespace {

class LabQuery : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        testdb::openMain();
        testdb::truncate({"lab_reportsmain", "Lab_ReportDetail", "Patient_Information", "lab_Parameters", "b_service",
                          "LAB_SAMPLES", "voucherdetail", "vouchermaster"});
        MainConn.Execute("insert into Patient_Information (P_ID,P_RegID,P_Name) values (1234,'OPD-1234','Ali')");
        MainConn.Execute("insert into b_service (S_ID,S_Name,TestGroup,PCRTest) values (1,'CBC','Haematology',NULL),"
                         "(2,'LFT','Chemistry',1)");
        MainConn.Execute("insert into lab_Parameters (TestID,PARTICULARS,Bold) values (11,'Haemoglobin',1),(12,'WBC',0),"
                         "(21,'Bilirubin',0)");
        MainConn.Execute("insert into vouchermaster (T_SrNo,T_RefDr) values (1500,'Dr. Rauf')");
        report(1, 7001, "CBC", {{11, "13.5"}, {12, ""}});
        report(2, -9, "CBC", {{11, "12"}});
        report(3, 7003, "LFT", {{21, "0.8"}, {99, "5"}});  // 99 has no parameter row
        sample(7001, "CBC");
        sample(-9, "CBC");
        sample(7003, "LFT");
        voucherLine(7001, "CBC", 1500);
        voucherLine(-9, "CBC", 1500);
        voucherLine(7003, "LFT", 1600);  // its voucher is missing
    }
    static void report(int id, int labNo, const char* test, const QList<std::pair<int, QVariant>>& lines) {
        MainConn.Execute("insert into lab_reportsmain (ReportID,LabNo,BillNo,Patid,Status) values (?,?,1500,1234,'Verify')",
                         {id, labNo});
        for (const auto& [testId, result] : lines)
            MainConn.Execute("insert into Lab_ReportDetail (ReportID,Test,ServceName,TestID,Results) values (?,?,?,?,?)",
                             {id, test, test, testId, result});
    }
    static void sample(int labNo, const char* test) {
        MainConn.Execute("insert into LAB_SAMPLES (LabNo,Testd,Edate) values (?,?,'2017-03-05 09:00:00')", {labNo, test});
    }
    static void voucherLine(int labNo, const char* test, int voucher) {
        MainConn.Execute("insert into voucherdetail (LabNo,Srvice,Vocher_Mianid,ReportBy) values (?,?,?,'tech')",
                         {labNo, test, voucher});
    }
    static QStringList rows(const QString& conditions, const QVariantList& params = {}) {
        data::Recordset rs = MainConn.Query(GenLabRptQry(conditions) + " ORDER BY M.ReportID, D.TestID", params);
        QStringList out;
        for (; !rs.eof(); rs.MoveNext())
            out << QStringList{rs.Fields("LabNo").toString(), rs.Fields("PR_PARTICULARS").toString(),
                               rs.Fields("Results").toString(), rs.Fields("Consultant").toString(),
                               rs.Fields("PCRTest").toString(), rs.Fields("ApprBy").toString()}
                       .join('|');
        return out;
    }
};

}  // namespace

TEST_F(LabQuery, TextEndsWithTheTwoConditionsAndTheCallersText) {
    const QString sql = GenLabRptQry("");
    EXPECT_TRUE(sql.startsWith(" SELECT \r\n M.LabNo, M.BillNo,"));
    EXPECT_TRUE(sql.endsWith(" WHERE \r\n M.LabNo <> - 9 \r\n AND IFNULL(D.Results,'') <> ''\r\n "));
    EXPECT_TRUE(GenLabRptQry(" AND M.ReportID = 3").endsWith("<> ''\r\n  AND M.ReportID = 3"));
    EXPECT_TRUE(sql.contains(" ,V.ReportBy,V.ReportBy,V.ReportDate,IFNULL(V.ApprBy,'') AS ApprBy,V.ApprDate \r\n"));
}

TEST_F(LabQuery, OneRowPerResultLineThatJoinsEverywhere) {
    EXPECT_EQ(rows(""), (QStringList{"7001|Haemoglobin|13.5|Dr. Rauf|0|", "7003|Bilirubin|0.8||1|"}));
    EXPECT_EQ(rows(" AND M.ReportID = ?", {3}), QStringList{"7003|Bilirubin|0.8||1|"});
    voucherLine(7001, "CBC", 1500);  // a second voucher line repeats the result line
    EXPECT_EQ(rows(" AND M.LabNo = ?", {7001}).size(), 2);
    MainConn.Execute("update Lab_ReportDetail set Results = NULL where TestID = 21");
    EXPECT_EQ(rows(" AND M.ReportID = ?", {3}), QStringList{});
}
