#include "patients/MeansAssessmentRecord.h"

#include <cmath>

namespace patients {

namespace {

using P = Panel;
using C = CaptionAt;

std::vector<AssessmentBox> makeBoxes() {
    return {
        // identity and contact
        {"PatName", "Pat Name", P::Identity, C::Left, 0, 0},
        {"PatCNIC", "CNIC", P::Identity, C::Left, 0, 1},
        {"Gender", "Gender", P::Identity, C::Left, 2, 0},
        {"Address", "Address", P::Identity, C::Left, 1, 1, false, true},
        {"PatCity", "City", P::Identity, C::Left, 3, 0},
        {"ContactPerson", "Cont Person", P::Identity, C::Left, 4, 0},
        {"Vehicle", "Vehicle", P::Identity, C::Left, 5, 0},
        {"ContactCNIC", "Cont CNIC", P::Identity, C::Left, 3, 1},
        // family
        {"Brothers", "Brothers", P::Family, C::Left, 0, 0},
        {"Sons", "Sons", P::Family, C::Left, 0, 1},
        {"Sisters", "Sisters", P::Family, C::Left, 1, 0},
        {"Daughters", "Daugh.", P::Family, C::Left, 1, 1},
        {"FamilyMembersTotal", "Total", P::Family, C::Left, 2, 0},
        {"SonsMarried", "Married", P::Family, C::Left, 2, 1},
        // employment of self and spouse
        {"SelfIncome", "Income", P::Employment, C::Grid, 0, 0},
        {"SpouseIncome", "Income", P::Employment, C::Grid, 0, 1},
        {"SelfJob", "Job", P::Employment, C::Grid, 1, 0},
        {"SpouseJob", "Job", P::Employment, C::Grid, 1, 1},
        {"SelfEmployerName", "Employer Name", P::Employment, C::Grid, 2, 0},
        {"SpouseEmployerName", "Employer Name", P::Employment, C::Grid, 2, 1},
        {"SelfDatedEmployed", "Dated Employed", P::Employment, C::Grid, 3, 0},
        {"SpouseDatedEmployed", "Dated Employed", P::Employment, C::Grid, 3, 1},
        {"SelfNatureofWork", "Nature of Work", P::Employment, C::Grid, 4, 0},
        {"SpouseNatureofWork", "Nature of Work", P::Employment, C::Grid, 4, 1},
        {"SelfContract", "Contract", P::Employment, C::Grid, 5, 0},
        {"SpouseContract", "Contract", P::Employment, C::Grid, 5, 1},
        // the relatives' incomes, one box per person
        {"IncomeBrother1", "Income Brothers", P::Income, C::Above, 0, 0},
        {"IncomeBrother2", "Income Brothers", P::Income, C::Above, 0, 1},
        {"IncomeBrother3", "Income Brothers", P::Income, C::Above, 0, 2},
        {"IncomeBrother4", "Income Brothers", P::Income, C::Above, 0, 3},
        {"IncomeSon1", "Income Sons", P::Income, C::Above, 1, 0},
        {"IncomeSon2", "Income Sons", P::Income, C::Above, 1, 1},
        {"IncomeSon3", "Income Sons", P::Income, C::Above, 1, 2},
        {"IncomeSon4", "Income Sons", P::Income, C::Above, 1, 3},
        {"IncomeSister1", "Income Sisters", P::Income, C::Above, 2, 0},
        {"IncomeSister2", "Income Sisters", P::Income, C::Above, 2, 1},
        {"IncomeSister3", "Income Sisters", P::Income, C::Above, 2, 2},
        {"IncomeSister4", "Income Sisters", P::Income, C::Above, 2, 3},
        {"IncomeDaughter1", "Income Daughters", P::Income, C::Above, 3, 0},
        {"IncomeDaughter2", "Income Daughters", P::Income, C::Above, 3, 1},
        {"IncomeDaughter3", "Income Daughters", P::Income, C::Above, 3, 2},
        {"IncomeDaughter4", "Income Daughters", P::Income, C::Above, 3, 3},
        {"IncomeOther", "Income Other", P::Income, C::Above, 4, 0},
        {"IncomeSource", "Income Source", P::Income, C::Above, 4, 1},
        {"IncomeNature", "Income Nature", P::Income, C::Above, 4, 2},
        // loans and bank
        {"LoanPayable", "Loan Payable", P::Loans, C::Left, 0, 0},
        {"LoanReceivable", "Loan Receivable", P::Loans, C::Left, 0, 1},
        {"LoanFor", "Loan For", P::Loans, C::Left, 1, 0},
        {"FamilyHusbankWife", "Bank Balance", P::Loans, C::Left, 2, 0},
        // property, cash and jewellery of self and spouse
        {"SelfPropertyPlot", " Plot", P::Assets, C::Grid, 0, 0},
        {"SpousePropertyPlot", " Plot", P::Assets, C::Grid, 0, 1},
        {"SelfPropertyHouse", "House", P::Assets, C::Grid, 1, 0},
        {"SpousePropertyHouse", "House", P::Assets, C::Grid, 1, 1},
        {"SelfPropertyShop", " Shop", P::Assets, C::Grid, 2, 0},
        {"SpousePropertyShop", " Shop", P::Assets, C::Grid, 2, 1},
        {"SelfPropertyAgriculture", "Agricul", P::Assets, C::Grid, 3, 0},
        {"SpousePropertyAgriculture", "Agricul", P::Assets, C::Grid, 3, 1},
        {"SelfPropertyOthers", "Others", P::Assets, C::Grid, 4, 0},
        {"SpousePropertyOthers", "Others", P::Assets, C::Grid, 4, 1},
        {"SelfCash", "Cash", P::Assets, C::Grid, 5, 0},
        {"SpouseCash", "Cash", P::Assets, C::Grid, 5, 1},
        {"SelfJewallaryGold", "Gold", P::Assets, C::Grid, 6, 0},
        {"SpouseJewallaryGold", "Gold", P::Assets, C::Grid, 6, 1},
        {"SelfJewallarySilver", " Silver", P::Assets, C::Grid, 7, 0},
        {"SpouseJewallarySilver", " Silver", P::Assets, C::Grid, 7, 1},
        {"SelfJewOhters", "Ohters", P::Assets, C::Grid, 8, 0},
        {"SpouseJewOhters", "Ohters", P::Assets, C::Grid, 8, 1},
        // household expenses
        {"ExpRent", "Rent", P::Expenses, C::Left, 0, 0},
        {"ExpElectricity", "Electicity", P::Expenses, C::Left, 0, 1},
        {"ExpGas", "Gas", P::Expenses, C::Left, 1, 0},
        {"ExpWater", "Water", P::Expenses, C::Left, 1, 1},
        {"ExpPhone", "Phone", P::Expenses, C::Left, 2, 0},
        {"ExpEducation", "Education", P::Expenses, C::Left, 2, 1},
        {"ExpFood", "Food", P::Expenses, C::Left, 3, 0},
        {"ExpOthers", "Others", P::Expenses, C::Left, 3, 1},
        // medical history and condition
        {"PreviousMedicalHistory", "History", P::Medical, C::Left, 0, 0},
        {"MedicalCurrentCondition", "Condition", P::Medical, C::Left, 1, 0},
        {"MedicalDiagnosis", "Diagnosis", P::Medical, C::Left, 1, 1},
        {"MedicalConsultantName", "Consultant Name", P::Medical, C::Left, 2, 0},
        {"MedicalCellNo", "Cell No", P::Medical, C::Left, 2, 1},
        // the boxes added after the first screen: the two contact numbers, the values, the spouse's
        // name and the staff reference
        {"ContactPhone", "Contact Phone", P::Identity, C::Left, 4, 1},
        {"FamilyHusbCell", "Family Husb Cell", P::Identity, C::Left, 5, 1},
        {"ValuePlot", " Plot", P::Assets, C::Grid, 0, 2, true},
        {"ValueHouse", "House", P::Assets, C::Grid, 1, 2, true},
        {"ValueShop", " Shop", P::Assets, C::Grid, 2, 2, true},
        {"ValueAgricultrure", "Agricul", P::Assets, C::Grid, 3, 2, true},
        {"ValueOther", "Others", P::Assets, C::Grid, 4, 2, true},
        {"HusbandWifeName", "Husband / Wife Name", P::Identity, C::Left, 1, 0, true},
        {"TavkStaff", "Tavk Staff", P::Top, C::Left, 0, 0, true},
        {"RegNo", "Reg No", P::Top, C::Left, 0, 1, true},
        {"Designation", "Designation", P::Top, C::Left, 0, 2, true},
        {"DateStaff", "Date", P::Top, C::Left, 0, 3, true},
        {"Reference", "Reference", P::Top, C::Left, 0, 4, true},
    };
}

}  // namespace

const std::vector<AssessmentBox>& assessmentBoxes() {
    static const std::vector<AssessmentBox> boxes = makeBoxes();
    return boxes;
}

QString boxName(const AssessmentBox& b) { return QStringLiteral("txt") + QLatin1String(b.column); }

}  // namespace patients

namespace patients {

QString assessmentNoText(double n) {
    if (n == std::floor(n) && std::fabs(n) < 9e15) return QString::number(qint64(n));
    return QString::number(n, 'g', 15);
}

}  // namespace patients
