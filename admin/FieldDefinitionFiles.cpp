#include "admin/FieldDefinitionFiles.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "admin/FieldStore.h"
#include "core/startup/Session.h"
#include "platform/report/FieldDefinitions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace {

const char* kFailed = "Failed  to create ttx file!";

// A name the file may take: a plain file name in the export folder, never a path out of it.
bool plainFileName(const QString& name) {
    return !name.isEmpty() && !name.startsWith('.') && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar(0));
}

}  // namespace

FieldDefinitionFiles::FieldDefinitionFiles(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Adm_Crt_TTX");
    auto* grid = new QGridLayout(body());
    auto* Label1 = new QLabel("Table Name", body());
    Label1->setObjectName("Label1");
    txtTblName = new QLineEdit("Text1", body());
    txtTblName->setObjectName("txtTblName");
    cmdSAVE = new ui::AMButton("&Generate", body());
    cmdSAVE->setObjectName("cmdSAVE");
    auto* Label2 = new QLabel("Command", body());
    Label2->setObjectName("Label2");
    txtCmdLine = new QPlainTextEdit("Text1", body());
    txtCmdLine->setObjectName("txtCmdLine");
    txtCmdLine->setMinimumSize(640, 260);
    AMButton1 = new ui::AMButton("&Generate", body());
    AMButton1->setObjectName("AMButton1");
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(txtTblName, 1, 0);
    grid->addWidget(cmdSAVE, 1, 1);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(txtCmdLine, 3, 0, 1, 2);
    grid->addWidget(AMButton1, 4, 1);

    QFont big = txtFomCaption->font();
    big.setBold(true);
    big.setPointSize(18);
    txtFomCaption->setFont(big);
    setTabOrder(txtCmdLine, txtTblName);
    setTabOrder(txtTblName, txtFomCaption);
    setTabOrder(txtFomCaption, cmdSAVE);
    setTabOrder(cmdSAVE, AMButton1);

    connect(cmdSAVE, &QPushButton::clicked, this, guarded([this] { cmdSAVE_Click(); }));
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { AMButton1_Click(); }));
}

void FieldDefinitionFiles::Form_Load() {
    try {
        setCaption("TTX Generation");
        txtCmdLine->setFocus();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void FieldDefinitionFiles::cmdSAVE_Click() { generate(false); }
void FieldDefinitionFiles::AMButton1_Click() { generate(true); }

void FieldDefinitionFiles::generate(bool fromCommand) {
    const QString name = txtTblName->text();
    cmdSAVE->setEnabled(false);
    AMButton1->setEnabled(false);
    struct Enable {
        FieldDefinitionFiles* f;
        ~Enable() {
            f->cmdSAVE->setEnabled(true);
            f->AMButton1->setEnabled(true);
        }
    } enable{this};

    std::vector<report::FieldDefinition> fields;
    if (fromCommand) {
        if (!plainFileName(name)) {
            ui::MsgBox(kFailed, ui::vbCritical);
            return;
        }
        fields = admin::QueryFields(txtCmdLine->toPlainText());
    } else {
        // The table is read first, so an empty or unknown name gets the server's own error.
        fields = admin::TableFields(name);
        if (!plainFileName(name)) {
            ui::MsgBox(kFailed, ui::vbCritical);
            return;
        }
    }
    const QString path = QDir(core::session().ExportPath).filePath(name);
    if (report::writeFieldDefinitionFile(fields, path + ".ttx", /*overwrite=*/true))
        ui::MsgBox("File " + QDir::toNativeSeparators(path) + ".ttx  created  successfully", ui::vbInformation,
                   "Success!");
    else
        ui::MsgBox(kFailed, ui::vbCritical);
}
