#include "lab/reports/LabReportQuery.h"


namespace lab {

QString GenLabRptQry(const QString& conditions) {
    static const char* const fragments[] = {
        " M.LabNo, M.BillNo, M.InOutDoor, M.Edate as EdateReportMain, M.Eby as EbyReportMain, M.Status, M.Source, M.Notes ",
        " ,D.Test, D.PartHead, D.Particular, D.Results, D.Male, D.Female, D.CombID, D.TestID, D.ServicID, D.ServceName, D.PartHeadNo, D.UNITS, D.SUPERSCRIPT, D.RefValID, D.LowVal, D.HighVal ",
        " ,P.P_RegID , P.P_Name, P.WSD, P.P_Sof, P.P_NID, P.P_Age, P.P_AgeCal, P.P_Sex, P.P_Adress, P.P_Phone, P.P_Area, P.P_RegDate, P.Eby ",
        " ,PR.Bold",
        " ,PR.PARTICULARS AS PR_PARTICULARS , PR.PartHeadNo AS PR_PartHeadNo, PR.PartHead AS PR_PartHead , PR.PartType AS PR_PartType , PR.Results AS PR_Results , PR.UNITS AS PR_UNITS , PR.SUPERSCRIPT AS PR_SUPERSCRIPT , PR.MALE AS PR_MALE , PR.Remarks AS PR_Remarks , PR.YN AS PR_YN , PR.ComboID AS PR_ComboID , PR.TestNoNew AS PR_TestNoNew , PR.dsable AS PR_dsable , PR.SericeID AS PR_SericeID , PR.Priority AS PR_Priority , PR.PriorityHead AS PR_PriorityHead ",
        " , PR.ReferRngOnNxtLine AS ReferRngOnNxtLine ",
        " ,I.TestGroup, I.Report, I.Category",
        " ,S.Edate as SampleDateTime",
        " ,V.ReportBy,V.ReportBy,V.ReportDate,IFNULL(V.ApprBy,'') AS ApprBy,V.ApprDate ",
        " ,D.Specipmen,D.CultureReport,D.OrganNo,D.OrgType,D.Antibio,D.AntiSR",
        " ,O1,O2,O3,O4",
        " ,RemarksTest,D.HighLow AS HighLow,",
        " GramStain,ZNStain,SputumSamerForAFB,D.SpecipmenCollectFrom",
        ",IFNULL(D.HeadingNo,0) AS HeadingNo,IFNULL(D.Heading,'') AS Heading ",
        ",IFNULL(M.sWard,'') AS sWard ",
        ",IFNULL(D.A,'') AS A1,IFNULL(D.B,'') AS B1,IFNULL(D.C,'') AS C1,IFNULL(D.D,'') AS D1",
        " , ( SELECT T_RefDr FROM vouchermaster WHERE T_SrNo = V.Vocher_Mianid LIMIT 1 ) AS Consultant",
        " ,IFNULL(Value1,'') as Value1,IFNULL(Value1ID,'') as Value1ID,IFNULL(Value1Dated,'') AS Value1Dated,IFNULL(Value2,'') AS Value2,IFNULL(Value2ID,'') AS Value2ID,IFNULL(Value2Dated,'') AS Value2Dated",
        " ,IFNULL(PCRTest,0) as PCRTest",
        " FROM ",
        "   voucherdetail       V INNER JOIN(",
        "   lab_samples         S INNER JOIN (",
        "   b_service           I INNER JOIN (",
        "   lab_parameters      PR INNER JOIN ",
        " ( patient_information P  INNER JOIN ",
        " ( lab_reportsmain     M  INNER JOIN ",
        "   lab_reportdetail    D  ",
        " ON M.ReportID = D.ReportID) ON P.P_ID = M.Patid) ON PR.TestID = D.TestID ",
        " ) ON I.S_Name = D.ServceName",
        " ) ON  (S.Testd = D.Test) AND S.LabNo = M.LabNo",
        " ) ON (M.LabNo = V.LabNo) AND (V.Srvice = D.Test)",
        " WHERE ",
        " M.LabNo <> - 9 ",
        " AND IFNULL(D.Results,'') <> ''",
    };
    QString sql = " SELECT \r\n";
    for (const char* fragment : fragments) sql += QString::fromLatin1(fragment) + "\r\n";
    return sql + " " + conditions;
}

}  // namespace lab
