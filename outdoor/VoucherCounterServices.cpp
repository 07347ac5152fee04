// The voucher counter's service choice: the rate and category of the chosen service, Enter in the
// service list, and the wiring of the grid's and the lists' handlers and their Enter moves (the
// shared ones through the counter base).
#include <QComboBox>

#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

namespace {

const QString kForm = QStringLiteral("Form1");

}  // namespace

void VoucherCounter::ServiceCharges() {
    core::Proc p("ServiceCharges", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        txtTrlDisc->setText("0");
        p.at(20);
        const QString service = ui::ComboText(cmbService);
        // Emptied first: a rate that cannot be read leaves the box empty, which refuses the line,
        // rather than the former service's rate.
        txtServiceRate->clear();
        txtSrvCat->clear();
        txtServiceRate->setText(outdoor::ServiceCharge(service));
        p.at(30);
        txtSrvCat->setText(outdoor::ServiceCategory(service));
        p.at(40);
        if (ui::ListIndex(CmbCorporates) != -1) FndCorpRate();
    });
}

void VoucherCounter::cmbService_KeyPress(int KeyAscii) {
    if (KeyAscii != 13) return;
    core::Proc p("cmbService_KeyPress", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        txtTrails->setFocus(Qt::OtherFocusReason);
        p.at(20);
        if (txtTrails->text().isEmpty()) txtTrails->setText("1");
        p.at(30);
        GridEntery();
    });
}

void VoucherCounter::wireGridAndServices() {
    // ---- grid and amounts ----
    for (ui::TextBox* t : {txtServiceRate, txtTrails, txtTrlDisc, TxtServiceDisc})
        connect(t, &ui::TextBox::Change, this, [this] { FndAmount(); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditSelRow(); }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { CmdDeleteRow_Click(); }));
    onEnter(txtTrails, [this] { txtTrails_KeyPress(13); });
    onEnter(txtTrlDisc, [this] { txtTrails->setFocus(Qt::OtherFocusReason); });

    // ---- lists and their Enter moves ----
    // A list that loses its choice (the clearing unselects it) looks no service up: the clearing
    // empties those boxes itself.
    wireShared(cmbService, txtCash);
    onListClick(cmbService, [this] {
        if (ui::ListIndex(cmbService) >= 0) cmbService_Click();
    });
    onEnter(cmbService, [this] { cmbService_KeyPress(13); });
    onEnter(CmbSrvType, [this] { cmbService->setFocus(Qt::OtherFocusReason); });
}
