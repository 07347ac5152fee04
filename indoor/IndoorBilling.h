#pragma once
// The indoor billing's procedures that other areas call (module IndoorBilling).
namespace indoor {

// Opens the patient's advance account once: while the patient's AccountID is 0 (or NULL), a sub
// account under "Patients Advance Account" (main code 03, control code 49) with the next sub code of
// the venue's books, named for the patient, and its serial stored in the patient's AccountID, both
// in one transaction. A patient with an account, or no such patient, changes nothing. A failure is
// reported by the standard handler and leaves nothing written.
void Ac_SaveSubCodePatientAdvance(double patientNo);

}  // namespace indoor
