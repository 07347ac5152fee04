// The voucher print through a caller as the counter, the registration fee, the desk and the voucher
// reports use it: the copies that land in the spool folder, the laid-out slip, the switchable objects
// that carry from one print to the next, and the preview that stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPreview.h"
#include "outdoor/VoucherPrint.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/VoucherSlip.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

void register_outdoor_forms();

using outdoorfx::sideExec;
using namespace outdoor;

namespace {

struct Line {
    QString type, service;
    double rate, trials, discPercent, discRs, amount;
};

// The three lines of the sample voucher: 1350 before a general discount of Rs 50 and 10 %.
const QList<Line> kLines = {
    {"LABORATORY", "CBC", 400, 2, 10, 20, 700},
    {"RADIOLOGY", "X-RAY CHEST", 500, 1, 0, 0, 500},
    {"EXAMINATION FEE", "CONSULTATION FEE", 150, 1, 0, 0, 150},
};

class VoucherPrint : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        register_outdoor_forms();
        report::resetSharedDocuments();  // a new run: the slip's objects in their first state
        report::clearPrintLog();
        core::session().IsPwrUser = 0;
        sideExec("update b_service set Report='Same Day' where S_Name='CBC'");
        patient(1000, "Ali Raza");
        voucher(1000, "Dr. Amna Khan");
    }
    void TearDown() override {
        UnloadVoucherForm();
        OutdoorTest::TearDown();
    }

    static void patient(int id, const QString& name) {
        sideExec("insert into Patient_Information(P_ID,P_RegID,P_Name,P_Sof,P_NID,P_Age,P_AgeCal,P_Sex,P_Adress,"
                 "P_Phone,P_Area,P_Coments,Eby,dsable,WSD,dob) values (?,?,?,'Ahmed','',30,'Year','Male',"
                 "'Street 1','03001234567','CITY','','recep',0,'S / O','1987-01-01 10:00:00')",
                 {id, "OPD-" + QString::number(id), name});
    }
    // A counter voucher of kLines for patient OPD-1000, paid 1000 in cash, 165 on credit.
    static void voucher(int serial, const QVariant& doctor, bool withLines = true) {
        sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_RefDr,T_Service,T_Disease,T_PCondition,"
                 "T_Corp,TtlAmount,VcDis,GrandTtl,T_Cash,T_Cred,T_Eby,Dr_Coms,GrPrDis,NumtoText,T_Mo,Ward,Location,"
                 "VcType,T_Date) values (?,?,'OPD-1000',?,'CBC','None','Emergency','STATE BANK',1350,50,1165,1000,"
                 "165,'recep',10,10,'Rs. One Thousand One Hundred Sixty Five Only','NON','N/A','Tavk','Tavk',"
                 "'2018-03-14 09:30:00')",
                 {serial, "TKN-" + QString::number(serial), doctor});
        if (!withLines) return;
        int n = 0;
        for (const Line& l : kLines)
            sideExec("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,"
                     "DrComs,MnVcDisc) values (?,?,?,?,?,?,?,?,?,10,61.67)",
                     {serial, ++n, l.type, l.service, l.rate, l.trials, l.discRs, l.discPercent, l.amount});
    }

    static int spooled() {
        return QDir(report::printTarget().folder).entryList({"*.pdf"}, QDir::Files).size();
    }
    static bool anyWindowShown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) return true;
        return false;
    }
    // The single text of a named item on the page ("" when it is not placed).
    static QString named(const report::Page& page, const QString& name) {
        const QList<report::PlacedItem> items = page.named(name);
        return items.isEmpty() ? QString() : items.first().text;
    }
    static bool shows(const report::Page& page, const QString& object) { return !page.named(object).isEmpty(); }
    static QStringList lineTexts(const report::Page& page, const QString& item) {
        QStringList out;
        for (const report::PlacedItem& p : page.named(item)) out << p.text;
        return out;
    }
    static report::Page previewPage(VoucherPreview* form) {
        EXPECT_NE(form, nullptr);
        if (!form || ui::drive::need<report::ReportViewer>(form, "CRViewer1")->pageCount() == 0) return {};
        return ui::drive::need<report::ReportViewer>(form, "CRViewer1")->pages().first();
    }
    static report::Page printedPage(int job) {
        const QList<report::PrintJob> log = report::printLog();
        EXPECT_LT(job, log.size());
        if (job >= log.size() || log[job].pages.isEmpty()) return {};
        return log[job].pages.first();
    }
};

