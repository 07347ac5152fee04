#pragma once
// Suggestions and complaints: one row of Sugg_Comp per submission, status "P". On core::MainConn.
#include <QString>

namespace admin {

struct Suggestion {
    QString type;  // "Sug" or "Comp"
    QString to;
    QString from;
    QString text;
};

// The statement as a reader would write it out with the values in place (shown before the save);
// the save itself binds them.
QString SuggestionStatementText(const Suggestion& s);
// Stores the submission in its own transaction; a failure stores nothing.
void SaveSuggestion(const Suggestion& s);

}  // namespace admin
