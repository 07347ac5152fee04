#include "stores/general/StoreParties.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/general/StoreMastersStore.h"
#include "stores/general/StoreMasterLayout.h"

StoreParties::StoreParties(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_Clients");
    setEnterMovesFocus(false);

    auto* grid = new QGridLayout(body());
    txtSrID = stores::idBox(body(), grid, 0);
    txtAcName = stores::textRow(body(), grid, 1, "txtAcName", "Account Name");
    txtPhone = stores::textRow(body(), grid, 2, "txtPhone", "Phone");
    CmbAcType = stores::listRow(body(), grid, 3, "CmbAcType", "Type");

    ChkNav = new QCheckBox("Navigation", body());
    ChkNav->setObjectName("ChkNav");
    grid->addWidget(ChkNav, 4, 1);
    CmbName = new QComboBox(body());
    CmbName->setObjectName("CmbName");
    CmbName->setMinimumWidth(240);
    grid->addWidget(CmbName, 1, 2);

    auto* AMButton3 = new ui::AMButton("Clear", Frame1);
    AMButton3->setObjectName("AMButton3");
    buttonRow()->addWidget(AMButton3);
    setSaveButton(cmdSAVE, "Save");

    connect(ChkNav, &QCheckBox::clicked, this, guarded([this] { ChkNav_Click(); }));
    connect(CmbName, &QComboBox::activated, this, guarded([this] { CmbName_Click(); }));
    connect(AMButton3, &QPushButton::clicked, this, guarded([this] { Clear(); }));
}

void StoreParties::Form_Load() {
    setCaption("Clients / Depts / Purchaser Entery");
    Clear();
}

void StoreParties::Clear() {
    CmbAcType->clear();
    CmbAcType->addItems(stores::kPartyTypes);
    CmbAcType->setCurrentIndex(-1);
    txtAcName->clear();
    txtPhone->clear();
    GenID();
    ChkNav->setChecked(false);
    CmbinVsible();
    showSaveMode();
    core::FillCombo(this, "CmbName", "str_clients", "CName", 0,
                    " where Dsable = 0 and ClntType = 'Dept' and STRType = ?", false, {core::session().CurLoginTo});
    stores::paintFrame(Frame1, QApplication::palette().color(QPalette::Button));
}

void StoreParties::GenID() {
    // A key from a failed read would repeat one: the box stays empty and the failure is shown.
    txtSrID->clear();
    txtSrID->setText(QString::number(stores::NextPartyID()));
}

void StoreParties::ChkNav_Click() {
    if (ChkNav->isChecked()) CmbVsible();
    else CmbinVsible();
}

void StoreParties::CmbVsible() { CmbName->setVisible(true); }
void StoreParties::CmbinVsible() { CmbName->setVisible(false); }

void StoreParties::CmbName_Click() {
    const int i = CmbName->currentIndex();
    if (i < 0) return;
    txtAcName->setText(CmbName->itemText(i));
    txtSrID->setText(QString::number(core::ListItemData(CmbName, i)));
    showUpdateMode();
    stores::paintFrame(Frame1, QColor(255, 0, 0));
}

void StoreParties::cmdSAVE_Click() {
    if (isUpdateMode()) RenameDept();
    else SaveParty();
}

void StoreParties::SaveParty() {
    if (!core::MsgSave()) return;
    GenID();
    stores::Party p;
    p.id = txtSrID->text().toLongLong();
    p.name = txtAcName->text();
    p.phone = txtPhone->text();
    p.type = ui::ComboText(CmbAcType);
    const core::Session& s = core::session();
    stores::InsertParty(p, s.CurUser, s.CurLoginTo);
    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    core::cEvent("New Client - " + s.CurLoginTo + " - " + p.name);
    Clear();
}

void StoreParties::RenameDept() {
    const QString former = ui::ComboText(CmbName);
    const QString name = txtAcName->text();
    stores::RenameParty(txtSrID->text().toLongLong(), name, core::session().CurLoginTo);
    core::cEvent("Str Client Updated " + former + " To " + name);
    Clear();
}
