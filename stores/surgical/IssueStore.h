#pragma once
// The statements of the surgical store's vouchers and requisitions (trancation_master,
// trancation_detail) and of the stock they move. All run on core::MainConn with bound values;
// failures are raised as rt::RuntimeError for the form's handler.
#include <QList>
#include <QString>
#include <QStringList>

namespace surgical {

struct IssueHeader {
    qint64 transId = 0;
    // transId is that of the stored document the form shows (found by its number or serial), not a
    // number offered for a new one.
    bool shown = false;
    QString date;  // as typed; empty is the server's time
    QString transType;  // "In" or "Out"
    QString client;
    double billAmount = 0, disc = 0, netAmount = 0, cash = 0, credit = 0;
    QString comments, enteredBy, serial, bed, history, ward;
    QString kind;  // "Voucher" or "Requisition"
};

// The grid's columns of a voucher line, as trancation_detail stores them.
enum IssueCol {
    IsSr = 0, IsType, IsDesc, IsUnit, IsStock, IsReturn, IsRate, IsQty, IsAmount, IsPurchase, IsCode, IssueCols
};

// The next document number over both kinds: the largest Trans_ID plus one, 1000 for the first.
qint64 NextIssueNo();
// Whether a document of either kind carries the serial (compared as text).
bool IssueSerialTaken(const QString& serial);
// The header, its lines (cells in IssueCol order, numbered 1 to n) and each line's stock change (up
// for "In", down for any other type, on every row of the name), all or nothing, under the number free
// at the write (h's is a proposal), taken under the server lock IssueNumberLock(); returns the number
// written. A shown document still stored under h's number is refused with DocumentShownIsStored,
// nothing written.
QString IssueNumberLock();
qint64 SaveIssue(IssueHeader h, const QList<QStringList>& lines);

}  // namespace surgical

#include <QVariant>
#include <optional>

namespace surgical {

// A saved document of either kind by its number or by its serial.
std::optional<IssueHeader> FindIssue(double transId);
std::optional<IssueHeader> FindIssueBySerial(const QString& serial);
// Its lines (cells in IssueCol order, in the server's order).
QList<QStringList> IssueLines(double transId);

}  // namespace surgical
