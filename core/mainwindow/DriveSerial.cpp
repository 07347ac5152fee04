#include "core/mainwindow/DriveSerial.h"

#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"

namespace core {

QString DriveFolder(const QString& drive) {
    QString letter = drive.trimmed().left(1).toUpper();
    if (letter == "D") return settings::site().exportFolder;
    return "/";
}

QString FndDriveSerial(const QString& drive) { return sys::volumeSerial(DriveFolder(drive)); }

}  // namespace core
