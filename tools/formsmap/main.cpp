// Writes docs/forms.md: each window with the menu item that opens it, its registry name, class and
// header, then the menu items whose form is not built yet. With --check it writes nothing and fails
// when the file differs from what it would write.
//   formsmap <source folder> [--check]
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <vector>

#include "app/AreaForms.h"
#include "core/mainwindow/CoreForms.h"
#include "core/mainwindow/MenuTable.h"
#include "platform/ui/FormRegistry.h"

namespace {

const char* const kDoc = "docs/forms.md";

void say(const QString& s) { std::fputs(qPrintable(s + '\n'), stderr); }

struct MenuItem {
    QString path;  // "Top > Sub > Item"
    QString form;
    bool hidden = false;
};

std::vector<MenuItem> menuItems() {
    std::vector<MenuItem> items;
    std::vector<QString> captions;
    std::vector<bool> hiddenAt;
    for (const core::MenuEntry& e : core::menuTable()) {
        captions.resize(e.level);
        hiddenAt.resize(e.level);
        const bool hidden = !e.visible || (e.level > 0 && hiddenAt.back());
        captions.push_back(e.captionText());
        hiddenAt.push_back(hidden);
        if (e.action != core::MenuAction::OpenForm) continue;
        QStringList path;
        for (const QString& c : captions) path << c;
        items.push_back({path.join(" > "), e.formName(), hidden});
    }
    return items;
}

// The registering file's __FILE__ may be absolute or relative to a build folder: take the shortest
// trailing part of it that names a file of the source tree.
QString sourceRelative(const QDir& root, const QString& recorded) {
    const QString clean = QDir::cleanPath(recorded);
    if (QFileInfo(clean).isAbsolute() && clean.startsWith(root.absolutePath() + '/'))
        return root.relativeFilePath(clean);
    const QStringList parts = clean.split('/', Qt::SkipEmptyParts);
    for (qsizetype k = 1; k <= parts.size(); ++k) {
        const QStringList tail = parts.mid(parts.size() - k);
        if (tail.contains("..") || tail.contains(".")) break;
        const QString rel = tail.join('/');
        if (QFileInfo(root.filePath(rel)).isFile()) return rel;
    }
    return {};
}

// The recorded header as the message shows it: without the build folder's leading "../".
QString shown(const QString& recorded) {
    QString s = QDir::cleanPath(recorded);
    while (s.startsWith("../")) s.remove(0, 3);
    return s;
}

bool defines(const QString& file, const QString& cls) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qsizetype scope = cls.lastIndexOf("::");
    const QString stem = scope < 0 ? cls : cls.mid(scope + 2);
    const QRegularExpression def(QStringLiteral(R"(\b(class|struct)\s+(\w+\s+)?%1\s*(final\s*)?[:{])")
                                     .arg(QRegularExpression::escape(stem)));
    return def.match(QString::fromUtf8(f.readAll())).hasMatch();
}

QString cell(QString s) { return s.replace('|', "\\|"); }

