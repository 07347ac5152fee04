#include "patients/PatientSearchStore.h"

#include <QStringList>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"

namespace patients {

QList<FoundPatient> FindPatients(const SearchCriteria& c) {
    QVariantList params;
    QString where;
    // Only a phone, a laboratory number or a token looks beyond the dates.
    if (c.phone.isEmpty() && c.labNo == 0 && c.tokenSerial == 0) {
        where = " Where  date(V.T_Date) >= ? and date(V.T_Date) <= ? \r\n";
        params << c.from.toString("yyyy-MM-dd") << c.to.toString("yyyy-MM-dd");
    } else {
        where = " Where  P.P_Name <> '' ";
    }
    if (!c.name.isEmpty()) {
        where += " AND P.P_Name LIKE ?\r\n";
        params << "%" + c.name + "%";
    }
    if (!c.phone.isEmpty()) {
        where += " AND P.P_Phone LIKE ?\r\n";
        params << "%" + c.phone + "%";
    }
    if (c.patient) {
        where += " AND P.P_ID = ?\r\n";
        params << *c.patient;
    }
    if (c.labNo != 0) {
        where += " AND S.LabNo = ?\r\n";
        params << c.labNo;
    }
    if (c.tokenSerial != 0) {
        where += " AND V.T_SrNo = ?\r\n";
        params << c.tokenSerial;
    }
    data::Recordset rs = core::MainConn.Query(
        "SELECT \r\nP.P_ID, P.P_Name,P.WSD,P.P_Sof,P.P_Age,P.P_AgeCal,P.P_Sex,P.P_Phone,P.P_Adress,V.T_SrNo,S.LabNo\r\n"
        " FROM (patient_information AS P LEFT JOIN vouchermaster AS V ON P.P_RegID = V.T_PRegNo) "
        "LEFT JOIN lab_samples AS S ON V.T_SrNo = S.BILLNO\r\n " +
            where,
        params);
    QList<FoundPatient> out;
    for (; !rs.eof(); rs.MoveNext())
        out << FoundPatient{rs.Fields("P_ID"),    rs.Fields("P_Name"),  rs.Fields("WSD"),
                            rs.Fields("P_Sof"),   rs.Fields("P_Age"),   rs.Fields("P_AgeCal"),
                            rs.Fields("P_Sex"),   rs.Fields("P_Phone"), rs.Fields("P_Adress"),
                            rs.Fields("T_SrNo"),  rs.Fields("LabNo")};
    return out;
}

QList<ListedPatient> PatientsContaining(PatientField field, const QString& text) {
    const char* column = field == PatientField::RegId ? "P_RegID" : field == PatientField::Name ? "P_Name" : "P_Phone";
    data::Recordset rs = core::MainConn.Query(
        QStringLiteral("select * from patient_information   where %1 like ?").arg(column), {"%" + text + "%"});
    QList<ListedPatient> out;
    for (; !rs.eof(); rs.MoveNext())
        out << ListedPatient{rs.Fields("P_RegID"), rs.Fields("P_Name"),   rs.Fields("WSD"),
                             rs.Fields("P_Sof"),   rs.Fields("P_NID"),    rs.Fields("P_Phone"),
                             rs.Fields("P_Age"),   rs.Fields("P_AgeCal"), rs.Fields("P_Sex")};
    return out;
}

}  // namespace patients
