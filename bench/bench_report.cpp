// Lays out and exports to PDF and a spreadsheet two lists: 200,000 narrow rows grouped by department
// and doctor, and a wide list of 30 columns with long texts in growing cells (40,000 rows). Prints
// rows per second, the memory the rows take and the peak after each step.
//
//   bench_report [narrow rows] [wide rows]
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

#include "platform/report/Report.h"

using namespace report;

namespace {

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

long currentKb() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, rss = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &rss) != 2) rss = 0;
        std::fclose(f);
    }
    return rss * 4;
}

// Rows go in one at a time where the row set takes them so; the same source builds against an older
// row set that is a plain list.
template <class Set>
void fill(Set& set, int n, const std::function<QVariantList(int)>& row) {
    if constexpr (requires(Set& s) { s.append(QVariantList{}); }) {
        set.reserve(n);
        for (int i = 0; i < n; ++i) set.append(row(i));
    } else {
        set.rows.reserve(size_t(n));
        for (int i = 0; i < n; ++i) set.rows.push_back(row(i));
    }
}

void run(const char* name, Document& doc, int n) {
    const long base = currentKb();
    QElapsedTimer t;
    t.start();
    const int pages = doc.layout([](const Page&) {});
    const double layoutS = t.elapsed() / 1000.0;
    const long afterLayout = peakKb();

    QTemporaryDir dir;
    const QString pdf = dir.filePath("bench.pdf");
    t.restart();
    exportPdf(doc, pdf);
    const double pdfS = t.elapsed() / 1000.0;
    const long afterPdf = peakKb();

    const QString xlsx = dir.filePath("bench.xlsx");
    t.restart();
    exportXlsx(doc, xlsx);
    const double xlsxS = t.elapsed() / 1000.0;
    const long afterXlsx = peakKb();

    std::printf("%s: rows %d, pages %d\n", name, n, pages);
    std::printf("  layout (two passes): %.2f s, %.0f rows/s\n", layoutS, n / layoutS);
    std::printf("  PDF export: %.2f s, %.0f rows/s, file %.1f MB\n", pdfS, n / pdfS, QFileInfo(pdf).size() / 1e6);
    std::printf("  xlsx export: %.2f s, %.0f rows/s, file %.1f MB\n", xlsxS, n / xlsxS, QFileInfo(xlsx).size() / 1e6);
    std::printf("  memory with rows loaded %ld MB; peak after layout %ld MB, after PDF %ld MB, after xlsx %ld MB\n",
                base / 1024, afterLayout / 1024, afterPdf / 1024, afterXlsx / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int n = argc > 1 ? std::atoi(argv[1]) : 200000;
    const int wideRows = argc > 2 ? std::atoi(argv[2]) : 40000;
    const long start = currentKb();
    {
        RowSet data;
        data.columns = {"Dept", "Doctor", "T_SrNo", "P_Name", "T_Date", "Amount"};
        fill(data, n, [](int i) {
            return QVariantList{QString("Department %1").arg(i / 10000, 2, 10, QChar('0')),
                                QString("Dr %1").arg(i / 500, 4, 10, QChar('0')), i + 1,
                                QString("Patient name %1").arg(i), QDate(2024, 1, 1).addDays(i % 365), (i % 97) * 12.5};
        });
        Document doc("bench");
        doc.pageHeader().setHeight(12).addText(0, 0, 120, 8, "Vouchers by doctor").setBold().setFontSize(12);
        Group& dept = doc.addGroup("Dept");
        dept.setRepeatHeader().header().addField(0, 0, 100, 6, "Dept").setBold();
        dept.footer().addText(0, 0, 60, 5, "Department total");
        dept.footer().addSummary(150, 0, 40, 5, SummaryOp::Sum, "Amount").setFormat("#,##0.00");
        Group& dr = doc.addGroup("Doctor");
        dr.header().addField(5, 0, 100, 5, "Doctor");
        dr.footer().addSummary(150, 0, 40, 5, SummaryOp::Sum, "Amount").setFormat("#,##0.00");
        Band& d = doc.detail();
        d.setHeight(4.5);
        d.addField(10, 0, 20, 4.5, "T_SrNo");
        d.addField(32, 0, 70, 4.5, "P_Name");
        d.addField(105, 0, 30, 4.5, "T_Date");
        d.addField(150, 0, 40, 4.5, "Amount").setFormat("#,##0.00").setAlign(Qt::AlignRight);
        doc.pageFooter().setHeight(8).addPageNumber(0, 2, 60, 5);
        doc.reportFooter().addSummary(150, 0, 40, 5, SummaryOp::Sum, "Amount").setFormat("#,##0.00");
        doc.setDataSource(std::move(data));
        run("narrow list", doc, n);
    }
    std::printf("after the narrow list: now %ld MB (at start %ld MB)\n", currentKb() / 1024, start / 1024);
    {
        // 30 columns on A4 landscape: numbers, dates, names repeated from small sets and long texts,
        // some repeated (diagnoses, remarks) and some of each row's own (addresses).
        constexpr int kCols = 30;
        const char* words[] = {"chronic", "acute", "follow-up", "review", "fasting", "sample", "referred",
                               "urgent", "routine", "medical", "surgical", "ward", "consultant", "report"};
        auto sentence = [&](int seed, int length) {
            QString s;
            for (int w = 0; s.size() < length; ++w) {
                if (!s.isEmpty()) s += ' ';
                s += QString::fromLatin1(words[(seed * 7 + w * 3) % 14]);
            }
            return s;
        };
        RowSet data;
        for (int c = 0; c < kCols; ++c) data.columns << QString("C%1").arg(c, 2, 10, QChar('0'));
        fill(data, wideRows, [&](int i) {
            QVariantList r;
            r.reserve(kCols);
            for (int c = 0; c < kCols; ++c) {
                switch (c % 6) {
                case 0: r << qlonglong(i) * kCols + c; break;
                case 1: r << QDateTime(QDate(2024, 1, 1).addDays(i % 365), QTime(8, 0).addSecs(i % 600 * 60)); break;
                case 2: r << QString("Dr %1").arg((i + c) % 60); break;
                case 3: r << (i % 113) * 7.25 + c; break;
                case 4: r << sentence(i % 400 + c, 60 + c); break;
                default: r << QString("House %1, street %2, ").arg(i).arg(c) + sentence(i + c, 50); break;
                }
            }
            return r;
        });
        Document doc("wide");
        doc.page().orientation = QPageLayout::Landscape;
        doc.page().margins = QMarginsF(5, 5, 5, 5);
        QFont font = doc.defaultFont();
        font.setPointSizeF(5);
        doc.setDefaultFont(font);
        const double w = 287.0 / kCols;
        Band& head = doc.pageHeader().setHeight(5);
        Band& d = doc.detail();
        d.setHeight(3);
        for (int c = 0; c < kCols; ++c) {
            head.addText(c * w, 0, w - 0.5, 4, data.columns[c]).setBold();
            Item& it = d.addField(c * w, 0, w - 0.5, 3, data.columns[c]).setCanGrow();
            if (c % 6 == 3) it.setFormat("#,##0.00").setAlign(Qt::AlignRight);
        }
        doc.pageFooter().setHeight(6).addPageNumber(0, 1, 60, 4);
        doc.reportFooter().addSummary(3 * w, 0, w, 4, SummaryOp::Sum, "C03").setFormat("#,##0.00");
        doc.setDataSource(std::move(data));
        run("wide list", doc, wideRows);
    }
    std::printf("after both lists: now %ld MB; peak %ld MB\n", currentKb() / 1024, peakKb() / 1024);
    return 0;
}
