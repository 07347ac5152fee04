#pragma once
// The result reports the laboratory report suites read, stored straight into the tables: one patient
// with one voucher and laboratory number 11 holding an ordinary report (CBC, approved), an unapproved
// one (LIPID PROFILE) and a culture report (URINE CULTURE, approved), with their sample rows and
// voucher lines. Culture lines are replaced per case with cultureLines().
//
//   class MyTest : public labrptfx::LabReportTest {};
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/support/LabFixture.h"

namespace labrptfx {

inline constexpr int kPatient = 5001;
inline constexpr int kBill = 9001;
inline constexpr int kLabNo = 11;
inline constexpr int kCbcReport = 1;      // CBC: Haemoglobin (bold, low, range on the next line), WBC
inline constexpr int kLipidReport = 2;    // LIPID PROFILE: Cholesterol; its voucher line not approved
inline constexpr int kCultureReport = 3;  // URINE CULTURE
inline constexpr const char* kCulture = "URINE CULTURE";
inline constexpr const char* kConsultant = "Dr. Salma Aziz";

// One culture line: antibiotic, organism number, result.
struct CultureLine {
    QString antibiotic;
    int organ;
    QString result;
};
// The culture report's lines replaced by these, the organisms' names (O1 to O4) on every line.
void cultureLines(const std::vector<CultureLine>& lines, const QStringList& organisms = {"E. coli", "Klebsiella"});
// The default culture: E. coli (1) and Klebsiella (2), two antibiotics each.
std::vector<CultureLine> twoOrganisms();

// Every table the suites touch, emptied, and the reports loaded.
void loadReports();
QStringList reportTables();

class LabReportTest : public labfx::LabTest {
protected:
    void SetUp() override;
};

}  // namespace labrptfx
