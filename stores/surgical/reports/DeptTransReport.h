#pragma once
// Window "Dept's Reports" (registry name Rpt_Srg_TransReports, on no menu): one party's voucher or
// requisition lines of a period, all of them ("Date Wise") or of one medicine ("Item Wise"), of one
// direction or both, run by the report control TrasnRpt on "S_Dept_Trans_Detail.rpt" into its own
// maximised preview window. Until an option is chosen "Show &Report" does nothing.
#include <QList>

#include "platform/report/Data.h"
#include "stores/surgical/reports/TransReportForm.h"

namespace masters {
class ReportControl;
}

class DeptTransReport : public surgical::TransReportForm {
    Q_OBJECT
public:
    explicit DeptTransReport(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ShowReport(const QString& kind, const QList<report::Condition>& direction);
    void ShowRpt(const QString& RptName, const QList<report::Condition>& selection, const QString& title);

    masters::ReportControl* reportControl() const { return TrasnRpt; }

private:
    QComboBox* cmbDept;
    QComboBox* CmbTransType;
    masters::ReportControl* TrasnRpt;
};
