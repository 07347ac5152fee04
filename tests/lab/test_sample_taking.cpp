// Sample taking through its form against the real server, on tokens issued on the counter's tables:
// listing a token, ticking, the save under one laboratory number with the marks on the voucher lines,
// the notice, the activity line and the worksheet in the spool folder; the refusals in order; the
// numbering (first number, a number taken meanwhile, two connections at once); a test billed twice;
// a failure inside the save; the reset frame for the built-in login.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <future>
#include <thread>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "lab/samples/SampleStore.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/lab/ReceptionWorksheet.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

using namespace ui::drive;
using labfx::sideExec;

namespace {

constexpr int kDone = 3;  // the tick column
const QColor kGreen(192, 255, 192), kRed(255, 128, 128);
const QString kPatInfo = "41\r\nAmina Bibi W/O Karim Bux 34 Years\r\nFemale";

// A LAB_SAMPLES row as stored, every column in order.
QStringList sampleRows() {
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    data::Recordset rs = c.Query(
        "SELECT LabNo,BILLNO,InOutDoor,Patinfo,sRnO,Testd,Required,Doned,Eby,"
        "DATE_FORMAT(Edate,'%Y-%m-%d %H:%i:%s'),sWard,PatDet,PatName,AGE,sex FROM LAB_SAMPLES ORDER BY LabNo, sRnO");
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList cols;
        for (int i = 0; i < rs.FieldCount(); ++i) cols << rs.Fields(i).toString();
        out << cols.join('|');
    }
    return out;
}

// The sample marks of a token's voucher lines, by line: "SrNo:LabNo|SampleDone|SampleBy|SampleDate|Required|Status".
QStringList marks(qint64 token) {
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    data::Recordset rs = c.Query(
        "SELECT SrNo, LabNo, SampleDone, SampleBy, DATE_FORMAT(SampleDate,'%Y-%m-%d %H:%i:%s'), Required, SampleStatus "
        "FROM voucherdetail WHERE Vocher_Mianid = ? ORDER BY SrNo",
        {token});
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList cols;
        for (int i = 1; i < rs.FieldCount(); ++i) cols << (rs.Fields(i).isNull() ? "-" : rs.Fields(i).toString());
        out << rs.Fields(0).toString() + ":" + cols.join('|');
    }
    return out;
}

QString marked(int labNo, const char* required) {
    return QString::number(labNo) + "|1|labtech|2017-05-04 10:11:12|" + required + "|Taken";
}
const QString kUnmarked = "-|-|-|-|-|-";

class SampleTakingTest : public labfx::LabTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabTest::SetUp();
        labfx::loadSampleMasters();
        core::session().YearOpen = 1;
        core::session().CurFYear = "2017-2018";
        ASSERT_TRUE(spool_.isValid());
        report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
        report::clearPrintLog();
        form_ = ui::FormRegistry::open("frmSampleTaking");
        ASSERT_NE(form_, nullptr);
        form_->show();
    }
    void TearDown() override {
        sideExec("DROP TRIGGER IF EXISTS voucherdetail_fails");
        LabTest::TearDown();
        QApplication::processEvents();
        report::setPrintTarget({});
    }

    void load(qint64 token) {
        type(form_, "txtBillNo", QString::number(token));
        pressEnter(form_, "txtBillNo");
    }
    ui::FlexGrid* grid() const { return ui::drive::grid(form_, "FGrid"); }
    // The listed tests with their tick: "CBC+" ticked, "CBC-" not.
    QStringList listed() const {
        QStringList out;
        for (int r = 1; r < grid()->Rows(); ++r)
            out << grid()->TextMatrix(r, 1) + (grid()->CellChecked(r, kDone) ? "+" : "-");
        return out;
    }
    QStringList spooled() const { return QDir(spool_.path()).entryList(QDir::Files); }
    void save(const QString& ward = "MEDICAL WARD") {
        if (!ward.isEmpty()) pick(form_, "CmbWards", ward);
        click(form_, "cmdSAVE");
    }
    void expectNothingWritten(qint64 token) {
        EXPECT_TRUE(sampleRows().isEmpty());
        for (const QString& m : marks(token)) EXPECT_TRUE(m.endsWith(kUnmarked)) << m.toStdString();
        EXPECT_TRUE(spooled().isEmpty());
        EXPECT_TRUE(labfx::activity().isEmpty());
    }

    QTemporaryDir spool_;
    QWidget* form_ = nullptr;
};

