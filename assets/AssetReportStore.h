#pragma once
// What the two asset reports read: the asset sheet whole, and the general store's issue and return
// lines of fixed-asset items with the place each went to, for the year logged into and the 2015-2016
// year database. Failures are raised for the form's handler.
#include <QString>

#include "platform/report/Data.h"

namespace assets {

// Every row and column of the asset sheet, as the server returns them.
report::RowSet SheetRows();

// The placement statement over the session's year; with `secondYear` not empty, followed by the same
// over that database's three tables (the name quoted as an identifier).
QString PlacementStatement(const QString& secondYear);
// The lines of both years; the 2015-2016 half is left out when the session is logged into that
// database itself, so that no line counts twice. Its name comes from the site settings.
report::RowSet PlacementRows();

}  // namespace assets
