#pragma once
// The statements of the goods received note: the demand lines it is entered against, what saved notes
// already received of them, the duplicate bill and gate pass tests, the note's rows (a document of type
// "GRN", every line "I") and its postings: the received rates become the main items' purchase prices and
// the store items' purchase rates, the accepted quantities raise the store items' present stock, and the
// lines of the demands it names learn the demand's store serial. The postings run inside the save's
// transaction; a failure is raised as PostingError with the title the user sees. All statements run on
// core::MainConn with bound values.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/runtime/Error.h"

namespace stores {

// A posting that failed: its text, and "Rate Update" or "Stock Update".
class PostingError : public rt::RuntimeError {
public:
    PostingError(const rt::RuntimeError& e, QString title)
        : rt::RuntimeError(e.number(), e.description()), title_(std::move(title)) {}
    const QString& title() const { return title_; }

private:
    QString title_;
};

// One line of the demand grid: code, type, description, unit, per pack, sale price, purchase price,
// demanded, available, purchased (saved notes of this store), balance (demanded less purchased), remarks.
using DemandGridRow = QStringList;
// Purchased leaves out the lines of the note `exceptTmn` (the note being corrected, whose lines stand in
// the grid).
QList<DemandGridRow> DemandForReceipt(double demandNo, const QString& store, double exceptTmn = -1);

// Whether a store document of any type or store carries the number: "0" never counts, an empty one
// does like any other.
bool BillNoUsed(const QString& billNo);
bool GatePassUsed(const QString& gatePassNo);

struct GrnHeader {
    qlonglong tmn = 0, tsr = 0;
    QString date, gatePassNo, gatePassDate, reference, challanNo, challanDate, billNo, billDate, vehicleNo;
    QString supplier, description, purchaser, department;
    double total = 0, tax = 0, discount = 0, net = 0, freight = 0;
    QVariant labour;
};
// A line as the grid holds it: columns 1 to 16 (demand ... remark).
using GrnLine = QStringList;

// Inserts the header and all lines (inside the caller's transaction), the lines under lineTmn (the
// header's number unless given); a note without lines is refused.
void InsertGrn(const GrnHeader& h, const QList<GrnLine>& lines, const QString& by, const QString& store,
               std::optional<qlonglong> lineTmn = std::nullopt);
// The postings of the note's lines (inside the caller's transaction); the lines of the note it replaces,
// when any, are taken off the stock they were posted to.
void PostGrn(const QList<GrnLine>& lines, const QString& store, const QList<GrnLine>& replaced = {});

// ---- saved notes of the store ----
// The goods received note of that number in the store, and its lines in line order (columns 1 to 16).
std::optional<GrnHeader> FindGrn(double tmn, const QString& store);
QList<GrnLine> GrnLines(double tmn);
// The number of the store's note of that serial.
std::optional<qlonglong> GrnOfSerial(double tsr, const QString& store);
// The store's note below / above that number (or its last / first with none): -1 / 0 when none.
double PreviousGrn(const QString& store, const std::optional<double>& below);
double NextGrn(const QString& store, const std::optional<double>& above);

}  // namespace stores
