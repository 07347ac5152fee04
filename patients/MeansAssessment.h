#pragma once
// Window of the means assessment for free treatment (registry name frmPatientFree; no caption of its
// own). Staff record what a patient and the family own, earn, spend and owe on the 93 boxes of the
// assessment (one row of patient_free, see MeansAssessmentRecord.h), step through the saved
// assessments and save a new one; only the permitted logins update a loaded one. "&PRINT" shows the
// stored row in the print form Rpt_Pat_Free (MeansAssessmentPrint).
//
// The button array: 0 "CLEA&R", 1 "&SAVE" (then "Update"), 2 "&EXIT", 3 "PR&V", 4 "NE&XT", 5 "&PRINT".
#include <QHash>
#include <QString>

#include "platform/ui/SecondGenForm.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace patients {
struct AssessmentBox;
}

class MeansAssessment : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit MeansAssessment(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void FndNavMain(const QVariant& aid) override;
    void PreviousRecord() override;
    void NextRecord() override;
    void SaveValues() override;
    void PrintBill();

    // Whether the login may update a saved assessment: the maintenance login and the site's
    // [patient_free] update_login, letters compared without case.
    static bool mayUpdate(const QString& login);

protected:
    void AMButton_Click(int Index) override;

private:
    QWidget* buildPanel(int panel);
    QString boxText(const patients::AssessmentBox& b) const;
    void setBoxText(const patients::AssessmentBox& b, const QString& text);
    void step(bool previous);

    QLineEdit* txtAID;
    QHash<QString, QLineEdit*> lines_;           // by column
    QHash<QString, QPlainTextEdit*> multiLines_;  // by column
    // The assessment the last load asked for, and whether it found it: an update writes that row.
    double loadedAid_ = 0;
    bool loadedFound_ = false;
};
