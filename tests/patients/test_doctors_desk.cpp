// The doctor's desk driven as a doctor would, against the real server, with consultation tokens as
// the counter writes them: the awaiting list, every refusal of the save, a saved consultation with
// and without lines, a failure inside the save, two desks taking one key, the two printouts and the
// voucher preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPreview.h"
#include "outdoor/VoucherPrint.h"
#include "patients/DoctorsDesk.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/outdoor/VoucherSlip.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/PatientsFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using namespace patientsfx;
using outdoorfx::issueToken;
using outdoorfx::sideExec;

namespace {

class DoctorsDeskTest : public patientsfx::DeskTest {
protected:
    static report::ViewerDialog* preview(DoctorsDesk* f) { return find<report::ViewerDialog>(f, "RptDrPreview"); }
};

TEST_F(DoctorsDeskTest, TheAwaitingListHoldsTheChosenDoctorsPostedUnconsultedConsultationTokens) {
    DoctorsDesk* f = open();
    // Opening lists the vouchers whose doctor is empty.
    EXPECT_EQ(listed(f), QStringList{"TKN-1007"});
    EXPECT_EQ(cell(f, "FGrid", 0, 1), "Patient ID");
    EXPECT_EQ(cell(f, "FGrid", 0, 3), "Vocher No");

    // A pick with the mouse alone does not reload; Enter does.
    pick(f, "cmbRefDoctor", kAmna);
    EXPECT_EQ(listed(f), QStringList{"TKN-1007"});
    pressEnter(f, "cmbRefDoctor");
    const QStringList amna = {"TKN-1000", "TKN-1001", "TKN-1002"};
    EXPECT_EQ(listed(f), amna);
    EXPECT_EQ(cell(f, "FGrid", 1, 1), "OPD-1000");
    EXPECT_EQ(cell(f, "FGrid", 3, 2), "Omar O'Neil");
    EXPECT_EQ(cell(f, "FGrid", 1, 4), "150");

    // Refresh again and again shows the same list once.
    click(f, "AMButton2");
    click(f, "AMButton2");
    EXPECT_EQ(listed(f), amna);

    chooseDoctor(f, kBilal);
    EXPECT_EQ(listed(f), QStringList{"TKN-1004"});
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(DoctorsDeskTest, ARefreshWhileTheListFillsStartsNoSecondFill) {
    DoctorsDesk* f = open();
    pick(f, "cmbRefDoctor", kAmna);
    // The list serves the event queue after each row: a click queued meanwhile arrives during the
    // fill.
    int clicks = 0;
    QMetaObject::invokeMethod(f, [&] {
        ++clicks;
        click(f, "AMButton2");
    }, Qt::QueuedConnection);
    click(f, "AMButton2");
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(listed(f), (QStringList{"TKN-1000", "TKN-1001", "TKN-1002"}));
}

TEST_F(DoctorsDeskTest, EachRefusalOfTheSaveShowsItsMessageAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(DoctorsDeskTest*, DoctorsDesk*)> setUp;
        QString message;
    };
    const Case cases[] = {
        {"no patient picked", [](auto*, DoctorsDesk* f) { chooseDoctor(f, kAmna); vitals(f); }, "Please select Patient"},
        {"letters in the discount box",
         [](auto*, DoctorsDesk* f) {
             chooseDoctor(f, kAmna);
             pickToken(f, "TKN-1000");
             vitals(f);
             type(f, "txtDisPage", "ten");
         },
         "Please select Patient"},
        {"an empty discount box",
         [](auto*, DoctorsDesk* f) {
             chooseDoctor(f, kAmna);
             pickToken(f, "TKN-1000");
             vitals(f);
             type(f, "txtDisPage", "");
         },
         "Please select Patient"},
        {"no doctor chosen",
         [](auto*, DoctorsDesk* f) {
             pickToken(f, "TKN-1007");
             vitals(f);
         },
         "Select Doctor Name"},
        {"only history and diagnosis",
         [](auto*, DoctorsDesk* f) {
             chooseDoctor(f, kAmna);
             pickToken(f, "TKN-1000");
             type(f, "txtHistory", "Cough");
             type(f, "txtDiagnose", "Cold");
             type(f, "txtOthrMed", "Steam");
         },
         "Nothing to Save"},
        {"a patient of another doctor",
         [](auto*, DoctorsDesk* f) {
             chooseDoctor(f, kAmna);
             pickToken(f, "TKN-1000");
             vitals(f);
             pick(f, "cmbRefDoctor", kBilal);
         },
         "Select Patient is in A/c of DR. AMNA KHAN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DoctorsDesk* f = open();
        c.setUp(this, f);
        ui::script::clear();
        const QString typedBp = text(f, "txtBP"), typedDiagnosis = text(f, "txtDiagnose");
        click(f, "cmdSAVE");
        EXPECT_EQ(messages(), (std::vector<Msg>{{c.message, ui::vbInformation, "Velkor"}}));
        EXPECT_EQ(testdb::count("DrCheckOne"), 0);
        EXPECT_EQ(testdb::count("drchecktests"), 0);
        EXPECT_EQ(testdb::count("vouchermaster", "DrChked=1"), 1);
        // What was typed stays.
        EXPECT_EQ(text(f, "txtBP"), typedBp);
        EXPECT_EQ(text(f, "txtDiagnose"), typedDiagnosis);
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // No at the prompt.
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1000");
    vitals(f);
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, kPrompt);
    EXPECT_EQ(testdb::count("DrCheckOne"), 0);
    EXPECT_EQ(drChked(1000), 0);
    EXPECT_EQ(text(f, "txtBP"), "120/80");
}

TEST_F(DoctorsDeskTest, AConsultationOfVitalsAloneIsStoredMarkedAndPrinted) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1002");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1002");
    EXPECT_EQ(text(f, "txtPatid"), "OPD-1002");
    EXPECT_EQ(text(f, "txtPatInfo"), "Omar O'Neil");
    vitals(f);
    type(f, "txtDisPage", "15");
    type(f, "DtpNxtApp", "2031-05-20 10:30:00");
    const QDateTime before = outdoorfx::serverNow();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    data::Recordset r = core::MainConn.Query("select * from DrCheckOne");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Fields("DrChkID").toInt(), 1000);
    EXPECT_EQ(r.Fields("TokNo").toString(), "TKN-1002");
    EXPECT_EQ(r.Fields("PatID").toString(), "OPD-1002");
    EXPECT_EQ(r.Fields("Bp").toString(), "120/80");
    EXPECT_EQ(r.Fields("Puls").toString(), "72");
    EXPECT_EQ(r.Fields("Weit").toString(), "70 kg");
    EXPECT_EQ(r.Fields("NxtApp").toDateTime(), QDateTime(QDate(2031, 5, 20), QTime(10, 30)));
    EXPECT_EQ(r.Fields("Histry").toString(), "Cough for a week");
    EXPECT_EQ(r.Fields("Diagnose").toString(), "Bronchitis");
    EXPECT_EQ(r.Fields("DisPer").toDouble(), 15);
    EXPECT_EQ(r.Fields("Remrk").toString(), "Rest; plenty of fluids");
    EXPECT_EQ(r.Fields("Eby").toString(), kAmna);
    EXPECT_GE(r.Fields("Edate").toDateTime().addSecs(1), before);
    EXPECT_EQ(r.Fields("RepOpr").toString(), "recep");
    EXPECT_EQ(testdb::count("drchecktests"), 0);
    EXPECT_EQ(testdb::count("PateintHistory"), 0);
    EXPECT_EQ(testdb::count("loginprofile"), 0);
    EXPECT_EQ(drChked(1002), 1);

    // The desk is cleared and the patient has left the list.
    EXPECT_EQ(listed(f), (QStringList{"TKN-1000", "TKN-1001"}));
    EXPECT_EQ(text(f, "txtTokenNo"), "");
    EXPECT_EQ(text(f, "txtBP"), "");
    EXPECT_EQ(text(f, "txtDisPage"), "0");
    EXPECT_EQ(text(f, "cmbRefDoctor"), kAmna);

    // The printout of the consultation, maximised.
    report::ViewerDialog* p = preview(f);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->windowState() & Qt::WindowMaximized);
    const QList<report::Page> pages = p->viewer()->pages();
    EXPECT_EQ(namedTexts(pages, "fldDrChkID"), QStringList{"1000"});
    EXPECT_EQ(namedTexts(pages, "fldP_Name"), QStringList{"Omar O'Neil"});
    EXPECT_EQ(namedTexts(pages, "fldBp"), QStringList{"120/80"});
    EXPECT_EQ(namedTexts(pages, "fldDiagnose"), QStringList{"Bronchitis"});
    EXPECT_EQ(namedTexts(pages, "fldNxtApp"), QStringList{"20/05/2031"});
    EXPECT_TRUE(namedTexts(pages, "LineText").isEmpty());

    // The next consultation takes the next key.
    pickToken(f, "TKN-1000");
    type(f, "txtPulse", "80");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(value("select max(DrChkID) from DrCheckOne").toInt(), 1001);
    EXPECT_EQ(namedTexts(preview(f)->viewer()->pages(), "fldDrChkID"), QStringList{"1001"});
}

