#include "platform/ui/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <deque>

#include "platform/ui/MsgBox.h"

namespace ui {

namespace {
struct FileState {
    std::deque<QString> answers;
    std::vector<AskedFile> asked;
};
FileState& fst() {
    static FileState s;
    return s;
}
}  // namespace

QString OpenFileDialog(QWidget* parent, const QString& title, const FileFilter& filter, const QString& defaultExt) {
    FileState& s = fst();
    QString path;
    if (script::enabled()) {
        if (!s.answers.empty()) {
            path = s.answers.front();
            s.answers.pop_front();
        }
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QFileDialog dlg(parent, title);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setNameFilter(filter.description.contains('(') ? filter.description
                                                            : filter.description + " (" + filter.pattern + ")");
        QString ext = defaultExt;
        if (ext.startsWith('.')) ext.remove(0, 1);
        dlg.setDefaultSuffix(ext);
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) path = dlg.selectedFiles().front();
    }
    s.asked.push_back({title, filter, defaultExt, path});
    return path;
}

namespace script {
void answerFile(const QString& path) { fst().answers.push_back(path); }
const std::vector<AskedFile>& filesAsked() { return fst().asked; }
void clearFiles() {
    fst().answers.clear();
    fst().asked.clear();
}
}  // namespace script

}  // namespace ui
