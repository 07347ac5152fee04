#pragma once
// The small year database every outdoor suite works on: the outdoor tables emptied, a handful of
// masters (service types, services, departments with their doctors, areas, marketing officers,
// diseases, one ward), no admissions, and a receptionist signed in for an open year.
//
//   class MyTest : public outdoorfx::OutdoorTest {};
//   TEST_F(MyTest, ...) { signIn({.dept = "DENTAL"}); ... }
#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "outdoor/PatientRegistration.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherLines.h"
#include "tests/support/FormDriver.h"

namespace outdoorfx {

// The masters the fixture loads (names as stored; lists show them upper-cased).
inline constexpr const char* kFeeService = "Consultation Fee";   // EXAMINATION FEE, 150
inline constexpr double kFeeCharge = 150;
inline constexpr const char* kFreeService = "Registration Only";  // EXAMINATION FEE, 0
inline constexpr const char* kDentalService = "Dental OPD";       // DENTAL, 200
inline constexpr const char* kGeneralDept = "General Medicine";
inline constexpr const char* kDentalDept = "Dental Department";

// Who is signed in. The defaults are an ordinary receptionist with cash and billed rights.
struct Login {
    QString user = "recep";
    QString dept = "Reception";
    bool billed = true;
    bool cash = true;
    bool billedMultiple = false;
    short yearOpen = 1;
    QString year = "2017-2018";
};
// A login of the dental department (offered the dental service type only).
inline const Login kDentalLogin{.user = "dentist", .dept = "DENTAL"};

// The voucher lines of a counter (its object "VoucherLines"), which its grid shows.
inline outdoor::VoucherLines* lines(QWidget* counter) {
    return ui::drive::need<outdoor::VoucherLines>(counter, "VoucherLines");
}
// The first line loaded back for correction, as a double-click on it would; empty lines are made
// first while there are fewer than `n`.
inline void loadForCorrection(QWidget* counter, int n = 1) {
    if (lines(counter)->count() < n) lines(counter)->setAll(QList<outdoor::VoucherLines::Line>(n));
    lines(counter)->beginEdit(1);
}
// The counter's grid state by name.
inline int gridState(QWidget* counter, const char* what) {
    return ui::drive::state(counter, "Form1", what).toInt();
}

// The ward (a department location of str_clients) the admission rows name by default.
inline constexpr const char* kWard = "Medical Ward";

// The outdoor tables and the activity, error and history logs.
QStringList outdoorTables();
// Empties outdoorTables() and the masters, then loads the masters above.
void resetTables();
void loadMasters();
// The session globals of a login (CurUser, UserDept, rights, YearOpen, CurFYear, CurDateTime).
void signIn(const Login& login = {});
// A registered patient: P_ID, "OPD-" id, name, father's name and a few details.
void addPatient(int patientId, const QString& name, const QString& fatherName = "-");
// An admission row of the patient (patient_smryshet); the counter tells an admitted patient by it.
void admit(int patientId, const QString& ward = kWard);

// Consultation tokens, as the counter's save writes them: a posted voucher of the service (one line)
// for the patient's "OPD-" id, token "TKN-<serial>", in the doctor's account.
inline constexpr const char* kConsultation = "CONSULTATION FEE";
void issueToken(int serial, int patientId, const QString& doctor, const QString& service = kConsultation);

// A statement on a connection of its own (another workstation).
void sideExec(const QString& sql, const QVariantList& params = {});
// The server's clock.
QDateTime serverNow();

// While it lives, every insert into the table fails on the server ("injected failure"), as a full
// disk or a dropped link would fail it: a trigger of the suite's database. With a condition on the
// new row (as "NEW.Operations LIKE 'Perchi%'"), only the inserts it holds for.
class FailingInserts {
public:
    explicit FailingInserts(const QString& table, const QString& when = QString());
    ~FailingInserts();
    FailingInserts(const FailingInserts&) = delete;
    FailingInserts& operator=(const FailingInserts&) = delete;

private:
    QString trigger_;
};

// Set while it lives: the counter's save tells it the checks' answer.
class SaveChecks : public outdoor::SaveCheckListener {
public:
    explicit SaveChecks(std::function<void(short)> fn) : fn_(std::move(fn)) { outdoor::setSaveCheckListener(this); }
    ~SaveChecks() override { outdoor::setSaveCheckListener(nullptr); }
    void checked(short result) override { fn_(result); }

private:
    std::function<void(short)> fn_;
};

// Set while it lives: registration's save tells it the number taken, before the insert.
class NumberTaken : public outdoor::PatientNumberListener {
public:
    explicit NumberTaken(std::function<void(double)> fn) : fn_(std::move(fn)) { outdoor::setPatientNumberListener(this); }
    ~NumberTaken() override { outdoor::setPatientNumberListener(nullptr); }
    void numberTaken(double patientId) override { fn_(patientId); }

private:
    std::function<void(double)> fn_;
};

class OutdoorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace outdoorfx
