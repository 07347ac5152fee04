#include "college/FeeHeads.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "college/FeeStore.h"
#include "core/services/ActivityLog.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

FeeHeads::FeeHeads(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName("frmFeeChalan");
    setEnterMovesFocus(false);
    QWidget* b = body();
    auto* g = new QGridLayout(b);
    auto box = [b](const char* name) {
        auto* e = new QLineEdit(b);
        e->setObjectName(name);
        e->setMinimumWidth(260);
        return e;
    };
    txtID = box("txtID");
    txtID->setReadOnly(true);
    txtID->setFocusPolicy(Qt::NoFocus);
    txtDesc = box("txtDesc");
    txtDesc->setMaxLength(40);
    txtAmnt = box("txtAmnt");
    txtAmnt->setMaxLength(40);
    CmbVenu = new QComboBox(b);
    CmbVenu->setObjectName("CmbVenu");
    g->addWidget(new QLabel("ID", b), 0, 0);
    g->addWidget(txtID, 0, 1);
    g->addWidget(new QLabel("Description", b), 1, 0);
    g->addWidget(txtDesc, 1, 1);
    g->addWidget(new QLabel("Amount", b), 2, 0);
    g->addWidget(txtAmnt, 2, 1);
    g->addWidget(new QLabel("Catagory", b), 3, 0);
    g->addWidget(CmbVenu, 3, 1);
}

void FeeHeads::Form_Load() {
    setCaption("Challan Form Description ( Fee )");
    run([this] { Clear(); });
}

void FeeHeads::Form_Activate() { run([this] { ui::FirstGenForm::Form_Activate(); }); }

void FeeHeads::ClearSub() {
    txtID->clear();
    txtDesc->clear();
    txtAmnt->clear();
    const QSignalBlocker hold(CmbVenu);
    CmbVenu->clear();
    ui::AddItems(CmbVenu, {"Hostel", "College"});
    ui::SortItems(CmbVenu);
    CmbVenu->setCurrentIndex(-1);
}

void FeeHeads::Clear() {
    ClearSub();
    txtID->setText(rt::CStr(college::NextVoucherTypeKey()));
}

void FeeHeads::cmdSAVE_Click() {
    try {
        const QString desc = txtDesc->text(), amount = txtAmnt->text();
        if (desc.isEmpty() || amount.isEmpty()) {
            ui::MsgBox("Invalid Entery", ui::vbInformation, "Velkor");
            return;
        }
        if (!rt::IsTypedNumber(amount)) {
            ui::MsgBox("Invalid Amount", ui::vbInformation, "Velkr");
            return;
        }
        if (college::FeeHeadExists(desc)) {
            ui::MsgBox(desc + " is already entered", ui::vbInformation, "Velkor");
            return;
        }
        SaveEntery();
    } catch (const std::exception& e) {
        showError(e);
    }
}

void FeeHeads::SaveEntery() {
    // The key is read again now: every list kind of every desk shares this table.
    const double key = college::NextVoucherTypeKey();
    txtID->setText(rt::CStr(key));
    college::InsertFeeHead(qint64(key), txtDesc->text(), rt::TypedValue(txtAmnt->text()), ui::ComboText(CmbVenu));
    core::cEvent("Challan Form Description Saved " + txtDesc->text() + " --> " + txtAmnt->text());
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    Clear();
}
