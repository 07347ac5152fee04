#pragma once
// Window "Examined Patient" (registry name Dr_Rpt_Checked).
// A report window with its filter fields (patient ID, login, doctor, two dates), two buttons and a
// report viewer, none of which does anything: the window has no behaviour of its own and touches no
// table.
#include "platform/ui/FirstGenForm.h"

class ExaminedPatients : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ExaminedPatients(QWidget* parent = nullptr);

    void Form_Load() override;
};
