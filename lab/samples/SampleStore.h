#pragma once
// The statements of sample taking: the proposed laboratory number, a token's laboratory tests with
// its patient, the sample save (LAB_SAMPLES rows and the marks on their voucher lines) and the rows of
// the reception worksheet. All run on core::MainConn with bound values; failures are raised as
// rt::RuntimeError for the form's handler.
//
// Laboratory numbers are the largest LabNo plus one (1 for an empty table). One number names several
// rows, so no key can refuse a number taken twice: a save takes its number under a server lock held
// until its commit, and a second workstation waits for it. The number shown before the save is only
// a proposal.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/report/Data.h"

namespace data {
class Connection;
class ServerLock;
class Transaction;
}  // namespace data

namespace lab {

// The number the next save is expected to take.
qint64 ProposedLabNo();

// One laboratory line of a token, as the sample-taking query returns it (one row per voucher line).
struct TokenLine {
    QString patientId, name, relation, relative, age, ageUnit, sex;
    qint64 voucherLine = 0;  // voucherdetail.SrNo: the line this test is marked on
    QString test;            // S_Name
    QString required;        // SampleReq
    int sampleDone = 0;      // SampleDone, 0 for NULL
    bool blocked = false;    // the voucher is blocked for the laboratory (DsableLab 1)
};
// The token's lines of laboratory services ('LABORATORY' and 'SENT OUT LABORATORY ') with their
// patient, in the voucher's line order. Empty for a token with no such lines or no voucher.
std::vector<TokenLine> TokenLines(qint64 token);

// What one sample save writes of its token.
struct SampleHeader {
    qint64 token = 0;
    QString patInfo, patName, age, sex, ward;
    QString user, time;  // SampleBy/Eby and SampleDate/Edate (the workstation clock)
};
struct SampleTest {
    int srNo = 0;  // the row's running number in the list
    QString test, required;
    qint64 voucherLine = 0;
};

// One sample save: the lock and the transaction, and the laboratory number read under them. Each
// add() writes one LAB_SAMPLES row and marks that test's own voucher line, and raises when that line
// is sampled already (another workstation was first) or gone; commit() keeps them all.
// Destroyed without commit(), nothing of it remains.
class SampleBatch {
public:
    // On the main connection unless another is given; raises when the lock or the number cannot be had.
    SampleBatch();
    explicit SampleBatch(data::Connection& conn);
    ~SampleBatch();
    SampleBatch(const SampleBatch&) = delete;
    SampleBatch& operator=(const SampleBatch&) = delete;

    qint64 labNo() const { return labNo_; }
    void add(const SampleHeader& h, const SampleTest& t);
    void commit();

private:
    data::Connection& conn_;
    std::unique_ptr<data::ServerLock> lock_;
    std::unique_ptr<data::Transaction> trans_;
    qint64 labNo_ = 0;
};

// The worksheet of a laboratory number: the ward of its first sample row ("0" when it has none).
QString WorksheetWard(qint64 labNo);
// One row per printed parameter of each test sampled under the number (a test without parameters:
// one row with empty parameter fields), by test, head priority and priority; parameters marked to
// stay off the reception print are left out. Fields: S_Name, TestGroup, SubGroup, LabNo, SampleBy,
// SampleDate, P_Name, WSD, P_Sof, P_Age, P_AgeCal, P_Sex, P_Phone, P_Adress, P_Area, T_SrNo,
// PARTICULARS, Priority, PriorityHead, PartHead, PartHeadNo, Wards.
report::RowSet WorksheetRows(qint64 labNo, const QString& ward);

// One saved sample row of a laboratory number, in the server's order.
struct SavedSample {
    qint64 labNo = 0;
    QString token, patInfo, test, required, done;
    QString ward;  // sWard; empty when NULL
    bool hasWard = false;
};
std::vector<SavedSample> SavedSamples(double labNo);

// The laboratory work of one token reset in one transaction: its result reports (lines and headers,
// culture reports too) deleted; with samples, its own sample rows under every laboratory number it
// has deleted (another token's rows under a shared number stay); the sample and report marks of all
// its voucher lines cleared, their laboratory number and approval kept. Returns the laboratory numbers
// whose rows were deleted, lowest first ("0" alone when the token had none). Raises with nothing
// changed when a statement fails.
QStringList ResetLab(qint64 token, bool withSamples);

}  // namespace lab
