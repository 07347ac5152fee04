#pragma once
// Window "Find Dupliate Values" (registry name Adm_Frm_DupVal), Admin > Software > "Duplicate
// Values": every row of a typed table whose value in a typed column is held by another row too, one
// line per row. Reads only. A first-generation window with its save ("Find Duplicate") and exit
// buttons; exit asks first.
#include "platform/ui/FirstGenForm.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class DuplicateValues : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit DuplicateValues(QWidget* parent = nullptr);

    void Form_Load() override;
    // 1 when the value is held by more than one row of the typed table, else 0.
    int IsDupValue(const QString& value);

protected:
    void cmdSAVE_Click() override;  // the search
    void cmdExit_Click() override;

private:
    QLineEdit* txtTblName;
    QLineEdit* txtFldName;
    QLabel* Label4;
    QPlainTextEdit* Text1;
};
