#pragma once
// What the two viewers of an archived book share, opened modally by the archived accounts browser right after
// its run: Ac_Other_Ledger shows the ledger of one account as the book's LedgerMaster holds it
// (document Ac_Rpt_OthLedger, title OldRptTitle) and exports it with "EXCEL"; Ac_Rpt_TrailBalanceOTH
// shows the book's accounts with a balance (document Ac_Rpt_TrialBalOTH, its title set by tag). The
// book is the one of OldBookYear. ShowRpt runs at load; a closed book or a failed query shows the
// description alone and leaves the viewer empty. Each viewer holds its own document with its own
// copy of the rows, so a later run in the book cannot change what an open viewer prints or exports.
#include <memory>

#include "platform/ui/FirstGenForm.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report


class ArchivedBookViewer : public ui::FirstGenForm {
    Q_OBJECT
public:
    ~ArchivedBookViewer() override;
    void Form_Load() override;
    report::Document& document() { return *report_; }

protected:
    ArchivedBookViewer(QWidget* parent, const char* formName, const char* documentName);
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;
};