bool build(const QDir& root, QString& out) {
    app::registerAllForms();
    registerCoreForms();
    const std::vector<MenuItem> menu = menuItems();

    bool ok = true;
    struct Row {
        QString menu, name, cls, header;
    };
    std::vector<Row> rows;
    std::map<QString, bool> listed;
    auto addRow = [&](const QString& name, const QString& menuText) {
        const QString cls = ui::FormRegistry::className(name);
        const QString header = sourceRelative(root, ui::FormRegistry::header(name));
        if (cls.isEmpty()) {
            say(QString("%1: registered without UI_FORM, so its class is not known").arg(name));
            ok = false;
        } else if (header.isEmpty()) {
            say(QString("%1: UI_FORM(%2) expects the class in %3, which is not in the source tree; "
                        "keep the header named after the class, beside the registering file")
                    .arg(name, cls, shown(ui::FormRegistry::header(name))));
            ok = false;
        } else if (!defines(root.filePath(header), cls)) {
            say(QString("%1: %2 does not define class %3").arg(name, header, cls));
            ok = false;
        }
        rows.push_back({menuText, name, cls, header});
        listed[name] = true;
    };

    std::map<QString, QStringList> paths;  // registered form -> the menu items opening it
    std::vector<QString> order;
    std::vector<MenuItem> missing;
    for (const MenuItem& m : menu) {
        if (!ui::FormRegistry::has(m.form)) {
            missing.push_back(m);
            continue;
        }
        if (!paths.count(m.form)) order.push_back(m.form);
        paths[m.form] << m.path + (m.hidden ? " (hidden)" : "");
    }
    for (const QString& name : order) addRow(name, paths[name].join("; "));
    for (const QString& name : ui::FormRegistry::names())
        if (!listed.count(name)) addRow(name, "(not on the menu)");

    QTextStream t(&out);
    t << "# The windows and where their code is\n\n"
         "Generated by tools/formsmap from the menu table (core/mainwindow/MenuTable.cpp) and the form registry\n"
         "(each area's `register_<area>_forms()` in its `*Forms.cpp`); do not edit by hand. Refresh it\n"
         "with `cmake --build build --target forms_map`; the test `test_forms_map` fails while it is\n"
         "out of date.\n\n"
         "The registry name is the form's `objectName`, the name the menu table, the rights and the\n"
         "messages use. The class's source files are the header's and those beside it named after it.\n\n"
         "## Windows that no menu item opens\n\n"
         "A menu path marked \"(hidden)\" belongs to a menu the main window never shows, as designed: the\n"
         "\"Surgical Store\" menu and the \"Surgical\" sub-menu of \"Reports\". The rights pages still list\n"
         "their items. A window \"(not on the menu)\" is opened from another window (a finder, a preview or\n"
         "print, a rights page, a sub-form; its header says which), or by name only.\n\n"
         "Any window opens by its registry name in the walk build of the program: build it with\n"
         "`cmake --build build-run --target tavk_walk` (after a first `./run`), start\n"
         "`build-run/tools/tavk_walk`, sign in, press Ctrl+Shift+F and type the name.\n\n"
         "## Windows\n\n"
         "| Menu | Registry name | Class | File |\n"
         "|---|---|---|---|\n";
    for (const Row& r : rows)
        t << "| " << cell(r.menu) << " | `" << r.name << "` | `" << r.cls << "` | [" << r.header << "](../"
          << r.header << ") |\n";
    t << "\n## Menu items whose form is not built yet\n\n"
         "Choosing one says that the form is not available.\n\n"
         "| Menu | Registry name |\n"
         "|---|---|\n";
    for (const MenuItem& m : missing)
        t << "| " << cell(m.path) << (m.hidden ? " (hidden)" : "") << " | `" << m.form << "` |\n";
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const QStringList args = [&] {
        QStringList l;
        for (int i = 1; i < argc; ++i) l << QString::fromLocal8Bit(argv[i]);
        return l;
    }();
    const bool check = args.contains("--check");
    QStringList folders = args;
    folders.removeAll("--check");
    if (folders.size() != 1 || !QFileInfo(folders[0]).isDir()) {
        say("usage: formsmap <source folder> [--check]");
        return 2;
    }
    const QDir root(QFileInfo(folders[0]).absoluteFilePath());
    QString doc;
    if (!build(root, doc)) return 1;

    const QString path = root.filePath(kDoc);
    const QString refresh = QString("%1 %2").arg(QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath(),
                                                 root.absolutePath());
    QFile f(path);
    if (check) {
        const QString have = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        if (have == doc) return 0;
        say(QString("%1 is out of date with the menu table and the form registry. Refresh it with\n"
                    "  cmake --build build --target forms_map\nor\n  %2")
                .arg(kDoc, refresh));
        return 1;
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        say(QString("cannot write %1").arg(path));
        return 1;
    }
    f.write(doc.toUtf8());
    return 0;
}
