#pragma once
// The statements of the departments' medicine demands (demandmaster, demanddetail). All run on
// core::MainConn with bound values; failures are raised as rt::RuntimeError for the form's handler.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace surgical {

struct DemandHeader {
    qint64 dno = 0;
    // dno is that of the stored demand the form shows, not a number offered for a new one.
    bool shown = false;
    QString from;  // the department
    double billAmount = 0, discount = 0, netAmount = 0, cash = 0, credit = 0;
    QString comments;
    QString enteredBy;
    QString date;  // "yyyy-mm-dd hh:mm:ss"
    QVariant serial;
};

// The grid's columns of a demand line, as demanddetail stores them.
enum DemandCol {
    DmSr = 0, DmType, DmDesc, DmUnit, DmRate, DmBalance, DmAmount, DmCode, DmStock, DmRequired, DemandCols
};

// The next demand number: the largest Dno plus one, 1 for the first.
qint64 NextDemandNo();
// The number of the demand that carries the serial, if any.
std::optional<qint64> DemandOfSerial(double serial);
std::optional<DemandHeader> FindDemand(double dno);
// The demand's lines in the grid's column order, as stored (no ordering).
QList<QStringList> DemandLines(double dno);
// The header and its lines (cells in DemandCol order, numbered 1 to n), all or nothing, under the
// number free at the write (h's is a proposal), taken under the server lock DemandNumberLock(); returns
// the number written. A shown demand still stored under h's number is refused with
// DocumentShownIsStored, nothing written.
QString DemandNumberLock();
qint64 SaveDemand(DemandHeader h, const QList<QStringList>& lines);
// Sets the date of the demand of that number; false when no demand has it.
bool UpdateDemandDate(double dno, const QString& date);

}  // namespace surgical
