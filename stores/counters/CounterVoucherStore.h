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

namespace data {
class Connection;
}

namespace counters {

// One column of the header row and its value.
struct VoucherColumn {
    QString name;
    QVariant value;
};

struct CounterVoucher {
    QString tokenPrefix = QStringLiteral("TKN-");
    qint64 firstSerial = 1000;  // the serial of the first voucher of an empty table
    QList<VoucherColumn> header;
    QStringList lineColumns;
    QList<QVariantList> lines;  // one value per line column, in that order
};

// The serial the next voucher would take (the largest of every outdoor voucher plus one, `first`
// when there is none); a proposal to show, taken again by WriteVoucher. A failed read is raised.
qint64 NextSerial(qint64 first = 1000);
// The token of a serial: the prefix followed by the serial.
QString TokenOf(const QString& prefix, qint64 serial);

// Writes the voucher: under the serial lock every counter shares, inside one transaction, the
// serial is taken afresh, the header is inserted with T_SrNo and T_TokenID, then every line in one
// statement with Vocher_Mianid. Nothing stays written when a statement fails (the unique serial of
// vouchermaster refuses a second header of one serial). The serial written.
qint64 WriteVoucher(const CounterVoucher& v);

// ---- the medicine return ----

// The serial of the voucher carrying that token (the last the server returns when several do), none
// when no voucher does. The token is bound. A failed read is raised.
std::optional<qint64> SerialOfToken(const QString& token);
std::optional<qint64> SerialOfToken(const QString& token, data::Connection& conn);
// The lines of a voucher in their stored order: SrvType, Srvice, Rate, Trail, TrlDisc, Disc, Amount,
// DrComs, MedcID.
QList<QVariantList> SoldLines(qint64 serial);
// The same from a connection of the caller's (the previous year's database).
QList<QVariantList> SoldLines(qint64 serial, data::Connection& conn);

// What earlier returns of the voucher with that token took back, by the line's position (the returns'
// SrNo): position -> quantity. A failed read is raised.
QMap<int, double> ReturnedOfToken(const QString& soldToken);

// ---- the lists the counter forms fill ----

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
// The service type of the miscellaneous-charge voucher's services and lines.
inline const QString kMiscChargeType = QStringLiteral("MISCELLANEOUS CHARGE");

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

}  // namespace counters
