#pragma once
// The small year database every laboratory suite works on: the laboratory definition tables emptied
// and a few units and coded result lists loaded (a disabled row beside the enabled ones), and a
// laboratory technician signed in with a fixed workstation clock that differs from the server's.
//
//   class MyTest : public labfx::LabTest {};
//   TEST_F(MyTest, ...) { labfx::emptyTables({"Lab_Combo"}); ... }
#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// Failed expectations on texts print them as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[\"" << l.join("\", \"").toStdString() << "\"]"; }
QT_END_NAMESPACE

namespace labfx {

// Lets queued events and deferred deletes of closed forms run.
void settle();

inline constexpr const char* kUser = "labtech";
inline constexpr const char* kWorkstationTime = "2017-05-04 10:11:12";

// The units loaded: ID, text, Dsable. ID 4 is disabled.
struct Unit {
    int id;
    const char* text;
    int dsable;
};
inline constexpr Unit kUnits[] = {{0, "mg/dl", 0}, {1, "g/dl", 0}, {2, "%", 0}, {3, "cells/cmm", 0}, {4, "old unit", 1}};

// The coded values loaded: ID, Combo ID, description, Dsable. Lists 1, 2 and 5; ID 4 is disabled.
struct CodedValue {
    int id;
    int comboId;
    const char* text;
    int dsable;
};
inline constexpr CodedValue kCodedValues[] = {
    {0, 1, "Positive", 0}, {1, 1, "Negative", 0},        {2, 2, "Nil", 0},   {3, 2, "Few", 0},
    {4, 1, "Weakly Positive", 1}, {5, 5, "Clear", 0}, {6, 5, "Turbid", 0}, {7, 2, "Plenty", 0},
};

// The laboratory's service types and tests (b_servicetype, b_service): "CBC" and "LIPID PROFILE"
// under LABORATORY, "THYROID PANEL" under "SENT OUT LABORATORY ", a disabled laboratory test and a
// radiology service.
struct LabTestService {
    int id;
    const char* name;
    const char* type;
    int dsable;
};
inline constexpr LabTestService kTests[] = {{101, "CBC", "LABORATORY", 0},
                                            {102, "Lipid Profile", "LABORATORY", 0},
                                            {103, "Thyroid Panel", "SENT OUT LABORATORY ", 0},
                                            {104, "Old Test", "LABORATORY", 1},
                                            {105, "X-Ray Chest", "RADIOLOGY", 0}};
void loadTests();
// Parameters (lab_Parameters) of those tests, TestID 0 to 5: CBC's Haemoglobin (0) and WBC (1),
// LIPID PROFILE's Cholesterol (2), a disabled CBC line (3), a line without a service key (4) and
// THYROID PANEL's TSH (5). Haemoglobin carries every field, female text included.
void loadParameters();
inline constexpr int kHighestParameter = 5;
// Reference ranges (lab_parameters_ref) of Haemoglobin in CBC: a child band saved first, then the male
// and female adult bands (the female one with dsable NULL); beside them a disabled one and one of
// the same name under LIPID PROFILE, neither listed for CBC.
void loadRanges();

// The laboratory definition tables and the activity and error logs.
QStringList labTables();
void emptyTables(const QStringList& tables);
void loadUnits();
void loadCodedValues();
// The session of the technician (CurUser, CurDateTime kWorkstationTime, session number).
void signIn(const QString& user = kUser);

// A statement on a connection of its own (another workstation).
void sideExec(const QString& sql, const QVariantList& params = {});
// The activity lines written, in order.
QStringList activity();

// ---- tokens for sample taking, issued on the counter's tables ----

// The services loaded (b_service): name, type, the sample it needs. "Thyroid Profile" is sent out
// (its type with the trailing blank); "X-Ray Chest" is no laboratory test.
struct LabService {
    const char* name;
    const char* type;
    const char* sample;
};
inline constexpr LabService kServices[] = {
    {"CBC", "LABORATORY", "EDTA Blood 3 ml"},
    {"LFT", "LABORATORY", "Clotted Blood"},
    {"Urine C/E", "LABORATORY", "Urine"},
    {"Thyroid Profile", "SENT OUT LABORATORY ", "Serum"},
    {"X-Ray Chest", "RADIOLOGY", ""},
};
// The patient every token is issued to.
inline constexpr int kPatientId = 41;
inline constexpr const char* kPatientName = "Amina Bibi";
// The wards offered (department parties of the stores); "Old Ward" is disabled, "Main Store" no ward.
inline constexpr const char* kWardA = "Medical Ward";
inline constexpr const char* kWardB = "Surgical Ward";

// Services, the patient and the store parties, on emptied tables.
void loadSampleMasters();
// The tables sample taking reads and writes (emptied by loadSampleMasters).
QStringList sampleTables();
// A token issued as the counter issues it (header and lines in one transaction, the serial the
// largest plus one), one line per service named, in order; blocked for the laboratory when asked.
// Returns the serial.
qint64 issueToken(const QStringList& services, bool blockedForLab = false);

class LabTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace labfx

namespace labfx {

// The stepping buttons of a laboratory form over stored keys 0 to `highest`, pressed one after the
// other from the form's fresh state (the ID box showing highest + 1): what the ID box shows after
// each press and whether a stored row was loaded (the fields of a key without a row stay empty).
// The presses of the stepping table shared with the other stepping forms (steppingfx::walk), by button.
struct StepCase {
    const char* button;  // objectName of the button pressed
    int shows;
    bool found;
};
std::vector<StepCase> steppingCases(int highest, const char* back = "AMButton2", const char* forward = "AMButton3");

}  // namespace labfx

namespace labfx {

// The culture lists' tables.
QStringList microTables();

// The Lab_List rows loaded: ID, name, kind, Dsable (-1: NULL, which counts as in use). ID 4 is a
// disabled organism, ID 5 an entry of another kind.
struct ListRow {
    int id;
    const char* name;
    const char* kind;
    int dsable;
};
inline constexpr ListRow kListRows[] = {{1, "Staphylococcus aureus", "Organism", 0},
                                        {2, "E. coli", "Organism", -1},
                                        {3, "Klebsiella", "Organism", 0},
                                        {4, "Old Bug", "Organism", 1},
                                        {5, "Swab", "Specimen", 0}};
// The antibiotics loaded: SrNo, name, organism, Dsable (-1: NULL). SrNo 4 is disabled.
struct AntibioticRow {
    int srNo;
    const char* name;
    const char* organism;
    int dsable;
};
inline constexpr AntibioticRow kAntibiotics[] = {{0, "Amikacin", "E. coli", 0},
                                                 {1, "Ciprofloxacin", "E. coli", 0},
                                                 {2, "Ciprofloxacin", "Klebsiella", -1},
                                                 {3, "Vancomycin", "Staphylococcus aureus", 0},
                                                 {4, "Penicillin", "Staphylococcus aureus", 1},
                                                 {5, "Tigecycline", "Old Bug", 0}};
void loadOrganisms();
void loadAntibiotics();

}  // namespace labfx

namespace labfx {

// Two tokens sampled as the sample save does it: the first token (CBC, LFT, Urine C/E) under two
// numbers, its CBC under 1 and its LFT and Urine C/E under 2 (MEDICAL WARD); the second token (CBC,
// Thyroid Profile) under 3 (SURGICAL WARD). Reports written straight into the report tables: the
// first token's CBC (ReportID 0, two lines) and a culture report of its Urine C/E (ReportID 1, two
// organism lines), both marked reported on their voucher lines; the second token's CBC (ReportID 2,
// one line), marked reported and approved.
struct SampledTokens {
    qint64 first = 0, second = 0;
};
SampledTokens sampleTwoTokens();
QStringList reportTables();

}  // namespace labfx
