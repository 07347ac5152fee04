#include "admin/DuplicateValues.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "admin/FieldStore.h"
#include "core/services/Messages.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

DuplicateValues::DuplicateValues(QWidget* parent)
    : ui::FirstGenForm(parent, SaveButton | ExitButton) {
    setObjectName("Adm_Frm_DupVal");
    auto* grid = new QGridLayout(body());
    txtTblName = new QLineEdit(body());
    txtTblName->setObjectName("txtTblName");
    txtFldName = new QLineEdit(body());
    txtFldName->setObjectName("txtFldName");
    Label4 = new QLabel(body());
    Label4->setObjectName("Label4");
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    Text1 = new QPlainTextEdit(body());
    Text1->setObjectName("Text1");
    Text1->setMinimumSize(520, 300);
    grid->addWidget(new QLabel("Table Name", body()), 0, 0);
    grid->addWidget(txtTblName, 0, 1);
    grid->addWidget(new QLabel("Feild Name", body()), 1, 0);
    grid->addWidget(txtFldName, 1, 1);
    grid->addWidget(Label4, 2, 0, 1, 2);
    grid->addWidget(Text1, 3, 0, 1, 2);
    cmdSAVE->setText("Find Duplicate");
    cmdExit->setText("E&xit");
}

void DuplicateValues::Form_Load() {
    try {
        setCaption("Find Dupliate Values");
        txtTblName->clear();
        txtFldName->clear();
        Label4->clear();
    } catch (const std::exception& e) {
        showError(e);
    }
}

int DuplicateValues::IsDupValue(const QString& value) {
    return admin::ValueCountOf(txtTblName->text(), txtFldName->text(), value) > 1 ? 1 : 0;
}

void DuplicateValues::cmdSAVE_Click() {
    Text1->clear();
    Label4->setText("0");
    // One search at a time: the buttons come back when it ends, however it ends.
    cmdSAVE->setEnabled(false);
    cmdExit->setEnabled(false);
    struct Enable {
        DuplicateValues* f;
        ~Enable() {
            f->cmdSAVE->setEnabled(true);
            f->cmdExit->setEnabled(true);
        }
    } enable{this};

    const std::vector<admin::ValueCount> rows = admin::ValuesWithCounts(txtTblName->text(), txtFldName->text());
    QString listed;
    int examined = 0;
    for (const auto& r : rows) {
        if (r.value.isNull()) {
            // An empty value cannot be taken as text: the search ends here, keeping what it found.
            Text1->setPlainText(listed);
            Label4->setText(QString::number(examined));
            rt::raise(rt::err::InvalidUseOfNull);
        }
        if (r.count > 1) listed += "\r\n" + r.value.toString();
        ++examined;
    }
    Text1->setPlainText(listed);
    Label4->setText(QString::number(examined));
    ui::MsgBox("Done", ui::vbOKOnly);
    Label4->setText("Done");
}

void DuplicateValues::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
