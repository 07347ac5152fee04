// The voucher reports desk (RptVouchers) against the real server: the service detail's rows and
// title for each choice, the amount's refusals, a voucher of no doctor listed, the voucher preview
// and the logged view by serial, and the openers of the other reports.
#include <gtest/gtest.h>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "lab/reports/LabCountReport.h"
#include "outdoor/VoucherPrint.h"
#include "platform/data/Data.h"
#include "platform/report/Page.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/VoucherSlip.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

void register_outdoor_forms();
void register_lab_forms();
void register_reports_forms();

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

void load() {
    testdb::truncate({"b_depts", "b_doctors", "b_servicetype", "b_service", "vouchermaster", "voucherdetail",
                      "patient_information", "str_subitems", "loginprofile"});
    sideExec("INSERT INTO b_depts (Dept_ID, Dept_Name, Dsable) VALUES (1,'General Medicine',0)");
    sideExec("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dsable) VALUES (1,'Dr Amna','GENERAL MEDICINE',0)");
    sideExec("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (1,'Examination Fee',0),(2,'LABORATORY',0)");
    sideExec("INSERT INTO b_service (S_ID, S_Name, SrvType, Dsable) VALUES (1,'Consultation Fee','Examination Fee',0),"
             "(2,'CBC','LABORATORY',0)");
    sideExec("INSERT INTO str_subitems (ItmDES, StRType, Dsable) VALUES ('Gauze Roll','Hospital - Surgical Store',0)");
    sideExec("INSERT INTO patient_information (P_ID, P_RegID, P_Name) VALUES (1,'OPD-1','Ali Raza'),"
             "(1234,'OPD-1234','Sana Bibi')");
    // 2: the counter's voucher of no doctor ("None"); 3 marked by the accounts, 4 by the doctor.
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_Date, T_RefDr, VcStatus, CACancel, DaCancl) VALUES "
             "(1,'OPD-1','2017-05-02 09:00:00','Dr Amna','Posted','-','-'),"
             "(2,'OPD-1234','2017-05-03 09:00:00','None','Posted','-','-'),"
             "(3,'OPD-1','2017-05-04 09:00:00','Dr Amna','Cancelled','Cancelled','-'),"
             "(4,'OPD-1','2017-05-04 23:59:00',NULL,'Posted','-','Cancelled'),"
             "(5,'OPD-1','2017-05-05 00:00:00','Dr Amna','Posted','-','-')");
    sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, SrvType, Amount) VALUES "
             "(1,1,'Consultation Fee','Examination Fee',300),(1,2,'CBC','LABORATORY',500),"
             "(2,1,'Consultation Fee','Examination Fee',150),(3,1,'Gauze Roll','SURGICAL',50),"
             "(4,1,'CBC','LABORATORY',500),(5,1,'CBC','LABORATORY',500)");
}

const report::Document* shown(QWidget* f) { return need<report::ReportViewer>(f, "CRViewer1")->reportSource(); }

QStringList rows(const report::Document& d) {
    QStringList out;
    for (int i = 0; i < d.data().size(); ++i) {
        const report::Row r(&d.data(), i);
        out << r["T_SrNo"].toString() + "|" + r["Srvice"].toString();
    }
    out.sort();
    return out;
}

