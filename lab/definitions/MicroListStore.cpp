#include "lab/definitions/MicroListStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/SqlDialect.h"
#include "platform/data/Data.h"

namespace lab {

namespace {
QString inUse() { return core::SqlIfNull("Dsable", 0, QString()) + " = 0"; }
// Nothing typed or chosen is stored as an empty text, not as NULL.
QString textOf(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
}  // namespace

double MaxListId() { return core::FndMaxValue("ID", "Lab_List", QString()); }

std::vector<Organism> OrganismsInUse() {
    data::Recordset rs;
    rs.Open("select * from Lab_List  where " + inUse() + "  And DType = 'Organism'  Order by Descrp", core::MainConn);
    std::vector<Organism> out;
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({rs.Fields("ID").toLongLong(), rs.Fields("Descrp").toString(), rs.Fields("Eby").toString()});
    return out;
}

QStringList OrganismNamesInUse() {
    data::Recordset rs;
    rs.Open("SELECT * FROM Lab_List where DType = 'Organism' AND " + inUse(), core::MainConn);
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields("Descrp").toString();
    return out;
}

void InsertOrganism(const QString& name, const QString& eby, const QString& edate) {
    core::MainConn.Execute("insert into Lab_List (Descrp, DType, Dsable, Eby, Edate) values (?, 'Organism', 0, ?, ?)",
                           {textOf(name), eby, edate});
}

double MaxAntibioticNo() { return core::FndMaxValue("SrNo", "lab_antibio", QString()); }

std::vector<Antibiotic> AntibioticsInUse(const AntibioticFilter& f) {
    QString condition;
    QVariantList params;
    if (f.kind == AntibioticFilter::OfOrganism) {
        condition = " AND OrgName = ?";
        params << f.text;
    } else if (f.kind == AntibioticFilter::NameContains) {
        condition = " AND Antib LIKE ?";
        params << "%" + f.text + "%";
    }
    data::Recordset rs;
    rs.Open("select * from lab_antibio where " + inUse() + " " + condition + " Order by OrgName,Antib", core::MainConn,
            params);
    std::vector<Antibiotic> out;
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({rs.Fields("SrNo").toLongLong(), rs.Fields("Antib").toString(), rs.Fields("OrgName").toString()});
    return out;
}

qint64 InsertAntibiotic(const QString& name, const QString& organism, const QString& eby, const QString& edate) {
    const qint64 srNo = qint64(MaxAntibioticNo()) + 1;
    core::MainConn.Execute("insert into lab_antibio (SrNo, Antib, OrgName, Dsable, Eby, Edate) values (?, ?, ?, 0, ?, ?)",
                           {srNo, textOf(name), textOf(organism), eby, edate});
    return srNo;
}

}  // namespace lab
