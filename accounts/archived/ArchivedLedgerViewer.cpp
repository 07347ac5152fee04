#include "accounts/archived/ArchivedLedgerViewer.h"

#include <QDir>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "accounts/archived/ArchivedBookStore.h"
#include "core/startup/Session.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/accounts/ArchivedLedger.h"

ArchivedLedgerViewer::ArchivedLedgerViewer(QWidget* parent)
    : ArchivedBookViewer(parent, "Ac_Other_Ledger", reports::kAc_Rpt_OthLedger) {
    Command1 = new ui::AMButton("EXCEL", body());
    Command1->setObjectName("Command1");
    auto* row = new QHBoxLayout;
    row->addWidget(Command1);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(body()->layout())->insertLayout(0, row);
    connect(Command1, &QPushButton::clicked, this, guarded([this] { exportLedger(); }));
}

void ArchivedLedgerViewer::ShowRpt(const QString&) {
    try {
        const accounts::ArchivedBookStore book(core::session().OldBookYear);
        report::showList(CRViewer1, *report_, book.ledgerRows(), core::session().OldRptTitle);
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
}

QString ArchivedLedgerViewer::exportLedger() {
    try {
        return report::exportXlsx(*report_, QDir(core::session().ExportPath).filePath("Ledger.xls"));
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    }
    return QString();
}
