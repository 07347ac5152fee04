#pragma once
// Window "Pending Demand Detail" (registry name Srg_Pndng_Dmnd_Detail): the demand lines of a period
// narrowed to a department, a medicine type, a medicine and an item code, in the shared document
// Srg_PndDemand.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one

#include "platform/ui/FirstGenForm.h"
#include "stores/surgical/SurgicalReportStore.h"

class QComboBox;
class QLineEdit;

namespace report {
class ReportViewer;
}
namespace ui {
class DateBox;
}

namespace surgical {
// Both pending-demand forms: the shared document takes the rows and the title, the form's caption
// the title.
void showPendingDemands(ui::FormBase* form, report::ReportViewer* viewer, report::RowSet rows, const QString& title);
}  // namespace surgical

class PendingDemandDetail : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit PendingDemandDetail(QWidget* parent = nullptr);
    ~PendingDemandDetail() override;

    void Form_Load() override;
    void Clear() override;
    void ShowReport();
    void SelVc(const surgical::PendingDemandFilter& filter, const QString& title);

private:
    void CmbItemHead_Change();

    ui::DateBox* D1;
    ui::DateBox* D2;
    QComboBox* CmbDept;
    QComboBox* CmbItemHead;
    QComboBox* cmbItems;
    QLineEdit* txtItemCode;
    QLineEdit* txtLike;
    QAbstractButton* AMButton2;
    QAbstractButton* AMButton5;
    report::ReportViewer* CRViewer1;
};
