#pragma once
// Window "Trail Balance" (registry name Ac_Rpt_TrailForOTH), opened by the archived browser's "For":
// the 2008-09 book over a period. "&Show Trail" walks the accounts with voucher lines in the period
// (one group per account and line date) and counts them; "&Show" shows the period's trial balance
// (document Ac_Rpt_TrailBal). Reads the book only.
#include <functional>
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QLabel;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class AMButton;
class DateBox;
}  // namespace ui

class ArchivedPeriodTrialBalance : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ArchivedPeriodTrialBalance(QWidget* parent = nullptr);
    ~ArchivedPeriodTrialBalance() override;

    void Form_Load() override;
    void Clear() override {}
    void SelDiscClients();
    void SelLedger();

private:
    // Runs fn with both buttons off; a failure shows its description and the program goes on.
    void busy(const std::function<void()>& fn);

    ui::DateBox* D1;
    ui::DateBox* D2;
    ui::AMButton* cmdSAVE_;
    ui::AMButton* Command1;
    QLabel* LblProgress;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // Ac_Rpt_TrailBal, made at the first run
};
