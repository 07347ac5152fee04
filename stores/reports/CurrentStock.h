#pragma once
// Window "Cuurent Stock Report" (registry name STR_RPT_CURSTK): the general stores' item rows as
// stored, or with "Show Detail Avg" the received, issued and current quantities from the store's
// document lines beside the average price; for one store or all, narrowed by head, item or code. The
// last plain report exports to a spreadsheet; the store's demand list and the stock for a period
// open from here.
#include <QAbstractButton>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace report {
class ReportViewer;
}
namespace stores {
struct StockChoice;
}

class CurrentStock : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit CurrentStock(QWidget* parent = nullptr);
    ~CurrentStock() override;

    void Form_Load() override;
    void ShowRpt(const QString& = QString()) override;
    void ShowRptAvg();
    void LdSelStrItems();

protected:
    void cmdSAVE_Click() override;

private:
    stores::StockChoice choice() const;
    QString title() const;
    void ClearFilters();
    void Export();

    QComboBox* CmbStore;
    QComboBox* CmbItmType;
    QComboBox* cmbItems;
    QLineEdit* txtitmcode;
    QCheckBox* chkShowDetail;
    report::ReportViewer* CRViewer1;
};
