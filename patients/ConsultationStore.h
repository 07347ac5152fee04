#pragma once
// The doctor's desk's statements: the awaiting vouchers of a doctor, the doctor of a token, the
// consultation key, the consultation with its prescribed lines and the voucher's mark, the masters
// the desk's pickers read once, and the referral. All run on core::MainConn with bound values;
// failures are raised as rt::RuntimeError for the caller's handler. The caller holds the transaction.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class QWidget;

namespace patients {

// A voucher waiting for its consultation, as the awaiting list shows it.
struct AwaitingVoucher {
    QString patientId, patientName, token;
    QVariant amount;
};

// One consultation as the desk writes it (DrCheckOne).
struct Consultation {
    qint64 key = 0;
    QString token, patientId, bp, pulse, weight;
    QString nextAppointment;  // "yyyy-MM-dd hh:mm:ss"
    QString history, diagnosis;
    double discountPercent = 0;
    QString remarks, doctor;
    QString savedAt;  // the server's time, "yyyy-MM-dd hh:mm:ss"
    QString savedBy;  // the login
};

// A prescribed test (a drchecktests line of chkType "Tests").
struct TestLine {
    double srNo = 0;
    double serviceId = 0;
    QString service;
    double trials = 1, trialDiscount = 0;
    double charges = 0, amount = 0;
    double discountToPatient = 0;
    QString type;
};

// A prescribed medicine (a drchecktests line of chkType "Med").
struct MedicineLine {
    double srNo = 0;
    QString code, description, schedule, type;
    double rate = 0;
};

// Posted, not yet consulted vouchers of the consultation services whose doctor is `doctor`
// (compared without letter case), in voucher serial order.
QList<AwaitingVoucher> AwaitingVouchers(const QString& doctor);
// The doctor of the voucher with that token (an empty text for none stored), or none when there is
// no such voucher.
std::optional<QString> TokenDoctor(const QString& token);
// The largest consultation key, -1 when there is none.
double MaxConsultationKey();

void InsertConsultation(const Consultation& c);
// All lines of a kind in one statement; nothing for no lines.
void InsertTestLines(qint64 key, const QList<TestLine>& lines);
void InsertMedicineLines(qint64 key, const QList<MedicineLine>& lines);
// The free-text medicine line.
void InsertOtherMedicine(qint64 key, const QString& text);
// DrChked = 1 on the voucher of that token.
void MarkConsulted(const QString& token);

// ---- what the desk's pickers read once ----
struct ServiceType {
    QString name;
    struct Service {
        QVariant id;
        QString name;
        QVariant charges;
    };
    QList<Service> services;  // enabled, in the order the server returns them
};
// The enabled, named service types other than "MEDICINE", by name, each with its enabled services.
QList<ServiceType> TestTree();
struct StoreItem {
    QString code, description, type;
    QVariant rate;
};
// The item types of the two surgical stores, and their items.
QStringList SurgicalItemTypes();
QList<StoreItem> SurgicalItems();

// ---- the referral ----
struct Referral {
    QString fromLogin, toDoctor, toDept, comments, token;
};
void InsertReferral(const Referral& r);
// The voucher of that token moved to the doctor's account.
void SetVoucherDoctor(const QString& token, const QString& doctor);

// The table the prescribed lines are written to, as the patient's history names their source.
inline const QString kPrescribedLinesTable = QStringLiteral("drchecktests");

// Fills the list with the enabled doctors' names, through core::FillCombo (a failure stops the
// filling silently).
void FillActiveDoctors(QWidget* form, const QString& list);

}  // namespace patients
