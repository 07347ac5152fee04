#include "lab/LabListStore.h"

#include "core/Globals.h"
#include "platform/data/Data.h"

namespace lab {

namespace {

const QString kEol = QStringLiteral("\r\n");

report::RowSet run(const QString& sql, const QVariantList& params) {
    data::Recordset rs;
    rs.Open(sql, core::MainConn, params);
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace

BoundStatement SampleListStatement(const SampleListChoice& c) {
    const bool byVoucher = c.basis == SampleListChoice::VoucherDate;
    QVariantList filterParams;
    QString filter = byVoucher ? " where date(M.T_Date) >=? and date(M.T_Date) <= ?" + kEol
                               : " where date(S.Edate) >=? and date(S.Edate) <= ?" + kEol;
    filterParams << c.from << c.to;
    if (!c.login.isEmpty()) {
        filter += " and S.EBY = ?" + kEol;
        filterParams << c.login;
    }
    if (!c.test.isEmpty()) {
        filter += " and S.Testd = ?" + kEol;
        filterParams << c.test;
    }
    if (c.state == SampleListChoice::Done) filter += " and IFNULL(S.LabNo,0) <> 0 " + kEol;
    if (c.state == SampleListChoice::Pending) filter += " and IFNULL(S.LabNo,0) = 0 ";
    filter += " and D.SrvType IN ('LABORATORY','SENT OUT LABORATORY ') " + kEol;

    BoundStatement st;
    QString& s = st.sql;
    s += " select " + kEol;
    s += "S.LabNo," + kEol;
    s += " S.InOutDoor," + kEol;
    s += " M.T_SrNo AS BILLNO," + kEol;
    s += " S.sRnO," + kEol;
    s += " S.Required," + kEol;
    s += " S.Doned," + kEol;
    s += " S.Eby," + kEol;
    s += (byVoucher ? " M.T_Date as Edate," : " S.Edate,") + kEol;
    if (byVoucher && c.testsInLine)
        s += " CONVERT(    (select  GROUP_CONCAT(CONCAT(Srvice,'  ','')  ) from voucherdetail where Vocher_Mianid = "
             "D.Vocher_Mianid AND LabNo IS NULL ) USING utf8mb4   )  AS Testd," + kEol;
    else if (byVoucher)
        s += " D.Srvice AS Testd," + kEol;
    else if (c.testsInLine)
        s += " CONVERT(    (select  GROUP_CONCAT(CONCAT(Srvice,'  ','')  ) from voucherdetail where LabNo = S.LabNo) "
             "USING utf8mb4   )  AS Testd," + kEol;
    else
        s += " S.Testd," + kEol;
    s += (byVoucher ? " P.P_ID AS Patinfo," : " S.Patinfo,") + kEol;
    s += " S.Status," + kEol;
    s += " P.P_Name," + kEol;
    s += " P.WSD," + kEol;
    s += " P.P_Sof," + kEol;
    s += " CONCAT(P.P_Age,' ', P_AgeCal) as Age," + kEol;
    s += " P.P_Sex " + kEol;
    s += " ,M.GrandTtl " + kEol;
    s += " FROM (patient_information AS P INNER JOIN (vouchermaster AS M INNER JOIN voucherdetail AS D ON M.T_SrNo "
         "= D.Vocher_Mianid) ON P.P_RegID = M.T_PRegNo)" + kEol;
    s += (byVoucher ? " Left" : " Inner") + kEol;
    s += " JOIN " + kEol;
    // The group narrows the sample rows joined, not the voucher lines listed.
    s += " (SELECT * FROM lab_samples WHERE Testd in (Select S_Name FROM   b_service  " + kEol;
    if (!c.group.isEmpty()) {
        s += " WHERE TestGroup = ?" + kEol;
        st.params << c.group;
    }
    s += " ))" + kEol;
    s += " AS S ON (D.Vocher_Mianid = S.BILLNO) AND (D.Srvice = S.Testd)" + kEol + kEol;
    s += " " + filter;
    st.params << filterParams;
    if (c.testsInLine) {
        // The other columns come from one row of each group; the connection's SQL mode allows it.
        for (const char* g : {" Group By", " S.LabNo,", " S.InOutDoor,", " M.T_SrNo ,", " S.Required,", " S.Doned,",
                              " S.Eby,", " S.Edate,", " S.Patinfo,", " S.Status,", " P.P_Name,", " P.WSD,",
                              " P.P_Sof,", " CONCAT(P.P_Age,' ', P_AgeCal), ", " P.P_Sex "})
            s += QString::fromLatin1(g) + kEol;
    }
    return st;
}

report::RowSet SampleListRows(const SampleListChoice& choice) {
    const BoundStatement st = SampleListStatement(choice);
    return run(st.sql, st.params);
}

report::RowSet ProgressRows(const QDate& from, const QDate& to, const QString& test) {
    QVariantList params{from, to};
    QString where = " where date(D.ReportDate) >=? and date(D.ReportDate) <= ?" + kEol;
    if (!test.isEmpty()) {
        where += " and D.Srvice = ?" + kEol;
        params << test;
    }
    const QString sql = " SELECT " + kEol +
                        "  D.Srvice, D.ReportBy, D.ReportDate, D.ApprBy, D.ApprDate, D.LabNo, D.SampleDate" + kEol +
                        " , M.T_Date" + kEol + " , P.P_Name, P.WSD, P.P_Sof, P.P_Age, P.P_AgeCal, P.P_Sex" + kEol +
                        " , M.T_RefDr" + " , ( SELECT sWard FROM lab_samples WHERE LabNo = D.LABNO LIMIT 1 ) AS sWard" +
                        " FROM patient_information AS P INNER JOIN (vouchermaster AS M INNER JOIN voucherdetail AS D "
                        "ON M.T_SrNo = D.Vocher_Mianid) ON P.P_RegID = M.T_PRegNo" +
                        kEol + " " + where + kEol;
    return run(sql, params);
}

}  // namespace lab
