// The reception worksheet (rpt_LabDept with Cr_LabDept) against the real server: what a sample save
// prints (tests, heads and parameters in order, stop-marked parameters left out), the rows of a number
// without sample rows or without voucher lines, printing and previewing windows, and the frame of the
// laboratory report forms (viewer fitted to the window, Esc from a focused control, maximised or not).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "core/startup/Session.h"
#include "lab/samples/ReceptionWorksheet.h"
#include "platform/report/Report.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/SecondGenForm.h"
#include "reports/lab/ReceptionWorksheet.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

using namespace ui::drive;
using labfx::sideExec;

namespace {

// Test, particular, part head, head number, priority, head priority, stop flag (NULL: -1).
struct Parameter {
    int id;
    const char* test;
    const char* particular;
    const char* head;
    int priority, headPriority, stop;
};
const Parameter kParameters[] = {
    {1, "CBC", "TLC", "White Cells", 1, 2, -1},
    {2, "CBC", "Haemoglobin", "Red Cells", 1, 1, 0},
    {3, "CBC", "RBC Count", "Red Cells", 2, 1, -1},
    {4, "CBC", "Old Index", "Red Cells", 3, 1, 1},
    {5, "LFT", "Bilirubin", "", 1, 1, 1},  // every parameter of LFT stays off the worksheet
    {6, "Thyroid Profile", "TSH", "", 1, 0, 0},
};

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ReceptionWorksheet* worksheet() { return qobject_cast<ReceptionWorksheet*>(ui::FormRegistry::instance("rpt_LabDept")); }

// The worksheet's lines as laid out: "T:" test, "H:" part head, "P:" parameter, in order.
QStringList lines(const report::Page& page) {
    QStringList out;
    for (const report::PlacedItem& i : page.items) {
        if (i.name == "Test") out << "T:" + i.text;
        if (i.name == "PartHead" && !i.text.isEmpty()) out << "H:" + i.text;
        if (i.name == "Particular") out << "P:" + i.text;
    }
    return out;
}

QStringList column(const report::Document& d, const char* name) {
    QStringList out;
    const int c = d.data().indexOf(name);
    for (int r = 0; r < d.data().size(); ++r) out << d.data().value(r, c).toString();
    return out;
}

class WorksheetTest : public labfx::LabTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabTest::SetUp();
        labfx::loadSampleMasters();
        for (const Parameter& p : kParameters)
            sideExec("INSERT INTO lab_Parameters (TestID, Service, PARTICULARS, PartHead, Priority, PriorityHead, "
                     "LabReceptionPrint) VALUES (?,?,?,?,?,?,?)",
                     {p.id, p.test, p.particular, p.head, p.priority, p.headPriority,
                      p.stop < 0 ? QVariant() : QVariant(p.stop)});
        core::session().YearOpen = 1;
        ASSERT_TRUE(spool_.isValid());
        report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
        report::clearPrintLog();
    }
    void TearDown() override {
        LabTest::TearDown();
        settle();
        report::setPrintTarget({});
    }
    // A token sampled through the form, all its tests; returns the token.
    qint64 sample(const QStringList& tests, const QString& ward = "MEDICAL WARD") {
        const qint64 token = labfx::issueToken(tests);
        QWidget* f = ui::FormRegistry::open("frmSampleTaking");
        type(f, "txtBillNo", QString::number(token));
        pressEnter(f, "txtBillNo");
        pick(f, "CmbWards", ward);
        click(f, "cmdSAVE");
        return token;
    }
    int spooled() const { return int(QDir(spool_.path()).entryList(QDir::Files).size()); }

    QTemporaryDir spool_;
};

TEST_F(WorksheetTest, ASavePrintsEachTestsParametersByHeadAndPriorityWithoutTheStopMarked) {
    const qint64 token = sample({"LFT", "Urine C/E", "CBC", "Thyroid Profile"});
    settle();
    EXPECT_EQ(worksheet(), nullptr) << "printed without a window left open";
    ASSERT_EQ(spooled(), 1);
    const report::PrintJob job = report::lastPrint();
    EXPECT_EQ(job.document, reports::kCr_LabDept);
    EXPECT_EQ(job.copies, 1);
    ASSERT_FALSE(job.pages.isEmpty());
    EXPECT_EQ(lines(job.pages[0]), (QStringList{"T:CBC", "H:Red Cells", "P:Haemoglobin", "P:RBC Count", "H:White Cells",
                                                "P:TLC", "T:Thyroid Profile", "P:TSH", "T:Urine C/E"}))
        << "LFT, all of whose parameters are stop-marked, is absent; Urine C/E has no parameter line";
    const report::Page& p = job.pages[0];
    for (const QString& t : {QString("Lab No: 1"), "Bill No: " + QString::number(token),
                             QString("Patient: Amina Bibi W/O Karim Bux"), QString("Ward: MEDICAL WARD"),
                             QString("Sample By: labtech"), QString("Sample Time: 04/05/2017 10:11")})
        EXPECT_TRUE(p.hasText(t)) << t.toStdString() << "\n" << p.texts().join(" | ").toStdString();
}

