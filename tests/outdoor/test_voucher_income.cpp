// The voucher income report (rpt_VoucherIncome with cr_VoucherIncome) through its form against the
// real server: the rows handed to the document, its title and its doctor-wise sections.
#include <gtest/gtest.h>

#include <QComboBox>

#include "core/startup/Session.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/VoucherIncome.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

void register_outdoor_forms();
void register_reports_forms();

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

void load() {
    testdb::truncate({"b_depts", "b_doctors", "b_servicetype", "b_service", "vouchermaster", "voucherdetail"});
    sideExec("INSERT INTO b_depts (Dept_ID, Dept_Name, Dsable) VALUES (1,'General Medicine',0),(2,'Dental Department',0)");
    // "Dr Amna" is held twice: the lowest key counts.
    sideExec("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dsable) VALUES (1,'Dr Amna','GENERAL MEDICINE',0),"
             "(2,'Dr Bilal','DENTAL DEPARTMENT',0),(3,'Dr Amna','DENTAL DEPARTMENT',0)");
    sideExec("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (1,'LABORATORY',0),(2,'DENTAL',0),"
             "(3,'CARDIOLOGY',1)");
    // "CBC" is held twice as well.
    sideExec("INSERT INTO b_service (S_ID, S_Name, SrvType, SrvGroup, Dsable) VALUES (1,'CBC','LABORATORY','Blood',0),"
             "(2,'CBC','LABORATORY','Other',0),(3,'Scaling','DENTAL',NULL,0),(4,'LFT','LABORATORY','Chem',1)");
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_Date, T_RefDr, VcStatus) VALUES "
             "(1,'OPD-1','2017-05-02 09:00:00','Dr Amna','Posted'),(2,'OPD-2','2017-05-04 23:59:00','Dr Bilal',"
             "'Cancelled'),(3,'OPD-1','2017-05-05 00:00:00','Dr Amna','Posted')");
    sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, SrvType, Trail, Amount) VALUES "
             "(1,1,'CBC','LABORATORY',3,1500),(1,2,'Scaling','DENTAL',1,800),(2,1,'CBC','LABORATORY',1,500),"
             "(2,2,'Old Service','LABORATORY',1,200),(3,1,'CBC','LABORATORY',1,500)");
}

const report::Document* shown(QWidget* f) { return need<report::ReportViewer>(f, "CRViewer1")->reportSource(); }

QStringList rows(const report::Document& d) {
    QStringList out;
    for (int i = 0; i < d.data().size(); ++i) {
        const report::Row r(&d.data(), i);
        out << QStringList{r["SrvType"].toString(), r["Srvice"].toString(), r["TotalNo"].toString(),
                           QString::number(r["Amount"].toDouble()), r["SrvGroup"].toString(), r["T_RefDr"].toString(),
                           r["DrDept"].toString()}
                   .join("|");
    }
    out.sort();
    return out;
}

class VoucherIncomeTest : public outdoorfx::OutdoorTest {
protected:
    static void SetUpTestSuite() {
        register_outdoor_forms();
        register_reports_forms();
    }
    void SetUp() override {
        OutdoorTest::SetUp();
        load();
        ui::script::enable();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        OutdoorTest::TearDown();
    }
};

TEST_F(VoucherIncomeTest, CountsAndSumsPerServiceWithTheChoicesAndTheDoctorWiseSections) {
    struct Case {
        const char* name;
        const char* from;
        const char* dept;
        const char* doctor;
        const char* type;
        bool doctorWise;
        QStringList rows;
        const char* titleTail;
    };
    const Case cases[] = {
        {"per service, every status", "2017-05-01", "", "", "", false,
         {"DENTAL|Scaling|1|800|||", "LABORATORY|CBC|2|2000|Blood||", "LABORATORY|Old Service|1|200|||"}, ""},
        {"doctor-wise", "2017-05-01", "", "", "", true,
         {"DENTAL|Scaling|1|800||Dr Amna|GENERAL MEDICINE", "LABORATORY|CBC|1|1500|Blood|Dr Amna|GENERAL MEDICINE",
          "LABORATORY|CBC|1|500|Blood|Dr Bilal|DENTAL DEPARTMENT",
          "LABORATORY|Old Service|1|200||Dr Bilal|DENTAL DEPARTMENT"},
         ""},
        {"a department", "2017-05-01", "DENTAL DEPARTMENT", "", "", false,
         {"LABORATORY|CBC|1|500|Blood||", "LABORATORY|Old Service|1|200|||"}, " Dept - DENTAL DEPARTMENT"},
        {"a doctor and a type", "2017-05-01", "", "DR AMNA", "LABORATORY", false, {"LABORATORY|CBC|1|1500|Blood||"},
         " Doctor - DR AMNA Srvice Type - LABORATORY"},
        {"from after to", "2017-05-05", "", "", "", false, {}, ""},
    };
    QWidget* f = ui::FormRegistry::open("rpt_VoucherIncome");
    EXPECT_EQ(f->windowTitle(), "Voucher Income");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists keep a choice: each case on a freshly opened form.
        ui::FormRegistry::closeAll();
        f = ui::FormRegistry::open("rpt_VoucherIncome");
        type(f, "DtpFrom", c.from);
        type(f, "DtpTo", "2017-05-04");
        if (*c.dept) pick(f, "CmbDrDept", c.dept);
        if (*c.doctor) pick(f, "cmbRefDoctor", c.doctor);
        if (*c.type) pick(f, "CmbSrvType", c.type);
        tick(f, "chkDrWise", c.doctorWise);
        click(f, "AMButton1");
        ASSERT_NE(shown(f), nullptr);
        EXPECT_EQ(rows(*shown(f)), c.rows);
        const QString fmt = rt::workstationDateFormat();
        EXPECT_EQ(shown(f)->title(), " ** " + core::session().CurFYear + " ** Vouchers Income From " +
                                         QDate::fromString(c.from, Qt::ISODate).toString(fmt) + " to " +
                                         QDate(2017, 5, 4).toString(fmt) + c.titleTail);
        EXPECT_EQ(shown(f)->suppressed(reports::kGrpDeptDr), !c.doctorWise);
        EXPECT_EQ(shown(f)->suppressed(reports::kGrpRefDr), !c.doctorWise);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
}

TEST_F(VoucherIncomeTest, TheServiceListFollowsTheType) {
    QWidget* f = ui::FormRegistry::open("rpt_VoucherIncome");
    EXPECT_EQ(items(f, "CmbSrvType"), QStringList({"LABORATORY", "DENTAL"}));
    pick(f, "CmbSrvType", "DENTAL");
    EXPECT_EQ(items(f, "cmbService"), QStringList({"SCALING"}));
    pick(f, "CmbSrvType", "LABORATORY");
    EXPECT_EQ(items(f, "cmbService"), QStringList({"CBC", "CBC"}));
    pick(f, "cmbService", "CBC");
    type(f, "DtpFrom", "2017-05-01");
    type(f, "DtpTo", "2017-05-04");
    click(f, "AMButton1");
    EXPECT_EQ(rows(*shown(f)), QStringList({"LABORATORY|CBC|2|2000|Blood||"}));
}

}  // namespace
