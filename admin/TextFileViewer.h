#pragma once
// The text file viewer (registry name Adm_ReadTxtfile, no menu item; modal, fixed size, no title):
// shows the whole content of the text file whose path is typed in Text2, line by line. Reads only.
#include <QString>

#include "platform/ui/FormBase.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TextFileViewer : public ui::FormBase {
    Q_OBJECT
public:
    explicit TextFileViewer(QWidget* parent = nullptr);

    void Form_Load() override;
    // The largest file shown, in bytes.
    static constexpr qint64 kLargestFile = 16 * 1024 * 1024;
    // A file's bytes as the box shows them: each line (ended by CR LF or CR; a lone LF stays in its
    // line) followed by CR LF, then one more CR LF. UTF-8 when the bytes are valid UTF-8, else Latin-1.
    static QString contentText(const QByteArray& bytes);

private:
    void Command2_Click();  // "Show File"

    QPlainTextEdit* Text1;
    QLineEdit* Text2;
    QPushButton* Command2;
};
