// The rows a report holds, the pages laid out as they are asked for, and a cancelled job.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/report/Progress.h"
#include "platform/ui/MsgBox.h"
#include "tests/report/Support.h"

using namespace report;

namespace {

// Every cell of the first rows reads back as it went in: the same type, the same value, null where
// it was null.
void expectSame(const RowSet& set, const std::vector<QVariantList>& rows) {
    ASSERT_GE(set.size(), int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[size_t(r)].size(); ++c) {
            const QVariant& want = rows[size_t(r)][c];
            const QVariant got = set.value(r, c);
            EXPECT_EQ(got.isValid(), want.isValid()) << r << "," << c;
            EXPECT_EQ(got.isNull(), want.isNull()) << r << "," << c;
            EXPECT_EQ(got.typeId(), want.typeId()) << r << "," << c;
            EXPECT_EQ(got, want) << r << "," << c << ": " << qPrintable(want.toString());
        }
}

TEST(Rows, CellsReadBackAsTheyWentIn) {
    const QDateTime local(QDate(2017, 3, 26), QTime(1, 30, 15, 250));
    const QDateTime utc(QDate(2017, 3, 26), QTime(2, 30), Qt::UTC);
    const QVariant nullText(QMetaType::fromType<QString>()), nullInt(QMetaType::fromType<int>());
    const QVariant nullTime(QMetaType::fromType<QDateTime>());
    // Columns: text, int, bigint, unsigned bigint, double, bool, date, local time, a column whose
    // values change type (int, then text), a time in UTC (kept as given), bytes.
    const std::vector<QVariantList> rows = {
        {"Dr Ali", 1, qlonglong(1) << 40, qulonglong(0xFFFFFFFFFFFFFFFF), 12.5, true, QDate(2017, 1, 1), local, 5,
         utc, QByteArray("\x01\x02", 2)},
        {nullText, nullInt, qlonglong(-7), qulonglong(0), -0.0, false, QDate(), nullTime, "five", utc,
         QByteArray()},
        {"", 0, QVariant(QMetaType::fromType<qlonglong>()), qulonglong(3), 1e300, QVariant(QMetaType::fromType<bool>()),
         QVariant(QMetaType::fromType<QDate>()), QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QVariant(), utc, QVariant()},
        {"Dr Ali", 2, qlonglong(0), qulonglong(1), 0.1, true, QDate(2100, 12, 31), local.addDays(1), 6.5, utc,
         QByteArray("x")},
    };
    RowSet set(QStringList{"Name", "N", "Big", "UBig", "D", "B", "Day", "At", "Mixed", "Utc", "Bytes"}, rows);
    EXPECT_EQ(set.size(), 4);
    expectSame(set, rows);
    EXPECT_EQ(set.row(3), rows[3]);

    // A row shorter than the others reads invalid where it has no value; a longer one adds columns.
    set.append({"Short"});
    set.append({"Long", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "extra"});
    EXPECT_FALSE(set.value(4, 1).isValid());
    EXPECT_EQ(set.value(5, 11), QVariant("extra"));
    EXPECT_FALSE(set.value(0, 11).isValid());
    expectSame(set, rows);  // the earlier rows are as they were
    EXPECT_FALSE(set.value(99, 0).isValid());
    EXPECT_FALSE(set.value(0, 99).isValid());
}

TEST(Rows, ARepeatedTextIsHeldOnce) {
    const QString service = QString("Complete blood count with differential and peripheral smear ").repeated(2);
    RowSet same, distinct;
    same.columns = distinct.columns = QStringList{"Srvice"};
    for (int i = 0; i < 20000; ++i) {
        same.append({service});
        distinct.append({service + QString::number(i)});
    }
    EXPECT_EQ(same.value(19999, 0).toString(), service);
    EXPECT_EQ(distinct.value(19999, 0).toString(), service + "19999");
    EXPECT_LT(same.bytes(), 20000 * 8) << "four bytes a row and the text once";
    EXPECT_GT(distinct.bytes(), 20000 * service.size() * 2);
}

TEST(Rows, ColumnsAreFoundWithoutLetterCaseTheFirstOfEqualNamesFirst) {
    RowSet set = rtest::rows({"T_No", "Name", "name", "NAME"}, {{1, "a", "b", "c"}});
    EXPECT_EQ(set.indexOf("name"), 1);
    EXPECT_EQ(set.indexOf("NAME"), 1);
    EXPECT_EQ(set.indexOf("t_no"), 0);
    EXPECT_EQ(set.indexOf("Nothing"), -1);
    set.columns = QStringList{"X", "name"};
    EXPECT_EQ(set.indexOf("Name"), 1) << "the names changed";
}

std::unique_ptr<Document> numberedList(int rows) {
    auto doc = std::make_unique<Document>("Numbered");
    doc->pageHeader().setHeight(10).addText(0, 0, 100, 8, "Numbers");
    Group& g = doc->addGroup("Tens");
    g.setRepeatHeader().header().addField(0, 0, 50, 5, "Tens");
    g.footer().addSummary(100, 0, 40, 5, SummaryOp::Sum, "N");
    doc->detail().addField(10, 0, 40, 5, "N").setCanGrow();
    doc->detail().addField(60, 0, 20, 5, "Text").setCanGrow();
    doc->pageFooter().addPageNumber(0, 0, 60, 5);
    doc->reportFooter().addSummary(100, 0, 40, 5, SummaryOp::Sum, "N");
    RowSet data;
    data.columns = {"N", "Tens", "Text"};
    for (int i = 0; i < rows; ++i)
        data.append({i, i / 10, i % 7 ? QString("short %1").arg(i) : QString("a longer text that wraps in its cell %1").arg(i)});
    doc->setDataSource(std::move(data));
    return doc;
}

TEST(Pager, GivesThePagesOfTheWholeLayoutInAnyOrder) {
    auto doc = numberedList(400);
    const QList<Page> all = doc->layout();
    ASSERT_GT(all.size(), 10);
    Pager pager(*doc);
    ASSERT_EQ(pager.pageCount(), all.size());
    const int n = int(all.size());
    for (int number : {1, 2, 3, n, n - 1, 2, 1, n / 2, n / 2 + 1, n / 2 - 3, n}) {
        const Page* p = pager.page(number);
        ASSERT_NE(p, nullptr) << number;
        EXPECT_EQ(p->number, number);
        EXPECT_EQ(p->texts(), all[number - 1].texts()) << number;
        EXPECT_EQ(p->items.size(), all[number - 1].items.size()) << number;
    }
    EXPECT_EQ(pager.page(0), nullptr);
    EXPECT_EQ(pager.page(n + 1), nullptr);

    // New rows: the pager lays out the new ones, not what it kept.
    doc->setDataSource(rtest::rows({"N", "Tens", "Text"}, {{7, 0, "only"}}));
    const Page* p = pager.page(1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->hasText("only"));
    EXPECT_EQ(pager.pageCount(), 1);
    EXPECT_EQ(pager.page(2), nullptr);
}

TEST(Viewer, LaysOutOnlyThePagesItShows) {
    auto doc = numberedList(400);
    const QList<Page> all = doc->layout();
    ReportViewer viewer;
    viewer.resize(900, 700);
    viewer.setReportSource(doc.get());
    viewer.viewReport();
    EXPECT_EQ(viewer.pageCount(), all.size());
    viewer.lastPage();
    EXPECT_EQ(viewer.currentPage(), all.size());
    ASSERT_NE(viewer.page(viewer.currentPage()), nullptr);
    EXPECT_EQ(viewer.page(viewer.currentPage())->texts(), all.last().texts());
    viewer.previousPage();
    EXPECT_EQ(viewer.page(viewer.currentPage())->texts(), all[all.size() - 2].texts());
    EXPECT_EQ(rtest::allTexts(viewer.pages()), rtest::allTexts(all));
}

struct CancelEverything {
    CancelEverything() {
        Progress::setCancelHook([](const QString&) { return true; });
    }
    ~CancelEverything() { Progress::setCancelHook(nullptr); }
};

TEST(Cancel, LeavesNoFileNoPrintAndNoPage) {
    auto doc = numberedList(3000);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("list.pdf");
    const QString xlsx = dir.filePath("list.xlsx");
    setPrintTarget({PrintTarget::Folder, dir.filePath("spool"), {}});
    clearPrintLog();
    ui::script::enable();
    ui::script::clear();
    {
        CancelEverything cancel;
        EXPECT_THROW(exportPdf(*doc, pdf), Cancelled);
        EXPECT_THROW(exportXlsx(*doc, xlsx), Cancelled);
        EXPECT_THROW(printOut(*doc, 2), Cancelled);

        ReportViewer viewer;
        viewer.setReportSource(doc.get());
        viewer.viewReport();
        EXPECT_EQ(viewer.pageCount(), 0);
        EXPECT_EQ(viewer.currentPage(), 0);
    }
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(xlsx));
    EXPECT_TRUE(QDir(dir.filePath("spool")).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(printLog().isEmpty());
    EXPECT_TRUE(ui::script::texts().isEmpty()) << "a cancel is no error to tell";
    ui::script::enable(false);

    // Not cancelled, the same jobs go through.
    EXPECT_GT(exportPdf(*doc, pdf), 1);
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace
