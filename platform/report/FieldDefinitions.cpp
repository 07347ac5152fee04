#include "platform/report/FieldDefinitions.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace report {

FieldDefinition fieldFromServerType(const QString& name, const QString& serverType) {
    static const QRegularExpression shape(QStringLiteral("^([a-z ]+?)\\s*(?:\\((\\d+)(?:,\\s*\\d+)?\\))?(?:\\s.*)?$"));
    const auto m = shape.match(serverType.trimmed().toLower());
    const QString base = m.hasMatch() ? m.captured(1).trimmed() : serverType.toLower();
    const int size = m.hasMatch() ? m.captured(2).toInt() : 0;
    FieldDefinition f{name, QStringLiteral("String"), size};
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (base == QLatin1String(n)) return true;
        return false;
    };
    if (is({"char", "varchar", "binary", "varbinary", "enum", "set"})) {
        f.type = "String";
        if (f.length == 0) f.length = 255;
    } else if (is({"tinytext", "text", "mediumtext", "longtext", "json"})) {
        f.type = "Memo";
        f.length = 65534;
    } else if (is({"tinyblob", "blob", "mediumblob", "longblob"})) {
        f.type = "Blob";
        f.length = 65534;
    } else if (is({"tinyint", "bit", "bool", "boolean"}) && size == 1) {
        f.type = "Boolean";
        f.length = 2;
    } else if (is({"tinyint", "smallint", "mediumint", "int", "integer", "bigint", "float", "double", "real",
                   "year", "bit"})) {
        f.type = "Number";
        f.length = 8;
    } else if (is({"decimal", "numeric", "dec", "fixed"})) {
        f.type = "Currency";
        f.length = 8;
    } else if (is({"date"})) {
        f.type = "Date";
        f.length = 8;
    } else if (is({"datetime", "timestamp"})) {
        f.type = "DateTime";
        f.length = 16;
    } else if (is({"time"})) {
        f.type = "Time";
        f.length = 8;
    }
    return f;
}

bool writeFieldDefinitionFile(const std::vector<FieldDefinition>& fields, const QString& path, bool overwrite) {
    if (!overwrite && QFileInfo::exists(path)) return false;
    // Written beside the file and put in its place in one step, so a failure leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const FieldDefinition& f : fields) {
        const QByteArray line = (f.name + '\t' + f.type + '\t' + QString::number(f.length)).toUtf8() + "\r\n";
        if (file.write(line) != line.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

}  // namespace report
