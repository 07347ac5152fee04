#include "admin/RegistryKeys.h"

#include <QStringList>

#include "platform/ui/MsgBox.h"

namespace reg = settings::registry;

void DelRegSubKeys(const settings::RegKey& root, const QString& path) {
    const auto key = reg::open(root, path);
    if (!key) {
        ui::MsgBox("Error opening key '" + path + "'", ui::vbOKOnly, ui::AppTitle());
        return;
    }
    // The names first: deleting while enumerating would shift the indexes.
    QStringList names;
    for (int i = 0;; ++i) {
        const auto name = reg::subKey(*key, i);
        if (!name) break;
        names << *name;
    }
    for (const QString& name : names) {
        DelRegSubKeys(root, path.isEmpty() ? name : path + "\\" + name);
        reg::deleteKey(*key, name);
    }
}

void DelRegKey(const settings::RegKey& root, QString path) {
    if (path.endsWith('\\')) path.chop(1);
    DelRegSubKeys(root, path);
    const qsizetype cut = path.lastIndexOf('\\');
    if (cut < 0) {
        reg::deleteKey(root, path);
        return;
    }
    const auto parent = reg::open(root, path.left(cut));
    if (!parent) {
        ui::MsgBox("Error opening parent key", ui::vbOKOnly, ui::AppTitle());
        return;
    }
    reg::deleteKey(*parent, path.mid(cut + 1));
}
