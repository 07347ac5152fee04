#pragma once
// Report files that read their own rows: the document's parameter kOwnData holds its SELECT, which
// the report control runs (masters/ReportControl.h). A report whose rows are chosen by conditions
// names its order in kOwnDataOrder, as the conditions wrap the statement.
namespace reports {

inline constexpr const char* kOwnData = "OwnDataQuery";
inline constexpr const char* kOwnDataOrder = "OwnDataOrder";

}  // namespace reports
