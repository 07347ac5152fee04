#pragma once
// Window "Current Stock" (registry name Rpt_Srg_Curr_Stock): every row of the item master in the
// document Srg_CurStock, under "Surgical Store - Current Stock Report". No exit button: the window's
// close box closes it.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one

#include "platform/ui/FirstGenForm.h"

namespace report {
class ReportViewer;
}

class CurrentStockReport : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit CurrentStockReport(QWidget* parent = nullptr);
    ~CurrentStockReport() override;

    void Form_Load() override;
    void PrintRpt();

protected:
    void cmdSAVE_Click() override { PrintRpt(); }

private:
    report::ReportViewer* CRViewer1;
};
