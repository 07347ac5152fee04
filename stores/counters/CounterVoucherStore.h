#pragma once
// The statements the cash counter's voucher forms share (medicine voucher, medicine return, camp,
// doctor's, miscellaneous-charge and refund vouchers): the one serial of every outdoor voucher, and
// the writing of a voucher, its vouchermaster row and its voucherdetail lines in one transaction.
// Also the store items the medicine forms list and price. Everything runs on core::MainConn with
// bound values; failures are raised as rt::RuntimeError for the caller's handler.
//
//   counters::CounterVoucher v;
//   v.tokenPrefix = "TKN-";               // "DRVC-", "MSC-", "RFN-"
//   v.firstSerial = 1000;                 // 0 for the miscellaneous-charge and refund vouchers
//   v.header = {{"T_PRegNo", regId}, ...};            // without T_SrNo and T_TokenID
//   v.lineColumns = {"SrNo", "SrvType", ...};          // without Vocher_Mianid
//   v.lines = {{1, "TABLETS", ...}, ...};
//   const qint64 serial = counters::WriteVoucher(v);   // serial and token taken inside
#include <QList>
#include <QMap>
#include <optional>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>

#include "outdoor/VoucherStore.h"

namespace data {
class Connection;
}

namespace counters {

struct CounterVoucher {
    QString tokenPrefix = QStringLiteral("TKN-");
    qint64 firstSerial = 1000;  // the serial of the first voucher of an empty table
    QList<outdoor::VoucherColumn> header;
    QStringList lineColumns;
    QList<QVariantList> lines;  // one value per line column, in that order
    // Why the voucher may not be written after all, asked under the serial lock inside the
    // transaction, before anything is written (so another workstation's voucher saved just before
    // is seen); empty lets the write go on. Not set: nothing to ask.
    std::function<QString()> refusal;
};

// A write that the voucher's own refusal stopped: nothing was written; the text says why.
struct WriteRefused {
    QString text;
};

// Writes the voucher: under the serial lock every counter shares, inside one transaction, the
// serial is taken afresh, the header is inserted with T_SrNo and T_TokenID, then every line in one
// statement with Vocher_Mianid. Nothing stays written when a statement fails (the unique serial of
// vouchermaster refuses a second header of one serial). The serial written. A refusal of the voucher
// is raised as WriteRefused.
qint64 WriteVoucher(const CounterVoucher& v);

// ---- the medicine return ----

// The voucher carrying that token (the last the server returns when several do), none when no
// voucher does: its serial, and whether it is itself a return or refund (marked RNF), which has
// nothing to give back. The token is bound. A failed read is raised.
struct TokenVoucher {
    qint64 serial = 0;
    bool isReturn = false;
};
std::optional<TokenVoucher> VoucherOfToken(const QString& token);
std::optional<TokenVoucher> VoucherOfToken(const QString& token, data::Connection& conn);
// The lines of a voucher in their stored order: SrvType, Srvice, Rate, Trail, TrlDisc, Disc, Amount,
// DrComs, MedcID.
QList<QVariantList> SoldLines(qint64 serial);
// The same from a connection of the caller's (the previous year's database).
QList<QVariantList> SoldLines(qint64 serial, data::Connection& conn);

// How a return names the sale it gives back (its T_TokenIDRFND): a sale of the year database the
// return is written in by its token alone; a sale of another year's database by that database's
// name, a full stop and the token ("hos1617.TKN-700"). Each year numbers its vouchers afresh, so
// the token alone would take last year's sale for this year's namesake. A database name holds no
// full stop, so the two forms never meet.
QString SaleReference(const QString& token, const QString& soldInDatabase = QString());
// What the returns written in conn's database took back of the sale they name by that reference, by
// the line's position (the returns' SrNo): position -> quantity. A failed read is raised.
QMap<int, double> ReturnedOfSale(const QString& reference);
QMap<int, double> ReturnedOfSale(const QString& reference, data::Connection& conn);

// The service type of the miscellaneous-charge voucher's services and lines.
inline const QString kMiscChargeType = QStringLiteral("MISCELLANEOUS CHARGE");

}  // namespace counters
