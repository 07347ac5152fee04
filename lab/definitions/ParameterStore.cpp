#include "lab/definitions/ParameterStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace lab {

const std::vector<UpdateStep>& parameterUpdateSteps() {
    static const std::vector<UpdateStep> steps = {
        {20, "Service"},     {30, "SericeID"},           {40, "PARTICULARS"},  {50, "PartHeadNo"},
        {60, "PartHead"},    {80, "remarks"},            {90, "units"},        {100, "Results"},
        {110, "SUPERSCRIPT"}, {120, "Priority"},         {130, "PriorityHead"}, {140, "MALE"},
        {150, "FEMALE"},     {160, "ComboID"},           {170, "Children"},    {180, "NewBorn"},
        {200, "ReferRngOnNxtLine"}, {210, "HeadingNo"},  {220, "Heading"},     {230, "Bold"},
        {240, "LabReceptionPrint"}, {250, "HPerCalc"},
    };
    return steps;
}

namespace {

QVariant valueOf(const TestParameter& p, const QString& column) {
    static const QHash<QString, std::function<QVariant(const TestParameter&)>> by = {
        {"Service", [](auto& p) { return QVariant(p.service); }},
        {"SericeID", [](auto& p) { return p.serviceId; }},
        {"PARTICULARS", [](auto& p) { return QVariant(p.particulars); }},
        {"PartHeadNo", [](auto& p) { return QVariant(p.partHeadNo); }},
        {"PartHead", [](auto& p) { return QVariant(p.partHead); }},
        {"remarks", [](auto& p) { return QVariant(p.remarks); }},
        {"units", [](auto& p) { return QVariant(p.units); }},
        {"Results", [](auto& p) { return QVariant(p.results); }},
        {"SUPERSCRIPT", [](auto& p) { return QVariant(p.superscript); }},
        {"Priority", [](auto& p) { return QVariant(p.priority); }},
        {"PriorityHead", [](auto& p) { return QVariant(p.priorityHead); }},
        {"MALE", [](auto& p) { return QVariant(p.male); }},
        {"FEMALE", [](auto& p) { return QVariant(p.female); }},
        {"ComboID", [](auto& p) { return QVariant(p.comboId); }},
        {"Children", [](auto& p) { return QVariant(p.children); }},
        {"NewBorn", [](auto& p) { return QVariant(p.newborn); }},
        {"ReferRngOnNxtLine", [](auto& p) { return QVariant(p.referNextLine); }},
        {"HeadingNo", [](auto& p) { return QVariant(p.headingNo); }},
        {"Heading", [](auto& p) { return QVariant(p.heading); }},
        {"Bold", [](auto& p) { return QVariant(p.bold); }},
        {"LabReceptionPrint", [](auto& p) { return QVariant(p.receptionPrint); }},
        {"HPerCalc", [](auto& p) { return QVariant(p.hPerCalc); }},
    };
    return by.value(column)(p);
}

ParameterRow readRow(const data::Recordset& rs) {
    ParameterRow r;
    r.SericeID = rs["SericeID"];
    r.Service = rs["Service"];
    r.PartHead = rs["PartHead"];
    r.PARTICULARS = rs["PARTICULARS"];
    r.Results = rs["Results"];
    r.units = rs["units"];
    r.ComboID = rs["ComboID"];
    r.MALE = rs["MALE"];
    r.Remarks = rs["Remarks"];
    r.SUPERSCRIPT = rs["SUPERSCRIPT"];
    r.TestID = rs["TestID"];
    r.PriorityHead = rs["PriorityHead"];
    r.Children = rs["Children"];
    r.Newborn = rs["Newborn"];
    r.Priority = rs["Priority"];
    r.Bold = rs["Bold"];
    r.HeadingNo = rs["HeadingNo"];
    r.Heading = rs["Heading"];
    r.ReferRngOnNxtLine = rs["ReferRngOnNxtLine"];
    r.LabReceptionPrint = rs["LabReceptionPrint"];
    r.HPerCalc = rs["HPerCalc"];
    r.FEMALE = rs["FEMALE"];
    return r;
}

}  // namespace

