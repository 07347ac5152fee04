#pragma once
// Window "Doctor's Information" (registry name B_Doctor).
// Doctors: added, loaded from the list of doctors in use, written back, and disabled so that no list
// offers them any more. The rest of the system names a doctor by Dr_Name.
#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace masters {
struct Doctor;
}

class DoctorDefinition : public ui::FirstGenForm {
    Q_OBJECT
    // The loaded doctor as read, by name.
    Q_PROPERTY(QString OldValues READ oldValues)
public:
    explicit DoctorDefinition(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void GenerateID() override;
    void FndDetail();
    void UpdRecord();

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;
    void cmdExit_Click() override;

private:
    // The loaded doctor's name, commission and department as read, joined by "_".
    QString OldValues;
    QString oldValues() const { return OldValues; }

    int ChkBlankFields();
    void fillDoctors();
    // The doctor as the boxes hold it.
    masters::Doctor typed() const;

    QLineEdit* txtDrId;
    QLineEdit* txtdrname;
    QLineEdit* txtFName;
    QLineEdit* txtAdress;
    QLineEdit* txtPhone1;
    QLineEdit* txtPhone2;
    QComboBox* cmbDrSpecilization;
    QComboBox* CmbDrDept;
    QLineEdit* txtconsultionFee;
    QLineEdit* txtComission;
    QCheckBox* chkdisable;
    QListWidget* lstDesc;
};
