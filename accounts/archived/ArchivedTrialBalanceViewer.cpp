#include "accounts/archived/ArchivedTrialBalanceViewer.h"

#include "accounts/archived/ArchivedBookStore.h"
#include "core/startup/Session.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MsgBox.h"
#include "reports/accounts/ArchivedTrialBalance.h"

ArchivedTrialBalanceViewer::ArchivedTrialBalanceViewer(QWidget* parent)
    : ArchivedBookViewer(parent, "Ac_Rpt_TrailBalanceOTH", reports::kAc_Rpt_TrialBalOTH) {}

void ArchivedTrialBalanceViewer::ShowRpt(const QString&) {
    try {
        const QString tag = core::session().OldBookYear;
        const accounts::ArchivedBookStore book(tag);
        report::RowSet rows = book.balanceRows();
        core::session().OldRptTitle = accounts::archivedTrialBalanceTitle(tag);
        report::showList(CRViewer1, *report_, std::move(rows), core::session().OldRptTitle);
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
}
