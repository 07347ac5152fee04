#pragma once
// Helpers of the main window's life: its work folder, the other open forms, and the end of the program.
#include <QString>
#include <functional>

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

namespace testhooks {
// When set, EndProgram calls it (with the exit code) instead of ending the program.
extern std::function<void(int exitCode)> endProgram;
}

}  // namespace core
