#include "admin/FileEncipher.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "admin/FileEncoding.h"
#include "platform/runtime/Error.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace {

constexpr int kPathRole = Qt::UserRole;
const char* const kTypes[] = {"TXT", "INI", "VBS", "INF", "BAT"};

// The volume root a folder lies on: the longest root that holds it.
QString driveOf(const QString& folder, const QStringList& roots) {
    QString best;
    const QString f = folder.endsWith('/') ? folder : folder + '/';
    for (const QString& r : roots)
        if (f.startsWith(r) && r.size() > best.size()) best = r;
    return best;
}

}  // namespace

FileEncipher::FileEncipher(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("FileEncDesc");
    auto* outer = new QGridLayout(this);
    auto* frame = new QGroupBox("File Selection", this);
    auto* grid = new QGridLayout(frame);
    Drive1 = new QComboBox(frame);
    Drive1->setObjectName("Drive1");
    Dir1 = new QListWidget(frame);
    Dir1->setObjectName("Dir1");
    File1 = new QListWidget(frame);
    File1->setObjectName("File1");
    txtFileName = new QLineEdit(frame);
    txtFileName->setObjectName("txtFileName");
    txtFileName->setReadOnly(true);
    grid->addWidget(new QLabel("Choose Drive", frame), 0, 0);
    grid->addWidget(Drive1, 1, 0);
    grid->addWidget(new QLabel("Select Directory", frame), 2, 0);
    grid->addWidget(Dir1, 3, 0);
    grid->addWidget(new QLabel("Select File", frame), 0, 1);
    grid->addWidget(File1, 1, 1, 3, 1);
    grid->addWidget(new QLabel("File to Process", frame), 4, 0, 1, 2);
    grid->addWidget(txtFileName, 5, 0, 1, 2);
    Command1 = new QPushButton("Encrypt", this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Decrypt", this);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("Exit", this);
    Command3->setObjectName("Command3");
    outer->addWidget(frame, 0, 0, 1, 3);
    outer->addWidget(Command1, 1, 0);
    outer->addWidget(Command2, 2, 0);
    outer->addWidget(Command3, 2, 2);
    outer->setColumnStretch(1, 1);
    resize(560, 420);

    connect(Drive1, &QComboBox::activated, this, guarded([this] { Drive1_Change(); }));
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        run([this, item] { setFolder(item->data(kPathRole).toString()); });
    });
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { run([=, this] { File1_Click(item); }); });
    connect(Command1, &QPushButton::clicked, this, guarded([this] { EncryptFile(); }));
    connect(Command2, &QPushButton::clicked, this, guarded([this] { DecryptFile(); }));
    connect(Command3, &QPushButton::clicked, this, [this] { Unload(); });
}

void FileEncipher::Form_Load() {
    setCaption("Form17");
    QStringList roots;
    for (const sys::Volume& v : sys::localVolumes()) roots << v.root;
    Drive1->addItems(roots);
    const QString here = QDir::currentPath();
    drive_ = driveOf(here, roots);
    Drive1->setCurrentIndex(int(roots.indexOf(drive_)));
    run([&] { setFolder(here); });
}

void FileEncipher::Drive1_Change() {
    const QString chosen = ui::ComboText(Drive1);
    const QString before = drive_;
    drive_ = chosen;
    try {
        setFolder(chosen);
    } catch (...) {
        // The lists stay as they were.
        drive_ = before;
        Drive1->setCurrentIndex(Drive1->findText(before));
        throw;
    }
}

void FileEncipher::setFolder(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) throw rt::RuntimeError(76, "Path not found");
    folder_ = QDir::cleanPath(dir.absolutePath());
    fillFolders();
    File1->clear();
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase))
        File1->addItem(name);
}

// The old folder list: the folders from the drive's root down to this one, then its sub-folders.
void FileEncipher::fillFolders() {
    Dir1->clear();
    QStringList chain;
    for (QDir d(folder_);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || QDir::cleanPath(d.absolutePath()) + '/' == drive_ || !d.cdUp()) break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + (depth == 0 ? path : QFileInfo(path).fileName()));
        item->setData(kPathRole, path);
        Dir1->addItem(item);
        ++depth;
    }
    Dir1->setCurrentRow(Dir1->count() - 1);
    const QDir dir(folder_);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + name);
        item->setData(kPathRole, dir.filePath(name));
        Dir1->addItem(item);
    }
}

void FileEncipher::File1_Click(QListWidgetItem* item) {
    chosenPath_ = QDir(folder_).filePath(item->text());
    txtFileName->setText(chosenPath_);
}

bool FileEncipher::typeAccepted() {
    const QString kind = txtFileName->text().right(3).toUpper();
    for (const char* t : kTypes)
        if (kind == QLatin1String(t)) return true;
    ui::MsgBox("Cannot encrypt this type of file.", ui::vbExclamation, "Type Mismatch !!!");
    return false;
}

void FileEncipher::EncryptFile() {
    if (!typeAccepted()) return;
    QString error;
    if (fileenc::encodeFile(chosenPath_, &error) == fileenc::Outcome::Failed)
        ui::MsgBox(error, ui::vbOKOnly, ui::AppTitle());
}

void FileEncipher::DecryptFile() {
    if (!typeAccepted()) return;
    QString error;
    switch (fileenc::decodeFile(chosenPath_, &error)) {
    case fileenc::Outcome::Done: break;
    case fileenc::Outcome::NotEncoded:
        ui::MsgBox("This file is not encrypted.", ui::vbExclamation, "Type Mismatch !!!");
        break;
    case fileenc::Outcome::Failed: ui::MsgBox(error, ui::vbOKOnly, ui::AppTitle()); break;
    }
}
