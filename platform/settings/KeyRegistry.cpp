#include "platform/settings/KeyRegistry.h"

#include <QDir>
#include <QSettings>

namespace settings {

QString rootName(RegRoot root) {
    switch (root) {
    case RegRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case RegRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case RegRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    }
    return {};
}

namespace registry {
namespace {

// In the file: one group per key under its root's group, the marker kMarker in each (so a key without
// values exists), the default value under kDefault and each named value under kNamed + its name.
const QString kMarker = ".key";
const QString kDefault = "default";
const QString kNamed = "v.";

QString& filePath() {
    static QString p;
    return p;
}
std::function<bool(const RegKey&)>& refusal() {
    static std::function<bool(const RegKey&)> f;
    return f;
}

// The settings store takes "/" and "\" for group separators: neither may stand inside a name.
QString encode(const QString& name) {
    QString s = name;
    return s.replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
}
QString decode(const QString& stored) {
    QString s = stored;
    return s.replace("%2F", "/").replace("%5C", "\\").replace("%25", "%");
}

QStringList parts(const QString& path) { return path.split('\\', Qt::SkipEmptyParts); }

QString joined(const QString& a, const QString& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a + '\\' + b;
}

struct Found {
    RegKey key;    // the key as its names are stored
    QString group; // its group in the file
};

// Walks from the root to the key, matching names without letter case; makes what is missing when asked.
std::optional<Found> resolve(QSettings& ini, RegRoot root, const QString& path, bool make) {
    Found f{{root, QString()}, rootName(root)};
    for (const QString& name : parts(path)) {
        ini.beginGroup(f.group);
        const QStringList children = ini.childGroups();
        ini.endGroup();
        QString stored;
        for (const QString& c : children)
            if (decode(c).compare(name, Qt::CaseInsensitive) == 0) stored = c;
        if (stored.isEmpty()) {
            if (!make) return std::nullopt;
            stored = encode(name);
            ini.setValue(f.group + '/' + stored + '/' + kMarker, 1);
        }
        f.group += '/' + stored;
        f.key.path = joined(f.key.path, decode(stored));
    }
    return f;
}

bool refused(const RegKey& key) { return refusal() && refusal()(key); }

std::optional<RegKey> reach(const RegKey& base, const QString& sub, bool make) {
    QSettings ini(path(), QSettings::IniFormat);
    const RegKey asked{base.root, parts(joined(base.path, sub)).join('\\')};
    if (refused(asked)) return std::nullopt;
    auto found = resolve(ini, asked.root, asked.path, make);
    if (!found) return std::nullopt;
    ini.sync();
    return found->key;
}

QString valueKey(QSettings& ini, const QString& group, const QString& name) {
    if (name.isEmpty()) return kDefault;
    ini.beginGroup(group);
    const QStringList keys = ini.childKeys();
    ini.endGroup();
    for (const QString& k : keys)
        if (k.startsWith(kNamed) && decode(k.mid(kNamed.size())).compare(name, Qt::CaseInsensitive) == 0) return k;
    return kNamed + encode(name);
}

void store(const RegKey& key, const QString& name, const QString& text) {
    QSettings ini(path(), QSettings::IniFormat);
    const auto found = resolve(ini, key.root, key.path, /*make=*/true);
    ini.setValue(found->group + '/' + valueKey(ini, found->group, name), text);
    ini.sync();
}

}  // namespace

QString defaultPath() { return QDir::homePath() + "/.config/Tavk/registry.ini"; }
QString path() { return filePath().isEmpty() ? defaultPath() : filePath(); }
void setPath(const QString& file) { filePath() = file; }
void setRefusal(std::function<bool(const RegKey&)> refuses) { refusal() = std::move(refuses); }

std::optional<RegKey> create(const RegKey& base, const QString& sub) { return reach(base, sub, true); }
std::optional<RegKey> open(const RegKey& base, const QString& sub) { return reach(base, sub, false); }

bool exists(const RegKey& key) {
    QSettings ini(path(), QSettings::IniFormat);
    return resolve(ini, key.root, key.path, false).has_value();
}

void setDword(const RegKey& key, const QString& name, quint32 value) {
    store(key, name, "dword:" + QString::number(value));
}
void setString(const RegKey& key, const QString& name, const QString& value) { store(key, name, "sz:" + value); }

std::optional<RegValue> value(const RegKey& key, const QString& name) {
    QSettings ini(path(), QSettings::IniFormat);
    const auto found = resolve(ini, key.root, key.path, false);
    if (!found) return std::nullopt;
    const QString k = found->group + '/' + valueKey(ini, found->group, name);
    if (!ini.contains(k)) return std::nullopt;
    const QString stored = ini.value(k).toString();
    RegValue v;
    if (stored.startsWith("dword:")) {
        v.type = RegValue::Type::Dword;
        v.dword = stored.mid(6).toUInt();
    } else {
        v.type = RegValue::Type::String;
        v.text = stored.mid(3);
    }
    return v;
}

QStringList valueNames(const RegKey& key) {
    QSettings ini(path(), QSettings::IniFormat);
    const auto found = resolve(ini, key.root, key.path, false);
    if (!found) return {};
    ini.beginGroup(found->group);
    QStringList names;
    for (const QString& k : ini.childKeys()) {
        if (k == kDefault) names << QString();
        else if (k.startsWith(kNamed)) names << decode(k.mid(kNamed.size()));
    }
    return names;
}

std::optional<QString> subKey(const RegKey& key, int index) {
    QSettings ini(path(), QSettings::IniFormat);
    const auto found = resolve(ini, key.root, key.path, false);
    if (!found || index < 0) return std::nullopt;
    ini.beginGroup(found->group);
    const QStringList children = ini.childGroups();
    if (index >= children.size()) return std::nullopt;
    return decode(children[index]);
}

bool deleteKey(const RegKey& base, const QString& sub) {
    QSettings ini(path(), QSettings::IniFormat);
    const auto found = resolve(ini, base.root, joined(base.path, sub), false);
    if (!found || found->key.path.isEmpty()) return false;
    ini.beginGroup(found->group);
    const bool hasSubKeys = !ini.childGroups().isEmpty();
    ini.endGroup();
    if (hasSubKeys) return false;
    ini.remove(found->group);
    ini.sync();
    return true;
}

}  // namespace registry
}  // namespace settings
