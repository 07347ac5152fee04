#pragma once
// The statements of the purchase demands (Str_DmndMstr and its lines str_dmnddetail). DmNo is numbered
// over every store and DmSr within the store, each the largest plus one; the unique keys refuse a
// number another workstation took meanwhile. A demand is found only in its own store. All run on
// core::MainConn with bound values; failures are raised for the form's handler.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "stores/common/StoreItemStore.h"

namespace stores {

struct DemandHeader {
    qlonglong number = 0;  // DmNo
    qlonglong serial = 0;  // DmSr
    QString date;          // Dat, "yyyy-mm-dd hh:mm:ss"
    QVariant manualId;     // MnID
    QString from;          // Frm
    QString purchaser;     // PurBy
    QString comments;      // Cmnts
};

// A line as the grid holds it: the texts of columns 1 to 18 (code ... bill quantity).
using DemandLine = QStringList;
inline constexpr int kDemandLineCells = 18;

qlonglong NextDemandNo();
qlonglong NextDemandSerial(const QString& store);
// The store's demand below / above that number (or its last / first with none): -1 / 0 when there is none.
double PreviousDemand(const QString& store, const std::optional<double>& below);
double NextDemand(const QString& store, const std::optional<double>& above);
std::optional<DemandHeader> FindDemand(double number, const QString& store);
// The lines of the store's demand in their order.
QList<DemandLine> DemandLines(double number, const QString& store);

// Saves the demand in one transaction: the replaced demand's lines and header deleted first (when
// replacing >= 0), the header inserted, then every line in one insert (with the login store's item
// srno of its code). lines: the grid's lines, numbered 1, 2, ... in this order. A replacement keeps h's
// numbers; a new demand takes the next ones at the write (h's are a proposal), under the server lock
// DemandNumberLock(). Returns the header as written. `shown`: the stored demand the form shows while
// it holds a new one; a new demand then would be a second copy of it, and is refused with
// DocumentShownIsStored, nothing written, while that demand is stored.
QString DemandNumberLock();
DemandHeader SaveDemand(DemandHeader h, const QList<DemandLine>& lines, qlonglong replacing, const QString& by,
                        const QString& store, std::optional<qlonglong> shown = std::nullopt);

}  // namespace stores