TEST_F(DoctorsDeskTest, AConsultationWithLinesWritesThemWithTheirHistoryEvents) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1000");
    type(f, "txtBP", "110/70");
    type(f, "txtDisPage", "10");
    // The lines as the pickers hand them in.
    f->Add2Selection(5, "CBC", 400, "LABORATORY");
    f->Add2Selection(6, "Lipid O'Profile", 650, "LABORATORY");
    type(f, "txtMedSchudle", "1+1");
    f->SelMed("Brufen 400mg");
    type(f, "txtMedSchudle", "");
    f->SelMed("Calpol Syrup");
    type(f, "txtOthrMed", "Steam inhalation");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    data::Recordset t = core::MainConn.Query(
        "select DT_ID, DT_SrNo, SrvCode, DT_Srvice, DT_Rate, DT_Trail, DT_TrlDisc, DT_Amount, DT_DistoPat, DT_SrvType,"
        " Schdul, chkType, PayStatus from drchecktests order by chkType desc, DT_SrNo is null, DT_SrNo");
    struct Row {
        QVariant srNo;
        QString code, service;
        QVariant rate, trail, trialDisc, amount, toPatient;
        QVariant type, schedule;
        QString kind;
    };
    const QVariant null;
    const Row expected[] = {
        {1, "5", "CBC", 400.0, 1.0, 0.0, 400.0, 10.0, "LABORATORY", null, "Tests"},
        {2, "6", "Lipid O'Profile", 650.0, 1.0, 0.0, 650.0, 10.0, "LABORATORY", null, "Tests"},
        {1, "TAB-0002", "Brufen 400mg", 8.0, null, null, null, null, "TABLETS", "1+1", "Med"},
        {2, "SYR-0001", "Calpol Syrup", 90.0, null, null, null, null, "SYRUPS", "-", "Med"},
        {null, "Others", "Steam inhalation", null, null, null, null, null, null, null, "Med"},
    };
    ASSERT_EQ(t.RecordCount(), 5);
    for (const Row& e : expected) {
        SCOPED_TRACE(e.service.toStdString());
        EXPECT_EQ(t.Fields("DT_ID").toInt(), 1000);
        EXPECT_EQ(t.Fields("DT_SrNo").isNull(), e.srNo.isNull());
        EXPECT_EQ(t.Fields("DT_SrNo").toInt(), e.srNo.toInt());
        EXPECT_EQ(t.Fields("SrvCode").toString(), e.code);
        EXPECT_EQ(t.Fields("DT_Srvice").toString(), e.service);
        for (const auto& [column, v] : {std::pair{"DT_Rate", e.rate}, {"DT_Trail", e.trail},
                                        {"DT_TrlDisc", e.trialDisc}, {"DT_Amount", e.amount},
                                        {"DT_DistoPat", e.toPatient}}) {
            EXPECT_EQ(t.Fields(column).isNull(), v.isNull()) << column;
            if (!v.isNull()) {
                EXPECT_EQ(t.Fields(column).toDouble(), v.toDouble()) << column;
            }
        }
        EXPECT_EQ(t.Fields("DT_SrvType").toString(), e.type.toString());
        EXPECT_EQ(t.Fields("Schdul").toString(), e.schedule.toString());
        EXPECT_EQ(t.Fields("chkType").toString(), e.kind);
        EXPECT_NE(t.Fields("PayStatus").toString(), "Done");
        t.MoveNext();
    }
    EXPECT_EQ(drChked(1000), 1);

    data::Recordset h = core::MainConn.Query(
        "select PatID, PatName, Descp, Dctr, EnType, Tble, SrvName, SrvType, RecptNo from PateintHistory order by AutoID");
    const QStringList events[] = {
        {"Refered Tests ", "CBC", "LABORATORY"},
        {"Refered Tests ", "Lipid O'Profile", "LABORATORY"},
        {"Refered Medicine", "Brufen 400mg", "-"},
        {"Refered Medicine", "Calpol Syrup", "-"},
        {"Refered Medicine", "Steam inhalation", "-"},
    };
    ASSERT_EQ(h.RecordCount(), 5);
    for (const QStringList& e : events) {
        EXPECT_EQ(h.Fields("PatID").toString(), "OPD-1000");
        EXPECT_EQ(h.Fields("PatName").toString(), "Ali Raza");
        EXPECT_EQ(h.Fields("Descp").toString(), e[0]);
        EXPECT_EQ(h.Fields("Dctr").toString(), kAmna);
        EXPECT_EQ(h.Fields("EnType").toString(), "OutDoor");
        EXPECT_EQ(h.Fields("Tble").toString(), "drchecktests");
        EXPECT_EQ(h.Fields("SrvName").toString(), e[1]);
        EXPECT_EQ(h.Fields("SrvType").toString(), e[2]);
        EXPECT_EQ(h.Fields("RecptNo").toString(), "DR-1000");
        h.MoveNext();
    }

    // The printout lists the lines; the desk has emptied both grids.
    EXPECT_EQ(namedTexts(preview(f)->viewer()->pages(), "LineText"),
              (QStringList{"Test 1: CBC", "Test 2: Lipid O'Profile", "Medicine 1: Brufen 400mg",
                           "Medicine 2: Calpol Syrup", "Medicine: Steam inhalation"}));
    EXPECT_EQ(rows(f, "FgSelTest"), 1);
    EXPECT_EQ(rows(f, "MGrid"), 1);
    EXPECT_EQ(listed(f), (QStringList{"TKN-1001", "TKN-1002"}));
}

