// The voucher counter's service choice: services of a type with their rate and category, the
// corporate client's package percent, the doctors of a department, the voucher type, and the
// wiring of these handlers, the grid's and the Enter moves of the entry fields.
#include <QComboBox>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/ErrorHandler.h"
#include "core/Lists.h"
#include "core/Lookups.h"
#include "masters/CorporateStore.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

namespace {

const QString kForm = QStringLiteral("Form1");

// A list's Click: its choice changed (by the program or the cashier), or the cashier picked the
// entry already chosen. A pick that changes the choice signals both; the handler runs once.
void onListClick(VoucherCounter* form, QComboBox* list, std::function<void()> fn) {
    auto changed = std::make_shared<bool>(false);
    QObject::connect(list, &QComboBox::currentIndexChanged, form, form->guarded([list, changed, fn] {
        *changed = true;
        QTimer::singleShot(0, list, [changed] { *changed = false; });
        fn();
    }));
    QObject::connect(list, &QComboBox::activated, form, form->guarded([changed, fn] {
        if (*changed) {
            *changed = false;
            return;
        }
        fn();
    }));
}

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

void VoucherCounter::FndCorpRate() {
    // The newest list of the client decides; no list (as for "None") or no service gives "0". A
    // percent that cannot be read is reported and leaves the box empty, which refuses the line:
    // neither the former percent nor none may be charged in its place.
    core::Proc p("FndCorpRate", kForm, core::OwnerKind::Form);
    TxtServiceDisc->clear();
    p.run([&] {
        p.at(10);
        TxtServiceDisc->setText(masters::FndCorpRate(ui::ComboText(CmbCorporates), ui::ComboText(cmbService)));
    }, false);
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

void VoucherCounter::CmbSrvType_Click() {
    FillList(cmbService, "B_Service", "S_Name", " where Dsable= 0 and SrvType=?", {ui::ComboText(CmbSrvType)});
}

void VoucherCounter::CmbDrDept_Click() {
    FillList(cmbRefDoctor, "B_Doctors", "Dr_Name", " WHERE Dsable = 0 and Dr_Dept=?", {ui::ComboText(CmbDrDept)});
    // The refilled list has no doctor chosen: the former doctor's commission must not stay behind.
    FndDrCom();
}

void VoucherCounter::cmbVcType_Click() {
    const bool billed = ui::ComboText(cmbVcType).compare(core::kVcTypeBilled, Qt::CaseInsensitive) == 0;
    if (billed) {
        txtCash->setText("0");
        txtCash->setLocked(true);
    } else {
        txtCash->setLocked(false);
        txtCash->clear();
    }
}

void VoucherCounter::wireGridAndServices() {
    // ---- grid and amounts ----
    for (ui::TextBox* t : {txtServiceRate, txtTrails, txtTrlDisc, TxtServiceDisc})
        connect(t, &ui::TextBox::Change, this, [this] { FndAmount(); });
    connect(txtVCDisc, &ui::TextBox::Change, this, guarded([this] {
                if (!holdTotals_) FndCredit();
            }));
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditSelRow(); }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { CmdDeleteRow_Click(); }));
    onEnter(txtTrails, [this] { txtTrails_KeyPress(13); });
    onEnter(txtTrlDisc, [this] { txtTrails->setFocus(Qt::OtherFocusReason); });

    // ---- lists ----
    // A list that loses its choice (the clearing unselects it) looks no service or percent up: the
    // clearing empties those boxes itself. A doctor unselected takes the commission to 0.
    onListClick(this, CmbSrvType, [this] { CmbSrvType_Click(); });
    onListClick(this, cmbService, [this] {
        if (ui::ListIndex(cmbService) >= 0) cmbService_Click();
    });
    onListClick(this, CmbCorporates, [this] {
        if (ui::ListIndex(CmbCorporates) >= 0) CmbCorporates_Click();
    });
    onListClick(this, CmbDrDept, [this] { CmbDrDept_Click(); });
    onListClick(this, cmbRefDoctor, [this] { cmbRefDoctor_Click(); });
    onListClick(this, cmbVcType, [this] { cmbVcType_Click(); });

    // ---- Enter moves ----
    onEnter(cmbService, [this] { cmbService_KeyPress(13); });
    onEnter(CmbSrvType, [this] { cmbService->setFocus(Qt::OtherFocusReason); });
    onEnter(cmbRefDoctor, [this] { cmbService->setFocus(Qt::OtherFocusReason); });
    onEnter(CmbDrDept, [this] { moveNext(CmbDrDept); });  // on as Tab goes
    onEnter(cmbPatCondition, [this] { CmbCorporates->setFocus(Qt::OtherFocusReason); });
    onEnter(CmbCorporates, [this] { txtCash->setFocus(Qt::OtherFocusReason); });
}
