#pragma once
// cr_assest_mega: the asset sheet as it stands, one line per row, a column per column of the rows it
// is given, in their order, headed by their names, on landscape pages; long texts wrap within their
// column. The sheet may carry columns of its own beyond those the import reads, so the columns are
// laid out from the rows: layOutAssetSheet() before the rows are shown.
//
//   report header "Title"      the heading and the report title
//   page header "ColumnHeads"  the column names
//   detail "SheetRow"          the row's values ("Col1", "Col2", ... in column order)
//   report footer "Totals"     how many rows
#include <QStringList>
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kcr_assest_mega = "cr_assest_mega";

std::unique_ptr<report::Document> make_AssetSheet();

// Lays the column heads and the row's cells out anew for these columns, sharing the page's width.
void layOutAssetSheet(report::Document& d, const QStringList& columns);

}  // namespace reports
