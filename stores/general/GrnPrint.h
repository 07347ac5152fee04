#pragma once
// Window "Print Preview of  GRN -  " and the number (registry name RPT_STR_GRN): prints or previews the
// store document core::session().PrintTransNo through the layout SRT_GRN, as core::session().PrintDirect
// says (1: one copy straight to the print target, else a preview), while it loads. A note printed before
// is announced and carries the reprint mark; each print and preview that happened is logged. One
// window: while it is open, a further request only brings it forward.
#include "platform/ui/FormBase.h"

namespace report {
class ReportViewer;
}

class GrnPrint : public ui::FormBase {
    Q_OBJECT
public:
    explicit GrnPrint(QWidget* parent = nullptr);
    ~GrnPrint() override;

    void Form_Load() override;
    void Form_Activate() override { Maximize(); }
    void SelVc();

private:
    report::ReportViewer* CRViewer1;
};