TEST_F(SampleTakingTest, TicksUnsampledTestsSavedUnderOneNumberAndTheRestLater) {
    const qint64 token = labfx::issueToken({"CBC", "X-Ray Chest", "LFT", "Urine C/E", "Thyroid Profile"});
    EXPECT_EQ(text(form_, "txtitemid"), "1") << "the first number of an empty table";
    EXPECT_EQ(items(form_, "CmbWards"), (QStringList{"MEDICAL WARD", "SURGICAL WARD"}));
    load(token);
    EXPECT_EQ(listed(), (QStringList{"CBC+", "LFT+", "Urine C/E+", "Thyroid Profile+"}))
        << "laboratory lines only, the sent-out type included, every row ticked";
    EXPECT_EQ(rowTexts(form_, "FGrid", 1).mid(0, 3), (QStringList{"1", "CBC", "EDTA Blood 3 ml"}));
    EXPECT_EQ(text(form_, "txtPatName"), "Amina Bibi");
    EXPECT_EQ(text(form_, "txtPatAge"), "34 Years");
    EXPECT_EQ(text(form_, "txtSex"), "Female");
    EXPECT_EQ(text(form_, "txtPatInfo"), QString(kPatInfo).replace("\r\n", "\n"));
    EXPECT_EQ(cellBackColour(form_, "FGrid", 2, kDone), kRed);

    clickRow(form_, "FGrid", 2);  // LFT's sample is not taken now
    save();
    EXPECT_EQ(ui::script::texts(), (QStringList{"1\nRecord is Saved"}));
    EXPECT_EQ(ui::script::shown().at(0).title, "VELKOR");
    const QString t = QString::number(token);
    const QString tail = "|1|labtech|2017-05-04 10:11:12|MEDICAL WARD|" + kPatInfo + "|Amina Bibi|34 Years|Female";
    EXPECT_EQ(sampleRows(), (QStringList{"1|" + t + "|OutDoor|" + kPatInfo + "|1|CBC|EDTA Blood 3 ml" + tail,
                                         "1|" + t + "|OutDoor|" + kPatInfo + "|3|Urine C/E|Urine" + tail,
                                         "1|" + t + "|OutDoor|" + kPatInfo + "|4|Thyroid Profile|Serum" + tail}));
    EXPECT_EQ(marks(token), (QStringList{"1:" + marked(1, "EDTA Blood 3 ml"), "2:" + kUnmarked, "3:" + kUnmarked,
                                         "4:" + marked(1, "Urine"), "5:" + marked(1, "Serum")}));
    EXPECT_EQ(labfx::activity(), (QStringList{"Saved Sample No - 1 Bill No " + t}));
    EXPECT_EQ(spooled().size(), 1) << "the worksheet of the number, printed at once";
    EXPECT_EQ(report::lastPrint().document, reports::kCr_LabDept);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::FormRegistry::instance("rpt_LabDept"), nullptr) << "no worksheet window stays";
    EXPECT_EQ(text(form_, "txtitemid"), "2") << "cleared for the next token";
    EXPECT_EQ(text(form_, "txtBillNo"), "");
    EXPECT_EQ(rows(form_, "FGrid"), 1);

    load(token);
    EXPECT_EQ(listed(), (QStringList{"CBC+", "LFT+", "Urine C/E+", "Thyroid Profile+"}));
    for (int r : {1, 3, 4}) EXPECT_EQ(cellBackColour(form_, "FGrid", r, kDone), kGreen) << r;
    EXPECT_EQ(cellBackColour(form_, "FGrid", 2, kDone), kRed);
    ui::script::clear();
    save("SURGICAL WARD");
    EXPECT_EQ(ui::script::texts(), (QStringList{"2\nRecord is Saved"}));
    EXPECT_EQ(sampleRows().size(), 4);
    EXPECT_TRUE(sampleRows().at(3).startsWith("2|" + t + "|OutDoor|" + kPatInfo + "|2|LFT|Clotted Blood|1|"));
    EXPECT_EQ(marks(token).at(2), "3:" + marked(2, "Clotted Blood"));
    EXPECT_EQ(marks(token).at(0), "1:" + marked(1, "EDTA Blood 3 ml")) << "a sampled line keeps its number";
    EXPECT_EQ(spooled().size(), 2);
}

