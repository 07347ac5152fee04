#pragma once
// Window "Update Patient Biodata" (registry names Pat_BioDataAdmin and Pat_BioDataUpd).
// The correction of a registered patient's bio-data: the patient is looked up by number (Enter), his
// fields corrected and updated, the row before it kept in patient_information_updated with the login
// and the server time, all in one transaction. Two variants of one form:
//  - Pat_BioDataAdmin (menu "Patient Information", modal): corrects the name too and carries it to
//    the patient's laboratory reports and advance receipts; its failures are logged; it holds the
//    laboratory block of a token ("Donot Forward to Lab") and an "Exit" button;
//  - Pat_BioDataUpd (the admission forms' "Update Patient Biodata", modal): the name read-only and
//    never written, nothing carried; a failure shows its text alone.
// The update always targets the patient looked up, whatever the boxes show.
#include <QString>
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLabel;

namespace ui {
class AMButton;
class TextBox;
}  // namespace ui

namespace patients {
struct BioData;
}

class BioDataCorrection : public ui::FirstGenForm {
    Q_OBJECT
public:
    enum class Variant { Admin, Admission };
    explicit BioDataCorrection(Variant v, QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void FndPatientInfo(double patientId);
    void InsrtUpdTable();

private:
    bool admin() const { return variant_ == Variant::Admin; }
    QString formName() const;
    void txtPatid_KeyPress();
    void show(const patients::BioData& b);
    // The boxes as a correction of the looked-up patient; raised when the age is no whole number.
    patients::BioData typed() const;
    void correct();
    void txtTokenNo_KeyPress();
    void cmdLabForward_Click();

    Variant variant_;
    std::optional<double> loaded_;  // the patient looked up, until ClearSub

    ui::TextBox* txtPatid = nullptr;
    ui::TextBox* txtPName = nullptr;
    QLabel* lblSerachof = nullptr;
    QComboBox* CmbWDS = nullptr;
    ui::TextBox* txtSO = nullptr;
    ui::TextBox* txtNID = nullptr;
    ui::TextBox* txtPage = nullptr;
    QComboBox* cmbAge = nullptr;
    QComboBox* cmbSex = nullptr;
    ui::TextBox* txtAdress = nullptr;
    ui::TextBox* txtPhone = nullptr;
    ui::TextBox* txtMobile = nullptr;
    ui::TextBox* txtRemarks = nullptr;
    ui::TextBox* txtHisHon = nullptr;
    ui::TextBox* TxtRegOn = nullptr;
    ui::AMButton* CmdSave = nullptr;
    ui::AMButton* AMButton1 = nullptr;
    // The token frame (Pat_BioDataAdmin only).
    ui::TextBox* txtTokenNo = nullptr;
    QLabel* txtName = nullptr;
    QLabel* txtAmount = nullptr;
    ui::AMButton* cmdLabForward = nullptr;
};
