#include "platform/settings/Registry.h"

#include <QSettings>

namespace settings {

// One store per application name, like the old per-program settings key.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    QSettings s("Tavk", appName);
    return s.value(section + "/" + key, defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
    QSettings s("Tavk", appName);
    s.setValue(section + "/" + key, value);
    s.sync();
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key) {
    QSettings s("Tavk", appName);
    s.remove(key.isEmpty() ? section : section + "/" + key);
    s.sync();
}

}  // namespace settings