TEST_F(SampleTakingTest, ATokenThatIsNoWholeNumberIsRefusedNamingTheBox) {
    const qint64 token = labfx::issueToken({"CBC"});
    const QString t = QString::number(token);
    for (const QString& typed : {"TKN-" + t, t + ",5", t + "abc", t + ".5"}) {
        SCOPED_TRACE(typed.toStdString());
        ui::script::clear();
        type(form_, "txtBillNo", typed);
        pressEnter(form_, "txtBillNo");
        EXPECT_EQ(ui::script::texts(), QStringList{"Bill No must be a whole number: \"" + typed + "\" is not one."});
        EXPECT_TRUE(listed().isEmpty()) << "never the token of its leading digits";
        EXPECT_EQ(text(form_, "txtPatName"), "");
    }
    ui::script::clear();
    load(token);
    EXPECT_EQ(listed(), QStringList{"CBC+"});
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

TEST_F(SampleTakingTest, RefusalsComeInOrderAndWriteNothing) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    struct Case {
        const char* what;
        bool load, ward, browsing;
        short yearOpen;
        const char* message;
        const char* title;
        int icon;
    } cases[] = {
        {"no test listed", false, true, true, 0, "Nothing to save", "Velkor", ui::vbInformation},
        {"no ward", true, false, true, 0, "Invalid Ward ", "Norvex", ui::vbCritical},
        {"a saved number browsed", true, true, true, 0, "Can not Update", "Norvex", ui::vbCritical},
        {"a closed year", true, true, false, 0, "Voucher Can not Save in 2017-2018", "Velkor", ui::vbCritical},
    };
    for (const Case& c : cases) {
        click(form_, "AMButton1");
        ui::script::clear();
        core::session().YearOpen = c.yearOpen;
        if (c.load) load(token);
        if (c.ward) pick(form_, "CmbWards", "MEDICAL WARD");
        if (c.browsing) static_cast<ui::FormBase*>(form_)->showUpdateMode();
        click(form_, "cmdSAVE");
        ASSERT_EQ(ui::script::shown().size(), 1u) << c.what;
        EXPECT_EQ(ui::script::shown()[0].text, c.message) << c.what;
        EXPECT_EQ(ui::script::shown()[0].title, c.title) << c.what;
        EXPECT_EQ(ui::script::shown()[0].icon(), c.icon) << c.what;
        if (!c.ward) {
            EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(form_, "CmbWards")) << c.what;
        }
        expectNothingWritten(token);
    }

    // A blocked token lists nothing, so its save has nothing to save.
    core::session().YearOpen = 1;
    const qint64 blocked = labfx::issueToken({"CBC"}, true);
    click(form_, "AMButton1");
    ui::script::clear();
    load(blocked);
    EXPECT_EQ(ui::script::texts(), (QStringList{"Voucher is blocked by accounts dept."}));
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(rows(form_, "FGrid"), 1);
    save();
    EXPECT_EQ(ui::script::texts().last(), "Nothing to save");
    expectNothingWritten(blocked);
}

