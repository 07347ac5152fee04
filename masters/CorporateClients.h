#pragma once
// Window "Corporate's Information" (registry name B_Corporates).
// The corporate clients form: a client's particulars and its package, a list of services with the
// discount percent agreed for each. It works in two modes: a new corporate (name typed, "Save") or
// an existing one picked from the list ("Navigation" ticked, "Update"). Every save writes the grid
// as a whole new rate list; the newest list of a corporate is the one in force. Enter acts only
// along the package line and in the quick-disable list Combo3.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one
#include <QString>

#include "masters/CorporateStore.h"
#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

class CorporateClients : public ui::FirstGenForm {
    Q_OBJECT
    // The grid's state by name.
    Q_PROPERTY(int GridRows READ gridRows)
    Q_PROPERTY(int EditRow READ editRow)
    Q_PROPERTY(int EditPending READ editPending)
public:
    explicit CorporateClients(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenerateID() override;
    void ClearNavigation();
    void GridHead();
    void FndMainDetail();
    void LoadDetail();
    void FndSrvCharges();
    void GridEntery();
    void Add2Grid();
    void AddEditedRow();
    void EditSelRow();
    // 1 when a grid row already names the service (exact text), else 0.
    int FndDupSrv(const QString& service) const;
    // 1 (after the notice) when the fields of a new corporate are incomplete, else 0.
    int ChkCorpInfo();
    void LOa();

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;
    void cmdExit_Click() override;

private:
    // The grid's state.
    int GridRows = 0;
    int EditRow = 0;
    int EditPending = 0;
    int gridRows() const { return GridRows; }
    int editRow() const { return EditRow; }
    int editPending() const { return EditPending; }

    void AMButton1_Click();
    void ChkNavigation_Toggled(bool on);
    void CmdDeleteRow_Click();
    void Combo3_Enter();
    void newMode();
    void updateMode();
    masters::CorporateInfo boxes(const QString& name) const;
    QList<masters::RateLine> gridLines() const;
    void UpdateCorporate();
    // The activity lines of a rate list just written from the grid.
    void logDetail(const QString& name);

    bool clearing_ = false;

    QLineEdit* txtCorpID = nullptr;
    QLineEdit* txtCorpName = nullptr;
    QComboBox* cmbCorName = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtPhone = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtOpBal = nullptr;
    QLineEdit* txtCPperson = nullptr;
    QLineEdit* txtDesignation = nullptr;
    QLineEdit* txtCPphone = nullptr;
    QComboBox* Combo3 = nullptr;
    QGroupBox* frmPackage = nullptr;
    QComboBox* CmbSrvType = nullptr;
    QComboBox* cmbService = nullptr;
    QLineEdit* txtSrvRate = nullptr;
    QLineEdit* txtSrvDisc = nullptr;
    ui::AMButton* AMButton1 = nullptr;
    ui::AMButton* CmdDeleteRow = nullptr;
    QCheckBox* ChkNavigation = nullptr;
};
