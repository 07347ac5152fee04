#pragma once
// Window "Patient's Registration" (registry name Form2).
// Patient registration ("Patient's Registration"): one row of Patient_Information under the next
// patient number and its "OPD-" registration id. With a fee shown the save also issues the
// examination-fee voucher and prints its slip; without one it hands the new patient to the voucher
// counter. Opened modeless from the main window ("Patient", first toolbar button).
#include <QString>
#include <functional>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLabel;

namespace ui {
class DateBox;
class TextBox;
}  // namespace ui

class PatientRegistration : public ui::FirstGenForm {
    Q_OBJECT
    // The fee voucher's serial by name.
    Q_PROPERTY(double VcSrNo READ voucherSerial)
public:
    explicit PatientRegistration(QWidget* parent = nullptr);

    void Form_Load() override;
    // Empties the form and shows the next patient number.
    void Clear() override;
    // The next patient number into txtregid and its registration id into txtPatienID. A failed
    // look-up is reported and empties both: false, and no number is guessed.
    bool FndPatID();
    // 1 when the basic fields stop the save (after a message for an empty one), else 0.
    int BlankExt();
    // The save (cmdSAVE, Enter in txtPhone).
    void CmdSave_Click();

    // The examination-fee voucher of the save: its header, its one line and the activity line in one
    // transaction. VcSrNo holds its serial once it is written, and 0 when nothing was (the failure
    // has been reported).
    void SaveVoucher();
    // The next outdoor voucher serial into VcSrNo; the token "TKN-<serial>". Empty, and VcSrNo 0,
    // after a reported failure.
    QString GenerateVcID();
    // The two slips of the voucher with that serial: first copy, then second copy.
    void PrintPerchi(double serial);
    // Hands a patient registered without a fee voucher to the voucher counter.
    void HandOverToCounter(double patientId);

protected:
    void cmdSAVE_Click() override { CmdSave_Click(); }
    void cmdClear_Click() override;
    void cmdExit_Click() override;

private:
    // Serial of the examination-fee voucher of the save in progress; 0 when none was made.
    double VcSrNo = 0;
    double voucherSerial() const { return VcSrNo; }

    // ---- controls, by their names ----
    ui::TextBox* txtPatienID;  // "OPD-" and the number the next save will use (read only)
    ui::TextBox* txtregid;     // that number (read only)
    ui::TextBox* txtPName;
    QComboBox* CmbWDS;  // "S / O", "D / O", "W / O"
    ui::TextBox* txtSO;
    ui::TextBox* txtNID;
    ui::TextBox* txtage;  // at most 2 characters
    QComboBox* cmbAge;    // the age unit
    QComboBox* cmbSex;
    ui::DateBox* dtpDOB;  // may be empty
    ui::TextBox* txtAdress;
    ui::TextBox* txtPhone;
    QComboBox* cmbArea;
    ui::TextBox* txtComents;  // at most 20 characters
    QComboBox* CmbDrDept;
    QComboBox* cmbRefDoctor;
    QComboBox* cmbMarketingOff;
    QComboBox* CmbSrvType;
    QComboBox* cmbService;
    ui::TextBox* txtServiceRate;  // the fee (read only)
    ui::TextBox* txtDate;         // the program's current time, shown only (locked)
    QLabel* lblService;
    QLabel* lblFee;

    void buildControls();
    void txtage_Change();
    void cmbService_Change();
    void CmbDrDept_Change();
    void txtServiceRate_Change();
    void txtDate_LostFocus();
    void setDobFromAge();
    bool isDentalUser() const;
    // The chosen service's fee could not be read: the save refuses until a fee is read.
    bool feeUnread_ = false;
};

namespace outdoor {
// Told between the save's numbering and its insert, with the number taken (another workstation may
// save in between).
class PatientNumberListener {
public:
    virtual ~PatientNumberListener() = default;
    virtual void numberTaken(double patientId) = 0;
};
// nullptr (the start): none. The caller keeps the listener alive while it is set.
void setPatientNumberListener(PatientNumberListener* listener);
}  // namespace outdoor
