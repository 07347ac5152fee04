#pragma once
// Result entry's data on top of the sample-taking fixture: the test groups and culture mark of the
// services, a second (male, child) patient, the printed lines of CBC, Urine C/E and LFT with
// reference ranges in several age bands, and samples taken through the sample-taking form.
//
//   class MyTest : public labfx::ResultTest {};
//   TEST_F(MyTest, ...) { const qint64 t = labfx::issueToken({"CBC", "LFT"}); const int n = takeSamples(t, {"CBC"}); }
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/LabFixture.h"

namespace labfx {

// The male patient (the sample fixture's patient is a woman of 34 years).
inline constexpr int kBoyId = 42;
inline constexpr const char* kBoyRegId = "OPD-42";
inline constexpr const char* kBoyName = "Bilal Khan";  // 8 Years, Male

// Test groups (lab_grptst, 'Test Group'): CBC in Haematology, LFT in Biochemistry, Urine C/E and
// the culture test in Microbiology; the culture test "Urine Culture" carries the culture mark.
void loadResultMasters();
// The token given to the boy instead.
void giveToBoy(qint64 token);

// The woman's earlier results, straight in the report tables, and sample rows of laboratory numbers
// 1 to 3 (so the next number taken is 4). CBC under 1, 2 and 3 (reports 11, 13 and 14, saved on 10
// January, February and March 2017), an LFT under 3 (report 15, saved with 14) with a Platelets line
// of its own, a CBC under the higher number 7 saved before all of them (report 16), the boy's CBC
// under 2 (report 17) and a culture under 2 (report 18, no TestLM, saved in December 2017) whose one
// line is named as the CBC's Lymphocytes. What each line holds: kEarlierLines.
struct EarlierLine {
    int report;
    const char* particular;
    const char* results;
};
inline constexpr EarlierLine kEarlierLines[] = {
    {11, "Haemoglobin", "10.5"}, {11, "WBC", "5000"},
    {13, "Haemoglobin", "11.5"}, {13, "WBC", ""}, {13, "Platelets", "210"}, {13, "Neutrophils", "55"},
    {14, "HAEMOGLOBIN", "12.5"}, {14, "WBC", "7000"}, {14, "Neutrophils ", "60"},
    {15, "Platelets", "999"}, {15, "Bilirubin", "0.8"},
    {16, "Haemoglobin", "1.0"}, {16, "WBC", "1"},
    {17, "Haemoglobin", "77"},
    {18, "Lymphocytes", "S"},
};
void loadEarlierReports();
// The save time of an earlier report (11, 13, 14: 10 January, February, March 2017 at 09:00).
QDateTime earlierSaved(int report);

class ResultTest : public LabTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Takes the samples of the named tests of the token through the sample-taking form (the other
    // lines unticked) under one new laboratory number, which is returned.
    int takeSamples(qint64 token, const QStringList& tests, const QString& ward = "MEDICAL WARD");

    QTemporaryDir spool_;
};

// Every box shown, as "title|icon|text".
QStringList said();

// Result entry's suites: the form under test in form_ and the look-ups of its bill grid.
class EntryTest : public ResultTest {
protected:
    void openLabNo(int labNo);
    // The column's texts below the grid's head row.
    QStringList column(const char* gridName, int col) const;
    // Opens the sheet of the service's first line in the bill grid.
    void openTest(const QString& service);

    QWidget* form_ = nullptr;
};

}  // namespace labfx
