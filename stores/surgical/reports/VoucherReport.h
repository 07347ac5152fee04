#pragma once
// Window "Vouchers / Requistion Reports" (registry name Rpt_Srg_VchrReq): the voucher or requisition
// lines of a period, all of them, of one medicine ("Item Wise") or of one party ("Dept Wise"), handed
// to "S_Trans_Detail.rpt" in the form's own viewer.
#include <memory>

#include "stores/surgical/SurgicalReportStore.h"
#include "stores/surgical/reports/TransReportForm.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class VoucherReport : public surgical::TransReportForm {
    Q_OBJECT
public:
    explicit VoucherReport(QWidget* parent = nullptr);
    ~VoucherReport() override;

    void Form_Load() override;
    void Clear() override;
    void FndDesc() override;
    void ShowReport(const QString& kind);
    void ShowRpt(const QString& RptName, const surgical::TransReportFilter& filter, const QString& title);

    const report::Document* shownReport() const { return report_.get(); }

protected:
    void optionChosen() override;

private:
    QRadioButton* OptDeptWise;
    report::ReportViewer* CRViewer;
    std::unique_ptr<report::Document> report_;
};
