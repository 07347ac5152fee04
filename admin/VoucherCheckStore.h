#pragma once
// The statements of the voucher verification: outdoor vouchers whose header figures disagree with
// their lines, the line discount reset, and the store-line operations the window carries. All run on
// core::MainConn with bound values.
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace admin {

// What a verification compares: the gross total with the line amounts, or the voucher discount
// (TtlAmount - GrandTtl) with the lines' discount shares.
enum class VoucherCheck { Amount, Disc };

struct VoucherDifference {
    qlonglong serial = 0;
    double difference = 0;  // header figure less the lines' sum, to the paisa
};
struct VoucherCheckResult {
    int examined = 0;                        // vouchers of the range
    std::vector<VoucherDifference> wrong;    // in the order of the serial
};

// The vouchers dated from..to (both days whole) that disagree with their lines by a paisa or more.
// In Disc mode each one is also recorded in Temp_Disc, in the same transaction as the read.
VoucherCheckResult CheckVouchers(VoucherCheck mode, const QDate& from, const QDate& to);
// The grouped read CheckVouchers runs (serial, TtlAmount, GrandTtl, the lines' sum), bound to the
// first moment of the first day and of the day after the last.
QString VoucherCheckStatement(VoucherCheck mode);

// Clears the lines' discount shares of every voucher without a voucher discount (TtlAmount =
// GrandTtl), whatever its date; returns how many vouchers that is.
int ClearUndiscountedLineShares();

// The sum of Amount or MnVcDisc over the lines of one voucher (0 without lines).
double VoucherLineSum(VoucherCheck column, double serial);
// How many lines the voucher has.
double VoucherLineCount(double serial);
// The first column (SrNo) of the account with these codes, as a 16-bit number; 0 when none matches.
// A value beyond 16 bits raises Overflow, an empty one Invalid use of Null.
int AccountFirstField(const QString& mainCode, const QString& controlCode, const QString& subCode);

// The store operations (the store is the login's venue).
// Distinct item descriptions of the store's sales numbered below 566; an empty one raises.
QStringList SaleItemsBelow566(const QString& store);
// The rate of the first line of that description, of any document; an empty rate raises.
std::optional<double> FirstLineRate(const QString& item);
// Reads the store's issue lines of that item; changes nothing. Returns how many there are.
int IssueLinesOfItem(const QString& store, const QString& item);
struct StoreItem {
    QString description;
    double saleRate = 0;
};
// The items of the store (StRType exactly as given); an empty description or rate raises.
std::vector<StoreItem> StoreItems(const QString& store);
// Every issue line of the store takes quantity times rate (an empty rate counting 0) as its amount,
// in one transaction; returns the lines handled. A line without a quantity raises and writes nothing.
int RecomputeIssueAmounts(const QString& store);

}  // namespace admin
