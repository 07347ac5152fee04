#pragma once
// Window "Patient History" (registry name Pat_History).
// Patients found by a part of their registration id (Enter in "PATIENT ID"), name ("Find A/c" or
// Enter in "Name") or phone (Enter in "PHONE"), listed row by row while the window stays responsive;
// "Stop" ends a long search keeping the rows so far. "Treatment History" prints the consultations of
// the selected patient through "PatientHistory.rpt", or of everyone when the three boxes are empty.
// No save, clear or exit button: the window is closed with its close box. The controls are private:
// callers and tests reach them by objectName.
#include <QList>
#include <QString>

#include "patients/PatientSearchStore.h"
#include "platform/ui/FirstGenForm.h"

namespace masters {
class ReportControl;
}
namespace ui {
class AMButton;
class TextBox;
}  // namespace ui

class PatientHistoryPrint : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit PatientHistoryPrint(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    Q_INVOKABLE void Clear() override;  // GridHead and the three boxes emptied
    void GridHead();
    // The patients whose field contains the text, added one row at a time; asked while a search
    // runs, it starts none.
    void FndItemDetail(patients::PatientField field, const QString& text);

private:
    void search(patients::PatientField field, const QString& text);
    void AMButton2_Click();  // "Treatment History"

    ui::TextBox* txtID;
    ui::TextBox* txtFndAc;
    ui::TextBox* txtPhone;
    ui::AMButton* AMButton1;  // "Find A/c"
    ui::AMButton* AMButton3;  // "Stop"
    ui::AMButton* AMButton2;  // "Treatment History"
    masters::ReportControl* RptDr;

    QList<patients::ListedPatient> listed_;  // grid row = index + 1
    bool stop_ = false;
    bool searching_ = false;
};