TEST_F(VoucherPrint, DirectPrintsLandOneCopyPerSlipWithItsCaptionAndLeaveNoWindow) {
    struct Case {
        const char* caller;
        bool twoCopies;
        QStringList captions;  // of the copies, in print order
    };
    const Case cases[] = {
        {"two slips (registration fee, counter, voucher forms)", true, {"FirstCopyCaption", "SecondCopyCaption"}},
        {"billed voucher: second slip only", false, {"SecondCopyCaption"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        report::clearPrintLog();
        const int before = spooled();
        EXPECT_TRUE(PrintVoucherSlips(1000, c.twoCopies));

        EXPECT_EQ(spooled() - before, c.captions.size());
        const QList<report::PrintJob> log = report::printLog();
        ASSERT_EQ(log.size(), c.captions.size());
        for (int i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].document, "crVouchers");
            EXPECT_EQ(log[i].copies, 1);
            EXPECT_EQ(log[i].files.size(), 1);
            const report::Page page = printedPage(i);
            EXPECT_EQ(named(page, "fldT_TokenID"), "TKN-1000");
            for (const QString& caption : {QString("FirstCopyCaption"), QString("SecondCopyCaption")})
                EXPECT_EQ(shows(page, caption), caption == c.captions[i]) << i << caption.toStdString();
            EXPECT_FALSE(shows(page, "HiddenObjectA"));
            EXPECT_FALSE(shows(page, "HiddenObjectB"));
        }
        EXPECT_EQ(core::session().PrintDirect, 1);
        EXPECT_EQ(core::session().PrintVcSrNo, 1000);
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
        EXPECT_EQ(ui::FormRegistry::instance("Rpt_Voucher"), nullptr);
        EXPECT_FALSE(anyWindowShown());
    }
    EXPECT_EQ(report::printLog().last().pages.first().named("SecondCopyCaption").first().text, "Patient Copy");
    EXPECT_EQ(report::printLog().size(), 1);
}

TEST_F(VoucherPrint, TheFormShownByTheRegistryPrintsWhileLoadingAndLeavesNoWindow) {
    // A caller that follows the protocol by the letter: objects, serial, mode, show, unload.
    SetSlip(Slip::Second);
    core::session().PrintVcSrNo = 1000;
    core::session().PrintDirect = 1;
    const int before = spooled();
    QWidget* form = ui::FormRegistry::open("Rpt_Voucher");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(spooled() - before, 1);
    EXPECT_EQ(form->windowTitle(), "Print Preview of Bill # 1000");
    UnloadVoucherForm();
    EXPECT_EQ(ui::FormRegistry::instance("Rpt_Voucher"), nullptr);

    // One that forgets to unload is left no window either.
    ui::FormRegistry::open("Rpt_Voucher");
    EXPECT_EQ(spooled() - before, 2);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(anyWindowShown());
}

