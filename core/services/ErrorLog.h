#pragma once
// The error rows every handler writes, and the rollback of the main connection.
#include <QString>

namespace rt {
class RuntimeError;
}

namespace core {

// One ErrorLog row; the description is cleaned for it (the caller's text too). A failure to write
// the row is never raised: its description is shown alone in a box of its own (the caller's message
// follows), unless it is a server out of reach already shown in this action, and the row goes to the
// local error log instead.
void SaveErrorLog(QString& description, const QString& procedureName, const QString& lineNo,
                  const QString& formName);
// The same row for a failure the caller answers without a message: its own failure is not shown
// either (the local error log takes the row).
void SaveErrorLogQuietly(QString description, const QString& procedureName, const QString& lineNo,
                         const QString& formName);
// This workstation's own error log, which takes the rows the server could not.
QString LocalErrorLogPath();
void WriteLocalErrorLog(const QString& description, const QString& procedureName, const QString& lineNo,
                        const QString& formName, const QString& why);
// Beside it, the activity lines the server could not take.
QString LocalActivityLogPath();
void WriteLocalActivityLog(const QString& sessionId, const QString& activity, const QString& why);
// An error row naming rowObject, then message with the description in place of %1: the handler of
// procedures whose row names another object than their message does.
void logAndShow(const rt::RuntimeError& e, const QString& procedure, int line, const QString& rowObject,
                const QString& message);
// Backslash doubled, comma to dash, apostrophe to blank, in place: the cleaning of an error row's
// description, and of SqlRemoveSpecailCharacters.
inline QString removeSpecialCharacters(QString& text) {
    text.replace("\\", "\\\\");
    text.replace(",", "-");
    text.replace("'", " ");
    return text;
}
void RollbackCn();
void RollbackMain();

}  // namespace core
