// The sample-taking report (rpt_Lab_SampleTaken) and the progress report (rpt_LabProgress) through
// their forms against the real server: the rows handed to the documents and their titles, for each
// date basis, sample state, filter and layout.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <set>

#include "core/startup/Session.h"
#include "lab/reports/LabListStore.h"
#include "platform/report/LayoutInternal.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/lab/LabProgress.h"
#include "reports/lab/SamplesTaken.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

using namespace ui::drive;
using labfx::sideExec;

namespace {

const QStringList kTables{"b_service", "lab_grptst", "login", "patient_information", "vouchermaster",
                          "voucherdetail", "LAB_SAMPLES"};

void loadMasters() {
    testdb::truncate(kTables);
    sideExec("INSERT INTO b_service (S_ID, S_Name, SrvType, TestGroup, Dsable) VALUES "
             "(1,'CBC','LABORATORY','Haematology',0),(2,'LFT','LABORATORY','Chemistry',0),"
             "(3,'Thyroid Profile','SENT OUT LABORATORY ','Chemistry',0),(4,'X-Ray Chest','RADIOLOGY','',0),"
             "(5,'Old Test','LABORATORY','Chemistry',1),(6,'O''Brien Panel','LABORATORY','Haematology',0)");
    sideExec("INSERT INTO lab_grptst (GroupType, ItemType) VALUES ('Test Group','Haematology'),"
             "('Test Group','Chemistry'),('Sample Group','Blood')");
    sideExec("INSERT INTO login (Logid, LoginName) VALUES (1,'labtech'),(2,'o''neil'),(3,'sara')");
    sideExec("INSERT INTO patient_information (P_ID, P_RegID, P_Name, WSD, P_Sof, P_Age, P_AgeCal, P_Sex) VALUES "
             "(41,'OPD-41','Amina Bibi','W/O','Karim Bux',34,'Years','Female')");
}

// A voucher of patient OPD-41 (or another reference) with its lines: service, type, laboratory number.
struct Line {
    const char* service;
    const char* type;
    QVariant labNo;
};
void voucher(int serial, const QString& date, const QList<Line>& lines, const QString& patient = "OPD-41") {
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_Date, T_RefDr, GrandTtl) VALUES (?,?,?,'Dr Khan',?)",
             {serial, patient, date, 500 * lines.size()});
    int n = 1;
    for (const Line& l : lines)
        sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, SrvType, LabNo) VALUES (?,?,?,?,?)",
                 {serial, n++, l.service, l.type, l.labNo});
}
void sample(const QVariant& labNo, int bill, const QString& test, const QString& by, const QString& when,
            const QString& ward = "Medical Ward") {
    sideExec("INSERT INTO LAB_SAMPLES (LabNo, BILLNO, InOutDoor, Patinfo, Testd, Eby, Edate, sWard) "
             "VALUES (?,?,'OutDoor','41',?,?,?,?)",
             {labNo, bill, test, by, when, ward});
}

const QVariant kNone;

// Voucher 1 (2 May): CBC and LFT sampled under 501 on 3 May, an X-ray and a sent-out test not sampled.
// Voucher 2 (3 May): O'Brien Panel sampled under 502 at 23:59 on 4 May by o'neil, CBC with a sample
// row not yet numbered. Voucher 3 (5 May): CBC, not sampled.
void loadVouchers() {
    voucher(1, "2017-05-02 09:00:00",
            {{"CBC", "LABORATORY", 501}, {"LFT", "LABORATORY", 501}, {"X-Ray Chest", "RADIOLOGY", kNone},
             {"Thyroid Profile", "SENT OUT LABORATORY ", kNone}});
    voucher(2, "2017-05-03 11:00:00", {{"O'Brien Panel", "LABORATORY", 502}, {"CBC", "LABORATORY", kNone}});
    voucher(3, "2017-05-05 08:00:00", {{"CBC", "LABORATORY", kNone}});
    sample(501, 1, "CBC", "labtech", "2017-05-03 10:00:00");
    sample(501, 1, "LFT", "labtech", "2017-05-03 10:00:00");
    sample(502, 2, "O'Brien Panel", "o'neil", "2017-05-04 23:59:00");
    sample(0, 2, "CBC", "sara", "2017-05-04 08:00:00");
}

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const report::Document* shownDocument(QWidget* f) {
    auto* v = need<report::ReportViewer>(f, "CRViewer1");
    return v->reportSource();
}

