#include "platform/settings/SiteSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <QStandardPaths>

namespace settings {

namespace {
Site& current() {
    static Site s = load();
    return s;
}
}  // namespace

QString expandHome(const QString& path) {
    // Only "~" alone or "~/...": "~name" is another user's home, which the program does not look up.
    if (path == "~") return QDir::homePath();
    if (path.startsWith("~/")) return QDir::homePath() + path.mid(1);
    return path;
}

QString defaultWorkFolder() { return QDir::homePath() + "/.local/share/Tavk/SvcHost"; }
QString defaultExportFolder() { return QDir::homePath() + "/"; }

QString settingsPath() {
    const QString env = qEnvironmentVariable("TAVK_SETTINGS");
    if (!env.isEmpty()) return env;
    const QString user = QDir::homePath() + "/.config/Tavk/site.ini";
    if (QFileInfo::exists(user)) return user;
    const QString system = "/etc/tavk/site.ini";
    if (QFileInfo::exists(system)) return system;
    return user;
}

Site load() { return load(settingsPath()); }

Site load(const QString& path) {
    Site s;
    if (!QFileInfo::exists(path)) return s;
    QSettings ini(path, QSettings::IniFormat);
    auto str = [&](const char* key, QString& field) { field = ini.value(key, field).toString(); };
    // A password may hold a comma, which the INI reader would take for a list.
    auto whole = [&](const char* key, QString& field) {
        const QVariant v = ini.value(key, field);
        field = v.typeId() == QMetaType::QStringList ? v.toStringList().join(',') : v.toString();
    };
    auto place = [&](const char* key, QString& field) {
        str(key, field);
        field = expandHome(field);
    };
    str("database/server", s.server);
    s.port = ini.value("database/port", s.port).toInt();
    s.readTimeout = std::max(0, ini.value("database/read_timeout", s.readTimeout).toInt());
    place("database/socket", s.socket);
    str("database/user", s.user);
    whole("database/password", s.password);
    if (ini.contains("database/hosts")) {
        const QVariant v = ini.value("database/hosts");
        s.dbHosts = v.typeId() == QMetaType::QStringList ? v.toStringList()
                                                         : v.toString().split(',', Qt::SkipEmptyParts);
        for (QString& h : s.dbHosts) h = h.trimmed();
    }
    str("database/start_database", s.startDatabase);
    str("database/archive_database", s.archiveDatabase);
    str("database/archive_database2", s.archiveDatabase2);
    str("database/previous_year_database", s.previousYearDatabase);
    str("database/archive_server2", s.archiveServer2);
    str("database/year1516_database", s.year1516Database);
    str("folders/report_host", s.reportHost);
    place("folders/report_share", s.reportShare);
    place("folders/work_folder", s.workFolder);
    place("folders/export_folder", s.exportFolder);
    str("print/target", s.printTarget);
    place("print/folder", s.printFolder);
    str("print/printer", s.printerName);
    place("embedded/data_dir", s.localDataDir);
    str("maintenance/user", s.maintenanceUser);
    whole("maintenance/password", s.maintenancePassword);
    str("workstation/date_format", s.dateFormat);
    str("update/url", s.updateUrl);
    str("locations/branch1", s.branch1);
    str("locations/branch2", s.branch2);
    str("college/branch_desk", s.branchDesk);
    str("college/hospital_desk", s.hospitalDesk);
    str("counter/full_discount_login1", s.fullDiscountLogin1);
    str("counter/full_discount_login2", s.fullDiscountLogin2);
    str("patient_free/update_login", s.patientFreeUpdateLogin);
    str("medicine_return/previous_year_login1", s.previousYearLogin1);
    str("medicine_return/previous_year_login2", s.previousYearLogin2);
    whole("mail/user", s.mailUser);
    whole("mail/password", s.mailPassword);
    str("mail/domain1", s.mailDomain1);
    str("mail/host1", s.mailHost1);
    str("mail/domain2", s.mailDomain2);
    str("mail/host2", s.mailHost2);
    str("mail/port", s.mailPort);
    if (ini.contains("mail/ssl")) {
        const QString on = ini.value("mail/ssl").toString().trimmed().toLower();
        s.mailSsl = !(on == "0" || on == "false" || on == "no" || on == "off");
    }
    place("mail/ca_bundle", s.mailCaBundle);
    // An address holds commas as a matter of course.
    whole("hospital/name", s.hospitalName);
    whole("hospital/address", s.hospitalAddress);
    whole("hospital/phone", s.hospitalPhone);
    str("admin/contact_mail", s.contactMail);
    return s;
}

const Site& site() { return current(); }
void setSite(const Site& s) { current() = s; }

}  // namespace settings
