// Output: the spool folder, the printer target, PDF and spreadsheet exports read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "tests/report/Support.h"

using namespace report;

namespace {

std::unique_ptr<Document> serviceList(int rows) {
    auto doc = std::make_unique<Document>("Cr_Services");
    doc->setTitle("Service Scroll");
    doc->pageHeader().setHeight(10).addText(0, 0, 100, 6, "Service Scroll").setBold();
    doc->detail().addField(0, 0, 20, 5, "S_ID").setName("Id");
    doc->detail().addField(25, 0, 80, 5, "S_Name");
    doc->detail().addField(110, 0, 30, 5, "S_charges").setFormat("#,##0.00");
    doc->detail().addField(145, 0, 30, 5, "Edate");
    doc->detail().addFormula(180, 0, 15, 5, [](const Context& c) { return c.recordNumber(); }).setName("No");
    doc->pageFooter().addPageNumber(0, 0, 60, 5);
    RowSet data;
    data.columns = {"S_ID", "S_Name", "S_charges", "Edate"};
    for (int i = 1; i <= rows; ++i)
        data.append({i, QString("Service %1 & <Co>").arg(i), i * 10.5, QDate(2024, 1, 1).addDays(i)});
    doc->setDataSource(data);
    return doc;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int pdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int n = 0;
    auto it = page.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

void expectValidPdf(const QString& path, int pages) {
    const QByteArray pdf = readAll(path);
    ASSERT_FALSE(pdf.isEmpty()) << path.toStdString();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdfPageCount(pdf), pages);
    // Text is set in an embedded font with its character map, so readers can extract it.
    EXPECT_TRUE(pdf.contains("/FontFile2") || pdf.contains("/FontFile"));
    EXPECT_TRUE(pdf.contains("/ToUnicode"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
}

class OutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        spool_ = dir_.filePath("spool");
        setPrintTarget({PrintTarget::Folder, spool_, {}});
        clearPrintLog();
    }
    void TearDown() override { setPrintTarget({}); }
    QStringList spooled() const { return QDir(spool_).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir_;
    QString spool_;
};

TEST_F(OutputTest, DirectPrintLandsOnePdfPerCopyInPrintOrder) {
    auto doc = serviceList(3);
    printOut(*doc, 2);
    EXPECT_EQ(spooled().size(), 2);
    printOut(*doc, 3);
    const QStringList files = spooled();
    ASSERT_EQ(files.size(), 5);

    const QList<PrintJob> jobs = printLog();
    ASSERT_EQ(jobs.size(), 2);
    QStringList inOrder;
    for (const PrintJob& j : jobs)
        for (const QString& f : j.files) inOrder << QFileInfo(f).fileName();
    EXPECT_EQ(inOrder, files) << "sorted names are the order of printing";
    EXPECT_EQ(jobs[1].copies, 3);
    EXPECT_EQ(jobs[1].document, "Cr_Services");
    for (const QString& f : files) expectValidPdf(QDir(spool_).filePath(f), 1);
    EXPECT_TRUE(jobs[1].pages.at(0).hasText("Service 2 & <Co>"));

    printOut(*doc, 0);
    EXPECT_EQ(spooled().size(), 5);
}

TEST_F(OutputTest, FailuresAreReportedNotSwallowed) {
    auto doc = serviceList(1);
    QFile blocker(dir_.filePath("plainfile"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    setPrintTarget({PrintTarget::Folder, dir_.filePath("plainfile/spool"), {}});
    EXPECT_THROW(printOut(*doc), rt::RuntimeError);
    setPrintTarget({PrintTarget::Printer, {}, "No Such Printer 42"});
    try {
        printOut(*doc);
        FAIL() << "a print to a missing printer must fail";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), err::OutputFailed);
        EXPECT_TRUE(e.description().contains("No Such Printer 42"));
    }
    EXPECT_TRUE(printLog().isEmpty());
    EXPECT_THROW(exportPdf(*doc, dir_.filePath("missing/x.pdf")), rt::RuntimeError);
    EXPECT_THROW(exportXlsx(*doc, dir_.filePath("missing/x.xlsx")), rt::RuntimeError);
    EXPECT_THROW(exportTo(*doc, dir_.filePath("x.doc")), rt::RuntimeError);
}

TEST_F(OutputTest, PdfExportHasEveryPage) {
    auto doc = serviceList(120);
    const int pages = int(doc->layout().size());
    ASSERT_GT(pages, 1);
    const QString path = dir_.filePath("LabReport.pdf");
    EXPECT_EQ(exportPdf(*doc, path), pages);
    expectValidPdf(path, pages);
    // A landscape page is written landscape.
    doc->page().orientation = QPageLayout::Landscape;
    EXPECT_EQ(exportTo(*doc, path), path);
    EXPECT_TRUE(readAll(path).contains("/MediaBox [0 0 841") || readAll(path).contains("/MediaBox [0 0 842"));
}

QString unzip(const QString& zip, const QString& member) {
    QProcess p;
    p.start("unzip", {"-p", zip, member});
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(OutputTest, SpreadsheetHasAHeadingAndOneRowPerRecord) {
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip is not installed";
    auto doc = serviceList(4);
    doc->setRecordSelection({{"S_ID", Compare::NotEqual, 3}});
    doc->setSuppress("No", true);  // a hidden item is no column
    const QString written = exportXlsx(*doc, dir_.filePath("services.xls"));
    EXPECT_EQ(written, dir_.filePath("services.xlsx"));
    ASSERT_TRUE(QFileInfo(written).size() > 0);

    const QString sheet = unzip(written, "xl/worksheets/sheet1.xml");
    const QString strings = unzip(written, "xl/sharedStrings.xml");
    const QString all = sheet + strings;
    EXPECT_EQ(sheet.count("<row "), 1 + 3);
    for (const char* s : {"Id", "S_Name", "S_charges", "Edate", "Service 1 &amp; &lt;Co&gt;", "Service 4 &amp; &lt;Co&gt;"})
        EXPECT_TRUE(all.contains(s)) << s;
    EXPECT_FALSE(all.contains("Service 3 "));
    EXPECT_FALSE(all.contains(">No<"));
    EXPECT_TRUE(sheet.contains("<v>42</v>")) << "charges are numbers, not texts";  // 4 x 10.5
    EXPECT_EQ(sheet.count("<c "), 4 * 4);
}

}  // namespace
