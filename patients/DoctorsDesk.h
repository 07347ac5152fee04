#pragma once
// Window "Doctor Desk" (registry name FrmDoctorsDesk).
// The doctor's consultation desk: the doctor is chosen and Enter lists the posted consultation
// tokens of that doctor still waiting; a double-click picks a patient; vitals, history, diagnosis,
// a discount percent, the next appointment and remarks are typed, tests and medicines prescribed,
// and the save stores the consultation, marks the token consulted, writes the patient's history
// events and opens the consultation printout. "History" prints the patient's consultations, "View
// Detail" previews the token, "Refresh" reloads the list, "Refer" opens the referral dialog.
//
// The form is written in two files:
//   DoctorsDesk.cpp       controls, opening, the awaiting list (PatStatus), picking, clearing, the save
//                         and its checks, the printouts and the buttons
//   DoctorsDeskTests.cpp  the test tree and the medicine pickers, their two grids and the lines the
//                         save writes (TstValues, MedValues)
// The controls are private: callers and tests reach them by objectName.
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

#include "patients/ConsultationStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FirstGenForm.h"
#include "platform/ui/FlexGrid.h"

namespace masters {
class ReportControl;
}

namespace patients {

// The patient picked on the desk, as the referral dialog reads it.
struct DeskPick {
    QString token, patientId;
};

// Told the consultation key the save has taken, before its insert (tests stand a second desk there).
class KeyTakenListener {
public:
    virtual ~KeyTakenListener() = default;
    virtual void keyTaken(qint64 key) = 0;
};
void setKeyTakenListener(KeyTakenListener* listener);

}  // namespace patients

class DoctorsDesk : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit DoctorsDesk(QWidget* parent = nullptr);
    ~DoctorsDesk() override;

    // ---- life cycle and the list (DoctorsDesk.cpp) ----
    void Form_Load() override;
    // GridHead, PatStatus, ClearSub, SelMedGrid.
    void Clear() override;
    // Empties the patient, the consultation fields and the tests; the medicine lines stay.
    void ClearSub() override;
    // The awaiting list for the doctor named in cmbRefDoctor, filled row by row while the interface
    // stays responsive. Asked again while it fills, it starts no second fill; the list is filled
    // once more afterwards only when the doctor has changed meanwhile.
    void PatStatus();
    void GridHead();
    // The picked row's token, patient id and name into the patient boxes (after ClearSub).
    void FGrid_DblClick();

    // ---- the save ----
    void cmdSave_Click();
    // True when a check refuses the save (its message has been shown).
    bool ChkEntries();
    // True when the token's voucher stands in the chosen doctor's account.
    bool ChkTokenDoctor();
    // The next consultation key, 1000 for the first; a failed read is raised.
    void GenID();
    // The consultation printout of the key saved last.
    void ShwRpt();

    // ---- the buttons ----
    void History_Click();  // "History"
    void Refresh_Click();  // "Refresh"
    void Refer_Click();    // "Refer"
    void ViewDetail_Click();  // "View Detail"

    // ---- the referral dialog's view of the desk ----
    // The picked token and patient; after a referral (referred true) the two boxes are emptied and
    // the list reloaded.
    patients::DeskPick Referral(bool referred = false);

    // ---- tests and medicines (DoctorsDeskTests.cpp) ----
    void LdTree();
    void AddSbTest(const patients::ServiceType& type, QTreeWidgetItem* node);
    void FndTstRate(const QString& name);
    void Add2Selection(double id, const QString& name, double charges, const QString& type);
    bool TstSelected(const QString& name) const;
    void SetSr();
    void SelGridHead();
    void LoadMedType();
    void LoadMedine();
    void FndMedicine(const QString& type);
    void SelMed(const QString& description);
    bool MedSelected(const QString& description) const;
    void SetSrMed();
    void SelMedGrid();
    // The lines the save writes, for the consultation key.
    QList<patients::TestLine> TstValues(qint64 key);
    QList<patients::MedicineLine> MedValues(qint64 key);

    // The key of the consultation saved last.
    double DrChkID = 0;

protected:
    void cmdSAVE_Click() override { cmdSave_Click(); }
    void cmdClear_Click() override;
    void cmdExit_Click() override;

private:
    void buildControls();
    void wirePickers();  // DoctorsDeskTests.cpp
    void FgSelTest_DblClick();
    void MGrid_DblClick();
    void TVTests_Choose(QTreeWidgetItem* node);
    void FillSchedules();

    QComboBox* cmbRefDoctor;
    QLabel* LblAwtPat;
    ui::TextBox* txtTokenNo;
    ui::TextBox* txtPatid;
    ui::TextBox* txtPatInfo;
    ui::TextBox* txtBP;
    ui::TextBox* txtPulse;
    ui::TextBox* txtWeight;
    ui::DateBox* DtpNxtApp;
    QPlainTextEdit* txtHistory;
    QPlainTextEdit* txtDiagnose;
    QPlainTextEdit* txtRemarks;
    ui::TextBox* txtDisPage;
    QTreeWidget* TVTests;
    ui::FlexGrid* FgSelTest;
    ui::TextBox* txtTestAmount;
    QComboBox* CmbMedTypes;
    QComboBox* CmbMedTime;
    QComboBox* txtMedSchudle;
    ui::FlexGrid* MGrid;
    ui::TextBox* txtMedAmount;
    ui::TextBox* txtOthrMed;
    ui::AMButton* AMButton1;  // "History"
    ui::AMButton* AMButton2;  // "Refresh"
    ui::AMButton* AMButton3;  // "Refer"
    ui::AMButton* AMButton4;  // "View Detail"
    masters::ReportControl* RptDr;

    // The awaiting list while it fills.
    bool filling_ = false;
    bool refillPending_ = false;
    QString fillingFor_;

    // The lines behind the two selection grids, in grid order.
    QList<patients::TestLine> tests_;
    QList<patients::MedicineLine> medicines_;
    // The services put into the tree (the look-up of a chosen node), and the store items.
    struct TestService {
        double id = 0;
        QString name;
        double charges = 0;
        QString type;
    };
    QList<TestService> services_;
    QList<patients::StoreItem> items_;
};
