#include "users/Workstation.h"

#include <QCryptographicHash>
#include <QSysInfo>

#include "core/services/ServerTime.h"

namespace users {

QString PlainWorkstationId() {
    // The machine's own id (systemd's machine-id) survives renames; the computer name stands in
    // where there is none.
    QByteArray source = QSysInfo::machineUniqueId();
    if (source.isEmpty()) source = core::FndComputerName().toUpper().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex().toUpper();
    return "WS" + QString::fromLatin1(digest.left(16));
}

}  // namespace users
