#pragma once
// Window "Pending Demand Detail" (registry name Srg_Pndng_Dmnd): every demand line in the shared
// document Srg_PndDemand, after recounting what was received against each line if asked; "Show
// Detail" opens Srg_Pndng_Dmnd_Detail.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one

#include "platform/ui/FirstGenForm.h"

class QLabel;

namespace report {
class ReportViewer;
}

class PendingDemands : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit PendingDemands(QWidget* parent = nullptr);
    ~PendingDemands() override;

    void Form_Load() override;
    void Clear() override;
    void SelVc();

protected:
    void cmdSAVE_Click() override;

private:
    QAbstractButton* AMButton1;
    QAbstractButton* AMButton2;
    QLabel* Label1;
    report::ReportViewer* CRViewer1;
};
