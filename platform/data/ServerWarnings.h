#pragma once
// What the server says it did to the values of a write. The sessions are not strict (an insert may
// leave out a NOT NULL column, an empty box goes into a number column as 0), so a value the server
// cuts or clamps on the way in comes back as a warning, not an error: each warning is judged here,
// and one that means "the stored value is not the one sent" fails the statement.
#include <QString>
#include <QVariantList>
#include <vector>

#include "platform/data/TextWidths.h"

namespace data {

class ServerWait;

struct ServerWarning {
    QString level;  // "Note", "Warning" or "Error"
    int code = 0;
    QString message;
};

// Whether the warning means the server stored (or matched) a value other than the one sent, for a
// write that was sent `params` (matched to their columns by `columns`, where it tells).
bool changesValue(const ServerWarning& w, const QVariantList& params, const BoundColumns& columns);

// The column and row a warning names, as the server wrote them; empty and 0 when it names none.
QString warningColumn(const QString& message);
int warningRow(const QString& message);
// The value a warning quotes ("Incorrect integer value: 'abc' for column ..."), and whether it quotes one.
QString warningValue(const QString& message, bool* quoted = nullptr);

// The warning count of the session's (MYSQL*) last statement, which its answer carries: no round trip.
unsigned warningCount(void* mysql);
// The warnings themselves (SHOW WARNINGS, one round trip); false, with the client library's error,
// when that failed.
bool readWarnings(ServerWait& wait, std::vector<ServerWarning>& out, int* error, QString* text);

// Whether the statement writes rows (INSERT, UPDATE, DELETE, REPLACE, LOAD DATA): the ones whose
// warnings are judged.
bool writesRows(const QString& sql);

}  // namespace data
