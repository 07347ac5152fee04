#include "stores/general/StoreItemFinder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/general/MainItemStore.h"

using ui::FlexGrid;

StoreItemFinder::StoreItemFinder(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_FndItem");
    setEnterMovesFocus(false);
    setFrameFill(true);
    auto* v = new QVBoxLayout(body());
    FrmHead = new QLabel(body());
    FrmHead->setObjectName("FrmHead");
    v->addWidget(FrmHead);
    auto* g = new QGridLayout;
    v->addLayout(g);
    CmbSTORES = stores::pickList(body(), "CmbSTORES");
    txtitmcode = stores::textBox(body(), "txtitmcode", false, 160);
    txtItmDesc = stores::textBox(body(), "txtItmDesc", false, 320);
    g->addWidget(new QLabel("Store", body()), 0, 0);
    g->addWidget(CmbSTORES, 0, 1);
    g->addWidget(new QLabel("Item Code", body()), 1, 0);
    g->addWidget(txtitmcode, 1, 1);
    g->addWidget(new QLabel("Item Description", body()), 2, 0);
    g->addWidget(txtItmDesc, 2, 1);
    FGrid = makeGrid("FGrid", body());
    v->addWidget(FGrid, 1);
    setSaveButton(cmdSAVE, "Find");
    onEnter(txtitmcode, [this] { FindByCode(); });
    onEnter(txtItmDesc, [this] { FindByDescription(); });
    connect(FGrid, &FlexGrid::DblClick, this, [this] { Fgrid_DblClick(); });
}

void StoreItemFinder::Form_Load() {
    setCaption("Find Item - " + core::session().CurLoginTo);
    FrmHead->setText(Caption());
    Clear();
}

void StoreItemFinder::Clear() {
    txtitmcode->clear();
    txtItmDesc->clear();
    core::FillCombo(this, "CmbSTORES", "loginto", "vENU", 0, " where Dsable= 0 and VnuType='Store'");
    CmbSTORES->setCurrentIndex(CmbSTORES->findText(core::session().CurLoginTo, Qt::MatchFixedString));
    GridHead();
}

void StoreItemFinder::GridHead() {
    FGrid->setHeadings({{"Sr#", 700, FlexGrid::flexAlignCenterCenter},
                        {"Code", 1000, FlexGrid::flexAlignLeftCenter},
                        {"Item Type", 1500, FlexGrid::flexAlignLeftCenter},
                        {"Item Description", 3400, FlexGrid::flexAlignLeftCenter},
                        {"Unit", 1000, FlexGrid::flexAlignLeftCenter},
                        {"Per Pack", 1000, FlexGrid::flexAlignCenterCenter},
                        {"Pur Price", 1000, FlexGrid::flexAlignCenterCenter},
                        {"Sale Price", 1000, FlexGrid::flexAlignCenterCenter},
                        {"Stock", 800, FlexGrid::flexAlignCenterCenter},
                        {"Store", 2500, FlexGrid::flexAlignLeftCenter}});
}

namespace {
QList<QStringList> rowsOf(const QList<stores::FoundItem>& items) {
    QList<QStringList> out;
    for (const stores::FoundItem& i : items)
        out << QStringList{i.code, i.type, i.description, i.unit, i.perPack, i.purchaseRate, i.saleRate, i.stock, i.store};
    return out;
}
}  // namespace

void StoreItemFinder::showRows(const QList<QStringList>& rows) {
    FGrid->setRows(rows.size() + 1);
    for (int r = 0; r < rows.size(); ++r) {
        FGrid->setTextMatrix(r + 1, 0, QString::number(r + 1));
        for (int c = 0; c < rows[r].size(); ++c) FGrid->setTextMatrix(r + 1, c + 1, rows[r][c]);
    }
}

void StoreItemFinder::FindByCode() {
    GridHead();
    showRows(rowsOf(stores::StoreItemsByCode(txtitmcode->text(), ui::ComboText(CmbSTORES))));
}

void StoreItemFinder::FindByDescription() {
    GridHead();
    showRows(rowsOf(stores::StoreItemsByDescription(txtItmDesc->text(), ui::ComboText(CmbSTORES))));
}

void StoreItemFinder::Fgrid_DblClick() {
    const int r = FGrid->Row();
    // The heading row, or a grid without lines, hands nothing over.
    if (r < 1 || r >= FGrid->Rows()) return;
    core::Proc p("Fgrid_DblClick", "Frm_STR_FndItem", core::OwnerKind::Form);
    p.runShort([&] {
        const QString ledger = QStringLiteral("RPT_STR_Ledger");
        if (!ui::FormRegistry::has(ledger)) {
            core::tellFormNotAvailable(ledger);
            return;
        }
        QWidget* form = ui::FormRegistry::load(ledger);
        if (!form) return;
        // The ledger takes the type and the description; it reports on the login store.
        if (auto* type = form->findChild<QComboBox*>("CmbItemType")) type->setCurrentText(FGrid->TextMatrix(r, 2));
        QMetaObject::invokeMethod(form, "LdSelStrItems");
        if (auto* items = form->findChild<QComboBox*>("cmbItems")) items->setCurrentText(FGrid->TextMatrix(r, 3));
        QMetaObject::invokeMethod(form, "ShowRpt");
        ui::FormRegistry::open(ledger);
    });
}
