#pragma once
// The serial number of a drive, for the title of the main window.
#include <QString>

namespace core {

// The serial number of a drive as upper-case hex without leading zeros. Drives are mapped to
// folders: "D" is the export folder of the site settings, every other letter the root "/".
// Raises when the serial cannot be read.
QString FndDriveSerial(const QString& drive);
QString DriveFolder(const QString& drive);

}  // namespace core
