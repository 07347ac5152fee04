#include "stores/general/StoreItemTypes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/general/StoreMasterLayout.h"
#include "stores/general/StoreMastersStore.h"

StoreItemTypes::StoreItemTypes(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_ItmTYpe");
    setEnterMovesFocus(false);
    auto* grid = new QGridLayout(body());
    txtSrID = stores::idBox(body(), grid, 0);
    txtAcName = stores::textRow(body(), grid, 1, "txtAcName", "Head Name");
    txtPhone = stores::textRow(body(), grid, 2, "txtPhone", "Code");
    CmbAcType = stores::listRow(body(), grid, 3, "CmbAcType", "For");
}

void StoreItemTypes::Form_Load() {
    setCaption("Item Types");
    Clear();
}

void StoreItemTypes::Clear() {
    CmbAcType->clear();
    CmbAcType->addItems({"Surgical", "General", "Consrtruction", "All"});
    CmbAcType->setCurrentIndex(-1);
    txtAcName->clear();
    txtPhone->clear();
    GenID();
}

void StoreItemTypes::GenID() {
    txtSrID->clear();
    txtSrID->setText(QString::number(stores::NextItemTypeID()));
}

void StoreItemTypes::cmdSAVE_Click() {
    if (!core::MsgSave()) return;
    GenID();
    stores::ItemType t;
    t.id = txtSrID->text().toLongLong();
    t.name = txtAcName->text();
    t.code = txtPhone->text();
    t.headFor = ui::ComboText(CmbAcType);
    const core::Session& s = core::session();
    stores::InsertItemType(t, s.CurUser, s.CurLoginTo);
    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    core::cEvent("STR - New Itm Type " + t.name + " - " + s.CurLoginTo);
    Clear();
}
