// The voucher verification against the real server: the range and both modes, amounts judged to the
// paisa, Temp_Disc, failures that write nothing, the discount reset, and the store operations no
// control runs.
#include <QCoreApplication>
#include <QDate>

#include <QLabel>

#include "admin/VoucherVerification.h"
#include "core/startup/Session.h"
#include "app/AreaForms.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

namespace {

using namespace ui::drive;
using outdoorfx::sideExec;

QString day(int offset) { return QDate::currentDate().addDays(offset).toString("yyyy-MM-dd"); }

struct Voucher {
    int serial;
    QString date;  // yyyy-MM-dd HH:mm:ss
    QVariant total, grand;
    std::vector<std::pair<double, double>> lines;  // amount, discount share
};

void addVoucher(const Voucher& v) {
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_Date, TtlAmount, GrandTtl) VALUES (?,?,?,?)",
             {v.serial, v.date, v.total, v.grand});
    int sr = 1;
    for (auto [amount, share] : v.lines)
        sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Amount, MnVcDisc) VALUES (?,?,?,?)",
                 {v.serial, sr++, amount, share});
}

class VoucherVerificationTest : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        app::registerAllForms();
        testdb::truncate({"Temp_Disc"});
        ui::script::enable();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OutdoorTest::TearDown();
    }
    QWidget* openForm() {
        QWidget* f = ui::FormRegistry::open("Adm_VcAmnt_Ver");
        EXPECT_NE(f, nullptr);
        return f;
    }
    // A run over from..to in one mode ("OptAmnt" or "OptDisc").
    void verify(QWidget* f, const char* mode, const QString& from, const QString& to) {
        if (mode) click(f, mode);
        type(f, "DTP1", from);
        type(f, "DTP2", to);
        ui::script::clear();
        click(f, "cmdSAVE");
    }
    static int tempRows() { return testdb::scalar("SELECT COUNT(*) FROM Temp_Disc").toInt(); }
};

TEST_F(VoucherVerificationTest, OpensWithTodayAndRefusesWithoutAMode) {
    QWidget* f = openForm();
    EXPECT_EQ(text(f, "txtFomCaption"), "Patient's Information");
    EXPECT_EQ(f->windowTitle(), "Patient's Information");
    for (const char* d : {"DTP1", "DTP2", "dISd1", "dISd2"})
        EXPECT_EQ(need<ui::DateBox>(f, d)->dateTimeValue().date(), QDate::currentDate()) << d;
    EXPECT_EQ(text(f, "txtPrblm"), "");
    EXPECT_EQ(text(f, "txtAmount"), "0");
    EXPECT_FALSE(checked(f, "OptAmnt"));
    EXPECT_FALSE(checked(f, "OptDisc"));
    for (const char* gone : {"Command1", "Command2", "AMButton2", "cmdExit", "cmdClear"})
        EXPECT_EQ(find(f, gone), nullptr) << gone;

    addVoucher({1, day(0) + " 10:00:00", 100, 100, {{50, 0}}});
    need<QLineEdit>(f, "txtPrblm")->setText("old");
    need<QLabel>(f, "Label1")->setText("9");
    verify(f, nullptr, day(0), day(0));
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Please select an option");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(text(f, "Label1"), "0");
    EXPECT_EQ(text(f, "txtPrblm"), "");
    EXPECT_EQ(text(f, "txtAmount"), "0");
}

