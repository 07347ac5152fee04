#include "platform/system/System.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QStorageInfo>
#include <QUrl>
#include <QSysInfo>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/runtime/Error.h"

namespace sys {

QString computerName() {
    const QString env = qEnvironmentVariable("COMPUTERNAME");
    if (!env.isEmpty()) return env;
    return QSysInfo::machineHostName();
}

QString userName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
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

namespace {
std::function<QList<Volume>()> g_volumes;
std::function<void(const QString&)> g_processListener;
std::function<void(const QString&)> g_urlListener;

bool onRemovableDisk(const QByteArray& device) {
    if (!device.startsWith("/dev/")) return false;
    QString disk = QString::fromLocal8Bit(device.mid(5));
    // A partition's disk: sdb1 -> sdb, mmcblk0p1 -> mmcblk0, nvme0n1p2 -> nvme0n1.
    QFile flag("/sys/class/block/" + disk + "/removable");
    if (!flag.exists()) {
        QString parent = disk;
        while (!parent.isEmpty() && parent.back().isDigit()) parent.chop(1);
        if (parent.endsWith('p') && parent.size() > 1 && parent[parent.size() - 2].isDigit()) parent.chop(1);
        flag.setFileName("/sys/class/block/" + parent + "/removable");
    }
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

std::optional<Volume::Kind> kindOf(const QStorageInfo& v) {
    const QByteArray fs = v.fileSystemType().toLower();
    static const QList<QByteArray> virtualFs = {"proc", "sysfs", "devpts", "cgroup", "cgroup2", "mqueue",
                                                "debugfs", "tracefs", "securityfs", "pstore", "bpf",
                                                "configfs", "fusectl", "hugetlbfs", "autofs", "binfmt_misc",
                                                "efivarfs", "nsfs", "rpc_pipefs", "selinuxfs"};
    if (virtualFs.contains(fs)) return std::nullopt;
    if (fs == "tmpfs" || fs == "ramfs" || fs == "devtmpfs") return Volume::Kind::Memory;
    if (fs.startsWith("nfs") || fs == "cifs" || fs.startsWith("smb") || fs == "9p" || fs.contains("sshfs") ||
        fs == "afs" || fs == "ceph" || fs.startsWith("fuse.") )
        return Volume::Kind::Network;
    if (fs == "iso9660" || fs == "udf") return Volume::Kind::Optical;
    return onRemovableDisk(v.device()) ? Volume::Kind::Removable : Volume::Kind::Fixed;
}
}  // namespace

QList<Volume> localVolumes() {
    if (g_volumes) return g_volumes();
    QList<Volume> out;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const auto kind = kindOf(v);
        if (!kind) continue;
        QString root = v.rootPath();
        if (!root.endsWith('/')) root += '/';
        out.append({root, *kind});
    }
    return out;
}

void setVolumeSource(std::function<QList<Volume>()> source) { g_volumes = std::move(source); }

bool makeWritable(const QString& file) {
    return QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

void startProcess(const QString& commandLine) {
    if (g_processListener) g_processListener(commandLine);
}

void openUrl(const QString& url) {
    if (g_urlListener) {
        g_urlListener(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

void setProcessListener(std::function<void(const QString&)> listener) { g_processListener = std::move(listener); }
void setUrlListener(std::function<void(const QString&)> listener) { g_urlListener = std::move(listener); }

QString programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString(".");
}

}  // namespace sys