TEST_F(DoctorsDeskTest, AFailedLineInsertLeavesNoConsultationNoMarkAndKeepsWhatWasTyped) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1001");
    vitals(f);
    f->Add2Selection(5, "CBC", 400, "LABORATORY");
    {
        outdoorfx::FailingInserts fail("drchecktests");
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_TRUE(ui::script::shown()[1].text.contains("injected failure")) << ui::script::shown()[1].text.toStdString();
    EXPECT_EQ(ui::script::shown()[1].icon(), 0);
    EXPECT_EQ(testdb::count("DrCheckOne"), 0);
    EXPECT_EQ(testdb::count("drchecktests"), 0);
    EXPECT_EQ(testdb::count("PateintHistory"), 0);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    EXPECT_EQ(drChked(1001), 0);
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1001");
    EXPECT_EQ(text(f, "txtBP"), "120/80");
    EXPECT_EQ(text(f, "txtDiagnose"), "Bronchitis");
    EXPECT_EQ(cell(f, "FgSelTest", 1, 2), "CBC");
    EXPECT_EQ(preview(f), nullptr);

    // Saved again, it is stored whole.
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::count("DrCheckOne"), 1);
    EXPECT_EQ(testdb::count("drchecktests"), 1);
    EXPECT_EQ(drChked(1001), 1);
}

