#pragma once
// The workstation registry the old administration tools wrote into, kept as a per-user INI file of
// its own beside the remembered values (~/.config/Tavk/registry.ini). Keys under three roots, with
// DWORD and string values and an unnamed default value; names compare without letter case, as there.
// Nothing on this system reads these values: a site can look at what was set in the file.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace settings {

enum class RegRoot { ClassesRoot, CurrentUser, LocalMachine };
QString rootName(RegRoot root);  // "HKEY_CLASSES_ROOT", ...

// An open key: its root and its path below the root, parts joined by "\" ("" is the root itself).
struct RegKey {
    RegRoot root = RegRoot::CurrentUser;
    QString path;
    bool operator==(const RegKey&) const = default;
};

struct RegValue {
    enum class Type { Dword, String };
    Type type = Type::Dword;
    quint32 dword = 0;
    QString text;
    bool operator==(const RegValue&) const = default;
};

namespace registry {

QString defaultPath();
QString path();                     // the file in use
void setPath(const QString& file);  // tests; empty: the default again

// Opens the key below base, creating it and every missing key on the way (an empty sub opens base).
// Fails (nullopt) only where opening is refused.
std::optional<RegKey> create(const RegKey& base, const QString& sub);
// Opens an existing key below base; nullopt when it does not exist or opening is refused.
std::optional<RegKey> open(const RegKey& base, const QString& sub);
bool exists(const RegKey& key);

// An empty name is the key's unnamed default value. The key must exist (it is made when it does not).
void setDword(const RegKey& key, const QString& name, quint32 value);
void setString(const RegKey& key, const QString& name, const QString& value);
std::optional<RegValue> value(const RegKey& key, const QString& name);
QStringList valueNames(const RegKey& key);  // "" for the default value

// The name of the index-th direct sub-key (0 first), nullopt past the last.
std::optional<QString> subKey(const RegKey& key, int index);
// Deletes sub below base (base itself when sub is empty) if it exists and has no sub-keys; a root is
// never deleted. Says whether a key was deleted.
bool deleteKey(const RegKey& base, const QString& sub);

// Test hook: open() and create() refuse the keys this says yes to, as a key without rights would be.
void setRefusal(std::function<bool(const RegKey&)> refuses);

}  // namespace registry
}  // namespace settings
