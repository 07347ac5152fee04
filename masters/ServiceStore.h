#pragma once
// The service master's statements: numbering, insert, disable/enable, the listing, the rename that
// rewrites every stored copy of a service's name, and the laboratory attributes of a test. All run on
// core::MainConn with bound values; failures are raised as rt::RuntimeError for the caller's handler.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "platform/data/Data.h"

namespace masters {

// The largest S_ID plus one; 1000 for an empty table. A failed read is raised, never taken as empty.
double NextServiceID();

// A rate the service form accepts: a plain non-negative decimal number, at most 12 digits before the
// point and 2 after it (blanks around it ignored). Anything else would be cut or rounded by the column.
bool IsChargesText(const QString& text);

struct ServiceEntry {
    double id = 0;
    QString name;
    double charges = 0;
    QString edate;  // "yyyy-mm-dd hh:mm:ss"
    QString eby;
    QString type;
    QString category;
    QString group;
};
// Inserts one service; Dsable is left to its default 0, so the new service is active.
void InsertService(const ServiceEntry& e);

// Dsable 1 (disabled) or 0 (active) for the service with that key; false when no service has it.
bool SetServiceDisabled(double id, bool disabled);

// The services of the list, active ones or disabled ones, ordered by type and name. condition is a
// fixed text beginning with " and " whose "?" take params.
data::Recordset ListServices(bool disabled, const QString& condition = QString(),
                             const QVariantList& params = {});

// The service with that key, every column (the form shows each on its own).
data::Recordset FindService(double id);

// The PARTICULARS of the laboratory parameter lines of the named service; empty texts for NULL.
QStringList ParameterLines(const QString& service);

// The active services, of that type when it is not empty (compared without letter case), for the
// services list.
data::Recordset ActiveServices(const QString& type);

enum class RenameResult { Renamed, NoService, EmptyName, Unchanged, NameTaken };
struct RenameOutcome {
    RenameResult result = RenameResult::NoService;
    QString oldName;  // the stored name that was (or would have been) replaced
};
// Gives the service with that key the new name and rewrites, in one transaction, every voucher line,
// result line, sample, parameter line and reference range that carries its stored name. Refuses an
// unknown key, an empty name, the unchanged name and a name another service already has. Writes the
// activity line after the commit.
RenameOutcome RenameService(double id, const QString& newName);

// The laboratory attributes of a test as the form's lists show them; an empty text is not written.
struct ServiceAttributes {
    QString testGroup;
    QString report;
    QString category;
    QString sampleReq;
    QString carryOut;
    QString subGroup;
    QString stockItem;
    QVariant stockItemId;  // the stock item's key, the list entry's data
    bool micro = false;
    bool pcr = false;
    QString srvGroup;
};
// Writes the attributes of the saved service with that key and, for a microbiology test, replaces
// its system-made parameter line, in one transaction; then one activity line per written attribute.
// keyText is the key as the form shows it, for the activity lines. false when no service has the key.
bool UpdateServiceAttributes(double id, const QString& keyText, const ServiceAttributes& a);

}  // namespace masters
