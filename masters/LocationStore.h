#pragma once
// The departments and wards: the 'Dept' rows of str_clients, which documents record by name. A merge
// rewrites those names into a new one, so it must happen entirely or not at all. All statements run
// on core::MainConn with bound values.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/runtime/Error.h"

namespace masters {

// A merge that failed and was rolled back; procedure names the step that failed.
class LocationMergeError : public rt::RuntimeError {
public:
    LocationMergeError(const rt::RuntimeError& e, QString procedure)
        : rt::RuntimeError(e.number(), e.description()), procedure_(std::move(procedure)) {}
    const QString& procedure() const { return procedure_; }

private:
    QString procedure_;
};

// One column that records a department or ward by name: the step caption shown while it is rewritten.
struct LocationColumn {
    const char* caption;
    const char* table;
    const char* column;
};
// In the order the merge rewrites them.
const std::vector<LocationColumn>& locationColumns();

// Merges the names olds into newName on MainConn in one transaction:
//  - every recording column equal to one of olds becomes newName;
//  - newName is added as a 'Dept' row (empty phone, CurUser, CurLoginTo) unless an enabled 'Dept' row
//    already carries it;
//  - the 'Dept' rows named one of olds are disabled, except those that carry newName itself;
//  - a blank old (a department listed without a name) rewrites no document: its rows are disabled;
//  - one activity line "Dept Name Updated FROM : old To new" per merged name.
// showStep is told each step's caption. On any failure everything is rolled back and
// LocationMergeError is thrown. An empty (or blank) newName is refused before anything is written.
void MergeLocations(const QString& newName, const QStringList& olds,
                    const std::function<void(const QString&)>& showStep = {});

// A department or ward in use, as the list shows it.
struct Location {
    QString id;    // SrNo as stored
    QString name;  // CName
    QString phone; // Ph
};
// The departments in use ordered by name; with nameLike, those whose upper-cased name matches that
// LIKE pattern. A NULL column is listed as an empty text.
std::vector<Location> ListLocations(const QString& nameLike = QString());
// The largest SrNo of str_clients plus one (a failed read is raised).
qlonglong NextLocationID();
// Adds a department under that key, entered by `by` at the venue `venue`.
void InsertLocation(qlonglong id, const QString& name, const QString& phone, const QString& by, const QString& venue);

}  // namespace masters
