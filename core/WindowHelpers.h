#pragma once
// Helpers of the main window's life: its work folder, the other open forms, and the end of the program.
#include <QString>

namespace core {

// Deletes every file directly inside folder (sub-folders stay); every error is ignored.
void EmptyFolder(const QString& folder);
// Creates folder (one level) when it is missing and create is true.
void CheckFolder(const QString& folder, bool create);
// Unloads every open form whose name differs from keep.
void UnloadAllForms(const QString& keep);

// Ends the program: every window goes and the event loop returns (at once when it is running, else
// as soon as it starts), so main() still closes the connections and stops the embedded server. Every
// "end the program" of the forms comes here; exitCode is the program's exit status.
void EndProgram(int exitCode = 0);

// What EndProgram does instead of ending the program, when set: a test sets one to see that the
// program would end, and with which code, while it goes on.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void exitProgram(int exitCode) = 0;
};
// nullptr (the start): EndProgram ends the program. The caller keeps it alive while it is set.
void setProgramExit(ProgramExit* exit);

}  // namespace core
