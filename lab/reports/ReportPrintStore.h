#pragma once
// The statements of report printing and report status change: a voucher's services with their
// laboratory state, the report of a laboratory number's test, the print stamps and the withdrawal
// of an approval. All run on core::MainConn with bound values; failures are raised as
// rt::RuntimeError for the form's handler.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace lab {

// One line of a voucher as the report forms list it.
struct VoucherService {
    QString srvType, service;
    QString reportBy, approvedBy, printedBy;
    QVariant reportDate, approvedDate, printedDate;  // NULL when not yet
    double microTest = 0;                            // 0 when empty
    QVariant patientId;
    QString patientName;
    double billNo = 0;  // T_SrNo
};

// Who entered and who approved a laboratory number's service.
struct LineStatus {
    QString reportBy, approvedBy;
};

namespace ReportPrintStore {

// Every line of the voucher whose service and patient exist, in the server's order.
void VoucherServices(qint64 billNo, const std::function<void(const VoucherService&)>& row);
// The first report of the laboratory number holding the test (names compared upper-cased).
std::optional<double> ReportOf(qint64 labNo, const QString& test);
// Stamps the number's approved lines that have a reported result (what the laboratory report
// prints), or only the named service's lines; returns the lines stamped.
int StampPrinted(qint64 labNo, const std::optional<QString>& service, const QString& user);
// The first line of the number with the service, nothing when there is none.
std::optional<LineStatus> StatusOf(qint64 labNo, const QString& service);
// Sets the approval of the number's service lines back to nothing; returns the lines matched.
int ResetApproval(qint64 labNo, const QString& service);

}  // namespace ReportPrintStore

}  // namespace lab
