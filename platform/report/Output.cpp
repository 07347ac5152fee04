#include "platform/report/Output.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/report/LayoutInternal.h"
#include "platform/report/Progress.h"

namespace report {

namespace {

PrintTarget& target() {
    static PrintTarget t;
    return t;
}

QList<PrintJob>& log() {
    static QList<PrintJob> l;
    return l;
}

constexpr int kLogSize = 50;

rt::RuntimeError outputFailed(const QString& text) { return rt::RuntimeError(err::OutputFailed, text); }

QPageLayout pageLayoutOf(const Document& doc) {
    return QPageLayout(doc.page().size, doc.page().orientation, QMarginsF(0, 0, 0, 0));
}

QString safeName(const QString& name) {
    QString s;
    for (QChar c : name) s += (c.isLetterOrNumber() || c == '_' || c == '-') ? c : QChar('_');
    return s.isEmpty() ? QStringLiteral("report") : s;
}

// A print to a folder keeps its first pages for the tests to read; a year's list is not held.
constexpr int kKeepPages = 200;

// Lays the document out straight onto the device, page by page, telling the progress. A cancel
// ends the painting and the job (a printer's is aborted, so no page of it prints).
int paintDocument(const Document& doc, QPagedPaintDevice& device, const QString& what, QList<Page>* keep = nullptr) {
    QPainter painter;
    if (!painter.begin(&device)) throw outputFailed(QStringLiteral("Cannot write %1.").arg(what));
    bool first = true;
    int pages = 0;
    try {
        Progress progress(QStringLiteral("Printing %1").arg(doc.title().isEmpty() ? doc.name() : doc.title()));
        pages = doc.layout(
            [&](const Page& page) {
                if (!first) device.newPage();
                first = false;
                paintPage(painter, page);
                if (keep && keep->size() < kKeepPages) keep->append(page);
            },
            &progress);
    } catch (...) {
        if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
        painter.end();
        throw;
    }
    if (!painter.end()) throw outputFailed(QStringLiteral("Cannot write %1.").arg(what));
    return pages;
}

int writePdf(const Document& doc, const QString& path, QList<Page>* keep = nullptr) {
    int pages = 0;
    try {
        QPdfWriter writer(path);
        writer.setResolution(int(detail::kDpi));
        writer.setPageLayout(pageLayoutOf(doc));
        writer.setTitle(doc.title().isEmpty() ? doc.name() : doc.title());
        writer.setCreator(QStringLiteral("Tavk"));
        pages = paintDocument(doc, writer, path, keep);
    } catch (const Cancelled&) {
        QFile::remove(path);  // no half of a document is left behind
        throw;
    }
    // The writer reports nothing when the disk fills; check what landed.
    if (QFileInfo(path).size() <= 0) throw outputFailed(QStringLiteral("Cannot write %1.").arg(path));
    return pages;
}

// A new, unique spool file name that sorts in print order.
QString reserveSpoolFile(const QString& folder, const QString& docName) {
    static int sequence = 0;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString path = QDir(folder).filePath(
            QStringLiteral("%1-%2-%3.pdf").arg(stamp).arg(++sequence, 6, 10, QChar('0')).arg(safeName(docName)));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
        if (!f.exists()) break;  // not a name clash: the folder is not writable
    }
    throw outputFailed(QStringLiteral("Cannot write to the print folder %1.").arg(folder));
}

void record(PrintJob job) {
    log().append(std::move(job));
    while (log().size() > kLogSize) log().removeFirst();
}

void printToFolder(const Document& doc, int copies) {
    const QString folder = target().folder;
    if (folder.isEmpty()) throw outputFailed(QStringLiteral("No print folder is set."));
    if (!QDir().mkpath(folder)) throw outputFailed(QStringLiteral("Cannot make the print folder %1.").arg(folder));
    PrintJob job;
    job.document = doc.name();
    job.title = doc.title();
    job.copies = copies;
    // Every copy is its own file, as a printer gives every copy its own sheets.
    const QString first = reserveSpoolFile(folder, doc.name());
    try {
        writePdf(doc, first, &job.pages);
    } catch (...) {
        QFile::remove(first);
        throw;
    }
    job.files << first;
    for (int c = 1; c < copies; ++c) {
        const QString path = reserveSpoolFile(folder, doc.name());
        QFile::remove(path);
        if (!QFile::copy(first, path)) throw outputFailed(QStringLiteral("Cannot write %1.").arg(path));
        job.files << path;
    }
    record(std::move(job));
}

void setUpPrinter(QPrinter& printer, const Document& doc) {
    const QString name = target().printerName;
    if (!name.isEmpty()) {
        if (QPrinterInfo::printerInfo(name).isNull())
            throw outputFailed(QStringLiteral("The printer %1 is not installed.").arg(name));
        printer.setPrinterName(name);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        throw outputFailed(QStringLiteral("No printer is installed."));
    }
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(doc));
    printer.setDocName(doc.title().isEmpty() ? doc.name() : doc.title());
}

void printToPrinter(QPrinter& printer, const Document& doc, int copies) {
    if (!printer.isValid()) throw outputFailed(QStringLiteral("The printer %1 cannot be used.").arg(printer.printerName()));
    printer.setCopyCount(copies);
    const int passes = printer.supportsMultipleCopies() ? 1 : copies;
    if (passes > 1) printer.setCopyCount(1);
    for (int i = 0; i < passes; ++i) paintDocument(doc, printer, printer.printerName());
    PrintJob job;
    job.document = doc.name();
    job.title = doc.title();
    job.copies = copies;
    record(std::move(job));
}

}  // namespace

void setPrintTarget(const PrintTarget& t) { target() = t; }
const PrintTarget& printTarget() { return target(); }

void printOut(const Document& doc, int copies) {
    if (copies < 1) return;
    if (target().kind == PrintTarget::Folder) {
        printToFolder(doc, copies);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, doc);
    printToPrinter(printer, doc, copies);
}

bool printWithDialog(const Document& doc, QWidget* parent) {
    if (target().kind == PrintTarget::Folder) {
        printToFolder(doc, 1);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, doc);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    printToPrinter(printer, doc, printer.copyCount());
    return true;
}

QList<PrintJob> printLog() { return log(); }
PrintJob lastPrint() { return log().isEmpty() ? PrintJob() : log().last(); }
void clearPrintLog() { log().clear(); }

int exportPdf(const Document& doc, const QString& path) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw outputFailed(QStringLiteral("Cannot write %1: the folder does not exist.").arg(path));
    return writePdf(doc, path);
}

QString exportTo(const Document& doc, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) {
        exportPdf(doc, path);
        return path;
    }
    if (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx")) return exportXlsx(doc, path);
    throw outputFailed(QStringLiteral("Cannot export to %1: only PDF and Excel files are written.").arg(path));
}

}  // namespace report
