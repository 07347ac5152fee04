#include "stores/general/StoreUnits.h"

#include <QGridLayout>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "stores/general/StoreMasterLayout.h"
#include "stores/general/StoreMastersStore.h"

StoreUnits::StoreUnits(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_Unit");
    setEnterMovesFocus(false);
    auto* grid = new QGridLayout(body());
    txtSrID = stores::idBox(body(), grid, 0);
    txtAcName = stores::textRow(body(), grid, 1, "txtAcName", "Unit Name");
}

void StoreUnits::Form_Load() {
    setCaption("Item Units");
    Clear();
}

void StoreUnits::Clear() {
    txtAcName->clear();
    GenID();
}

void StoreUnits::GenID() {
    txtSrID->clear();
    txtSrID->setText(QString::number(stores::NextUnitID()));
}

void StoreUnits::cmdSAVE_Click() {
    if (!core::MsgSave()) return;
    GenID();
    const qlonglong id = txtSrID->text().toLongLong();
    const QString unit = txtAcName->text();
    stores::InsertUnit(id, unit);
    // This form logs before it tells the user.
    core::cEvent("STR New Item Unit - " + unit + "- " + core::session().CurLoginTo);
    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    Clear();
}
