#pragma once
// Window "Ledger - <store>" (registry name RPT_STR_Ledger): every line of one item in the login
// store, named by its code or picked by type and name, valued at the line's average price, in the
// plain ledger or the ledger at average price. Before each showing the item links of the code's
// lines in every store are repaired. The item finder hands an item over through the public members.
#include <QAbstractButton>
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class StoreLedger : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreLedger(QWidget* parent = nullptr);
    ~StoreLedger() override;

    void Form_Load() override;
    Q_INVOKABLE void CmbItemType_Change();
    Q_INVOKABLE void CmbItemType_Click() { CmbItemType_Change(); }
    Q_INVOKABLE void LdSelStrItems();
    Q_INVOKABLE void ShowRpt();
    void UpdateSrNos();

protected:
    void cmdSAVE_Click() override { ShowRpt(); }

private:
    QComboBox* CmbItemType;
    QComboBox* cmbItems;
    QLineEdit* txtItemCode;
    QCheckBox* chkAverage;
    QLabel* lblstatus;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> averageDoc_;
};
