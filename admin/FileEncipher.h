#pragma once
// The file enciphering tool (registry name FileEncDesc, caption "Form17", no menu item; a child
// window of the main window). A drive, a folder and a file of a plain-text type are picked; "Encrypt"
// rewrites each line of the file as a line of digits, "Decrypt" turns such a file back (FileEncoding.h).
// The drives are the roots of the mounted local volumes.
#include <QString>

#include "platform/ui/FormBase.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class FileEncipher : public ui::FormBase {
    Q_OBJECT
public:
    explicit FileEncipher(QWidget* parent = nullptr);

    void Form_Load() override;
    // The folder Dir1 shows (tests and the drive list move it; a double click in Dir1 does too).
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }

private:
    bool typeAccepted();
    void EncryptFile();
    void DecryptFile();
    void Drive1_Change();
    void File1_Click(QListWidgetItem* item);
    void fillFolders();

    QComboBox* Drive1;
    QListWidget* Dir1;
    QListWidget* File1;
    QLineEdit* txtFileName;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QString folder_;
    QString drive_;
    QString chosenPath_;
};
