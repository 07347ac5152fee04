#pragma once
// Result entry's data on top of the sample-taking fixture: the test groups and culture mark of the
// services, a second (male, child) patient, the printed lines of CBC, Urine C/E and LFT with
// reference ranges in several age bands, and samples taken through the sample-taking form.
//
//   class MyTest : public labfx::ResultTest {};
//   TEST_F(MyTest, ...) { const qint64 t = labfx::issueToken({"CBC", "LFT"}); const int n = takeSamples(t, {"CBC"}); }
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

class ResultTest : public LabTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Takes the samples of the named tests of the token through the sample-taking form (the other
    // lines unticked) under one new laboratory number, which is returned.
    int takeSamples(qint64 token, const QStringList& tests, const QString& ward = "MEDICAL WARD");

    QTemporaryDir spool_;
};

}  // namespace labfx