QStringList activity() {
    data::Recordset rs;
    rs.Open("SELECT Operations FROM loginprofile ORDER BY LgDate, LogID", core::MainConn);
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

class VoucherReportsTest : public outdoorfx::OutdoorTest {
protected:
    static void SetUpTestSuite() {
        register_outdoor_forms();
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        OutdoorTest::SetUp();
        load();
        report::resetSharedDocuments();
        LabCountReport::setReportFrom(QString());
        ui::script::enable();
    }
    void TearDown() override {
        outdoor::UnloadVoucherForm();
        ui::FormRegistry::closeAll();
        OutdoorTest::TearDown();
    }
    QWidget* desk() {
        ui::FormRegistry::closeAll();
        QWidget* f = ui::FormRegistry::open("RptVouchers");
        type(f, "DD1", "2017-05-01");
        type(f, "DD2", "2017-05-04");
        return f;
    }
};

TEST_F(VoucherReportsTest, ServiceDetailByEachChoiceWithItsTitlePieces) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> choose;
        QStringList rows;
        const char* pieces;
    };
    const Case cases[] = {
        {"no choice: every status, a voucher of no doctor too", [](QWidget*) {},
         {"1|CBC", "1|Consultation Fee", "2|Consultation Fee", "3|Gauze Roll", "4|CBC"}, " (All Vc)"},
        {"an examination fee's amount",
         [](QWidget* f) {
             pick(f, "CmbSrvType", "EXAMINATION FEE");
             type(f, "txtAmount", "300");
         },
         {"1|Consultation Fee"}, " Service Type - EXAMINATION FEE   Having Amount 300/- (All Vc)"},
        {"the history number", [](QWidget* f) { type(f, "txtRegNo", "1234"); }, {"2|Consultation Fee"},
         " (All Vc) Of History No - 1234"},
        {"a service and a store item must both match",
         [](QWidget* f) {
             pick(f, "CmbSrvType", "LABORATORY");
             pick(f, "cmbService", "CBC");
             pick(f, "cmbServiceMed", "GAUZE ROLL");
         },
         {}, " Service Type - LABORATORY Service Name - CBC Medicine  - GAUZE ROLL (All Vc)"},
        {"marked by the accounts, whatever the doctor",
         [](QWidget* f) {
             pick(f, "cmbRefDoctor", "DR AMNA");
             pick(f, "cmbVcType", "Marked By CA");
         },
         {"3|Gauze Roll"}, " Dr Name - DR AMNA   ( Marked By CA ) Vc"},
        {"marked by the doctor", [](QWidget* f) { pick(f, "cmbVcType", "Marked By DA"); }, {"4|CBC"},
         "   ( Marked By DA ) Vc"},
        {"a status", [](QWidget* f) { pick(f, "cmbVcType", "Posted"); },
         {"1|CBC", "1|Consultation Fee", "2|Consultation Fee", "4|CBC"}, "   ( Posted ) Vc"},
        {"a department narrows to its doctors", [](QWidget* f) { pick(f, "CmbDrDept", "GENERAL MEDICINE"); },
         {"1|CBC", "1|Consultation Fee", "3|Gauze Roll"}, " Dept - GENERAL MEDICINE (All Vc)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* f = desk();
        c.choose(f);
        click(f, "AMButton6");
        ASSERT_NE(shown(f), nullptr);
        EXPECT_EQ(rows(*shown(f)), c.rows);
        const QString title = " ** " + core::session().CurFYear +
                              " ** Detail of Services  From 01-May-2017 to 04-May-2017" + c.pieces;
        EXPECT_EQ(shown(f)->title(), title);
        EXPECT_EQ(f->windowTitle(), title);
        EXPECT_EQ(shown(f)->name(), "Vouchers_Sel_Rpt");
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
}

TEST_F(VoucherReportsTest, TheServiceDetailPrintsMoneyWithItsPaiseAndATotalOfItsLines) {
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_Date, T_RefDr, VcStatus, CACancel, DaCancl) VALUES "
             "(6,'OPD-1','2017-05-06 09:00:00','Dr Amna','Posted','-','-')");
    sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, SrvType, Rate, Trail, Disc, Amount) VALUES "
             "(6,1,'CBC','LABORATORY',393.75,1,0,393.75),(6,2,'CBC','LABORATORY',1085,2,0,2170)");
    QWidget* f = desk();
    type(f, "DD1", "2017-05-06");
    type(f, "DD2", "2017-05-06");
    click(f, "AMButton6");
    ASSERT_NE(shown(f), nullptr);
    QStringList rates, amounts, totals;
    for (const report::Page& p : shown(f)->layout()) {
        for (const report::PlacedItem& i : p.named("Rate")) rates << i.text;
        for (const report::PlacedItem& i : p.named("Amount")) amounts << i.text;
        for (const report::PlacedItem& i : p.named("AmountTotal")) totals << i.text;
    }
    rates.sort();
    amounts.sort();
    EXPECT_EQ(rates, (QStringList{"1,085.00", "393.75"}));
    EXPECT_EQ(amounts, (QStringList{"2,170.00", "393.75"}));
    EXPECT_EQ(totals, QStringList{"2,563.75"});
}

