#pragma once
// Window "Services" (registry name B_Service).
// The service definition form: adds services, lists them by name or type (active or disabled ones),
// disables and re-enables them, loads one into the fields, renames it everywhere it is recorded, and
// keeps the laboratory attributes of a test.
#include <QVariant>
#include <QVariantList>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

class ServiceDefinition : public ui::FirstGenForm {
    Q_OBJECT
public:
    ServiceDefinition();

    void Form_Load() override;
    void Clear() override;
    void GenerateID() override;
    void FndNavMain(const QVariant& key) override;
    void GridHead();
    // Lists services; condition is a fixed text beginning with " and " whose "?" take params.
    void LoadGrid(const QString& condition = QString(), const QVariantList& params = {});
    // 1 when the fields cannot be saved (after the notice), else 0.
    int ChkEntry();

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;

private:
    void FindByName();
    void cmdDeleteItem_Click();
    void cmdNewName_Click();
    void cmdUpdate_Click();
    void FGrid_DblClick();

    QLineEdit* txtSrvCode = nullptr;
    QComboBox* CmbSrvType = nullptr;
    QComboBox* CmbSrvCat = nullptr;
    QLineEdit* txtSrvName = nullptr;
    QComboBox* cmbSrvGroup = nullptr;
    QLineEdit* txtServiceCharges = nullptr;
    QCheckBox* chkMicro = nullptr;
    QCheckBox* chkPcr = nullptr;
    QComboBox* CmbTestGroup = nullptr;
    QComboBox* CmbSubGroup = nullptr;
    QComboBox* CmbReport = nullptr;
    QComboBox* CmbStockItem = nullptr;
    QComboBox* CmbSamplREQ = nullptr;
    QComboBox* CmbCategory = nullptr;
    QComboBox* CmbCarryOut = nullptr;
    ui::AMButton* cmdUpdate = nullptr;
    ui::AMButton* cmdDeleteItem = nullptr;
    QCheckBox* chkshowdisableservice = nullptr;
    QLineEdit* txtTestLike = nullptr;
    ui::AMButton* AMButton4 = nullptr;
    QPlainTextEdit* txtParameters = nullptr;
    QGroupBox* frmNewName = nullptr;
    QLineEdit* txtNewName = nullptr;
    ui::AMButton* cmdNewName = nullptr;
};
