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
QString programFolder();

}  // namespace sys