TEST_F(VoucherPrint, ThePowerUserObjectShowsOnlyToPowerUsersAndStaysUntilACallerHidesIt) {
    // A normal user never sees it, whatever a caller left.
    reports::voucherSlip().setSuppress("PowerUserObject", false);
    EXPECT_FALSE(shows(previewPage(ViewVoucher(1000)), "PowerUserObject"));
    UnloadVoucherForm();
    reports::voucherSlip().setSuppress("PowerUserObject", false);
    ASSERT_TRUE(PrintVoucherSlips(1000, true, PowerUser::Unchanged));
    EXPECT_FALSE(shows(printedPage(0), "PowerUserObject"));
    EXPECT_FALSE(shows(printedPage(1), "PowerUserObject"));

    // A power user's "View Voucher" shows it ...
    core::session().IsPwrUser = 1;
    const report::Page view = previewPage(ViewVoucher(1000));
    EXPECT_EQ(named(view, "PowerUserObject"), "Issued by recep   Dr. commission 10 %");
    EXPECT_FALSE(shows(view, "FirstCopyCaption"));
    EXPECT_FALSE(shows(view, "HiddenObjectA"));
    UnloadVoucherForm();
    // ... and the registration-fee slips that follow, which leave it alone, still carry it.
    report::clearPrintLog();
    ASSERT_TRUE(PrintVoucherSlips(1000, true, PowerUser::Unchanged));
    EXPECT_TRUE(shows(printedPage(0), "PowerUserObject"));
    EXPECT_TRUE(shows(printedPage(1), "PowerUserObject"));
    // The counter hides it, for the power user too, and so does every later slip.
    report::clearPrintLog();
    ASSERT_TRUE(PrintVoucherSlips(1000, true));
    ASSERT_TRUE(PrintVoucherSlips(1000, true, PowerUser::Unchanged));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(shows(printedPage(i), "PowerUserObject")) << i;
}

TEST_F(VoucherPrint, TheCampHeadingShowsOnTheCampVouchersSlipsOnly) {
    ASSERT_TRUE(PrintVoucherSlips(1000, false));
    EXPECT_FALSE(shows(printedPage(0), "CampObject"));

    report::clearPrintLog();
    ASSERT_TRUE(PrintVoucherSlips(1000, true, PowerUser::Hide, Camp::Show));
    ASSERT_TRUE(PrintVoucherSlips(1000, false));                          // a counter voucher
    ASSERT_TRUE(PrintVoucherSlips(1000, true, PowerUser::Unchanged));     // a registration fee
    ASSERT_EQ(report::printLog().size(), 5);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(named(printedPage(i), "CampObject"), "GYNAE CAMP") << i;
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(shows(printedPage(i), "CampObject")) << i;
    EXPECT_FALSE(shows(previewPage(PreviewVoucher(1000)), "CampObject"));
}

TEST_F(VoucherPrint, AVoucherWithoutAKnownDoctorPrintsItsLinesOnce) {
    // A second doctor of the same name: the first entered is the one printed, and no line doubles.
    sideExec("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dsable) VALUES (9,'Dr. Amna Khan','SURGERY',0)");
    struct Case {
        const char* what;
        QVariant doctor;
        QString printedName, printedDept;
    };
    const Case cases[] = {
        {"no doctor chosen at the counter", "None", "", ""},
        {"registration fee without a doctor", "", "", ""},
        {"doctor name never written", QVariant(QMetaType(QMetaType::QString)), "", ""},
        {"doctor missing from the master", "Dr. Left Long Ago", "", ""},
        {"doctor name held twice in the master", "Dr. Amna Khan", "Dr. Amna Khan", "GENERAL MEDICINE"},
    };
    int serial = 1100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        voucher(++serial, c.doctor);
        report::clearPrintLog();
        ASSERT_TRUE(PrintVoucherSlips(serial, false));
        const report::Page page = printedPage(0);
        EXPECT_EQ(lineTexts(page, "lnSrvice"), QStringList({"CBC", "X-RAY CHEST", "CONSULTATION FEE"}));
        EXPECT_EQ(named(page, "fldDr_Name"), c.printedName);
        EXPECT_EQ(named(page, "fldDr_Dept"), c.printedDept);
        EXPECT_EQ(named(page, "fldGrandTtl"), "1,165.00");
    }
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
}

