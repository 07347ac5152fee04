#include "college/ApplicationStore.h"

#include <QVariantList>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"

namespace college {

namespace {
// Nothing typed is stored as an empty text, not as NULL.
QVariant text(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }
}  // namespace

double MaxApplicationSerial() { return core::FndMaxValue("SrNO", "Clg_Applications", QString()); }

bool FormEntered(qint64 frmNo) {
    data::Recordset rs;
    rs.Open("select SrNo from clg_applications where IncList = 1 AND FrmNo = ? limit 1", core::MainConn, {frmNo});
    return !rs.eof();
}

void SaveApplication(const Application& a, const QList<QualificationLine>& lines) {
    data::Connection& conn = core::MainConn;
    data::Transaction t(conn);
    conn.Execute("insert into Clg_Applications (SrNo, FrmNo, Program, Candidate, SO, NameSo, DOB, PrcAge, NIC, Domicile, "
                 "PTCL, Mobile, Fax, EMail, Present, Permanent, Hobby1, Hobby2, Hobby3, FullName, Dae1, FullNameAp, "
                 "ParentGurdName, FrnType, `Date`, Eby, FSC, MCAT) values " +
                     data::PlaceholderRows(1, 28),
                 {a.srNo, a.frmNo, text(a.program), text(a.candidate), text(a.so), text(a.nameSo), a.dob, text(a.prcAge),
                  text(a.nic), text(a.domicile), text(a.ptcl), text(a.mobile), text(a.fax), text(a.email),
                  text(a.present), text(a.permanent), text(a.hobby1), text(a.hobby2), text(a.hobby3),
                  text(a.fullName), a.dae1, text(a.fullNameAp), text(a.parentGurdName), text(a.frnType), a.date,
                  text(a.eby), a.fsc, a.mcat});
    if (!lines.isEmpty()) {
        QVariantList values;
        for (const QualificationLine& l : lines)
            values << text(l.srNo) << a.srNo << text(l.qual) << text(l.rollNo) << text(l.regNo)
                   << (l.year.isEmpty() ? QStringLiteral("0") : l.year) << text(l.inst) << text(l.ttl)
                   << text(l.obtain) << text(l.prAge);
        conn.Execute("insert into clg_applicationsqual (SrNo, FormID, Qual, RollNo, RegNo, `Year`, Inst, Ttl, Obtain, "
                     "PrAge) values " +
                         data::PlaceholderRows(lines.size(), 10),
                     values);
    }
    t.commit();
}

}  // namespace college

namespace college {

namespace {

std::optional<QString> textOf(const data::Recordset& rs, const char* col) {
    const QVariant v = rs.Fields(col);
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

std::optional<QDate> dateOf(const data::Recordset& rs, const char* col) {
    const QVariant v = rs.Fields(col);
    if (v.isNull() || !v.toDate().isValid()) return std::nullopt;
    return v.toDate();
}

// A stored number as the grid shows it: up to 15 significant digits, no trailing zeros.
QString numberText(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

}  // namespace

std::optional<StoredApplication> IncludedApplication(const QString& serial) {
    const std::optional<qint64> key = rt::TypedWholeNumber(serial);
    if (!key) return std::nullopt;
    data::Recordset rs;
    rs.Open("select * from clg_applications where IncList <> 0 AND SrNO = ?", core::MainConn, {*key});
    if (rs.eof()) return std::nullopt;
    StoredApplication a;
    a.srNo = *key;
    a.frmNo = textOf(rs, "FrmNo");
    a.candidate = textOf(rs, "Candidate");
    a.nameSo = textOf(rs, "NameSo");
    a.dob = dateOf(rs, "DOB");
    a.nic = textOf(rs, "NIC");
    a.ptcl = textOf(rs, "PTCL");
    a.mobile = textOf(rs, "Mobile");
    a.fax = textOf(rs, "Fax");
    a.email = textOf(rs, "EMail");
    a.present = textOf(rs, "Present");
    a.permanent = textOf(rs, "Permanent");
    a.program = textOf(rs, "Program");
    a.so = textOf(rs, "SO");
    a.domicile = textOf(rs, "Domicile");
    a.rson = textOf(rs, "Rson");
    a.frnType = textOf(rs, "FrnType");
    a.hobby1 = textOf(rs, "Hobby1");
    a.hobby2 = textOf(rs, "Hobby2");
    a.hobby3 = textOf(rs, "Hobby3");
    a.fullName = textOf(rs, "FullName");
    a.fullNameAp = textOf(rs, "FullNameAp");
    a.parentGurdName = textOf(rs, "ParentGurdName");
    a.prcAge = textOf(rs, "PrcAge");
    a.dae1 = dateOf(rs, "Dae1");
    a.date = dateOf(rs, "Date");
    return a;
}

QList<QualificationLine> ApplicationLines(const QString& serial) {
    QList<QualificationLine> out;
    const std::optional<qint64> key = rt::TypedWholeNumber(serial);
    if (!key) return out;
    data::Recordset rs;
    rs.Open("select * from clg_applicationsqual where FormID = ? order by SrNo", core::MainConn, {*key});
    for (; !rs.eof(); rs.MoveNext()) {
        QualificationLine l;
        l.srNo = QString::number(out.size() + 1);
        l.qual = rs.Fields("Qual").toString();
        l.rollNo = rs.Fields("RollNo").toString();
        l.regNo = rs.Fields("RegNo").toString();
        l.year = numberText(rs.Fields("Year"));
        l.inst = rs.Fields("Inst").toString();
        l.ttl = numberText(rs.Fields("Ttl"));
        l.obtain = numberText(rs.Fields("Obtain"));
        l.prAge = numberText(rs.Fields("PrAge"));
        out.append(l);
    }
    return out;
}

double NewestSerialOfForm(const QString& frmNo) {
    const std::optional<qint64> n = rt::TypedWholeNumber(frmNo);
    if (!n) return -1;
    return core::FndMaxValue("SrNO", "clg_applications", " where FrmNo = ?", {*n});
}

double PreviousIncludedSerial(qint64 serial) {
    return core::FndMaxValue("SrNO", "clg_applications", " where IncList <> 0 AND SrNO < ?", {serial});
}

double NextIncludedSerial(qint64 serial) {
    return core::FndMinValue("SrNO", "clg_applications", "  WHERE IncList <> 0 AND SrNO > ?", {serial});
}

double LastIncludedSerial() { return core::FndMaxValue("SrNO", "clg_applications", " WHERE IncList <> 0 "); }

double FirstIncludedSerial() { return core::FndMinValue("SrNO", "clg_applications", " WHERE IncList <> 0 "); }

void ExcludeApplication(qint64 serial, const QString& reason, const QString& user, const QString& when) {
    core::MainConn.Execute("update clg_applications set IncList = 0, Rson = ?, UpdBy = ?, UpdDate = ? where SrNO = ?",
                           {reason, user, when, serial});
}

}  // namespace college