// "labNo|bill|tests" per row, the gathered tests sorted, as a sorted list (the statements have no order).
QStringList sampleRows(const report::Document& d) {
    const report::RowSet& rs = d.data();
    QStringList out;
    for (int i = 0; i < rs.size(); ++i) {
        const report::Row r(&rs, i);
        QStringList tests;
        for (const QString& t : r["Testd"].toString().split(',', Qt::SkipEmptyParts)) tests << t.trimmed();
        tests.sort();
        out << (r["LabNo"].isNull() ? QString("-") : r["LabNo"].toString()) + "|" + r["BILLNO"].toString() + "|" +
                   tests.join(",");
    }
    out.sort();
    return out;
}

class LabListTest : public labfx::LabTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabTest::SetUp();
        loadMasters();
        ui::script::enable();
    }
    void TearDown() override {
        LabTest::TearDown();
        settle();
    }
};

// ---- the sample-taking report ----

struct SampleCase {
    const char* name;
    const char* basis;  // option button
    const char* state;  // option button
    bool inLine;
    const char* login;  // "" no pick
    const char* test;
    const char* group;
    QStringList rows;
};

TEST_F(LabListTest, SampleReportListsByBasisStateFilterAndLayout) {
    loadVouchers();
    const SampleCase cases[] = {
        {"sampled numbers gathered", "optSearchSampleDate", "optSampleDone", true, "", "", "",
         {"501|1|CBC,LFT", "502|2|O'Brien Panel"}},
        {"sample rows without a number", "optSearchSampleDate", "optSamplePending", false, "", "", "", {"0|2|CBC"}},
        {"every sample row", "optSearchSampleDate", "optSampleAllDonePending", false, "", "", "",
         {"0|2|CBC", "501|1|CBC", "501|1|LFT", "502|2|O'Brien Panel"}},
        {"voucher lines, sampled or not", "optSearchVcDate", "optSampleAllDonePending", false, "", "", "",
         {"-|1|Thyroid Profile", "0|2|CBC", "501|1|CBC", "501|1|LFT", "502|2|O'Brien Panel"}},
        {"voucher lines not sampled", "optSearchVcDate", "optSamplePending", false, "", "", "",
         {"-|1|Thyroid Profile", "0|2|CBC"}},
        // In line on the voucher basis the tests are the voucher's lines without a number, of any type.
        {"voucher basis gathered", "optSearchVcDate", "optSampleDone", true, "", "", "",
         {"501|1|Thyroid Profile,X-Ray Chest", "502|2|CBC"}},
        {"voucher basis gathered, all", "optSearchVcDate", "optSampleAllDonePending", true, "", "", "",
         {"-|1|Thyroid Profile,X-Ray Chest", "0|2|CBC", "501|1|Thyroid Profile,X-Ray Chest", "502|2|CBC"}},
        {"a login with an apostrophe", "optSearchSampleDate", "optSampleDone", false, "O'NEIL", "", "",
         {"502|2|O'Brien Panel"}},
        {"a test with an apostrophe", "optSearchSampleDate", "optSampleAllDonePending", false, "",
         "O'BRIEN PANEL", "", {"502|2|O'Brien Panel"}},
        {"a test group", "optSearchSampleDate", "optSampleAllDonePending", false, "", "", "HAEMATOLOGY",
         {"0|2|CBC", "501|1|CBC", "502|2|O'Brien Panel"}},
        // The group narrows the sample rows joined: a test outside it shows as not sampled.
        {"a test group on the voucher basis", "optSearchVcDate", "optSampleAllDonePending", false, "", "",
         "CHEMISTRY", {"-|1|Thyroid Profile", "-|2|CBC", "-|2|O'Brien Panel", "-|1|CBC", "501|1|LFT"}},
    };
    QWidget* f = ui::FormRegistry::open("rpt_Lab_SampleTaken");
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        click(f, "AMButton(0)");
        type(f, "DtpFrom", "2017-05-01");
        type(f, "DtpTo", "2017-05-04");
        click(f, c.basis);
        click(f, c.state);
        tick(f, "chkShowTestInLine", c.inLine);
        if (*c.login) pick(f, "CmbLogin", c.login);
        if (*c.test) pick(f, "cmbService", c.test);
        if (*c.group) pick(f, "CmbTestGroup", c.group);
        click(f, "AMButton(1)");
        ASSERT_NE(shownDocument(f), nullptr);
        QStringList want = c.rows;
        want.sort();
        EXPECT_EQ(sampleRows(*shownDocument(f)), want);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
}

