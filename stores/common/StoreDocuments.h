#pragma once
// The document tables every store room writes (STR_Transcations and its lines): the numbers of a new
// document, finding and stepping through one type's documents of a store, loading a document, and
// writing one (header and every line in one transaction, a loaded document replaced inside it). TMN
// is numbered over every document of every store, TSR within the document's type and store, each the
// largest plus one. A new document takes its numbers at the write, under the server lock every
// workstation takes them under, so a busy store never refuses a save on its own number; the unique
// keys of the tables stay the last guard. All run on core::MainConn with bound values; failures are
// raised for the form.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <optional>

namespace stores {

qlonglong NextDocumentNo();
qlonglong NextDocumentSerial(const QString& type, const QString& store);
// The server lock (data::ServerLock) the document numbers are taken under, by every document kind.
QString DocumentNumberLock();
// Deletes the document's header and lines (inside the caller's transaction).
void DeleteDocument(qlonglong tmn);

// The store's document of that type below / above that number (or its last / first with none),
// over the documents with lines: -1 / 0 when there is none.
double PreviousDocument(const QString& type, const QString& store, const std::optional<double>& below);
double NextDocument(const QString& type, const QString& store, const std::optional<double>& above);

// The header as the transaction forms write and show it.
struct DocumentHeader {
    qlonglong tmn = 0, tsr = 0;
    QString type, store;
    QString date;        // TDT, "yyyy-mm-dd hh:mm:ss"
    QString reference;   // RefNo
    QString supplier;    // Supplier: the department's name
    QString comments;    // Descr
    QString by;          // Eby
    // Further header columns of one document type (column, value), written after Eby; a read header
    // carries those of vSrnO, BEDNo, WadNo, HistryNo, VcType and TransCat that are not NULL.
    QList<QPair<QString, QVariant>> extra;
};

// The header of the store's document of that type whose TMN (byNumber) or TSR is the value.
std::optional<DocumentHeader> FindDocument(const QString& type, const QString& store, bool byNumber, double value);
// The header numbered tmn, whatever its type and store (the number came from stepping).
std::optional<DocumentHeader> DocumentOf(double tmn);
// The stored lines of a document as grid cells (columns 1 on): the named line columns, NULL as "".
QList<QStringList> DocumentLineCells(double tmn, const QStringList& columns);

// How a type's lines are written.
struct LineLayout {
    bool status = false;          // the column Status after Rmrk
    bool location = false;        // the ten location columns after Amnt
    bool perPackNumber = false;   // PrPck bound as a number (else as the text)
    bool rate = true;             // RATE and Amnt written (else left out: the line has no rate)
};

// A line as the form holds it: texts of the grid's cells. The number cells (sale price, purchase
// price, stock, quantity, rate) must hold numbers: the store refuses the document otherwise, before
// anything is written, so a value is never stored as 0.
struct DocumentLine {
    QString code, itemType, description, unit, perPack, salePrice, purPrice, stock, quantity, serialNo, remark;
    QString status;
    QString iot;        // "I", "O" or "N"
    QString rate;       // RATE; Amnt is rate x quantity
    QStringList location;  // unit, unit code, site, site code, dept, dept code, floor, floor code, room, room code
};

// The numbers a document was written under.
struct DocumentNumbers {
    qlonglong tmn = 0, tsr = 0;
};

// The stored document a form shows while it holds a new one (found by its number or serial), and the
// word the refusal names its kind by ("return note", "transfer", ...).
struct ShownDocument {
    qlonglong tmn = 0;
    QString kind;
};

// Writes the document in one transaction: the replaced document (its header of h's type and store,
// then its lines) deleted first when given, the header, then every line in one insert numbered 1, 2,
// ... with each line's store item (srno of its code in the store, 0 when none). A replacement keeps
// h's numbers; a new document takes the next ones (h's are a proposal), read under the number lock
// inside the transaction, and once more should the server undo it as a deadlock's victim. A document
// without lines, or with a number cell that holds no number, is refused with a data::DbError. A new
// document while the form shows a stored one that is still stored would be a second copy of it: it
// is refused with DocumentShownIsStored, nothing written.
DocumentNumbers WriteDocument(const DocumentHeader& h, const QList<DocumentLine>& lines, const LineLayout& layout,
                              std::optional<qlonglong> replacing = std::nullopt,
                              const std::optional<ShownDocument>& shown = std::nullopt);

// The TMN of a store document (any type, any store) whose Sr No column vSrnO holds that value as a
// number (a text compared by its leading number), "" when none; and of one whose vSrnO is that text,
// leaving out the document `except`.
QString DocumentWithSrNoValue(double value);
QString DocumentWithSrNo(const QString& srNo, std::optional<qlonglong> except);

// The writing step's error display: for a transaction already open on the connection, for a
// statement that timed out and for a refused copy of the document shown the description alone, else
// the error number and then the description.
void showWriteError(const std::exception& e);

}  // namespace stores
