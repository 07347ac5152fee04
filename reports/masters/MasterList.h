#pragma once
// The layout the master list reports share: A4 portrait, the document's title over the first page,
// column headings on every page, one line per row, optionally grouped by one column with a count
// per group, a count of all rows at the end and "Page N of M" at the foot of each page.
#include <QList>
#include <QString>

#include "platform/report/Document.h"

namespace reports::masterlist {

struct Column {
    QString heading;
    QString field;             // the column printed; empty when formula is set
    double x = 0, width = 20;  // mm from the left margin
    QString format;            // a number or date format, or empty
    bool right = false;        // right-aligned (numbers)
    report::Formula formula;   // computed text in place of a field
};

struct Grouping {
    QString field;          // empty: no groups
    QString headingPrefix;  // printed before the group's value
    QString countLabel;     // printed before the group's count
};

// Item names: "ReportTitle" (the title), "RecordCount" (the count of all rows), "GroupName" and
// "GroupCount" per group, "fld<field>" per column.
void build(report::Document& d, const QList<Column>& columns, const Grouping& grouping, const QString& countLabel);

// The text of a column value, empty for NULL.
QString text(const report::Context& c, const char* column);

}  // namespace reports::masterlist