TEST_F(LabListTest, SampleReportClearDefaultsListsAndTitle) {
    loadVouchers();
    QWidget* f = ui::FormRegistry::open("rpt_Lab_SampleTaken");
    EXPECT_EQ(f->windowTitle(), "Item Ledger");
    EXPECT_TRUE(checked(f, "optSearchSampleDate"));
    EXPECT_TRUE(checked(f, "optSampleDone"));
    EXPECT_TRUE(checked(f, "chkShowTestInLine"));
    EXPECT_EQ(text(f, "cmbService"), "");
    EXPECT_EQ(items(f, "cmbService"), QStringList({"", "CBC", "LFT", "O'BRIEN PANEL", "THYROID PROFILE"}));
    EXPECT_EQ(items(f, "CmbTestGroup"), QStringList({"CHEMISTRY", "HAEMATOLOGY"}));
    EXPECT_EQ(items(f, "CmbLogin"), QStringList({"LABTECH", "O'NEIL", "SARA"}));
    EXPECT_EQ(ui::ListIndex(need<QComboBox>(f, "CmbLogin")), -1);
    EXPECT_EQ(need<ui::DateBox>(f, "DtpFrom")->dateTimeValue().date(), QDate::currentDate());

    // The title's parts in order: dates, login, test, state.
    type(f, "DtpFrom", "2017-05-01");
    type(f, "DtpTo", "2017-05-04");
    pick(f, "CmbLogin", "O'NEIL");
    pick(f, "cmbService", "O'BRIEN PANEL");
    click(f, "AMButton(1)");
    EXPECT_EQ(shownDocument(f)->title(),
              "Report Sampled From 01-May-17 To 04-May-17\r\n --> O'NEIL\r\n --> O'BRIEN PANEL\r\n --> Sampled");
    EXPECT_EQ(shownDocument(f)->data().size(), 1);
    // The test list's empty entry takes the test and its line away; the login stays chosen.
    pick(f, "cmbService", "");
    click(f, "optSearchVcDate");
    click(f, "optSamplePending");
    click(f, "AMButton(1)");
    EXPECT_EQ(shownDocument(f)->title(), "Report Voucher From 01-May-17 To 04-May-17\r\n --> O'NEIL\r\n --> Sample Pending");
    click(f, "optSampleAllDonePending");
    click(f, "AMButton(1)");
    EXPECT_EQ(shownDocument(f)->title(), "Report Voucher From 01-May-17 To 04-May-17\r\n --> O'NEIL\r\n");

    // The whole to day, and a from date after the to date: empty, no message.
    click(f, "AMButton(0)");
    tick(f, "chkShowTestInLine", false);
    type(f, "DtpFrom", "2017-05-04");
    type(f, "DtpTo", "2017-05-04");
    click(f, "AMButton(1)");
    EXPECT_EQ(sampleRows(*shownDocument(f)), QStringList({"502|2|O'Brien Panel"}));
    type(f, "DtpTo", "2017-05-03");
    click(f, "AMButton(1)");
    EXPECT_EQ(shownDocument(f)->data().size(), 0) << "a from date after the to date";
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

TEST_F(LabListTest, SampleStatementGroupsOnlyInLineAndGathersALongListWhole) {
    lab::SampleListChoice c;
    c.from = c.to = QDate(2017, 6, 1);
    c.testsInLine = false;
    EXPECT_FALSE(lab::SampleListStatement(c).sql.contains("Group By", Qt::CaseInsensitive));
    c.testsInLine = true;
    EXPECT_TRUE(lab::SampleListStatement(c).sql.contains("Group By"));

    // 300 tests under one number: far beyond the server's default concatenation limit of 1024.
    QList<Line> lines{{"CBC", "LABORATORY", 600}};
    QList<QByteArray> names;
    for (int i = 0; i < 300; ++i) names << QString("Long laboratory test name number %1").arg(i, 3, 10, QChar('0')).toUtf8();
    for (const QByteArray& n : names) lines << Line{n.constData(), "LABORATORY", 600};
    voucher(7, "2017-06-01 09:00:00", lines);
    sample(600, 7, "CBC", "labtech", "2017-06-01 09:30:00");
    const report::RowSet rs = lab::SampleListRows(c);
    ASSERT_EQ(rs.size(), 1);
    const QStringList got = report::Row(&rs, 0)["Testd"].toString().split(',');
    ASSERT_EQ(got.size(), 301);
    std::set<QString> want{"CBC"}, have;
    for (const QByteArray& n : names) want.insert(QString::fromUtf8(n));
    for (const QString& g : got) have.insert(g.trimmed());
    EXPECT_EQ(have, want);
}

// ---- the progress report ----

TEST_F(LabListTest, ProgressListsTheLinesResultedInTheRange) {
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_Date, T_RefDr) VALUES "
             "(1,'OPD-41',NOW(),'Dr Khan'),(9,'OPD-99',NOW(),'Dr Khan')");
    // Test, result time, approver, laboratory number, voucher.
    sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, ReportBy, ReportDate, ApprBy, ApprDate, LabNo) "
             "VALUES "
             "(1,1,'CBC','tech',CURDATE(),'drx',CURDATE() + INTERVAL 1 HOUR,501),"
             "(1,2,'X-Ray Chest','tech',CURDATE() + INTERVAL 12 HOUR,NULL,NULL,777),"
             "(1,3,'LFT','tech',CURDATE() - INTERVAL 1 SECOND,NULL,NULL,501),"
             "(1,4,'Old Test','tech',CURDATE() + INTERVAL 86399 SECOND,NULL,NULL,501),"
             "(1,5,'CBC',NULL,NULL,NULL,NULL,503),"
             "(9,1,'CBC','tech',CURDATE(),NULL,NULL,504),"
             "(1,6,'CBC','tech',CURDATE() + INTERVAL 1 DAY,NULL,NULL,505)");
    sample(501, 1, "CBC", "labtech", "2017-05-03 10:00:00", "Medical Ward");

    QWidget* f = ui::FormRegistry::open("rpt_LabProgress");
    EXPECT_EQ(ui::ListIndex(need<QComboBox>(f, "cmbService")), -1);
    const QStringList list = items(f, "cmbService");
    EXPECT_EQ(std::set<QString>(list.begin(), list.end()),
              std::set<QString>({"CBC", "LFT", "THYROID PROFILE", "O'BRIEN PANEL"}));
    auto shown = [&] {
        const report::RowSet& rs = shownDocument(f)->data();
        QStringList out;
        for (int i = 0; i < rs.size(); ++i) {
            const report::Row r(&rs, i);
            out << r["Srvice"].toString() + "|" + r["ApprBy"].toString() + "|" + r["sWard"].toString();
        }
        out.sort();
        return out;
    };
    const QString today = QLocale::c().toString(QDate::currentDate(), "dd-MMM-yy");
    const QString yesterday = QLocale::c().toString(QDate::currentDate().addDays(-1), "dd-MMM-yy");

    click(f, "AMButton(1)");
    EXPECT_EQ(shown(), QStringList({"CBC|drx|Medical Ward", "Old Test||Medical Ward", "X-Ray Chest||"}));
    EXPECT_EQ(shownDocument(f)->title(),
              "Lab Progroess Test Perform From " + today + " 12:00 AM To " + today + " 11:59 PM");
    {
        const report::RowSet& rs = shownDocument(f)->data();
        for (int i = 0; i < rs.size(); ++i) {
            const report::Row r(&rs, i);
            if (r["Srvice"] == "X-Ray Chest") {
                EXPECT_TRUE(r["ApprBy"].isNull());
                EXPECT_TRUE(r["ApprDate"].isNull());
                EXPECT_TRUE(r["sWard"].isNull()) << "no sample row under 777";
            }
        }
    }

    type(f, "DtpFrom", QDate::currentDate().addDays(-1).toString(Qt::ISODate));
    pick(f, "cmbService", "CBC");
    click(f, "AMButton(1)");
    EXPECT_EQ(shown(), QStringList({"CBC|drx|Medical Ward"}));
    EXPECT_EQ(shownDocument(f)->title(), "Lab Progroess Test Perform From " + yesterday + " 12:00 AM To " + today +
                                             " 11:59 PM --> CBC\r\n");
    pick(f, "cmbService", "LFT");
    click(f, "AMButton(1)");
    EXPECT_EQ(shown(), QStringList({"LFT||Medical Ward"}));

    // Only CLEAR takes the pick away, and puts both dates back to today.
    click(f, "AMButton(0)");
    EXPECT_EQ(ui::ListIndex(need<QComboBox>(f, "cmbService")), -1);
    EXPECT_EQ(need<ui::DateBox>(f, "DtpFrom")->dateTimeValue().date(), QDate::currentDate());
    EXPECT_EQ(shown(), QStringList({"LFT||Medical Ward"})) << "the viewer keeps the last report";

    type(f, "DtpFrom", QDate::currentDate().addDays(1).toString(Qt::ISODate));
    click(f, "AMButton(1)");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

}  // namespace

