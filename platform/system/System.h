#pragma once
// What the program asked of the operating system: the computer's name, a drive's serial number,
// a beep, and the program's own folder.
#include <QString>
#include <vector>

namespace sys {

// The workstation's name: COMPUTERNAME when set (as on the old platform), else the host name.
QString computerName();
// The serial number of the file system that holds the given folder, as upper-case hexadecimal
// without leading zeros. Throws rt::RuntimeError 76 ("Path not found") when it cannot be read.
QString volumeSerial(const QString& folder);
void beep();
// A beep of a pitch (Hz) and length (ms), as the old speaker call was asked for. The request is
// recorded (testhooks::beeps) and the plain system beep sounds: the platform's beep has neither.
void Beep(int frequency, int durationMs);
QString programFolder();

struct BeepRequest {
    int frequency = 0;
    int durationMs = 0;
    bool operator==(const BeepRequest&) const = default;
};

namespace testhooks {
// The latest Beep requests, oldest first; only the last kBeepLogSize are kept, so a long day at a
// counter does not grow it. Tests clear it before they act.
inline constexpr std::size_t kBeepLogSize = 64;
std::vector<BeepRequest>& beeps();
}  // namespace testhooks

}  // namespace sys