TEST_F(VoucherVerificationTest, ListsTheVouchersOfTheRangeThatDisagree) {
    // 1..7 inside yesterday..today, 8 the day after, 9 the day before.
    addVoucher({1, day(-1) + " 00:00:00", 100, 100, {{60, 0}, {40, 0}}});          // sound
    addVoucher({2, day(0) + " 23:59:00", 120, 100, {{100, 5}}});                    // amount 20, disc 15
    addVoucher({3, day(0) + " 09:00:00", 0.3, 0.1, {{0.1, 0.1}, {0.2, 0.1}}});      // residue only
    addVoucher({4, day(0) + " 09:00:00", 50, 40, {}});                              // no lines
    addVoucher({5, day(0) + " 09:00:00", QVariant(), QVariant(), {{25, 2}}});       // empty header
    addVoucher({6, day(-1) + " 12:00:00", 80, 80, {{83, 0}}});                      // amount -3
    addVoucher({7, day(0) + " 12:00:00", 10, 10, {{10, 0}}});                       // sound
    addVoucher({8, day(1) + " 00:00:00", 999, 1, {}});
    addVoucher({9, day(-2) + " 23:59:59", 999, 1, {}});

    struct Case {
        const char* mode;
        QString from, to;
        QString problems, amounts, count;
        int tempRows;
    } cases[] = {
        {"OptAmnt", day(-1), day(0), " S A # 2 S A # 4 S A # 5 S A # 6", "0+20+50+-25+-3", "7", 0},
        {"OptDisc", day(-1), day(0), " # 2 Dif 15 # 4 Dif 10 # 5 Dif -2", "0+15+10+-2", "7", 3},
        {"OptAmnt", day(0), day(-1), "", "0", "0", 0},  // first date after the last
        {"OptDisc", day(3), day(4), "", "0", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2..%3").arg(c.mode, c.from, c.to).toStdString());
        testdb::truncate({"Temp_Disc"});
        QWidget* f = openForm();
        verify(f, c.mode, c.from, c.to);
        EXPECT_EQ(text(f, "txtPrblm"), c.problems);
        EXPECT_EQ(text(f, "txtAmount"), c.amounts);
        EXPECT_EQ(text(f, "Label1"), c.count);
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].text, " Completed");
        EXPECT_EQ(ui::script::shown()[0].style, ui::vbOKOnly);
        EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
        EXPECT_EQ(tempRows(), c.tempRows);
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The discount rows as recorded, and a second run adding them again.
    testdb::truncate({"Temp_Disc"});
    QWidget* f = openForm();
    verify(f, "OptDisc", day(-1), day(0));
    verify(f, "OptDisc", day(-1), day(0));
    EXPECT_EQ(text(f, "txtPrblm"), " # 2 Dif 15 # 4 Dif 10 # 5 Dif -2");
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(CONCAT(T_SrNo, ':', Dif) ORDER BY T_SrNo, Dif) FROM Temp_Disc")
                  .toString(),
              "2:15,2:15,4:10,4:10,5:-2,5:-2");
}

TEST_F(VoucherVerificationTest, AFailedRunWritesNothingAndIsNotCompleted) {
    addVoucher({2, day(0) + " 10:00:00", 120, 100, {{100, 5}}});
    {
        outdoorfx::FailingInserts failing("Temp_Disc");
        QWidget* f = openForm();
        verify(f, "OptDisc", day(0), day(0));
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_NE(ui::script::shown()[0].text, " Completed");
        EXPECT_EQ(text(f, "txtPrblm"), "");
        EXPECT_TRUE(enabled(f, "cmdSAVE"));
        EXPECT_EQ(tempRows(), 0);
    }
    {
        testdb::Renamed gone("voucherdetail", "MnVcDisc");
        QWidget* f = ui::FormRegistry::open("Adm_VcAmnt_Ver");
        verify(f, "OptDisc", day(0), day(0));
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_NE(ui::script::shown()[0].text, " Completed");
        EXPECT_EQ(text(f, "txtAmount"), "0");
        EXPECT_EQ(tempRows(), 0);
    }
}

TEST_F(VoucherVerificationTest, PartialDiscUpdateClearsSharesOfUndiscountedVouchersOfAnyDate) {
    addVoucher({1, day(-400) + " 10:00:00", 100, 100, {{60, 3}, {40, 2}}});
    addVoucher({2, day(0) + " 10:00:00", 100, 100, {{100, 1}}});
    addVoucher({3, day(0) + " 10:00:00", 100, 90, {{50, 5}, {50, 5}}});
    QWidget* f = openForm();
    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(text(f, "Label1"), "2");
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(CONCAT(Vocher_Mianid, ':', MnVcDisc) ORDER BY Vocher_Mianid, SrNo)"
                             " FROM voucherdetail")
                  .toString(),
              "1:0,1:0,2:0,3:5,3:5");
}

// The store columns the operations read, where this database lacks them.
void storeColumns() {
    // Once the store's document tables carry them, their own view stays as the schema made it.
    if (testdb::scalar("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()"
                       " AND TABLE_NAME = 'str_transcations_detail' AND COLUMN_NAME IN ('SrNo', 'itemDesc', 'RATE', 'Amnt')")
            .toInt() == 4 &&
        testdb::scalar("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()"
                       " AND TABLE_NAME = 'STR_Transcations' AND COLUMN_NAME = 'Ttype'")
                .toInt() == 1)
        return;
    sideExec("ALTER TABLE STR_Transcations ADD COLUMN IF NOT EXISTS Ttype VARCHAR(10)");
    sideExec("ALTER TABLE str_transcations_detail ADD COLUMN IF NOT EXISTS SrNo INT,"
             " ADD COLUMN IF NOT EXISTS itemDesc VARCHAR(250), ADD COLUMN IF NOT EXISTS RATE DOUBLE,"
             " ADD COLUMN IF NOT EXISTS Amnt DOUBLE");
    sideExec("CREATE OR REPLACE VIEW v_str_transcations AS"
             " SELECT h.*, d.* FROM STR_Transcations h INNER JOIN str_transcations_detail d ON h.TMN = d.MnTrans");
}