TEST_F(VoucherPrint, AServiceNameHeldTwiceInTheMasterStillPrintsWithTheFirstEnteredReportTime) {
    sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable, Report) VALUES "
             "(60,'CBC',450,'LABORATORY','Outdoor',0,'Next Day'),(61,'CONSULTATION FEE',0,'EXAMINATION FEE','Outdoor',1,NULL)");
    ASSERT_TRUE(PrintVoucherSlips(1000, true));
    EXPECT_EQ(lineTexts(printedPage(1), "lnReportTime"), QStringList({"Same Day", "", ""}));
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(VoucherPrint, ASerialWithoutAVoucherPreviewsEmptyAndIsNotPrinted) {
    // A preview shows the empty document, without a word.
    const report::Page empty = previewPage(PreviewVoucher(4242));
    EXPECT_EQ(ui::FormRegistry::instance("Rpt_Voucher")->windowTitle(), "Print Preview of Bill # 4242");
    EXPECT_TRUE(lineTexts(empty, "lnSrvice").isEmpty());
    EXPECT_EQ(named(empty, "fldT_TokenID"), "");
    EXPECT_TRUE(ui::script::shown().empty());
    UnloadVoucherForm();

    // A direct print prints nothing and says so, once for the two slips.
    voucher(1001, "None", false);  // a header whose lines never came
    struct Case {
        double serial;
        QString message;
    };
    const Case cases[] = {
        {4242, "Voucher # 4242 does not exist. Nothing is printed."},
        {1001, "Voucher # 1001 has no lines or no registered patient. Nothing is printed."},
    };
    for (const Case& c : cases) {
        ui::script::clear();
        const int before = spooled();
        EXPECT_FALSE(PrintVoucherSlips(c.serial, true));
        EXPECT_EQ(spooled(), before);
        EXPECT_TRUE(report::printLog().isEmpty());
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(ui::script::shown().front().title, "Velkor");
    }
}

TEST_F(VoucherPrint, AFailedPrintIsReportedOnceAndLeavesTheCallersTransactionAlone) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("not-a-folder");
    QFile(blocker).open(QIODevice::WriteOnly);
    const report::PrintTarget spool = report::printTarget();
    report::PrintTarget broken = spool;
    broken.folder = blocker + "/spool";
    report::setPrintTarget(broken);

    core::MainConn.BeginTrans();
    core::MainConn.Execute("insert into b_areas (Ar_ID, Ar_Name, Dsable) values (77,'Kept Area',0)");
    const bool printed = PrintVoucherSlips(1000, true);
    report::setPrintTarget(spool);
    core::MainConn.CommitTrans();

    EXPECT_FALSE(printed);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::texts().first().endsWith(" in procedure SelVc of Form Rpt_Voucher"))
        << ui::script::texts().first().toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "FormName='Rpt_Voucher' and ProcedureName='SelVc'"), 1);
    EXPECT_EQ(testdb::count("b_areas", "Ar_ID=77"), 1);
    EXPECT_FALSE(anyWindowShown());
}

TEST_F(VoucherPrint, ASecondPreviewBringsTheOpenOneForwardWithItsVoucher) {
    VoucherPreview* first = PreviewVoucher(1000);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(named(previewPage(first), "fldT_TokenID"), "TKN-1000");

    // The counter prints another voucher meanwhile: the preview is neither used nor changed.
    voucher(1001, "None");
    report::clearPrintLog();
    ASSERT_TRUE(PrintVoucherSlips(1001, true));
    EXPECT_EQ(named(printedPage(1), "fldT_TokenID"), "TKN-1001");
    EXPECT_EQ(ui::FormRegistry::instance("Rpt_Voucher"), first);

    VoucherPreview* again = PreviewVoucher(1001);
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->windowTitle(), "Print Preview of Bill # 1000");
    EXPECT_EQ(first->shownSerial(), 1000);
    EXPECT_EQ(named(previewPage(first), "fldT_TokenID"), "TKN-1000");
    // Its print button prints what it shows.
    report::clearPrintLog();
    ASSERT_TRUE(ui::drive::need<report::ReportViewer>(first, "CRViewer1")->printReport());
    EXPECT_EQ(named(printedPage(0), "fldT_TokenID"), "TKN-1000");
    EXPECT_FALSE(shows(printedPage(0), "SecondCopyCaption"));
}

