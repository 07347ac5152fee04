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

namespace {
BeepRecorder* g_beepRecorder = nullptr;
}

void setBeepRecorder(BeepRecorder* recorder) { g_beepRecorder = recorder; }

void Beep(int frequency, int durationMs) {
    if (g_beepRecorder) g_beepRecorder->heard({frequency, durationMs});
    beep();
}

QString programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(".");
}

}  // namespace sys