namespace {

// Each text item of a page painted alone at `dpi` and `zoom`: where its ink falls, in the page's mm.
QRectF inkOf(const report::Page& page, const report::PlacedItem& item, double dpi, double zoom) {
    report::Page one;
    one.number = page.number;
    one.sizeMm = page.sizeMm;
    one.items = {item};
    const double px = dpi / 25.4 * zoom;
    // Only the strip of the item's row, with room around it.
    const QRectF strip(0, item.rect.top() - 3, page.sizeMm.width(), item.rect.height() + 6);
    QImage img(int(strip.width() * px) + 1, int(strip.height() * px) + 1, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.translate(0, -strip.top() * px);
        report::paintPage(p, one, zoom);
    }
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) > 40) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    if (right < 0) return {};
    return QRectF(left / px, item.rect.top(), (right + 1 - left) / px, item.rect.height());
}

}  // namespace

// The long texts of a first day: a patient with relative, age and sex, a doctor's name in capitals, a
// word longer than its column, and the sample times. On the laid-out page every line of a cell lies
// within its column, leaving the gap before the next; painted for the screen (96 dpi at 110 %), for
// paper and for a PDF, no cell's ink crosses into the next column.
TEST(ListCells, StayWithinTheirColumnsOnScreenPaperAndPdf) {
    const QString doctor = "DR. GENERAL PHYSICIAN", word = "HAEMATOLOGYANDBLOODTRANSFUSIONSERVICES";
    report::RowSet progress;
    progress.columns = {"Srvice", "LabNo", "P_Name", "P_Sof", "WSD", "P_Age", "P_AgeCal", "P_Sex", "SampleDate",
                        "T_Date", "ReportBy", "ReportDate", "ApprBy", "ApprDate", "T_RefDr", "sWard"};
    const QDateTime t(QDate(2026, 12, 28), QTime(10, 15));
    progress.append({word, 1001, "MUHAMMAD ABDUL REHMAN QURESHI", "MUHAMMAD ABDUL GHAFOOR", "S/O", 42, "Years",
                             "Male", t, t, "labtech", t, "drsalma", t, doctor, "OPD"});
    progress.append({"CBC", 1002, "Amina Bibi", "-", "W/O", 34, "Years", "Female", t, t, "labtech", t,
                             QVariant(), QVariant(), "Dr Khan", "MEDICAL WARD"});
    report::RowSet samples;
    samples.columns = {"LabNo", "BILLNO", "Edate", "P_Name", "P_Sof", "WSD", "Age", "P_Sex", "Testd", "Eby"};
    samples.append({1001, 90001, t, "MUHAMMAD ABDUL REHMAN QURESHI", "MUHAMMAD ABDUL GHAFOOR", "S/O",
                            "42 Years", "Male", "CBC, LFT, " + word + ", THYROID PROFILE", "phlebotomist"});

    struct Case {
        std::unique_ptr<report::Document> doc;
        report::RowSet rows;
    };
    Case cases[2];
    cases[0] = {reports::make_LabProgress(), progress};
    cases[1] = {reports::make_SamplesTaken(), samples};
    for (Case& c : cases) {
        SCOPED_TRACE(c.doc->name().toStdString());
        c.doc->setDataSource(c.rows);
        const QList<report::Page> pages = c.doc->layout();
        ASSERT_FALSE(pages.isEmpty());
        const report::Page& page = pages[0];
        QList<report::PlacedItem> cells;
        for (const report::PlacedItem& p : page.items)
            if (p.kind == report::PlacedItem::Text && (p.band == "Line" || p.band == "Sample") && !p.text.isEmpty())
                cells << p;
        ASSERT_GE(cells.size(), 7);
        for (const report::PlacedItem& p : cells) {
            SCOPED_TRACE(p.name.toStdString() + ": " + p.text.toStdString());
            const QStringList lines = report::detail::cellLines(p.font, p.text, p.rect.width(), p.wordWrap);
            QFontMetricsF fm(p.font, [] {
                static QImage d(1, 1, QImage::Format_ARGB32);
                d.setDotsPerMeterX(qRound(report::detail::kDpi / 0.0254));
                d.setDotsPerMeterY(qRound(report::detail::kDpi / 0.0254));
                return &d;
            }());
            for (const QString& l : lines) EXPECT_LE(fm.horizontalAdvance(l) / (report::detail::kDpi / 25.4), p.rect.width() + 0.01) << l.toStdString();
            // A wrapped cell loses nothing: its lines read as the text.
            QString joined = lines.join(QString()), whole = p.text;
            EXPECT_EQ(joined.remove(' ').remove('\n'), whole.remove(' ').remove('\n'));
            EXPECT_GE(p.rect.height() + 0.01, report::detail::linesHeightMm(p.font, int(lines.size())))
                << "the row grows to all its lines";
            for (const report::PlacedItem& q : cells) {
                if (&q == &p || q.rect.left() <= p.rect.left() || q.rect.top() > p.rect.bottom() || q.rect.bottom() < p.rect.top())
                    continue;
                EXPECT_LE(p.rect.right() + 0.5, q.rect.left()) << "a gap before " << q.name.toStdString();
            }
            for (const auto& [dpi, zoom] : {std::pair{96.0, 1.1}, std::pair{96.0, 1.0}, std::pair{600.0, 1.0}}) {
                const QRectF ink = inkOf(page, p, dpi, zoom);
                EXPECT_LE(ink.right(), p.rect.right() + 0.3) << dpi << " dpi at " << zoom;
                EXPECT_GE(ink.left(), p.rect.left() - 0.3) << dpi << " dpi at " << zoom;
            }
        }
        EXPECT_TRUE(page.containsText(word)) << "the text itself is kept whole for readers and exports";
        // TAVK_PDF_DIR set: the PDFs, to be read as text.
        if (const QString dir = qEnvironmentVariable("TAVK_PDF_DIR"); !dir.isEmpty())
            report::exportTo(*c.doc, QDir(dir).filePath(c.doc->name() + ".pdf"));
    }
}
