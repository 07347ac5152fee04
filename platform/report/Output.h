#pragma once
// Printing and exports. A print goes to the print target the application sets from its settings
// at start: the system's printer, or a spool folder where each printed copy becomes one PDF file
// named "<yyyyMMdd-HHmmss-zzz>-<sequence>-<document>.pdf", unique and in print order when sorted.
// Failures throw rt::RuntimeError (err::OutputFailed); nothing is reported as printed that was not.
// A print or export over a second shows its progress; a cancel throws Cancelled and leaves no file
// and no printer job behind.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/report/Document.h"

class QWidget;

namespace report {

struct PrintTarget {
    enum Kind { Printer, Folder };
    Kind kind = Printer;
    QString folder;       // Folder: made when missing
    QString printerName;  // Printer: empty = the system's default printer
};

void setPrintTarget(const PrintTarget& target);
const PrintTarget& printTarget();

// One print as it happened. Pages are kept for prints to a folder only (tests read them).
struct PrintJob {
    QString document;     // the document's name
    QString title;
    int copies = 0;
    QStringList files;    // Folder: the PDFs written, one per copy
    QList<Page> pages;    // Folder: the laid-out pages of one copy (the first 200)
};

// Prints without a dialog. copies < 1 prints nothing.
void printOut(const Document& doc, int copies = 1);
// The viewer's print button: the print dialog for a printer, straight to the folder otherwise.
// Returns false when the user cancelled.
bool printWithDialog(const Document& doc, QWidget* parent);

// The most recent prints of this run, oldest first (at most the last 50), and the last one
// (empty when nothing has been printed since the last clear).
QList<PrintJob> printLog();
PrintJob lastPrint();
void clearPrintLog();

// PDF with vector text. Returns the page count.
int exportPdf(const Document& doc, const QString& path);
// A spreadsheet: a heading row, then one row per printed detail record with its visible field,
// formula and summary items left to right (numbers and dates as such). A path ending in ".xls"
// is written as ".xlsx"; the path written is returned.
QString exportXlsx(const Document& doc, const QString& path);
// By the path's extension: .pdf, .xls or .xlsx. Returns the path written.
QString exportTo(const Document& doc, const QString& path);

}  // namespace report
