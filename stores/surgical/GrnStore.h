#pragma once
// The statements of the surgical store's goods received notes (grn_master, GRN_Detail) and of what
// a note does to its medicines. All run on core::MainConn with bound values; failures are raised as
// rt::RuntimeError for the form's handler.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace surgical {

struct GrnHeader {
    qint64 recptNo = 0;
    QString rdate, igpNo, igpDate, referNo, chNo, chDate, vehNo, billNo, billDate;  // dates as typed
    QString supplier, description, comments;
    double billAmount = 0, discount = 0, netAmount = 0, cash = 0, credit = 0, tax = 0;
    QString enteredBy, enteredAt;
    QString postStatus;  // read only
    // A new note's: the stored note the form shows (loaded by its number), not one offered for a new one.
    std::optional<qint64> shown;
};

// The grid's columns of a note line, as GRN_Detail stores them.
enum GrnCol {
    GrSr = 0, GrType, GrDesc, GrUnit, GrBatch, GrExpiry, GrRate, GrQty, GrAmount, GrCode, GrDemand, GrRej,
    GrRemarks, GrnCols
};

// The next note number: the largest RecptNo plus one, 1000 for the first.
qint64 NextGrnNo();
// The header, its lines (cells in GrnCol order, numbered 1 to n) and each line's medicine (its
// purchase price the line's rate, its current stock up by the accepted quantity), all or nothing.
// Empty dates are the server's time of the save.
// The number is the one free at the write (h's is a proposal), taken under the server lock
// GrnNumberLock(); returns the number written. While the note h shows is still stored the save would
// be a second copy of it: it is refused with stores::DocumentShownIsStored, nothing written.
QString GrnNumberLock();
qint64 SaveNewGrn(GrnHeader h, const QList<QStringList>& lines);
// The types the medicines carry, as stored, in the server's order.
QStringList MedicineTypesInUse();
// Every medicine of type `from` gets type `to`.
void RetypeMedicines(const QString& from, const QString& to);

namespace detail {
// The header's insert and the lines' inserts with their medicines, inside the caller's transaction.
void insertGrnHeader(const GrnHeader& h);
void insertGrnLines(qint64 recptNo, const QList<QStringList>& lines);
}  // namespace detail

}  // namespace surgical

namespace surgical {

// A line of a demand as the note's demand list shows it, with what saved notes received against it.
struct DemandLineBalance {
    QString type, code, description;
    double demanded = 0, received = 0;
};
// The demand's lines in the table's order, each with the accepted quantities of the saved note lines
// of that demand and item code (one grouped query).
QList<DemandLineBalance> DemandBalances(double dno);

}  // namespace surgical

namespace surgical {

// A saved note's header and its lines (cells in GrnCol order, in the server's order).
std::optional<GrnHeader> FindGrn(double recptNo);
QList<QStringList> GrnLines(double recptNo);
// Copies the note's stored header and lines into the archive under the next archive number, all or
// nothing; returns that number.
qint64 ArchiveGrn(double recptNo, const QString& user, const QString& stamp);
// Replaces the stored note by this header and these lines, all or nothing: each former line's
// accepted quantity is taken off its medicine before the new lines add theirs.
void ReplaceGrn(const GrnHeader& h, const QList<QStringList>& lines);

}  // namespace surgical
