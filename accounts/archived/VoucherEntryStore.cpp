#include "accounts/archived/VoucherEntryStore.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Error.h"

namespace accounts {

using core::OldConn0809;

namespace {

const char* const kColumns = "(MAINCODE,CTRLCODE,SUBCODE,VDATE,TYPE,DOCNO,entno,DOCDESC,CHEQUENO,DEBIT,CREDIT,Eby)";

// A code the book can compare as a number: digits only, short enough to stay exact.
bool plainCode(const QString& code) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    return digits.match(code).hasMatch();
}

// From the first of the date's month to before the first of the next.
QVariantList monthOf(const QString& type, const QDate& date) {
    const QDate first(date.year(), date.month(), 1);
    return {type, QDateTime(first, QTime(0, 0)), QDateTime(first.addMonths(1), QTime(0, 0))};
}

const char* const kMonthCondition = " where TYPE = ? and VDATE >= ? and VDATE < ?";

// The number as a number, whatever the column's type.
qint64 nextDocNo(data::Connection& conn, const QString& type, const QDate& date) {
    const double max = core::FndMaxValue(conn, "cast(DOCNO as signed)", "tbltransaction", kMonthCondition,
                                         monthOf(type, date));
    return max < 0 ? 1 : qint64(max) + 1;
}

CodeLookup lookup(const QString& descField, const QString& codeField, const QString& table,
                  const QString& condition, const QVariantList& codes) {
    CodeLookup out;
    for (const QVariant& c : codes)
        if (!plainCode(c.toString())) return out;
    QVariantList params;
    for (const QVariant& c : codes) params << c.toString().toLongLong();
    data::Recordset rs = OldConn0809.Query("select " + descField + ", " + codeField + " from " + table + condition, params);
    if (rs.eof() || rs.Fields(0).isNull()) return out;
    out.found = rs.Fields(0).toString();
    out.code = rs.Fields(1).toString();
    return out;
}

QString quoted(const QString& v) { return "'" + v + "'"; }

QString entNo(int line) { return QString::number(line).rightJustified(3, '0'); }

}  // namespace

double FndMaxOld(const QString& field, const QString& table, const QString& condition, const QVariantList& params) {
    try {
        return core::FndMaxValue(OldConn0809, field, table, condition, params);
    } catch (const rt::RuntimeError&) {
        return -1;
    }
}

QString FndValueOld(const QString& field, const QString& table, const QString& condition, const QVariantList& params) {
    data::Recordset rs = OldConn0809.Query("select " + field + "  from " + table + condition, params);
    if (rs.eof() || rs.Fields(0).isNull()) return QStringLiteral("0");
    return rs.Fields(0).toString();
}

QStringList VoucherTypeDescriptions() {
    QStringList out;
    data::Recordset rs = OldConn0809.Query("select VDESC from tblentry");
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

QString VoucherTypeCode(const QString& description) {
    QString code;
    data::Recordset rs = OldConn0809.Query("select VTYPE from tblentry where VDESC = ?", {description});
    for (; !rs.eof(); rs.MoveNext()) code = rs.Fields(0).toString();
    return code;
}

qint64 FndDocNo(const QString& type, const QDate& date) {
    try {
        return nextDocNo(OldConn0809, type, date);
    } catch (const rt::RuntimeError&) {
        return 0;
    }
}

CodeLookup MainCodeLookup(const QString& main) {
    return lookup("MAINCODEDESC", "MAINCODE", "tblmaincode", " where MAINCODE = ?", {main});
}

CodeLookup ControlCodeLookup(const QString& main, const QString& control) {
    return lookup("CONTROLCODEDESC", "CONTROLCODE", "tblcontrolcode", " where MAINCODE = ? AND CONTROLCODE = ?",
                  {main, control});
}

CodeLookup SubCodeLookup(const QString& main, const QString& control, const QString& sub) {
    return lookup("SUBCODEDESC", "SUBCODE", "tblsubcode", " where MAINCODE = ? AND CONTROLCODE = ? and SUBCODE = ?",
                  {main, control, sub});
}

QString VoucherStatementText(const QList<VoucherLine>& lines, const QString& vdate, const QString& type,
                             const QString& docNo, const QString& user) {
    QStringList groups;
    for (int i = 0; i < lines.size(); ++i) {
        const VoucherLine& l = lines[i];
        groups << "('" +
                      QStringList{l.main, l.control, l.sub, vdate, type, docNo, entNo(i + 1), l.narration, l.chequeNo}
                          .join("','") +
                      "'," + l.debit + "," + l.credit + "," + quoted(user) + ")";
    }
    return QStringLiteral("insert into tbltransaction ") + kColumns + " values  " + groups.join(",");
}

VoucherSave::VoucherSave(data::Connection& conn, const QString& type, const QDate& date) : conn_(conn), type_(type) {
    // One number per voucher across workstations: the lock is held until the lines are in.
    lock_ = std::make_unique<data::ServerLock>(conn_, conn_.DefaultDatabase() + ".tbltransaction.DOCNO");
    trans_ = std::make_unique<data::Transaction>(conn_);
    docNo_ = nextDocNo(conn_, type, date);
}

VoucherSave::~VoucherSave() {
    trans_.reset();  // rolled back unless committed, before the lock goes
    lock_.reset();
}

void VoucherSave::write(const QList<VoucherLine>& lines, const QString& vdate, const QString& user) {
    QVariantList params;
    for (int i = 0; i < lines.size(); ++i) {
        const VoucherLine& l = lines[i];
        params << l.main << l.control << l.sub << vdate << type_ << docNo_ << entNo(i + 1) << l.narration
               << l.chequeNo << l.debit << l.credit << user;
    }
    conn_.Execute(QStringLiteral("insert into tbltransaction ") + kColumns + " values " +
                      data::PlaceholderRows(lines.size(), 12),
                  params);
}

void VoucherSave::commit() { trans_->commit(); }

SavedVoucher& lastSavedVoucher() {
    static SavedVoucher v;
    return v;
}

report::RowSet SavedVoucherLines(const SavedVoucher& v) {
    data::Recordset rs = OldConn0809.Query(
        "select MAINCODE, CTRLCODE, SUBCODE, VDATE, TYPE, DOCNO, entno, DOCDESC, CHEQUENO, DEBIT, CREDIT, Eby, SrNo "
        "from tbltransaction where DOCNO = ? and VDATE >= ? and VDATE < ? and TYPE = ? order by SrNo",
        {v.docNo, QDateTime(QDate(v.year, std::max(v.month, 1), 1), QTime(0, 0)),
         QDateTime(QDate(v.year, std::max(v.month, 1), 1).addMonths(1), QTime(0, 0)), v.type});
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace accounts
