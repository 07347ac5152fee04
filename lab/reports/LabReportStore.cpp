#include "lab/reports/LabReportStore.h"

#include <QHash>
#include <QStringList>
#include <cmath>

#include "core/startup/Globals.h"
#include "lab/reports/LabReportQuery.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/report/Read.h"

namespace lab {

namespace {

// Ids are whole numbers; bound as such so the server compares them as numbers.
QVariant number(double v) {
    if (std::floor(v) == v && std::fabs(v) < 9e15) return QVariant(qint64(v));
    return QVariant(v);
}

// The grouping by laboratory number: it folds the rows that several sample rows or voucher lines of
// one test give into one.
const char* const kGrouping[] = {
    " M.LabNo , M.BillNo, M.InOutdoor, M.Status, M.Source, M.Notes",
    " ,D.Test, D.PartHead, D.Particular, D.Results, D.Male, D.Female, D.CombID, D.TestID, D.ServicID, D.ServceName, D.PartHeadNo, D.UNITS, D.SUPERSCRIPT, D.RefValID, D.LowVal, D.HighVal",
    " ,P.P_RegID , P.P_Name, P.WSD, P.P_Sof, P.P_NID, P.P_Age, P.P_AgeCal, P.P_Sex, P.P_Adress, P.P_Phone, P.P_Area, P.P_RegDate, P.Eby",
    " ,PR.Bold ,PR.PARTICULARS  , PR.PartHeadNo , PR.PartHead  , PR.PartType  , PR.Results  , PR.UNITS  , PR.SUPERSCRIPT  , PR.MALE , PR.Remarks  , PR.YN  , PR.ComboID  , PR.TestNoNew  , PR.dsable",
    " , PR.SericeID , PR.Priority  , PR.PriorityHead",
    " ,IFNULL(ReferRngOnNxtLine,0) ",
    " ,I.TestGroup, I.Report, I.Category",
    " ",
    " ,O1,O2,O3,O4 ,RemarksTest,HighLow",
    " ,IFNULL(D.HeadingNo,0),IFNULL(D.Heading,''),IFNULL(M.sWard,'')",
    " ,IFNULL(D.A,'') ,IFNULL(D.B,'') ,IFNULL(D.C,'') ,IFNULL(D.D,'')",
    " ,IFNULL(Value1,''),IFNULL(Value1ID,''),IFNULL(Value1Dated,''),IFNULL(Value2,''),IFNULL(Value2ID,''),IFNULL(Value2Dated,'')",
    " ,IFNULL(PCRTest,0)",
};

// Names the server's grouping and comparison take as one: letter case and trailing blanks aside.
QString nameKey(const QString& s) {
    QString k = s.toCaseFolded();
    while (k.endsWith(' ')) k.chop(1);
    return k;
}

}  // namespace

double OrganCount(double reportId) {
    return core::FndMaxValue("OrganNo", "lab_reportdetail", " where ReportID = ?", {number(reportId)});
}

void UpdateOrganColumns(double reportId) {
    struct Antibiotic {
        QVariant particular;  // as stored, for the update's match
        QString organism[4];
    };
    std::vector<Antibiotic> rows;
    QHash<QString, int> byName;
    data::Recordset rs = core::MainConn.Query(
        "SELECT Particular, Results, OrganNo FROM lab_reportdetail WHERE ReportID = ?", {number(reportId)});
    for (; !rs.eof(); rs.MoveNext()) {
        const QVariant particular = rs.Fields(0);
        const QString key = particular.isNull() ? QString() : nameKey(particular.toString());
        auto it = byName.find(key);
        if (it == byName.end()) {
            it = byName.insert(key, int(rows.size()));
            // A column without a result is written as the empty text, not NULL.
            rows.push_back({particular, {QString(""), QString(""), QString(""), QString("")}});
        }
        const int organ = rs.Fields(2).toInt();
        // The columns hold two characters, the width of a sensitivity entry.
        if (organ >= 1 && organ <= 4) rows[*it].organism[organ - 1] = rs.Fields(1).toString().left(2);
    }

    data::Transaction t(core::MainConn);
    core::MainConn.Execute("UPDATE lab_reportdetail SET A = NULL,B=NULL,C=NULL,D=NULL WHERE ReportID = ?",
                           {number(reportId)});
    for (const Antibiotic& a : rows) {
        if (a.particular.isNull()) continue;  // no name to find its line by
        core::MainConn.Execute("UPDATE lab_reportdetail SET A = ?, B = ?, C = ?, D = ? WHERE ReportID = ?"
                               " AND Particular = ? ORDER BY OrganNo LIMIT 1",
                               {a.organism[0], a.organism[1], a.organism[2], a.organism[3], number(reportId),
                                a.particular});
    }
    t.commit();
}

LabReportQuery BuildLabReportQuery(const LabReportRequest& r, double organCount, bool withLabNumber) {
    LabReportQuery q;
    QString cond;
    auto add = [&](double id, const char* text) {
        if (id == 0) return;
        cond += QString::fromLatin1(text) + "?\r\n";
        q.params << number(id);
    };
    add(r.billNo, " AND M.BillNo = ");
    add(r.reportId, " AND M.ReportID = ");
    add(r.patientId, " AND M.Patid = ");
    if (withLabNumber) add(r.labNo, " AND M.LabNo = ");
    if (!r.department.isEmpty()) cond += " AND I.MicroTest = 1 \r\n";
    if (r.includeUnapproved == 0) cond += " AND IFNULL(V.ApprBy,'') <> ''";
    q.sql = lab::GenLabRptQry(cond);
    if (!withLabNumber) return q;
    // Of a culture with two or more organisms only each antibiotic's pivoted line remains.
    if (organCount > 1)
        q.sql += "\r\n AND (  IFNULL(D.A,'')<> '' or  IFNULL(D.b,'')<> '' or  IFNULL(D.c,'')<> '' or "
                 "IFNULL(D.d,'')<> '' )";
    if (r.labNo != 0) {
        q.sql += "\r\nGroup By \r\n";
        for (const char* f : kGrouping) q.sql += QString::fromLatin1(f) + "\r\n";
    }
    return q;
}

report::RowSet LabReportRows(const LabReportQuery& q) {
    return report::readRows(core::MainConn, q.sql, q.params);
}

}  // namespace lab
