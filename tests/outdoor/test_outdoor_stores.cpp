// The voucher and the registration written through their stores, without a window: what reaches the
// tables, what a failed line leaves behind, the billed-number look-up, the slip's rows, and the saved
// vouchers read back for browsing and the auto voucher.
#include <gtest/gtest.h>

#include "core/startup/Globals.h"
#include "outdoor/PatientStore.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

namespace {

class OutdoorStores : public outdoorfx::OutdoorTest {
protected:
    static outdoor::VoucherHeader header(qint64 serial, const QString& patient = "OPD-1000") {
        outdoor::VoucherHeader h;
        h.serial = serial;
        h.token = "TKN-" + QString::number(serial);
        h.patientId = patient;
        h.doctor = "None";
        h.service = "";
        h.disease = "FEVER";
        h.condition = "Normal";
        h.corporate = "None";
        h.amount = 700;
        h.discount = 70;
        h.grandTotal = 630;
        h.cash = 600;
        h.credit = 30;
        h.enteredBy = "recep";
        h.discountPercent = 10;
        h.amountInWords = "Six Hundred Thirty Only";
        h.ward = "N/A";
        h.location = "";
        h.type = "Tavk";
        return h;
    }
    static QList<outdoor::VoucherLine> twoLines() {
        return {{1, "LABORATORY", "CBC", 300, 1, 0, 0, 300, 0, 35},
                {2, "RADIOLOGY", "X-RAY CHEST", 200, 2, 0, 0, 400, 5, 35}};
    }
    // Header and lines as the counter's save writes them: both or neither.
    static void save(const outdoor::VoucherHeader& h, const QList<outdoor::VoucherLine>& lines) {
        data::Transaction t(core::MainConn);
        outdoor::InsertVoucherHeader(h);
        outdoor::InsertVoucherLines(h.serial, lines);
        t.commit();
    }
    static int count(const QString& sql) { return testdb::scalar(sql).toInt(); }
};

TEST_F(OutdoorStores, AVoucherSavedThroughTheStoreReadsBackHeaderAndLines) {
    EXPECT_EQ(outdoor::MaxVoucherSerial(), -1);
    outdoor::VoucherHeader h = header(1000);
    h.billedNo = "123";
    save(h, twoLines());
    EXPECT_EQ(outdoor::MaxVoucherSerial(), 1000);

    EXPECT_EQ(testdb::scalar("select concat_ws('|',T_TokenID,T_PRegNo,T_RefDr,T_Service,T_Disease,T_PCondition,"
                             "T_Corp,TtlAmount+0,VcDis+0,GrandTtl+0,T_Cash+0,T_Cred+0,T_Eby,GrPrDis+0,NumtoText,"
                             "Ward,Discounted,VcType,T_TokenIDRFND) from vouchermaster where T_SrNo=1000")
                  .toString(),
              "TKN-1000|OPD-1000|None||FEVER|Normal|None|700|70|630|600|30|recep|10|Six Hundred Thirty Only|N/A|1|"
              "Tavk|123");
    // The empty service is stored as an empty text, never as NULL.
    EXPECT_EQ(count("select count(*) from vouchermaster where T_Service = ''"), 1);
    EXPECT_EQ(testdb::scalar("select group_concat(concat_ws('|',SrNo,SrvType,Srvice,Rate+0,Trail+0,Amount+0,"
                             "DrComs+0,MnVcDisc+0) order by SrNo separator ' / ') from voucherdetail "
                             "where Vocher_Mianid=1000")
                  .toString(),
              "1|LABORATORY|CBC|300|1|300|0|35 / 2|RADIOLOGY|X-RAY CHEST|200|2|400|5|35");

    EXPECT_EQ(outdoor::BilledBy("123"), std::optional<QString>("recep"));
    EXPECT_EQ(outdoor::BilledBy("0123"), std::nullopt);
    EXPECT_EQ(outdoor::BilledBy("124"), std::nullopt);
}

TEST_F(OutdoorStores, ALineTheServerRefusesLeavesNoHeaderBehind) {
    {
        outdoorfx::FailingInserts failing("voucherdetail");
        EXPECT_THROW(save(header(1000), twoLines()), rt::RuntimeError);
    }
    EXPECT_EQ(count("select count(*) from vouchermaster"), 0);
    EXPECT_EQ(count("select count(*) from voucherdetail"), 0);

    // A second counter that read the same serial is refused whole.
    save(header(1001), twoLines());
    EXPECT_THROW(save(header(1001, "OPD-1001"), twoLines()), rt::RuntimeError);
    EXPECT_EQ(count("select count(*) from vouchermaster"), 1);
    EXPECT_EQ(count("select count(*) from voucherdetail"), 2);
    EXPECT_EQ(testdb::scalar("select T_PRegNo from vouchermaster").toString(), "OPD-1000");
}

TEST_F(OutdoorStores, ARegistrationAndItsFeeVoucherReachTheSlip) {
    const double before = outdoor::MaxPatientID();
    outdoor::Patient p;
    p.id = qint64(before < 0 ? 1000 : before + 1);
    p.regId = "OPD-" + QString::number(p.id);
    p.name = "Bilal O'Brien";  // a quote goes in as typed
    p.relation = "S / O";
    p.relativeName = "Ahmed";
    p.age = 30;
    p.ageUnit = "Year";
    p.sex = "Male";
    p.address = "Street 1";
    p.phone = "03001234567";
    p.area = "CITY";
    p.enteredBy = "recep";
    p.dob = QDateTime(QDate(1987, 1, 1), QTime(10, 0));
    outdoor::InsertPatient(p);
    EXPECT_EQ(outdoor::MaxPatientID(), double(p.id));
    EXPECT_EQ(testdb::scalar("select concat_ws('|',P_RegID,P_Name,P_Sof,WSD,P_Age+0,P_AgeCal,P_Sex,dsable,dob) "
                             "from Patient_Information where P_ID=" + QString::number(p.id))
                  .toString(),
              p.regId + "|Bilal O'Brien|Ahmed|S / O|30|Year|Male|0|1987-01-01 10:00:00");
    // The number is the table's key: a second workstation's save under it is refused.
    EXPECT_THROW(outdoor::InsertPatient(p), rt::RuntimeError);

    EXPECT_FALSE(outdoor::VoucherExists(qint64(1000)));
    const outdoor::FeeVoucher fee{1000, "TKN-1000", p.regId, "", outdoorfx::kFeeService, "recep", "", 150};
    {
        data::Transaction t(core::MainConn);
        outdoor::InsertFeeVoucherHeader(fee);
        outdoor::InsertFeeVoucherLine(fee);
        t.commit();
    }
    EXPECT_TRUE(outdoor::VoucherExists(qint64(1000)));
    EXPECT_EQ(testdb::scalar("select concat_ws('|',GrandTtl+0,T_Cash+0,Comnts,Location,VcType) from vouchermaster")
                  .toString(),
              "150|150|Perchi|Tavk|Tavk");
    const report::RowSet rows = outdoor::VoucherSlipRows(qint64(1000));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.value(0, rows.indexOf("Srvice")).toString(), outdoorfx::kFeeService);
    EXPECT_EQ(rows.value(0, rows.indexOf("SrvType")).toString(), "EXAMINATION FEE");
    EXPECT_EQ(outdoor::VoucherSlipRows(qint64(1001)).size(), 0);
}

}  // namespace

