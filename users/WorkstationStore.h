#pragma once
// The statements on the services a workstation may open (Login_System_Rights) and on the
// workstations the program has seen (Login_Workstations), for the workstation rights form. Identifiers
// are stored through core::EncodePwd; these functions take and give the stored form unless named plain.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace users {

// A workstation that signed in.
struct KnownWorkstation {
    QString plainId;
    QString name;
};

// One service a workstation may make bills of.
struct WorkstationRight {
    QString storedId;
    QString computerName;
    QString service;
    QString by;
    QString when;
    QString category = QStringLiteral("Services");
};

class WorkstationStore {
public:
    // By name, the latest sign-in first; a row whose identifier cannot be turned back is left out.
    static QList<KnownWorkstation> Known();
    // The captions of menuname a right can be given for (no separators), by caption; filter, when
    // given, is a part of the caption.
    static QStringList Services(const QString& filter);
    // The services stored for the workstation, in the order read, as stored: a NULL stays NULL, so
    // that the form meets it at its own row, after the rows before it.
    static QVariantList RightsOf(const QString& storedId);
    // Removes the workstation's rows: all of them, or only those of the services named.
    static void RemoveRights(const QString& storedId, const QStringList& onlyServices = {});
    // One statement for all rows.
    static void AddRights(const QList<WorkstationRight>& rights);
};

}  // namespace users