// Another desk saves its consultation under the key this desk has just taken.
class OtherDeskFirst : public patients::KeyTakenListener {
public:
    void keyTaken(qint64 key) override {
        if (done_++) return;
        sideExec("insert into DrCheckOne (DrChkID, TokNo, PatID, Eby) values (?, 'TKN-1001', 'OPD-1001', ?)",
                 {key, kAmna});
    }

private:
    int done_ = 0;
};

TEST_F(DoctorsDeskTest, TwoDesksTakingOneKeyNeverLeaveTwoConsultationsUnderIt) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1000");
    vitals(f);
    OtherDeskFirst other;
    patients::setKeyTakenListener(&other);
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_TRUE(ui::script::shown()[1].text.contains("Duplicate", Qt::CaseInsensitive))
        << ui::script::shown()[1].text.toStdString();
    EXPECT_EQ(testdb::count("DrCheckOne"), 1);
    EXPECT_EQ(testdb::count("DrCheckOne", "TokNo='TKN-1000'"), 0);
    EXPECT_EQ(drChked(1000), 0);
    EXPECT_EQ(text(f, "txtBP"), "120/80");

    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(value("select TokNo from DrCheckOne where DrChkID=1001").toString(), "TKN-1000");
    EXPECT_EQ(drChked(1000), 1);
}

