#pragma once
// The two pending lists of the laboratory: voucher lines of laboratory services still waiting for a
// sample (no laboratory number yet, from 4 Aug 2016 on), and sampled lines of any type still waiting
// for a result. A reported or approved line is in neither. No order is asked of the server; failures
// are raised as rt::RuntimeError.
#include <QString>
#include <vector>

namespace lab {

struct PendingLine {
    QString labNo;      // the voucher line's LabNo (the result list's key)
    QString token;      // T_SrNo, the bare serial (the sample list's key)
    QString patientId;  // P_RegID
    QString name;       // P_Name
    QString dated;      // T_Date as dd-MMM-yy
    QString service;    // Srvice
};

enum class PendingKind { Samples, Results };

std::vector<PendingLine> PendingLines(PendingKind kind);

}  // namespace lab