TEST_F(WorksheetTest, RowsOfANumberWithoutSampleRowsOrWithoutVoucherLines) {
    const qint64 token = labfx::issueToken({"Urine C/E", "CBC"});
    // Lines that carry a number no sample save wrote: the ward reads "0".
    sideExec("UPDATE voucherdetail SET LabNo = 77 WHERE Vocher_Mianid = ?", {token});
    ReceptionWorksheet* w = ReceptionWorksheet::open();
    w->ShowRpt(77, 0);
    const report::Document* d = w->viewer()->reportSource();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(column(*d, "S_Name"), (QStringList{"CBC", "CBC", "CBC", "Urine C/E"}));
    EXPECT_EQ(column(*d, "PARTICULARS"), (QStringList{"Haemoglobin", "RBC Count", "TLC", ""}));
    EXPECT_EQ(column(*d, "Wards"), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(d->data().columns.size(), 22);

    w->ShowRpt(99, 0);  // no voucher line carries it
    EXPECT_EQ(w->viewer()->reportSource()->data().size(), 0);
    EXPECT_EQ(w->viewer()->pageCount(), 1) << "the empty worksheet still has its page";
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
}

TEST_F(WorksheetTest, PreviewsShowTheLastNumberAndASavesPrintClosesThem) {
    sample({"CBC"});
    sample({"Thyroid Profile"}, "SURGICAL WARD");
    ASSERT_EQ(spooled(), 2);
    settle();
    ASSERT_EQ(worksheet(), nullptr);

    ReceptionWorksheet::open()->ShowRpt(1, 0);
    worksheet()->ShowRpt(2, 0);
    ReceptionWorksheet* w = worksheet();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->viewer()->zoom(), 110);
    EXPECT_EQ(column(*w->viewer()->reportSource(), "LabNo"), (QStringList{"2"}));
    ASSERT_EQ(w->viewer()->pageCount(), 1);
    EXPECT_TRUE(w->viewer()->pages()[0].hasText("Lab No: 2"));
    EXPECT_TRUE(w->viewer()->pages()[0].hasText("Ward: SURGICAL WARD"));
    EXPECT_FALSE(w->viewer()->pages()[0].hasText("Lab No: 1"));

    sample({"Urine C/E"});
    settle();
    EXPECT_EQ(worksheet(), nullptr) << "the open preview closed by the save's print";
    EXPECT_EQ(spooled(), 3);
}

TEST_F(WorksheetTest, AFailedPrintIsReportedAndTheSaveStays) {
    report::setPrintTarget({report::PrintTarget::Folder, spool_.filePath("plain/spool"), {}});
    QFile blocker(spool_.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    sample({"CBC"});
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "1\nRecord is Saved");
    EXPECT_TRUE(texts[1].endsWith(" in procedure ShowRpt of Form rpt_LabDept")) << texts[1].toStdString();
    EXPECT_EQ(testdb::count("LAB_SAMPLES"), 1);
    EXPECT_EQ(testdb::count("ErrorLog"), 1);
}

// The laboratory report forms' frame in a main window's MDI area.
class PlainForm : public ui::SecondGenForm {
public:
    PlainForm() {
        setObjectName("frmPlain");
        setKeepMaximised(false);
        addButton(0, "CLEAR");
    }
};

TEST_F(WorksheetTest, TheFrameFitsTheViewerKeepsMaximisedOrNotAndClosesOnEsc) {
    QMdiArea area;
    area.resize(1300, 760);
    area.show();
    ui::FormRegistry::setMdiArea(&area);
    struct Reset {
        ~Reset() { ui::FormRegistry::setMdiArea(nullptr); }
    } reset;

    ReceptionWorksheet::open()->ShowRpt(99, -1);  // a print leaves no window in the main window either
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    for (QMdiSubWindow* s : area.subWindowList()) EXPECT_FALSE(s->isVisible()) << "shown again after it closed";
    settle();
    EXPECT_EQ(worksheet(), nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(spooled(), 1);

    ReceptionWorksheet* w = ReceptionWorksheet::open();
    ASSERT_NE(w, nullptr);
    QMdiSubWindow* sub = w->mdiWindow();
    ASSERT_NE(sub, nullptr);
    auto twips = [w](int t) { return qRound(t * w->logicalDpiX() / 1440.0); };
    auto fitted = [&] {
        const QSize o = sub->frameGeometry().size();
        return w->viewer()->width() == o.width() - twips(200) &&
               w->viewer()->height() == o.height() - w->viewer()->y() - twips(200);
    };
    settle();
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(fitted());
    sub->showNormal();
    settle();
    EXPECT_TRUE(sub->isMaximized()) << "it ends maximised again";
    area.resize(1100, 700);
    settle();
    EXPECT_TRUE(fitted()) << "the viewer follows the window";

    auto* plain = new PlainForm;
    QMdiSubWindow* plainSub = area.addSubWindow(plain);
    plainSub->resize(420, 300);
    plainSub->show();
    settle();
    EXPECT_FALSE(plainSub->isMaximized());
    EXPECT_EQ(plainSub->size(), QSize(420, 300)) << "a form marked not maximised keeps its size";

    for (QWidget* form : {static_cast<QWidget*>(plain), static_cast<QWidget*>(w)}) {
        QPointer<QWidget> alive(form);
        auto* focused = form->findChild<QComboBox*>("zoomBox");
        if (!focused) focused = nullptr;
        const QString control = focused ? "zoomBox" : "AMButton(0)";
        pressEsc(form, control);
        settle();
        EXPECT_TRUE(alive.isNull() || !alive->isVisible()) << control.toStdString();
    }
}

}  // namespace
