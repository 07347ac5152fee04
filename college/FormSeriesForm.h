#pragma once
// Window "Printed Form Series " (registry name Clg_FormSeries), from College > Define > "Form
// Series": records each printed batch of application forms (first and last number, session,
// programme). Only adds rows; which series is the default is marked outside the program.
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

class FormSeriesForm : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit FormSeriesForm(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    void Clear() override;

protected:
    void cmdSAVE_Click() override;

private:
    QLineEdit* txtFrom;
    QLineEdit* txtTo;
    QComboBox* CmbSession;
    QComboBox* CmbProgram;
};
