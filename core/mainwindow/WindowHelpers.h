#pragma once
// Helpers of the main window's life: its work folder, the other open forms, and the end of the program.
#include <QString>

namespace core {

// The file the program leaves in a work folder it made: only a folder holding it is ever emptied,
// so a mis-set work_folder (the home folder, a folder of documents) loses nothing.
inline constexpr const char* kWorkFolderMark = ".tavk-work";

// Makes the work folder (with its parents) when it is missing and marks it as the program's own;
// the built-in default folder counts as the program's own also when it is there already.
void MakeWorkFolder(const QString& folder);
// Why folder must not be emptied (the root, the home folder, the program folder, a folder holding
// one of them, a relative path, or a folder without the mark), or an empty text when it may be.
QString EmptyFolderRefusal(const QString& folder);
// Deletes every file directly inside folder (sub-folders and the mark stay), only when
// EmptyFolderRefusal allows it; every error is ignored.
void EmptyFolder(const QString& folder);
// Creates folder (one level) when it is missing and create is true; a folder made here is marked
// as a work folder of the program.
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

// Deletes the *.tmp files of the program folder (not its sub-folders); errors end it silently.
void PurgeTempFiles();

}  // namespace core
