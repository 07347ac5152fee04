#pragma once
// The patients list: the report file "Patients.rpt", which reads its own rows, run by the report control
// `Patients` into a preview window of its own titled "List of Patients", maximised. The form is a small panel with
// its banner and "Show Report".
#include <QAbstractButton>  // FormBase.h holds a QPointer to one

#include "platform/ui/FirstGenForm.h"

namespace masters {
class ReportControl;
}

class Rpt_PatientsList : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit Rpt_PatientsList(QWidget* parent = nullptr);

    void Form_Load() override;
    // The report file within RptPath, its selection formula (only the empty one) and the preview
    // window's title. An error is shown with its description under "Velkor".
    void ShwRpt(const QString& RptName, const QString& RptCondition, const QString& RptTitle);

    ui::AMButton* AMButton1 = nullptr;
    masters::ReportControl* Patients = nullptr;
};
