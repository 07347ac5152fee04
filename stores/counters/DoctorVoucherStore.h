#pragma once
// The doctor's voucher's statements: the patient found through his consultations, his consultations,
// one consultation with its coded prescriptions, the prices of medicines and services, and the save
// of the voucher with the paid marks of the billed prescriptions. All on core::MainConn with bound
// values; failures are raised as rt::RuntimeError for the caller's handler.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "outdoor/VoucherStore.h"
#include "platform/runtime/Error.h"

namespace stores {

struct ConsultationPatient {
    QString registrationId, name;
};
// The patient of that number when he has a consultation; none otherwise.
std::optional<ConsultationPatient> PatientWithConsultation(qint64 patientId);
// The patient's consultation numbers, newest first.
QList<qint64> ConsultationsOf(const QString& registrationId);

struct ConsultationBasics {
    QVariant date, doctor, discountPercent;  // Edate, Eby, DisPer as stored
};
std::optional<ConsultationBasics> ConsultationOf(qint64 consultation);

// A prescription of a consultation as the voucher loads it.
struct Prescription {
    QString type, name, code, kind, status;  // DT_SrvType, DT_Srvice, SrvCode, chkType, PayStatus
};
// The prescriptions that carry a code: a service id or a store item code; free-text medicines
// ("Others") and rows without a code stay out.
QList<Prescription> CodedPrescriptions(qint64 consultation);

// The current price of a medicine (kind "Med": items.Sale_Price) or of a service (any other kind:
// b_service.S_charges), by name; 0 when there is no such name. A NULL price is raised.
double PriceOf(const QString& kind, const QString& name);

// The voucher as the save writes it.
struct DoctorVoucher {
    QString patientId, doctor, service;
    double amount = 0, grandTotal = 0, cash = 0, credit = 0, discountPercent = 0;
    QString enteredBy, amountInWords;
    qint64 consultation = 0;
    QList<outdoor::VoucherLine> lines;
};

// The paid marks could not be written: the voucher is rolled back with them.
class PaidMarkError : public rt::RuntimeError {
public:
    using rt::RuntimeError::RuntimeError;
};

// The token of a doctor's voucher of that serial.
QString DoctorToken(qint64 serial);
// Writes the header (DrChked 1, the consultation in DrChkdID) and its lines under the next serial of
// every outdoor voucher, and marks "Done" every prescription of the consultation that bears a billed
// name, in one transaction. Returns the serial.
qint64 SaveDoctorVoucher(const DoctorVoucher& v);

// Told the serial a save has just taken, before its inserts (a test stands in there).
class DoctorVoucherListener {
public:
    virtual ~DoctorVoucherListener() = default;
    virtual void serialTaken(qint64 serial) = 0;
};
void setDoctorVoucherListener(DoctorVoucherListener* listener);


}  // namespace stores
