#include "college/MeritStore.h"

#include <QVariantList>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace college {

report::RowSet MeritApplications(const MeritFilter& f) {
    QString condition = " WHERE IncList <> 0 ";
    QVariantList params;
    if (!f.program.isEmpty()) {
        condition += " and Program = ?";
        params << f.program;
    }
    if (!f.formType.isEmpty()) {
        condition += " and FrnType = ?";
        params << f.formType;
    }
    if (!f.login.isEmpty()) {
        condition += " and Eby = ?";
        params << f.login;
    }
    if (f.status == MeritFilter::Eligible) condition += " and MCATMARKS > 439 ";
    else if (f.status == MeritFilter::Ineligible) condition += " and MCATMARKS < 440";
    data::Recordset rs;
    rs.Open("select * FROM clg_applications " + condition, core::MainConn, params);
    return report::RowSet{rs.columns(), rs.rows()};
}

QStringList ApplicationLogins() {
    data::Recordset rs;
    rs.Open("select Eby from clg_applications group by Eby", core::MainConn);
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString().toUpper();
    return out;
}

namespace {

// The latest line (highest line number) of each application among the named qualifications, compared
// letter for letter.
QString latestLine(const QString& quals) {
    return "(select q.FormID, q.Qual, q.Ttl, q.Obtain from clg_applicationsqual q where BINARY q.Qual IN (" + quals +
           ") and q.SrNo = (select max(q2.SrNo) from clg_applicationsqual q2 where q2.FormID = q.FormID and "
           "BINARY q2.Qual IN (" + quals + ")))";
}

}  // namespace

int CopyQualificationMarks() {
    data::Connection& conn = core::MainConn;
    data::Transaction t(conn);
    conn.Execute("Update clg_applications set SATIIOBTN = 0 where SATIIOBTN IS NULL");
    conn.Execute("Update clg_applications set SATIITotal = 0 where SATIITotal IS NULL");
    conn.Execute("update clg_applications a join " + latestLine("'F.Sc','A Level'") +
                 " x on x.FormID = a.SrNo set a.FSCOLVEL = x.Qual, a.FSCMARKS = x.Obtain");
    conn.Execute("update clg_applications a join " + latestLine("'MCAT'") + " x on x.FormID = a.SrNo set a.MCATMARKS = x.Obtain");
    conn.Execute("update clg_applications a join " + latestLine("'Matric','O Level'") +
                 " x on x.FormID = a.SrNo set a.MatricOlevel = x.Obtain, a.MatricTtlMarks = x.Ttl");
    conn.Execute("update clg_applications a join " + latestLine("'SAT II'") +
                 " x on x.FormID = a.SrNo set a.SATIIOBTN = x.Obtain, a.SATIITotal = x.Ttl");
    data::Recordset rs;
    rs.Open("select count(*) from clg_applications", conn);
    const int n = rs.Fields(0).toInt();
    t.commit();
    return n;
}

}  // namespace college
