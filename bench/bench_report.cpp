// Lays out and exports to PDF a 200,000-row grouped list; prints rows per second and how much
// memory the layout and the export take beyond the rows themselves.
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QFileInfo>
#include <cstdio>
#include <sys/resource.h>

#include "platform/report/Report.h"

using namespace report;

static long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

static long currentKb() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, rss = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &rss) != 2) rss = 0;
        std::fclose(f);
    }
    return rss * 4;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::atoi(argv[1]) : 200000;
    RowSet data;
    data.columns = {"Dept", "Doctor", "T_SrNo", "P_Name", "T_Date", "Amount"};
    data.rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        data.rows.push_back({QString("Department %1").arg(i / 10000, 2, 10, QChar('0')),
                             QString("Dr %1").arg(i / 500, 4, 10, QChar('0')), i + 1,
                             QString("Patient name %1").arg(i), QDate(2024, 1, 1).addDays(i % 365), (i % 97) * 12.5});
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
    const long base = currentKb();

    QElapsedTimer t;
    t.start();
    int pages = doc.layout([](const Page&) {});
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

    std::printf("rows %d, pages %d\n", n, pages);
    std::printf("layout (two passes): %.2f s, %.0f rows/s\n", layoutS, n / layoutS);
    std::printf("PDF export: %.2f s, %.0f rows/s, file %.1f MB\n", pdfS, n / pdfS, QFileInfo(pdf).size() / 1e6);
    std::printf("xlsx export: %.2f s, %.0f rows/s, file %.1f MB\n", xlsxS, n / xlsxS, QFileInfo(xlsx).size() / 1e6);
    std::printf("memory with rows loaded %ld MB; peak after layout %ld MB, after PDF %ld MB, after xlsx %ld MB\n",
                base / 1024, afterLayout / 1024, afterPdf / 1024, afterXlsx / 1024);
    return 0;
}
