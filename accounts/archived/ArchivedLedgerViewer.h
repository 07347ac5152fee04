#pragma once
// Ac_Other_Ledger: the ledger of one account of an archived book (see ArchivedBookViewer.h).
#include "accounts/archived/ArchivedBookViewer.h"

namespace ui { class AMButton; }

class ArchivedLedgerViewer : public ArchivedBookViewer {
    Q_OBJECT
public:
    explicit ArchivedLedgerViewer(QWidget* parent = nullptr);
    void ShowRpt(const QString& condition = QString()) override;
    // "EXCEL": the shown ledger to "Ledger.xls" in the export folder, which the report layer writes
    // as "Ledger.xlsx", replaced each time without asking. The path written, empty on a failure.
    QString exportLedger();

private:
    ui::AMButton* Command1;
};
