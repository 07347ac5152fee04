#pragma once
// Field-definition files for report design: the columns of a result, one line each (the column's
// name, a type word, its length; tab-separated; CR LF at the end of each line). Our own stand-in of
// the report engine's field-definition library.
#include <QString>
#include <vector>

namespace report {

struct FieldDefinition {
    QString name;
    QString type;    // "String", "Number", "Currency", "Date", "DateTime", "Time", "Boolean", "Memo", "Blob"
    int length = 0;  // characters of a text; bytes of any other value
};

// The type word and length of a server column type as SHOW COLUMNS gives it ("varchar(50)",
// "double", "decimal(10,2)", "datetime", ...).
FieldDefinition fieldFromServerType(const QString& name, const QString& serverType);

// Writes the file; an existing one is replaced only with overwrite. True exactly when the whole file
// was written and closed; a failure leaves an existing file as it was.
bool writeFieldDefinitionFile(const std::vector<FieldDefinition>& fields, const QString& path, bool overwrite);

}  // namespace report