TEST_F(DoctorsDeskTest, HistoryPrintsThePatientsConsultations) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    // Ali's consultations 1000 and 1002 (with a test), Sana's 1001.
    issueToken(1010, 1000, "Dr. Amna Khan");
    issueToken(1011, 1000, "Dr. Amna Khan");
    for (const char* token : {"TKN-1000", "TKN-1001", "TKN-1010"}) {
        click(f, "AMButton2");
        pickToken(f, token);
        type(f, "txtBP", token);
        if (QString(token) == "TKN-1010") f->Add2Selection(5, "CBC", 400, "LABORATORY");
        click(f, "cmdSAVE");
    }
    ui::script::clear();

    // With no patient picked the history selects the empty id: no consultation.
    click(f, "AMButton1");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_TRUE(namedTexts(preview(f)->viewer()->pages(), "fldDrChkID").isEmpty());

    // Omar has none; Ali has two, newest first, each with its lines.
    pickToken(f, "TKN-1002");
    click(f, "AMButton1");
    EXPECT_TRUE(namedTexts(preview(f)->viewer()->pages(), "fldDrChkID").isEmpty());
    pickToken(f, "TKN-1011");
    click(f, "AMButton1");
    EXPECT_TRUE(ui::script::shown().empty());
    const QList<report::Page> ali = preview(f)->viewer()->pages();
    EXPECT_EQ(namedTexts(ali, "fldDrChkID"), (QStringList{"1002", "1000"}));
    EXPECT_EQ(namedTexts(ali, "fldBp"), (QStringList{"TKN-1010", "TKN-1000"}));
    EXPECT_EQ(namedTexts(ali, "LineText"), QStringList{"Test 1: CBC"});
    EXPECT_EQ(namedTexts(ali, "ConsultationCount"), QStringList{"2"});
    EXPECT_TRUE(allTexts(ali).contains("Ali Raza"));
    EXPECT_TRUE(preview(f)->windowState() & Qt::WindowMaximized);
}

TEST_F(DoctorsDeskTest, AFailingPrintoutShowsItsErrorInAPlainBox) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1000");
    testdb::Renamed gone("DrCheckOne");
    click(f, "AMButton1");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].icon(), 0);
    EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
}