TEST_F(SampleTakingTest, ANumberTakenMeanwhileIsPassedAndTheSavedOneReported) {
    sideExec("INSERT INTO LAB_SAMPLES (LabNo, Testd) VALUES (56, 'CBC')");
    click(form_, "AMButton1");
    EXPECT_EQ(text(form_, "txtitemid"), "57");
    const qint64 token = labfx::issueToken({"LFT"});
    load(token);
    sideExec("INSERT INTO LAB_SAMPLES (LabNo, Testd) VALUES (57, 'CBC')");  // another workstation saves first
    save();
    EXPECT_EQ(ui::script::texts(), (QStringList{"58\nRecord is Saved"}));
    EXPECT_EQ(marks(token), (QStringList{"1:" + marked(58, "Clotted Blood")}));
    EXPECT_EQ(labfx::activity(), (QStringList{"Saved Sample No - 58 Bill No " + QString::number(token)}));
}

TEST_F(SampleTakingTest, ATestBilledTwiceKeepsANumberOnEachLine) {
    const qint64 token = labfx::issueToken({"CBC", "CBC"});
    load(token);
    EXPECT_EQ(listed(), (QStringList{"CBC+", "CBC+"}));
    EXPECT_EQ(rowTexts(form_, "FGrid", 2).at(0), "2");
    clickRow(form_, "FGrid", 2);
    save();
    EXPECT_EQ(marks(token), (QStringList{"1:" + marked(1, "EDTA Blood 3 ml"), "2:" + kUnmarked}))
        << "only the ticked line is marked";
    load(token);
    EXPECT_EQ(cellBackColour(form_, "FGrid", 1, kDone), kGreen);
    EXPECT_EQ(cellBackColour(form_, "FGrid", 2, kDone), kRed);
    save();
    EXPECT_EQ(marks(token), (QStringList{"1:" + marked(1, "EDTA Blood 3 ml"), "2:" + marked(2, "EDTA Blood 3 ml")}));
    EXPECT_EQ(sampleRows().size(), 2);
}

TEST_F(SampleTakingTest, AFailureInsideTheSaveLeavesNoSampleAndNoMark) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    load(token);
    sideExec("CREATE TRIGGER voucherdetail_fails BEFORE UPDATE ON voucherdetail FOR EACH ROW "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'");
    save();
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith("injected failure in procedure CmdSave_Click of Form frmSampleTaking"))
        << ui::script::shown()[0].text.toStdString();
    expectNothingWritten(token);
    EXPECT_EQ(testdb::count("ErrorLog"), 1);
    EXPECT_EQ(text(form_, "txtitemid"), "1") << "the number taken, which the next save takes again";
    EXPECT_EQ(listed(), (QStringList{"CBC+", "LFT+"})) << "the form keeps its contents";

    sideExec("DROP TRIGGER voucherdetail_fails");
    ui::script::clear();
    save();
    EXPECT_EQ(ui::script::texts(), (QStringList{"1\nRecord is Saved"}));
}

TEST_F(SampleTakingTest, ATestSampledMeanwhileElsewhereRefusesTheWholeSave) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    load(token);
    sideExec("UPDATE voucherdetail SET SampleDone = 1, LabNo = 9 WHERE Vocher_Mianid = ? AND SrNo = 2", {token});
    save();
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text.toStdString(), "The sample of LFT is already taken or its line is gone. Load the token "
                                           "again in procedure CmdSave_Click of Form frmSampleTaking");
    EXPECT_TRUE(sampleRows().isEmpty());
    EXPECT_EQ(marks(token), (QStringList{"1:" + kUnmarked, "2:9|1|-|-|-|-"}));
    EXPECT_TRUE(labfx::activity().isEmpty());
}

