#pragma once
// The program from start to end: site settings, the embedded default, the start procedure, the
// event loop, and the private server stopped after the last instance.
#include <QString>
#include <functional>

namespace app {

// main() of the program. afterStart, when given, runs once the start procedure has shown its first
// window, before the event loop (the tests sign in through it).
int runProgram(int argc, char** argv, const std::function<void()>& afterStart = {});

// Why the program cannot show a window here (no desktop session), or empty when it can.
QString displayProblem(int argc, char** argv);

// SIGTERM, SIGINT and SIGHUP end the program as closing its main window does: the closing steps of
// a signed-in session, then the normal end (the embedded server stops after the last instance). A
// second signal while that runs ends the program at once.
void endOnSignals();

}  // namespace app
