#pragma once
// What the program asked of the operating system: the computer's name, a drive's serial number,
// a beep, and the program's own folder.
#include <QString>

namespace sys {

// The workstation's name: COMPUTERNAME when set (as on the old platform), else the host name.
QString computerName();
// The serial number of the file system that holds the given folder, as upper-case hexadecimal
// without leading zeros. Throws rt::RuntimeError 76 ("Path not found") when it cannot be read.
QString volumeSerial(const QString& folder);
void beep();
// A beep of a pitch (Hz) and length (ms), as the old speaker call was asked for. The plain system
// beep sounds, since the platform's beep has neither; the beep recorder, if one is set, hears the request.
void Beep(int frequency, int durationMs);
QString programFolder();

struct BeepRequest {
    int frequency = 0;
    int durationMs = 0;
    bool operator==(const BeepRequest&) const = default;
};

// Hears each Beep's pitch and length, which no speaker tells apart: a test sets one to check what
// the program asked for.
class BeepRecorder {
public:
    virtual ~BeepRecorder() = default;
    virtual void heard(const BeepRequest& request) = 0;
};
// The recorder Beep tells; nullptr (the start) for none. The caller keeps it alive while it is set.
void setBeepRecorder(BeepRecorder* recorder);

}  // namespace sys
