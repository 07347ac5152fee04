#pragma once
// Per-user remembered values under an application name, as the old registry functions kept them.
#include <QString>

namespace settings {

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
// Deletes one key, or the whole section when key is empty.
void DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());

}  // namespace settings
