#pragma once
// Window "Refer to other Dept" (registry name Frm_Ref_to_Othr).
// The referral of the patient picked on the doctor's desk to a doctor of another department: a
// modal dialog over the desk. "Done" records the referral and moves the token into the new doctor's
// account in one transaction, empties the desk's pick and reloads its list; the dialog stays open
// until its close box is used. Opened with no patient picked, it says so and does not show.
#include <QDialog>

class QComboBox;
class QPushButton;
class DoctorsDesk;

namespace ui {
class TextBox;
}

class ReferToOtherDept : public QDialog {
    Q_OBJECT
public:
    explicit ReferToOtherDept(QWidget* parent = nullptr);

    // The opening checks, then the dialog runs modal; refused, it returns Rejected unshown.
    int exec() override;
    // The caption, the departments, the comment emptied; false (after its message) when the desk
    // has no patient picked.
    bool Form_Load();
    // The enabled doctors of the chosen department.
    void CmbDrDept_Click();
    void cmdDone_Click();

private:
    static DoctorsDesk* desk();

    QComboBox* CmbDrDept;
    QComboBox* cmbRefDoctor;
    ui::TextBox* txtComents;
    QPushButton* cmdDone;
};
