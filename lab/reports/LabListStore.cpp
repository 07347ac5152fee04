#include "lab/reports/LabListStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "platform/data/Data.h"
#include "platform/report/Read.h"

namespace lab {

namespace {

const QString kEol = QStringLiteral("\r\n");

report::RowSet run(const QString& sql, const QVariantList& params) {
    return report::readRows(core::MainConn, sql, params);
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

BoundStatement ResultListStatement(const ResultListChoice& c) {
    const bool lines = c.layout != ResultListChoice::Summary;
    BoundStatement st;
    QString cond = c.basis == ResultListChoice::ResultDate ? " where date(M.Edate) >=? and date(M.Edate) <= ?" + kEol
                                                           : " where date(S.Edate) >=? and date(S.Edate) <= ?" + kEol;
    QVariantList params{c.from, c.to};
    const std::pair<const char*, const QString*> filters[] = {{" and M.EBY = ?", &c.login},
                                                              {" and S.Testd = ?", &c.test},
                                                              {" and S.sWard = ?", &c.ward},
                                                              {" and Srv.TestGroup = ?", &c.group}};
    for (const auto& [fragment, value] : filters)
        if (!value->isEmpty()) {
            cond += QString::fromLatin1(fragment) + kEol;
            params << *value;
        }
    if (c.state == ResultListChoice::Resulted) cond += " and M.ReportID IS NOT NULL " + kEol;
    if (c.state == ResultListChoice::Pending) cond += " and M.ReportID IS NULL " + kEol;
    // Only the result lines of a report must hold a result: a sample without a report stays listed.
    if (lines) cond += " and (M.ReportID IS NULL OR IFNULL(D.Results,'') <> '') " + kEol;

    QString inner = kEol;
    inner += " SELECT M.ReportID, S.Testd,  S.LabNo" + kEol;
    inner += " ,M.Eby, M.Edate,  M.Patid , M.PatInfo,M.BillNo" + kEol;
    inner += (lines ? " ,D.Particular,D.Results,D.Male" : " ,'' AS Particular, '' AS Results,'' AS Male") + kEol;
    // The approval of the voucher line of this row's own test under the number.
    inner += " ,( select ApprDate       from voucherdetail V WHERE V.LABNO = S.LabNo AND V.Srvice = S.Testd LIMIT 1 "
             "OFFSET 0  ) AS ApprDate" + kEol;
    inner += " ,( select ApprBY       from voucherdetail V WHERE V.LABNO = S.LabNo AND V.Srvice = S.Testd LIMIT 1 "
             "OFFSET 0  ) AS ApprBY" + kEol;
    inner += " ,S.AGE as AGEDET,S.sex,S.sWard" + kEol;
    inner += " ,D.PartHeadNo,D.Priority" + kEol;
    inner += " ,(SELECT IFNULL(PriorityHead,0) from lab_parameters P WHERE P.TestID = D.TestID LIMIT 1 ) AS PriorityHead" +
             kEol;
    inner += " ";
    inner += " ,D.Test" + kEol;
    inner += " FROM         b_service AS Srv LEFT JOIN" + kEol;
    inner += " lab_reportsmain AS M LEFT JOIN" + kEol;
    // The summary's grouped lines carry the head, priority and parameter of one line of the group.
    inner += lines ? " lab_reportdetail AS D" + kEol
                   : " (SELECT REPORTID, Test, LabNoLD, PartHeadNo, Priority, TestID FROM lab_reportdetail GROUP BY "
                     "REPORTID, Test, LabNoLD)  AS D " + kEol + kEol;
    inner += " ON M.ReportID = D.ReportID ON Srv.S_Name = D.Test RIGHT OUTER JOIN" + kEol;
    inner += " lab_samples AS S ON D.Test = S.Testd  AND S.LabNo = D.LabNoLD " + kEol;
    inner += " " + cond;

    if (c.layout == ResultListChoice::Inline) {
        QString& s = st.sql;
        s += "SELECT" + kEol;
        s += " ReportID, Testd, LabNo" + kEol;
        s += " ,Eby,Edate, Patid , PatInfo,BillNo" + kEol;
        s += " ,Particular,Results,Male" + kEol;
        s += " , GROUP_CONCAT(   CONCAT( Particular  ,'  : ', Results )  ORDER BY PriorityHead ASC ,Priority  ASC   "
             "SEPARATOR ', ') AS ResultsLine" + kEol;
        s += " ,AGEDET,sex , sWard,ApprDate,ApprBY" + kEol;
        s += " ,Test" + kEol;
        s += " FROM " + kEol;
        s += " (" + kEol;
        s += inner + kEol;
        s += ")AS AA" + kEol;
        // By the sampled test too, so two pending tests of one number (no report line) stay two rows.
        s += " GROUP BY LabNo,Testd,Test" + kEol;
        s += " order by LabNo" + kEol;
    } else {
        st.sql = inner;
    }
    st.params = params;
    return st;
}

report::RowSet ResultListRows(const ResultListChoice& choice) {
    const BoundStatement st = ResultListStatement(choice);
    return run(st.sql, st.params);
}

BoundStatement CountStatement(const CountChoice& c) {
    BoundStatement st;
    QString cond = " AND date(T_Date)>=? and date(T_Date) <=?";
    st.params << c.from << c.to;
    if (!c.historyNo.isEmpty()) {
        cond += " and vouchermaster.T_PRegNo = ?";
        st.params << "OPD-" + c.historyNo;
    }
    if (!c.service.isEmpty()) {
        cond += " and Srvice= ?";
        st.params << c.service;
    }
    if (!c.type.isEmpty()) {
        cond += " and voucherdetail.SrvType = ?";
        st.params << c.type;
    }
    QString& s = st.sql;
    s += " SELECT voucherdetail.Srvice, Count(*) AS Total,voucherdetail.SrvType";
    s += " ,B_Service.TestGroup";
    s += (c.labMode ? " ,0 as Amount" : " ,sum(Amount)-sum(Disc) as Amount") + kEol;
    // One service row per name (the lowest key), so a name held twice does not count its lines twice.
    s += " FROM (SELECT S_Name, TestGroup FROM b_service WHERE S_ID IN (SELECT MIN(S_ID) FROM b_service GROUP BY "
         "S_Name)) AS B_Service INNER JOIN (vouchermaster INNER JOIN voucherdetail ON vouchermaster.T_SrNo = "
         "voucherdetail.Vocher_Mianid) ON B_Service.S_Name = voucherdetail.Srvice";
    s += " WHERE voucherdetail.SrvType IS NOT NULL " + kEol;
    s += " " + cond + kEol;
    s += " GROUP BY voucherdetail.Srvice" + kEol;
    s += " ,B_Service.TestGroup";
    return st;
}

report::RowSet CountRows(const CountChoice& choice) {
    const BoundStatement st = CountStatement(choice);
    return run(st.sql, st.params);
}

void FillCountLogins(QWidget* form, const QString& list) { core::FillCombo(form, list, "login", "LoginName", 0, ""); }

void FillCountServiceTypes(QWidget* form, const QString& list, bool labMode) {
    core::FillCombo(form, list, "b_servicetype", "St_Name", 0,
                    labMode ? " where Dsable= 0 AND St_Name IN ('LABORATORY','SENT OUT LABORATORY ','SENT OUT "
                              "LABORATORY')"
                            : " where Dsable= 0");
}

void FillCountServices(QWidget* form, const QString& list, const QString& type) {
    core::FillCombo(form, list, "B_Service", "S_Name", 0, " where Dsable= 0 and SrvType=?", false, {type});
}

}  // namespace lab
