#pragma once
// Window "PATIENT SEARCH" (registry name frmPatientSearch).
// Reception finds registered patients by a part of the name, a part of the phone number, the patient
// number ("MRI #"), a laboratory number, a token serial and the dates of their vouchers: one row per
// voucher and sampled test. A double-click on a row with a laboratory number opens that number's
// approved laboratory report, for users whose "Report Printing" item is enabled. The form only reads.
// Button array: 2 "EXIT"; Esc closes. The controls are private: callers and tests reach them by
// objectName.
#include <QList>
#include <QString>

#include "patients/PatientSearchStore.h"
#include "platform/ui/SecondGenForm.h"

class QLabel;

namespace ui {
class DateBox;
class TextBox;
class AMButton;
}  // namespace ui

class PatientSearch : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit PatientSearch(QWidget* parent = nullptr);

    void Form_Load() override;
    // ClearSub, both dates today, the five boxes emptied, the wait label hidden.
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;  // GridHead
    void GridHead();

private:
    void cmdSearch_Click();
    // Runs the search and fills the grid; the patient number and the dates are read from the form.
    void FndPatients(const QString& name, const QString& phone, double labNo, double tokenSerial);
    void FGrid_DblClick();

    ui::TextBox* txtPatientName;
    ui::TextBox* txtMRI;
    ui::TextBox* txtPhone;
    ui::TextBox* txtLabNo;
    ui::TextBox* txtTokenNo;
    ui::DateBox* DtpFrom;
    ui::DateBox* DtpTo;
    ui::AMButton* cmdSearch;
    QLabel* lblWait;

    // The rows the grid shows, in grid order (grid row = index + 1).
    QList<patients::FoundPatient> found_;
    bool searching_ = false;
};
