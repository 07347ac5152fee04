#pragma once
// The query of the laboratory report document.
#include <QString>

namespace lab {

// The SELECT of the laboratory report document; conditions (each starting " AND ") are appended
// after one blank. It only builds text: "?" placeholders in conditions take the caller's params.
QString GenLabRptQry(const QString& conditions);

}  // namespace lab
