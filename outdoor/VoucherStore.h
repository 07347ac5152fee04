#pragma once
// The outdoor vouchers' statements: numbering, the billed-number check, the header and its lines,
// the examination-fee voucher of a registration, the doctor's commission, the latest voucher of a
// patient, an earlier voucher for the auto voucher, and the saved vouchers the counter browses. All run on core::MainConn with bound values; failures are raised as rt::RuntimeError for
// the caller's handler. The caller holds the transaction.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "platform/report/Data.h"

namespace data {
class Connection;
}

namespace outdoor {

// A voucher header as the counter writes it (vouchermaster).
struct VoucherHeader {
    qint64 serial = 0;
    QString token, patientId, marketingOfficer, doctor, service, disease, condition, corporate;
    double amount = 0, discount = 0, grandTotal = 0, cash = 0, credit = 0;
    QString enteredBy;
    double doctorCommission = 0, discountPercent = 0;
    QString amountInWords, ward, discounted = QStringLiteral("1"), location, type;
    QString billedNo;  // empty: none (an ordinary voucher)
};

// One service line of a voucher (voucherdetail); voucherDiscount is its share of the general discount.
struct VoucherLine {
    double srNo = 0;
    QString srvType, service;
    double rate = 0, trials = 0, trialDiscount = 0, discount = 0, amount = 0, doctorCommission = 0;
    double voucherDiscount = 0;
};

// The examination-fee voucher a registration issues: one header and one line of that fee.
struct FeeVoucher {
    qint64 serial = 0;
    QString token, patientId, doctor, service, enteredBy, marketingOfficer;
    double fee = 0;
};

// One master list of the counter: the names of `field` in `table` under `condition`.
struct MasterList {
    QString table, field, condition;
};
// Several master lists read in one statement: each list's names upper-cased, up to a NULL name, in
// the order read. False when the statement failed (names then empty).
bool ReadMasterLists(const QList<MasterList>& lists, QList<QStringList>& names);
// The full-discount switch's shared row set to value, created when missing.
void SetDiscountForAll(const QString& value);

// A voucher's discount spread over its lines: the rupees rounded to a whole number (halves to even),
// then divided and rounded to two places. The whole number is 64-bit, so a large discount still
// splits; no lines raise an overflow.
double LineShare(double discount, int lines);
// A number as plain digits: no exponent, no thousands separator, no trailing zeros (how a billed
// number is stored and looked up).
QString PlainDigits(double value);
// The billed number typed into a box, in that plain form: a number above 0 as this workstation types
// it ("0123" is 123); nothing for any other text ("1,000", "1,5", "abc", 0, an empty box).
std::optional<QString> TypedBilledNo(const QString& typed);

// The largest voucher serial, -1 when there is none or it cannot be read.
double MaxVoucherSerial();
// The server lock every counter takes its next serial under ("<db>.vouchermaster.T_SrNo"): held from
// before the save's transaction until after its commit, so two counters never read the same largest.
QString VoucherSerialLock();
// The next serial (the largest plus one, 1000 for the first); a failed read is raised.
qint64 NextVoucherSerial();
// The login of a voucher that carries that billed number already, or none.
std::optional<QString> BilledBy(const QString& billedNo);
void InsertVoucherHeader(const VoucherHeader& h);
// The placeholder tuples of the lines, to follow " values "; their values appended to params.
QString LineValues(qint64 serial, const QList<VoucherLine>& lines, QVariantList& params);
// Every line in one statement.
void InsertVoucherLines(qint64 serial, const QList<VoucherLine>& lines);
void InsertFeeVoucherHeader(const FeeVoucher& v);
void InsertFeeVoucherLine(const FeeVoucher& v);
// The doctor's commission percent as stored: none when he is not found, an empty text for NULL.
std::optional<QString> DoctorCommission(const QString& doctor);
// The patient's voucher with the highest serial, -1 when none.
double LatestVoucherSerial(const QString& patientId);
// The department of the doctor of that name; "0" when there is none.
QString DoctorDepartment(const QString& doctor);
// A service's charge and its category as text; "0" when there is no such service or the value is NULL.
QString ServiceCharge(const QString& service);
QString ServiceCategory(const QString& service);
// The ward of the patient's admission row; "0" when he has none.
QString AdmissionWard(const QVariant& patientId);
// The doctor of each voucher with that serial (normally one), NULL ones as such.
QList<QVariant> VoucherDoctors(const QVariant& serial);

// ---- an earlier voucher for the auto voucher, and browsing ----

// The header choices an auto voucher copies from an earlier voucher, as stored (NULL kept).
struct VoucherChoices {
    QVariant condition, disease, marketingOfficer, corporate, billedNo, location, type;
};
// None when there is no voucher of that serial.
std::optional<VoucherChoices> ChoicesOfVoucher(qint64 serial);
// Service type and name of each line of a voucher, by line number (NULL as empty).
struct ServiceOfLine {
    QString srvType, service;
};
QList<ServiceOfLine> ServicesOfVoucher(qint64 serial);

// The serials around `serial`: the largest below it (-1 when none), the smallest above it (0 when
// none); the largest and the smallest of all, with the same answers for none.
double VoucherSerialBefore(qint64 serial);
double VoucherSerialAfter(qint64 serial);
double LastVoucherSerial();
double FirstVoucherSerial();

// A saved voucher's header as the counter shows it, as stored (NULL kept).
struct SavedVoucher {
    QVariant token, patientId, condition, disease, marketingOfficer, corporate, type, date, cash, credit, amount,
        discountPercent, discount, grandTotal;
    QVariant billedNo, location;  // shown by the forms that carry them
};
std::optional<SavedVoucher> SavedVoucherOf(qint64 serial);
std::optional<SavedVoucher> SavedVoucherOf(qint64 serial, data::Connection& conn);  // another year's database
// Its lines by line number: SrvType, Srvice, Rate, Trail, TrlDisc, Disc, Amount, DrComs as stored.
QList<QVariantList> SavedVoucherLines(qint64 serial);

// The slip's rows of the voucher with that serial: the voucher, its lines, its patient and its doctor,
// one row per line.
report::RowSet VoucherSlipRows(const QVariant& serial);
bool VoucherExists(const QVariant& serial);


// ---- the voucher counters' shared statements ----

// One column of the header row and its value.
struct VoucherColumn {
    QString name;
    QVariant value;
};

// The serial the next voucher would take (the largest of every outdoor voucher plus one, `first`
// when there is none); a proposal to show, taken again by WriteVoucher. A failed read is raised.
qint64 NextSerial(qint64 first = 1000);
// The token of a serial: the prefix followed by the serial.
QString TokenOf(const QString& prefix, qint64 serial);

// A table-fed list: "select * from " + table + condition, the display field upper-cased; a "?" of the
// condition takes the caller's bound value.
struct ListSource {
    QString table, field, condition;
};
inline const ListSource kCorporateList{"b_corprates", "Name", " WHERE Dsable = 0"};
inline const ListSource kOfficerList{"B_MarketingOfficers", "MO_Name", " WHERE Dsable = 0"};
inline const ListSource kDiseaseList{"B_Disease", "D_Name", " WHERE Dsable = 0"};
inline const ListSource kDepartmentList{"b_depts", "Dept_Name", " where Dsable= 0"};
// The active doctors of the department bound.
inline const ListSource kDoctorsOfDepartment{"B_Doctors", "Dr_Name", " WHERE Dsable = 0 and Dr_Dept=?"};

// The enabled services of the type bound (the camp voucher's items).
inline const ListSource kServicesOfType{"B_Service", "S_Name", " where Dsable= 0 and SrvType=?"};

// ---- the surgical store's items ----

// The two surgical stores whose item types the medicine forms list, and the one they sell from.
inline const QString kHospitalSurgicalStore = QStringLiteral("Hospital - Surgical Store");
inline const QString kCollegeSurgicalStore = QStringLiteral("COLLEGE - SURGICAL STORE");

// The item types of both surgical stores (no disabled flag), and the enabled items of the type bound
// in the hospital surgical store.
inline const ListSource kSurgicalItemTypes{
    "str_itemtypes", "Hname", " where STRType='" + kHospitalSurgicalStore + "' or STRType='" + kCollegeSurgicalStore + "'"};
inline const ListSource kHospitalItemsOfType{"str_subitems", "ItmDES",
                                             " where Dsable= 0 and ItmType =? and StRType='" + kHospitalSurgicalStore + "'"};

// The sale rate of the hospital surgical store's item of that key, as text; "0" when there is no
// such item or it has no rate. A failed read is raised.
QString ItemSaleRate(const QVariant& srno);

}  // namespace outdoor