TEST_F(VoucherVerificationTest, StoreOperationsNoControlRuns) {
    storeColumns();
    testdb::truncate({"STR_Transcations", "str_transcations_detail", "str_subitems", "ac_subcodes_party"});
    sideExec("INSERT INTO STR_Transcations (TMN, Strtyp, Ttype) VALUES (1,'Hospital','SIN'),(2,'hospital','VC'),"
             "(3,'Other Store','SIN'),(4,'HOSPITAL','GRN'),(566,'HOSPITAL','VC'),(5,'HOSPITAL','VC')");
    sideExec("INSERT INTO str_transcations_detail (MnTrans, SrNo, itemDesc, RATE, AcpQty, Amnt) VALUES "
             "(1,1,'Gauze',4,2.5,0),(1,2,'Bandage',NULL,3,7),(2,1,'Gauze',4,1,9),(3,1,'Gauze',4,2,9),"
             "(4,1,'Gauze',4,2,9),(566,1,'Cotton',1,1,9),(5,1,'Tape',2,1,9),(5,2,'Gauze',4,1,9)");
    core::session().CurLoginTo = "HOSPITAL";
    auto* f = static_cast<VoucherVerification*>(openForm());
    auto amounts = [] {
        return testdb::scalar("SELECT GROUP_CONCAT(CONCAT(MnTrans, '.', SrNo, '=', Amnt) ORDER BY MnTrans, SrNo)"
                              " FROM str_transcations_detail")
            .toString();
    };
    const QString before = amounts();

    f->SelTable();  // Gauze and Tape of the sales below 566
    EXPECT_EQ(text(f, "Label1"), "2");
    EXPECT_EQ(amounts(), before);

    need<QLabel>(f, "Label1")->setText("0");
    f->UpdateRateAmount();
    EXPECT_EQ(text(f, "Label1"), "2");
    EXPECT_EQ(amounts(), "1.1=10,1.2=0,2.1=9,3.1=9,4.1=9,5.1=9,5.2=9,566.1=9");

    // SelItems: one per item of the store (exact name), then the issue lines.
    sideExec("INSERT INTO str_subitems (srno, ItmDES, StRType, SaleRate) VALUES (1,'Gauze','HOSPITAL',5),"
             "(2,'Tape','HOSPITAL',3),(3,'Gauze','Other Store',5)");
    need<QLabel>(f, "Label1")->setText("x");
    f->SelItems();
    EXPECT_EQ(text(f, "Label1"), "4");

    // A line without a quantity ends the recomputation and writes nothing.
    sideExec("UPDATE str_transcations_detail SET Amnt = 1 WHERE MnTrans = 1");
    sideExec("INSERT INTO str_transcations_detail (MnTrans, SrNo, itemDesc, RATE, AcpQty) VALUES (1,3,'Lint',1,NULL)");
    EXPECT_THROW(f->UpdateRateAmount(), rt::RuntimeError);
    EXPECT_EQ(testdb::scalar("SELECT SUM(Amnt) FROM str_transcations_detail WHERE MnTrans = 1").toDouble(), 2.0);

    sideExec("INSERT INTO ac_subcodes_party (SrNo, Mainid, CntID, SubID) VALUES (321,'01','02','0003')");
    EXPECT_EQ(f->FndSubCodeFirstField("01", "02", "0003"), 321);
    EXPECT_EQ(f->FndSubCodeFirstField("01", "02", "0004"), 0);
    EXPECT_EQ(f->FndSubCodeFirstField("01' OR '1'='1", "02", "0003"), 0);

    addVoucher({7, day(0) + " 10:00:00", 10, 10, {{4, 0}, {6, 0}}});
    EXPECT_EQ(f->FndVcDetailCount(7), 2);
    EXPECT_EQ(f->FndVcDetailCount(8), 0);
    EXPECT_EQ(f->FndVcDetailSum("Amount", 7), 10);
    EXPECT_EQ(f->FndVcDetailSum("Amount", 8), 0);
    EXPECT_THROW(f->FndVcDetailSum("Amount) FROM LoginRights -- ", 7), rt::RuntimeError);
}

}  // namespace
