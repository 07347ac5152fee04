#pragma once
// The open-file dialog of the forms (a photo, a file to load): a title, one filter of a description
// and a pattern, a default extension. Returns the chosen file's full path, or an empty text when the
// user cancels.
//
// In the scripted mode of the tests (ui::script::enable of MsgBox.h) no dialog opens: queued paths
// are the answers in order (none queued: cancelled), and every dialog asked for is recorded.
#include <QString>
#include <vector>

class QWidget;

namespace ui {

struct FileFilter {
    QString description;  // as the filter list shows it, e.g. "Graphic Files (*.jpg)"
    QString pattern;      // e.g. "*.jpg"
};

QString OpenFileDialog(QWidget* parent, const QString& title, const FileFilter& filter, const QString& defaultExt);

struct AskedFile {
    QString title;
    FileFilter filter;
    QString defaultExt;
    QString answer;
};

namespace script {
void answerFile(const QString& path);  // queue the path of the next open-file dialog ("" cancels)
const std::vector<AskedFile>& filesAsked();
void clearFiles();  // forget asked dialogs and queued paths
}  // namespace script

}  // namespace ui
