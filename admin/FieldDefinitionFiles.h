#pragma once
// Window "TTX Generation" (registry name Adm_Crt_TTX), Admin > "TTX": writes a field-definition
// file (name + ".ttx" in the export folder) describing the columns of a table, or of a typed query,
// for report design. A first-generation window without standard buttons; closed with its close box.
#include "platform/ui/FirstGenForm.h"

class QLineEdit;
class QPlainTextEdit;

class FieldDefinitionFiles : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit FieldDefinitionFiles(QWidget* parent = nullptr);

    void Form_Load() override;

protected:
    void cmdSAVE_Click() override;  // from the table
    void AMButton1_Click();         // from the command

private:
    void generate(bool fromCommand);

    QLineEdit* txtTblName;
    QPlainTextEdit* txtCmdLine;
    ui::AMButton* AMButton1;
};