namespace ParameterStore {

double MaxTestId() { return core::FndMaxValue("TestID", "lab_Parameters", QString()); }

bool Exists(const QString& test, const QString& particulars, const QString& heading) {
    return core::RowExists("lab_Parameters", " where service = ? and PARTICULARS = ? AND Heading = ?",
                           {test, particulars, heading});
}

void Insert(const TestParameter& p) {
    core::MainConn.Execute(
        "insert into lab_Parameters (TestID, Service, SericeID, Results, PARTICULARS, PartHeadNo, PartHead, remarks, "
        "units, SUPERSCRIPT, MALE, Priority, PriorityHead, FEMALE, ComboID, Children, Newborn, Bold, "
        "ReferRngOnNxtLine, Heading, HeadingNo, LabReceptionPrint, HPerCalc) values (" +
            data::Placeholders(23) + ")",
        {p.testId, p.service, p.serviceId, p.results, p.particulars, p.partHeadNo, p.partHead, p.remarks, p.units,
         p.superscript, p.male, p.priority, p.priorityHead, p.female, p.comboId, p.children, p.newborn, p.bold,
         p.referNextLine, p.heading, p.headingNo, p.receptionPrint, p.hPerCalc});
}

void Update(const TestParameter& p, int& reached) {
    data::Transaction t(core::MainConn);
    for (const UpdateStep& s : parameterUpdateSteps()) {
        reached = s.step;
        core::MainConn.Execute(QString("update lab_Parameters set ") + s.column + " = ? where TestID = ?",
                               {valueOf(p, s.column), p.testId});
    }
    t.commit();
}

QVariant FemaleText(qint64 testId) {
    data::Recordset rs;
    rs.Open("select FEMALE from lab_Parameters where TestID = ?", core::MainConn, {testId});
    return rs.eof() ? QVariant() : rs.Fields(0);
}

void List(const ParameterFilter& f, const std::function<void(const ParameterRow&)>& row) {
    QString condition;
    QVariantList params;
    if (f.kind == ParameterFilter::OfTest) {
        condition = " and Service = ?";
        params << f.text;
    } else if (f.kind == ParameterFilter::NameLike) {
        condition = " and PARTICULARS like ?";
        params << "%" + f.text + "%";
    }
    data::Recordset rs;
    rs.Open("select * from lab_Parameters where dsable = 0 AND SericeID IS NOT NULL " + condition +
                " order by Service,PriorityHead,Priority,TestID",
            core::MainConn, params);
    for (; !rs.eof(); rs.MoveNext()) row(readRow(rs));
}

std::optional<ParameterRow> Find(qint64 testId) {
    data::Recordset rs;
    rs.Open("select * from lab_Parameters where TestID = ?", core::MainConn, {testId});
    if (rs.eof()) return std::nullopt;
    return readRow(rs);
}

QStringList CodedValues(double comboId) {
    data::Recordset rs;
    rs.Open("SELECT * FROM lab_combo WHERE dSABLE = 0 AND CombID = ? ORDER BY ID", core::MainConn, {comboId});
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << rs["Description"].toString();
    return out;
}

void SetPriority(const QVariant& testId, double priority) {
    core::MainConn.Execute("UPDATE  lab_parameters SET Priority = ? WHERE TestID = ?", {priority, testId});
}

void FillServiceTypes(QWidget* form, const QString& list) {
    core::FillCombo(form, list, "b_servicetype", "St_Name", 0, " where dsable = 0 AND St_Name IN (?, ?)", false,
                    {QStringLiteral("LABORATORY"), QStringLiteral("SENT OUT LABORATORY ")});
}

void FillTests(QWidget* form, const QString& list, const QString& type, bool clearing) {
    core::FillCombo(form, list, "b_service", "S_Name", 0,
                    clearing ? " where ucase(SrvType) =ucase('Laboratory') and dsable =0 and SrvType= ?"
                             : " where dsable =0 and SrvType= ?",
                    false, {type});
}

void FillUnits(QWidget* form, const QString& list) {
    core::FillCombo(form, list, "lab_units", "units", 1000, " where dsable = 0", true);
}

QString ServiceTypeOf(double serviceId) {
    data::Recordset rs;
    rs.Open("select SrvType from b_service where S_ID = ?", core::MainConn, {serviceId});
    return rs.eof() ? QString() : rs.Fields(0).toString();
}

}  // namespace ParameterStore

}  // namespace lab