TEST_F(DoctorsDeskTest, ViewDetailPreviewsThePickedTokensVoucherWithBothCopyCaptionsHidden) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    click(f, "AMButton4");
    EXPECT_EQ(ui::FormRegistry::instance("Rpt_Voucher"), nullptr);
    EXPECT_TRUE(ui::script::shown().empty());

    reports::voucherSlip().setSuppress("FirstCopyCaption", false);
    reports::voucherSlip().setSuppress("SecondCopyCaption", false);
    pickToken(f, "TKN-1001");
    click(f, "AMButton4");
    auto* v = qobject_cast<VoucherPreview*>(ui::FormRegistry::instance("Rpt_Voucher"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->shownSerial(), 1001);
    EXPECT_TRUE(reports::voucherSlip().suppressed("FirstCopyCaption"));
    EXPECT_TRUE(reports::voucherSlip().suppressed("SecondCopyCaption"));
    EXPECT_EQ(core::session().PrintDirect, 0);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(DoctorsDeskTest, ClearAndExitAskFirst) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1000");
    type(f, "txtBP", "120/80");
    ui::script::answer(ui::vbNo);
    click(f, "cmdClear");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1000");
    ui::script::answer(ui::vbYes);
    click(f, "cmdClear");
    EXPECT_EQ(text(f, "txtTokenNo"), "");
    EXPECT_EQ(text(f, "txtBP"), "");
    EXPECT_EQ(listed(f), (QStringList{"TKN-1000", "TKN-1001", "TKN-1002"}));
    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to clear form", "         Are You sure to clear form"}));

    ui::script::clear();
    ui::script::answer(ui::vbNo);
    click(f, "cmdExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(ui::FormRegistry::instance("FrmDoctorsDesk"), nullptr);
    ui::script::answer(ui::vbYes);
    click(f, "cmdExit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::FormRegistry::instance("FrmDoctorsDesk"), nullptr);
    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to Exit", "         Are You sure to Exit"}));
}

// Whether the whole of w is in sight: no widget between it and its window cuts any of it off.
bool inSight(QWidget* w) {
    QRect shown = w->rect();
    for (QWidget* p = w; p->parentWidget(); p = p->parentWidget()) {
        shown.translate(p->pos());
        shown &= p->parentWidget()->rect();
    }
    return shown.size() == w->size();
}

TEST_F(DoctorsDeskTest, TheDoctorsDeskCommandOpensTheDeskAfterTheWorkstationRightAndItFits) {
    testdb::truncate({"LoginRights", "Login_System_Rights"});
    core::session().WorkstationID = "TESTPC";
    MainWindow* main = MainWindow::Show();
    main->setWindowState(Qt::WindowNoState);
    main->resize(1366, 740);
    QApplication::processEvents();
    ui::script::clear();
    core::runMenuCommand(main, "mnuDoctorsDesk");
    EXPECT_EQ(ui::FormRegistry::instance("FrmDoctorsDesk"), nullptr);
    ASSERT_EQ(ui::script::shown().size(), 1u);

    sideExec("insert into Login_System_Rights (ComputerID, Service) values ('TESTPC', 'Doctors Desk')");
    ui::script::clear();
    core::runMenuCommand(main, "mnuDoctorsDesk");
    auto* f = qobject_cast<DoctorsDesk*>(ui::FormRegistry::instance("FrmDoctorsDesk"));
    ASSERT_NE(f, nullptr) << ui::script::texts().join(" / ").toStdString();
    EXPECT_TRUE(ui::script::shown().empty());
    f->Form_Activate();
    QApplication::processEvents();
    EXPECT_EQ(f->windowTitle(), "Doctor Desk");
    EXPECT_EQ(text(f, "txtFomCaption"), "Doctor Desk");
    for (const char* name : {"cmbRefDoctor", "FGrid", "AMButton1", "AMButton4", "txtTokenNo", "txtBP", "txtDisPage",
                             "txtRemarks", "TVTests", "FgSelTest", "CmbMedTypes", "txtMedSchudle", "MGrid",
                             "txtOthrMed", "cmdSAVE", "cmdExit"})
        EXPECT_TRUE(inSight(need<QWidget>(f, name))) << name;
    ui::FormRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete MainWindow::instance();
}

}  // namespace