TEST_F(SampleTakingTest, AFailedNumberReadIsReportedNotTakenAsTheFirst) {
    const qint64 token = labfx::issueToken({"CBC"});
    load(token);
    {
        testdb::Renamed gone("lab_samples", "LabNo");
        save();
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith(" in procedure CmdSave_Click of Form frmSampleTaking"));
    EXPECT_EQ(marks(token), (QStringList{"1:" + kUnmarked}));
    EXPECT_TRUE(labfx::activity().isEmpty());
}

TEST_F(SampleTakingTest, AClickTogglesAnyCellOfItsRowAndASampledRowRefuses) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    load(token);
    pick(form_, "CmbWards", "MEDICAL WARD");
    clickRow(form_, "FGrid", 2);
    click(form_, "cmdSAVE");  // CBC sampled
    load(token);
    ui::script::clear();
    for (int col : {0, 1, 2, 3}) {
        clickCell(grid(), 1, col);
        EXPECT_EQ(ui::script::texts().size(), 1) << col;
        EXPECT_EQ(ui::script::texts().last(), "Sample is already done\nYou can no change");
        EXPECT_EQ(ui::script::shown().back().title, "Velkor");
        EXPECT_TRUE(grid()->CellChecked(1, kDone));
        ui::script::clear();
    }
    for (int col : {0, 1, 2, 3}) {
        clickCell(grid(), 2, col);
        EXPECT_FALSE(grid()->CellChecked(2, kDone)) << col;
        clickCell(grid(), 2, col);
        EXPECT_TRUE(grid()->CellChecked(2, kDone)) << col;
    }
    EXPECT_TRUE(ui::script::shown().empty());

    clickRow(form_, "FGrid", 2);
    type(form_, "txtBillNo", QString::number(token) + "0");  // the token edited: nothing listed any more
    EXPECT_EQ(rows(form_, "FGrid"), 1);
    EXPECT_EQ(text(form_, "txtPatName"), "");
    EXPECT_EQ(text(form_, "txtPatInfo"), "");
    load(token);
    EXPECT_EQ(listed(), (QStringList{"CBC+", "LFT+"})) << "loaded again, every row ticked";
}

TEST_F(SampleTakingTest, TheResetFrameShowsForTheBuiltInLoginInAnyCase) {
    const struct {
        const char* login;
        bool shows;
    } cases[] = {{"velkor", true}, {"Velkor", true}, {"VELKOR", true}, {"labtech", false}, {"velkor1", false}};
    for (const auto& c : cases) {
        labfx::signIn(c.login);
        click(form_, "AMButton1");
        EXPECT_EQ(shown(form_, "frmDelete"), c.shows) << c.login;
    }
    EXPECT_FALSE(enabled(form_, "OptIndor")) << "indoor samples are not taken here";
}

TEST_F(SampleTakingTest, TwoConnectionsSavingAtOnceTakeDifferentNumbers) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    lab::SampleHeader h;
    h.token = token;
    h.ward = "MEDICAL WARD";
    h.user = "labtech";
    h.time = labfx::kWorkstationTime;

    auto first = std::make_unique<lab::SampleBatch>();  // the main connection: number 1, held
    EXPECT_EQ(first->labNo(), 1);
    first->add(h, {1, "CBC", "EDTA Blood 3 ml", 1});

    std::promise<void> asked;
    auto other = std::async(std::launch::async, [&] {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        asked.set_value();
        lab::SampleBatch second(c);
        second.add(h, {2, "LFT", "Clotted Blood", 2});
        second.commit();
        return second.labNo();
    });
    asked.get_future().wait();
    // The second workstation waits on the number's lock until the first commits.
    ASSERT_TRUE(testdb::waitFor([] {
        return testdb::scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND INFO LIKE "
                              "'SELECT GET_LOCK%'",
                              {testdb::suiteDatabase()})
                   .toInt() == 1;
    }));
    first->commit();
    first.reset();
    EXPECT_EQ(other.get(), 2);
    EXPECT_EQ(marks(token), (QStringList{"1:" + marked(1, "EDTA Blood 3 ml"), "2:" + marked(2, "Clotted Blood")}));
}

}  // namespace