TEST_F(VoucherPrint, BeforeAnyCallerSetsThemTheSlipShowsNoneOfItsSwitchableObjects) {
    core::session().IsPwrUser = 1;  // not even the power-user object, which the form leaves to power users
    core::session().PrintVcSrNo = 1000;
    core::session().PrintDirect = 0;
    const report::Page page = previewPage(ShowVoucherForm());
    EXPECT_EQ(named(page, "fldT_TokenID"), "TKN-1000");
    for (const QString& object : reports::voucherSlipObjects()) EXPECT_FALSE(shows(page, object)) << object.toStdString();
}

TEST_F(VoucherPrint, TheSlipShowsTheVoucherItsLinesTotalsAndWords) {
    ASSERT_TRUE(PrintVoucherSlips(1000, false));
    const report::Page page = printedPage(0);

    // Header
    const QList<std::pair<QString, QString>> header = {
        {"fldT_TokenID", "TKN-1000"},     {"fldT_SrNo", "1000"},
        {"fldT_Date", "14-03-2018 09:30"}, {"fldP_Name", "Ali Raza"},
        {"fldRelation", "S / O Ahmed"},    {"fldP_RegID", "OPD-1000"},
        {"fldAgeSex", "30 Year / Male"},   {"fldDr_Name", "Dr. Amna Khan"},
        {"fldDr_Dept", "GENERAL MEDICINE"}, {"fldT_PCondition", "Emergency"},
        {"fldT_Corp", "STATE BANK"},
    };
    for (const auto& [item, text] : header) EXPECT_EQ(named(page, item), text) << item.toStdString();

    // One line per service, in the order of the voucher
    const QList<std::pair<QString, QStringList>> lines = {
        {"lnSrvType", {"LABORATORY", "RADIOLOGY", "EXAMINATION FEE"}},
        {"lnSrvice", {"CBC", "X-RAY CHEST", "CONSULTATION FEE"}},
        {"lnRate", {"400.00", "500.00", "150.00"}},
        {"lnTrail", {"2", "1", "1"}},
        {"lnDisc", {"10", "0", "0"}},
        {"lnTrlDisc", {"20.00", "0.00", "0.00"}},
        {"lnAmount", {"700.00", "500.00", "150.00"}},
        {"lnReportTime", {"Same Day", "", ""}},
    };
    for (const auto& [item, texts] : lines) EXPECT_EQ(lineTexts(page, item), texts) << item.toStdString();

    // Totals, general discount, cash, credit and the amount in words
    const QList<std::pair<QString, QString>> totals = {
        {"fldTtlAmount", "1,350.00"}, {"fldVcDis", "50.00"},    {"fldGrPrDis", "10"},
        {"fldGrandTtl", "1,165.00"},  {"fldT_Cash", "1,000.00"}, {"fldT_Cred", "165.00"},
        {"fldNumtoText", "Rs. One Thousand One Hundred Sixty Five Only"},
    };
    for (const auto& [item, text] : totals) EXPECT_EQ(named(page, item), text) << item.toStdString();
    EXPECT_TRUE(page.hasText("Patient Copy"));
    EXPECT_TRUE(page.hasText("Net Amount"));

    // A registration fee writes no words of its own: the slip spells the net amount.
    sideExec("update vouchermaster set NumtoText=NULL where T_SrNo=1000");
    ASSERT_TRUE(PrintVoucherSlips(1000, false));
    EXPECT_EQ(named(printedPage(1), "fldNumtoText"), "Rs. One Thousand One Hundred Sixty Five Only");
}

// Under Xvfb (-platform xcb) with TAVK_SCREENSHOT_DIR set, the preview is saved as voucher-preview.png.
TEST_F(VoucherPrint, APreviewDraws) {
    VoucherPreview* form = PreviewVoucher(1000);
    ASSERT_NE(form, nullptr);
    form->resize(900, 820);
    ui::drive::need<report::ReportViewer>(form, "CRViewer1")->setZoom(110);
    QCoreApplication::processEvents();
    const QImage image = form->grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    EXPECT_GT(seen.size(), 20);
    const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(image.save(QDir(dir).filePath("voucher-preview.png")));
    }
}

}  // namespace
