#include "platform/system/System.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSysInfo>
#include <sys/statvfs.h>

#include "platform/runtime/Error.h"

namespace sys {

QString computerName() {
    const QString env = qEnvironmentVariable("COMPUTERNAME");
    if (!env.isEmpty()) return env;
    return QSysInfo::machineHostName();
}

QString volumeSerial(const QString& folder) {
    struct statvfs st {};
    if (statvfs(folder.toLocal8Bit().constData(), &st) != 0)
        throw rt::RuntimeError(76, "Path not found");
    const quint32 serial = quint32(st.f_fsid ^ (quint64(st.f_fsid) >> 32));
    return QString::number(serial, 16).toUpper();
}

void beep() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

namespace testhooks {
std::vector<BeepRequest>& beeps() {
    static std::vector<BeepRequest> log;
    return log;
}
}  // namespace testhooks

void Beep(int frequency, int durationMs) {
    std::vector<BeepRequest>& log = testhooks::beeps();
    if (log.size() >= testhooks::kBeepLogSize) log.erase(log.begin(), log.begin() + (log.size() - testhooks::kBeepLogSize + 1));
    log.push_back({frequency, durationMs});
    beep();
}

QString programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(".");
}

}  // namespace sys
