#include "admin/TextFileViewer.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>

#include "core/startup/Session.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MsgBox.h"

TextFileViewer::TextFileViewer(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("Adm_ReadTxtfile");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    Text1 = new QPlainTextEdit("Text1", this);
    Text1->setObjectName("Text1");
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2 = new QLineEdit("Text2", this);
    Text2->setObjectName("Text2");
    Command2 = new QPushButton("Show File", this);
    Command2->setObjectName("Command2");
    grid->addWidget(Text1, 0, 0, 1, 2);
    grid->addWidget(Text2, 1, 0);
    grid->addWidget(Command2, 1, 1);
    setTabOrder(Command2, Text2);
    setTabOrder(Text2, Text1);
    setFixedSize(760, 520);
    connect(Command2, &QPushButton::clicked, this, guarded([this] { Command2_Click(); }));
}

void TextFileViewer::Form_Load() {
    setCaption(core::session().AdmFormCaption);
    Command2->setFocus();
}

QString TextFileViewer::contentText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    QString out;
    out.reserve(text.size() + text.size() / 16 + 4);
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != '\r') continue;
        out += QStringView(text).mid(start, i - start);
        out += QStringLiteral("\r\n");
        if (i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < n) {
        out += QStringView(text).mid(start);
        out += QStringLiteral("\r\n");
    }
    return out + QStringLiteral("\r\n");
}

void TextFileViewer::Command2_Click() {
    const QString path = Text2->text();
    QFile file(path);
    if (path.isEmpty()) throw rt::RuntimeError(52, "Bad file name or number");
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw rt::RuntimeError(53, "File not found");
    if (file.size() > kLargestFile) {
        ui::MsgBox("File too large: " + QString::number(file.size()) + " bytes", ui::vbInformation, "Velkor");
        return;
    }
    const QByteArray bytes = file.readAll();
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (failed) throw rt::RuntimeError(57, "Device I/O error");
    Text1->setPlainText(contentText(bytes));
    ui::MsgBox("Done", ui::vbOKOnly);
}