TEST_F(OutdoorStores, TheSerialsAroundAVoucherAndASavedVoucherReadBack) {
    // No voucher: the answers for none.
    EXPECT_EQ(outdoor::LastVoucherSerial(), -1);
    EXPECT_EQ(outdoor::FirstVoucherSerial(), 0);
    EXPECT_EQ(outdoor::VoucherSerialBefore(1000), -1);
    EXPECT_EQ(outdoor::VoucherSerialAfter(1000), 0);
    EXPECT_FALSE(outdoor::SavedVoucherOf(1000).has_value());
    EXPECT_FALSE(outdoor::ChoicesOfVoucher(1000).has_value());

    for (qint64 serial : {1000, 1004, 1009}) save(header(serial), twoLines());
    struct Case {
        qint64 at;
        double before, after;
    };
    for (const Case& c : {Case{1000, -1, 1004}, Case{1004, 1000, 1009}, Case{1009, 1004, 0}, Case{1006, 1004, 1009}}) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(outdoor::VoucherSerialBefore(c.at), c.before);
        EXPECT_EQ(outdoor::VoucherSerialAfter(c.at), c.after);
    }
    EXPECT_EQ(outdoor::LastVoucherSerial(), 1009);
    EXPECT_EQ(outdoor::FirstVoucherSerial(), 1000);

    const std::optional<outdoor::SavedVoucher> v = outdoor::SavedVoucherOf(1004);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->token.toString(), "TKN-1004");
    EXPECT_DOUBLE_EQ(v->grandTotal.toDouble(), 630);
    EXPECT_EQ(v->type.toString(), "Tavk");
    const std::optional<outdoor::VoucherChoices> choices = outdoor::ChoicesOfVoucher(1004);
    ASSERT_TRUE(choices.has_value());
    EXPECT_EQ(choices->disease.toString(), "FEVER");
    EXPECT_TRUE(choices->billedNo.isNull()) << "the store writes what it is given";

    // Lines by their line number, whatever order they were written in.
    outdoorfx::sideExec("update voucherdetail set SrNo = 13 - SrNo where Vocher_Mianid = 1004");
    const QList<QVariantList> lines = outdoor::SavedVoucherLines(1004);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0][1].toString(), "X-RAY CHEST");
    EXPECT_DOUBLE_EQ(lines[0][3].toDouble(), 2);
    EXPECT_EQ(lines[1][1].toString(), "CBC");
    const QList<outdoor::ServiceOfLine> services = outdoor::ServicesOfVoucher(1004);
    ASSERT_EQ(services.size(), 2);
    EXPECT_EQ(services[0].service, "X-RAY CHEST");
    EXPECT_EQ(services[0].srvType, "RADIOLOGY");
}
