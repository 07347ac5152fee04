#pragma once
// Window "STR Pending Demand" (registry name STR_RPT_PdDemand): the general store's demand lines of a
// date range, narrowed by demand number, party, head, item, code or a part of the description; before
// each showing the quantity received against every selected line is recomputed from the login
// store's document lines.
#include <QAbstractButton>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace report {
class ReportViewer;
}
namespace ui {
class DateBox;
}
namespace stores {
struct DemandChoice;
}

class PendingDemand : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit PendingDemand(QWidget* parent = nullptr);
    ~PendingDemand() override;

    void Form_Load() override;
    void Clear() override;
    void LdSelStrItems();
    void SelDemands();
    void ShowRpt(const QString& = QString()) override;

protected:
    void cmdSAVE_Click() override;

private:
    QLineEdit* txtDemandNo;
    QComboBox* CmbDmandFrom;
    QComboBox* CmbItemType;
    QComboBox* cmbItems;
    QLineEdit* txtItemCode;
    QLineEdit* txtLike;
    ui::DateBox* FromDate;
    ui::DateBox* ToDate;
    QLabel* Label1;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<stores::DemandChoice> choice_;  // the last built
    QString TitleText;
};
