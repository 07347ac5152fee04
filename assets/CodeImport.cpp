#include "assets/CodeImport.h"

#include <QStringList>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"

namespace assets {

namespace {

constexpr const char* kForm = "frmFAcodes";

// Each level: its table, the sheet columns grouped on, and the table's columns filled from them ("="
// marks a value taken unchanged, "" an empty text).
struct LevelSql {
    ImportLevel level;
    QStringList source;
    QStringList columns;
    QStringList from;  // per column: the sheet column, or "" for an empty text
    bool clean;
};

const QStringList kPlace{"RoomCode", "RoomName", "FloorCode", "FloorName", "DeptCode",
                         "Department", "SiteCode", "Site", "UnitCode", "UnitHospital"};

const std::vector<LevelSql>& levels() {
    static const std::vector<LevelSql> l = [] {
        std::vector<LevelSql> v;
        const QStringList none(10, QString());
        v.push_back({{"Import_0_accounthead", "0_accounthead", "Account Head   "}, {"accounthead"}, {"AccountHead"},
                     {"accounthead"}, false});
        v.push_back({{"Import_0_location", "0_location", "location   "}, {"location"}, {"Location"}, {"location"}, true});
        v.push_back({{"Import_1_unit", "1_unit", "1_unit   "}, {"UnitCode", "UnitHospital"},
                     {"UnitCode", "UnitHospital"}, {"UnitCode", "UnitHospital"}, true});
        v.push_back({{"Import_2_sites", "2_sites", "2_sites   "}, {"SiteCode", "Site", "UnitCode", "UnitHospital"},
                     {"SiteCode", "Site", "UnitCode", "UnitHospital"}, {"SiteCode", "Site", "UnitCode", "UnitHospital"},
                     true});
        const QStringList dept{"DeptCode", "Department", "SiteCode", "Site", "UnitCode", "UnitHospital"};
        v.push_back({{"Import_3_depts", "3_depts", "3_depts   "}, dept, dept, dept, true});
        const QStringList floorSrc = QStringList{"FloorCode", "Floor"} + dept;
        v.push_back({{"Import_4_floor", "4_floor", "4_floor   "}, floorSrc, QStringList{"FloorCode", "FloorName"} + dept,
                     floorSrc, true});
        v.push_back({{"Import_5_room", "5_room", "5_room   "}, QStringList{"Room"} + floorSrc,
                     QStringList{"RoomCode", "RoomName", "FloorCode", "FloorName"} + dept,
                     QStringList{"Room", "Room"} + floorSrc, true});
        const QStringList cat{"AssetCategoryCode", "AssetCategory"};
        v.push_back({{"Import_6_assetcategory", "6_assetcategory", "6_assetcategory   "}, cat, cat + kPlace,
                     cat + none, true});
        const QStringList cls = QStringList{"ClassCode", "AssetClass"} + cat;
        v.push_back({{"Import_7_assetclass", "7_assetclass", "7_assetclass   "}, cls, cls + kPlace, cls + none, true});
        const QStringList typ = QStringList{"TypeCode", "AssetType"} + cls;
        v.push_back({{"Import_8_assettype", "8_assettype", "8_assettype   "}, typ, typ + kPlace, typ + none, true});
        return v;
    }();
    return l;
}

QString q(const QString& name) { return "`" + name + "`"; }
QString copyOf(const char* table) { return q(QString("imp_") + table); }
QString oldOf(const char* table) { return q(QString("old_") + table); }

// A sheet column's value as the level stores it: NULL read as an empty text, cleaned but for the
// account heads.
QString stored(const LevelSql& l, const QString& src, const QString& from) {
    const QString v = "IFNULL(" + from + src + ", '')";
    return l.clean ? "REPLACE(REPLACE(" + v + ", ',', '-'), '''', ' ')" : v;
}

// The server refused a value of the level that its list cannot hold as the sheet has it: the refusal
// names the sheet's row (counted from 1 as the sheet is stored) and column instead of the row of the
// level's groups.
[[noreturn]] void refuseSheetValue(const LevelSql& l, const data::ValueChanged& e) {
    for (qsizetype k = 0; k < l.columns.size(); ++k) {
        if (l.columns[k].compare(e.column(), Qt::CaseInsensitive) != 0 || l.from[k].isEmpty()) continue;
        const data::TextWidth w = core::MainConn.textWidth(l.level.table, l.columns[k]);
        if (w.limit < 0) break;
        // Blanks at the end are cut without loss, as the server does.
        const QString length = QString(w.bytes ? "OCTET_LENGTH" : "CHAR_LENGTH") + "(TRIM(TRAILING ' ' FROM v))";
        // The sheet has no key: its rows are counted as a plain scan gives them, the order they were
        // stored in (a window's numbering without an order is the server's choice).
        data::Recordset rs = core::MainConn.Query("SELECT v, " + length + " FROM (SELECT " +
                                                  stored(l, l.from[k], QString()) + " AS v FROM 0_Mega) s");
        qint64 row = 0;
        while (!rs.eof() && rs.Fields(1).toLongLong() <= w.limit) {
            rs.MoveNext();
            ++row;
        }
        if (rs.eof()) break;
        ++row;
        throw data::ValueChanged(e.number(),
                                 QString("Row %1 of the asset sheet 0_Mega does not fit its list: its %2 \"%3\" has %4 "
                                         "%5 and the column %6 of %7 holds %8. No list was changed.")
                                     .arg(row)
                                     .arg(l.from[k], rs.Fields(0).toString())
                                     .arg(rs.Fields(1).toLongLong())
                                     .arg(QString(w.bytes ? "bytes" : "characters"), l.columns[k],
                                          QString(l.level.table))
                                     .arg(w.limit),
                                 l.from[k], int(row));
    }
    throw e;
}

// The grouped sheet into the level's copy, in one statement; the rows it added.
int fillCopy(const LevelSql& l) {
    QStringList values;
    for (const QString& src : l.from) values << (src.isEmpty() ? QString("''") : stored(l, src, "g."));
    const QString groups = l.source.join(", ");
    try {
        return core::MainConn.Execute("INSERT INTO " + copyOf(l.level.table) + " (" + l.columns.join(", ") +
                                      ") SELECT " + values.join(", ") + " FROM (SELECT " + groups +
                                      " FROM 0_Mega GROUP BY " + groups + ") g");
    } catch (const data::ValueChanged& e) {
        refuseSheetValue(l, e);
    }
}

void dropCopies() {
    for (const LevelSql& l : levels()) {
        core::resumeNext([&] { core::MainConn.Execute("DROP TABLE IF EXISTS " + copyOf(l.level.table)); });
        core::resumeNext([&] { core::MainConn.Execute("DROP TABLE IF EXISTS " + oldOf(l.level.table)); });
    }
}

}  // namespace

const ImportLevel* importLevels(int* count) {
    static const std::vector<ImportLevel> v = [] {
        std::vector<ImportLevel> out;
        for (const LevelSql& l : levels()) out.push_back(l.level);
        return out;
    }();
    if (count) *count = int(v.size());
    return v.data();
}

bool ImportCodes(const std::function<void(const ImportLevel&)>& starting,
                 const std::function<void(const ImportLevel&, int rows)>& done) {
    dropCopies();  // what an interrupted run may have left
    {
        core::Proc p("cmdImportAssests_Click", kForm, core::OwnerKind::Form);
        const bool ok = p.run([&] {
            p.at(10);
            for (const LevelSql& l : levels())
                core::MainConn.Execute("CREATE TABLE " + copyOf(l.level.table) + " LIKE " + q(l.level.table));
        });
        if (!ok) {
            dropCopies();
            return false;
        }
    }
    for (const LevelSql& l : levels()) {
        starting(l.level);
        int rows = 0;
        core::Proc p(l.level.procedure, kForm, core::OwnerKind::Form);
        const bool ok = p.run([&] {
            p.at(10);
            rows = fillCopy(l);
        });
        if (!ok) {
            dropCopies();
            return false;
        }
        done(l.level, rows);
    }
    core::Proc p("cmdImportAssests_Click", kForm, core::OwnerKind::Form);
    const bool ok = p.run([&] {
        p.at(20);
        // One RENAME puts all ten in place at once.
        QStringList moves;
        for (const LevelSql& l : levels()) moves << q(l.level.table) + " TO " + oldOf(l.level.table);
        for (const LevelSql& l : levels()) moves << copyOf(l.level.table) + " TO " + q(l.level.table);
        core::MainConn.Execute("RENAME TABLE " + moves.join(", "));
    });
    dropCopies();
    return ok;
}

}  // namespace assets
