#pragma once
// The earlier coding scheme's code tables (fa_codes and the tables of the older code forms): the
// listing by kind or by part of a name, the row of a name, the insert under the next number and the
// update of the kind. Every value is bound; failures are raised for the form's handler.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace assets {

struct FaCodeRow {
    qint64 autoId = 0;
    QString name, code, kind;
};

// Where a form keeps its rows: the table, its name column and the column of its list (the kind, the
// unit or the category).
struct FaTable {
    const char* table;
    const char* nameColumn;
    const char* listColumn;
    const char* classColumn = nullptr;  // the types' class, written at insert only
    // The key is taken under a named server lock (a table without a unique key on it).
    bool lockKey = false;
};

// What narrows a listing: the list column's value (and the class's, where there is one), or part of
// the name; none of them: all rows.
struct FaFilter {
    std::optional<QString> listValue, classValue, nameLike;
};

// The enabled rows (Dsable NULL counts as enabled) in the order of the list column and the name;
// narrowed by the filter ("%" and "_" of the name's part as themselves).
void FaRows(const FaTable& t, const FaFilter& filter, const std::function<void(const FaCodeRow&)>& fn);
// The first row of that name, as the server returns it.
std::optional<FaCodeRow> FaRowNamed(const FaTable& t, const QString& name);
// The largest AutoID plus one (0 for an empty table).
qint64 FaNextId(const FaTable& t);
// A new row under the largest AutoID plus one, read at this moment; the unique key refuses a number
// another workstation took meanwhile. The key stored.
qint64 FaInsert(const FaTable& t, const QString& name, const QString& code, const QString& listValue,
                const QString& classValue, const QString& by, const QString& when);
// Writes the list column of the row of that key only.
void FaUpdateList(const FaTable& t, qint64 autoId, const QString& listValue);

}  // namespace assets
