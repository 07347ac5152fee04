#pragma once
// The asset code import: the ten code lists refilled from the asset sheet `0_Mega`, each level the
// distinct groups of its sheet columns (NULL read as an empty text), commas turned into "-" and
// apostrophes into a blank in every level but the account heads. All or nothing: the new contents are
// built in copies of the ten tables, which then replace the lists in one RENAME; a failure leaves
// every list as it was and no copy behind. A sheet value longer than its list holds is such a failure,
// named by the sheet's row and column.
#include <QString>
#include <functional>

namespace assets {

struct ImportLevel {
    const char* procedure;  // as the error row and the message name it
    const char* table;
    const char* progress;   // the label's text before the level's count
};

// The levels in the order they run.
const ImportLevel* importLevels(int* count);

// Runs the import; before each level starting(level), after it done(level, rows). A failing step is
// reported by the standard handler (an error row, the message " in procedure ... of Form frmFAcodes")
// and ends the import: false. True when all ten are in place.
bool ImportCodes(const std::function<void(const ImportLevel&)>& starting,
                 const std::function<void(const ImportLevel&, int rows)>& done);

}  // namespace assets
