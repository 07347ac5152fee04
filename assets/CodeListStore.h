#pragma once
// The fixed-asset code tables (0_location ... 8_assettype): the levels of the place chain (unit, site,
// department, floor, room) and of the kind chain (category, class, type), the pickers' lists and code
// look-ups, and the code-list forms' listing and insert. A child row names its parents by their names;
// every value is bound. AID is numbered by the database. Failures are raised for the form's handler.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace assets {

// A coded level as its pickers read it: the table, the name shown in the pickers (and repeated in the
// rows below it), the code, and whether a picked entry's code is read by its row's AID (else by name).
struct Level {
    const char* table;
    const char* nameColumn;
    const char* codeColumn;
    bool byAid;
};
const Level& unitLevel();
const Level& siteLevel();
const Level& deptLevel();
const Level& floorLevel();
const Level& categoryLevel();
const Level& classLevel();
const Level& roomLevel();
const Level& typeLevel();

// A picked parent: its level and the name shown.
struct Pick {
    const Level* level;
    QString name;
};

// The code of a picked entry: by its row's AID for departments, floors and types, else by the name
// (the first row of that name). "0" when none is found; a failed read is raised.
QString CodeOf(const Level& level, const QString& name, qint64 aid);
// Fills the named list with the level's active rows under the parents above (names bound), sorted,
// item data the row's AID, texts upper-cased; nothing left picked.
void FillLevelList(QWidget* form, const QString& list, const Level& level, const std::vector<Pick>& above);

// One insert of a new active row: the columns and values in order, then, for a kind row, its place
// columns left empty (only the import fills them), and the row's stamp (Dsable 0, the login, `when`);
// AID is left to the database.
void AddRow(const QString& table, QStringList columns, QVariantList values, bool kindRow, const QString& by,
            const QString& when);
// The active rows (Dsable NULL read as 0) under the picked parents and, when nameLike is not null,
// whose name column contains it ("%" and "_" taken as themselves), in the order given; each row is
// handed to fn with its columns by name.
void ActiveRows(const QString& table, const std::vector<Pick>& parents, const QString& nameColumn,
                const QString& nameLike, const QString& orderBy,
                const std::function<void(const std::function<QString(const QString&)>&)>& fn);
// The next row number the database is expected to give: the largest AID plus one (0 when empty).
qint64 NextAid(const QString& table);

}  // namespace assets