TEST_F(VoucherReportsTest, AnAmountNeedsANumberAndTheExaminationFee) {
    const struct {
        const char* type;
        const char* amount;
        const char* message;
    } cases[] = {{"LABORATORY", "300", "Invalid Service . Please select Examination Fee"},
                 {"", "300", "Invalid Service . Please select Examination Fee"},
                 {"EXAMINATION FEE", "3OO", "Invalid Amount"},
                 // Grouped or with a decimal comma: once searched as 300 and 15 under a title of "3,00".
                 {"EXAMINATION FEE", "3,00", "Invalid Amount"},
                 {"EXAMINATION FEE", "1,5", "Invalid Amount"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " " + c.amount);
        QWidget* f = desk();
        ui::script::clear();
        if (*c.type) pick(f, "CmbSrvType", c.type);
        type(f, "txtAmount", c.amount);
        click(f, "AMButton6");
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(shown(f), nullptr);
    }
}

TEST_F(VoucherReportsTest, AVoucherBySerialIsPreviewedOrViewedAndLogged) {
    QWidget* f = desk();
    EXPECT_EQ(f->windowTitle(), "Vouchers Report");
    // Empty box: the scroll opens; View Voucher does nothing.
    click(f, "AMButton5");
    EXPECT_EQ(ui::FormRegistry::instance("Rpt_Voucher"), nullptr);
    click(f, "AMButton1");
    EXPECT_NE(ui::FormRegistry::instance("Rpt_CashDpst"), nullptr);
    // No whole number: refused naming the box, by either button; nothing shown or logged.
    for (const char* typed : {"20x", "2,002", "1.5"}) {
        for (const char* button : {"AMButton1", "AMButton5"}) {
            SCOPED_TRACE(std::string(typed) + " " + button);
            ui::script::clear();
            type(f, "txtVcNO", typed);
            click(f, button);
            EXPECT_EQ(ui::script::texts(),
                      QStringList{QString("Vocuher No must be a whole number: \"%1\" is not one.").arg(typed)});
            ASSERT_FALSE(ui::script::shown().empty());
            EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
            EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
            EXPECT_EQ(ui::FormRegistry::instance("Rpt_Voucher"), nullptr);
        }
    }
    EXPECT_TRUE(activity().isEmpty());
    ui::script::clear();

    type(f, "txtVcNO", "1");
    click(f, "AMButton1");
    EXPECT_NE(ui::FormRegistry::instance("Rpt_Voucher"), nullptr);
    EXPECT_EQ(core::session().PrintVcSrNo, 1);
    EXPECT_TRUE(reports::voucherSlip().suppressed("FirstCopyCaption"));
    EXPECT_TRUE(reports::voucherSlip().suppressed("SecondCopyCaption"));
    EXPECT_TRUE(activity().isEmpty()) << "the preview writes no line";
    outdoor::UnloadVoucherForm();

    core::session().IsPwrUser = 0;
    click(f, "AMButton5");
    EXPECT_TRUE(reports::voucherSlip().suppressed("PowerUserObject"));
    outdoor::UnloadVoucherForm();
    core::session().IsPwrUser = 1;
    type(f, "txtVcNO", "2");
    click(f, "AMButton5");
    EXPECT_FALSE(reports::voucherSlip().suppressed("PowerUserObject"));
    EXPECT_EQ(activity(), QStringList({"View Voucher : 1", "Pwr User : View Voucher : 2"}));
}

TEST_F(VoucherReportsTest, TheOpenersOpenTheirFormsAndTheCountInItsGeneralMode) {
    const struct {
        const char* button;
        const char* form;
    } openers[] = {{"AMButton2", "RptVcDrORdept"},
                   {"AMButton4", "Rpt_CashDpst"},
                   {"cmdIncome", "rpt_VoucherIncome"},
                   {"Command1", "Rpt_Voucher"},
                   {"cmdLabCount", "rpt_LabCount"}};
    for (const auto& o : openers) {
        SCOPED_TRACE(o.button);
        QWidget* f = desk();
        click(f, o.button);
        EXPECT_NE(ui::FormRegistry::instance(o.form), nullptr);
    }
    QWidget* count = ui::FormRegistry::instance("rpt_LabCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->property("ReportFrom").toString(), "");
    EXPECT_TRUE(items(count, "CmbSrvType").contains("EXAMINATION FEE")) << "every enabled type: the general mode";
}

}  // namespace
