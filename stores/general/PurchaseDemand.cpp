#include "stores/general/PurchaseDemand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/DemandStore.h"

namespace {
// Picks the entry of that text (letter case ignored), none when the list has no such entry.
void showEntry(QComboBox* c, const QString& text) { c->setCurrentIndex(c->findText(text, Qt::MatchFixedString)); }
}  // namespace

PurchaseDemand::PurchaseDemand(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_Demand");
    auto* v = new QVBoxLayout(body());
    FrmHead = new QLabel(body());
    FrmHead->setObjectName("FrmHead");
    QFont f = FrmHead->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    FrmHead->setFont(f);
    v->addWidget(FrmHead);
    buildHeader(body());
    buildLines(body());
    setSaveButton(cmdSAVE, "Save");

    auto add = [this](const char* name, const char* caption) { return stores::rowButton(Frame1, buttonRow(), name, caption); };
    auto* AMButton1 = add("AMButton1", "&Clear");
    auto* AMButton2 = add("AMButton2", "<<");
    auto* AMButton3 = add("AMButton3", ">>");
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { Step(true); }));
    connect(AMButton3, &QPushButton::clicked, this, guarded([this] { Step(false); }));

    // The number typed is a key: "1,000" or "1,5" finds no demand (never demand 1) and is refused
    // naming the box; an empty box is 0.
    onEnter(txtDmndNo, [this] {
        const QString typed = txtDmndNo->text();
        stores::keyRefused(typed, txtDmndNo, "Demand No");
        const std::optional<qlonglong> key = typed.trimmed().isEmpty() ? 0 : stores::typedKey(typed);
        FndDmndMaster(key ? std::optional<double>(double(*key)) : std::nullopt);
    });
    // A change of the number box drops the demand loaded and the line entry.
    connect(txtDmndNo, &QLineEdit::textChanged, this, guarded([this] {
        loaded_.reset();
        ClearSub();
    }));
    onEnter(txtDate, [this] { txtManualID->setFocus(); });
    onEnter(txtManualID, [this] { CmbDmandFrom->setFocus(); });
    stores::serverDateOnLeave(this, txtDate);
}

void PurchaseDemand::buildHeader(QWidget* parent) {
    auto* g = new QGridLayout;
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(g);
    txtDmndNo = stores::textBox(parent, "txtDmndNo");
    txtDemandSr = stores::textBox(parent, "txtDemandSr", true);
    txtDemandSr->setFocusPolicy(Qt::NoFocus);
    txtDate = stores::textBox(parent, "txtDate");
    txtManualID = stores::textBox(parent, "txtManualID");
    CmbDmandFrom = stores::pickList(parent, "CmbDmandFrom");
    CmbPurBy = stores::pickList(parent, "CmbPurBy");
    txtCommnets = stores::textBox(parent, "txtCommnets");
    txtCommnets->setMinimumWidth(320);
    auto label = [&](const char* t, int r, int c) { g->addWidget(new QLabel(t, parent), r, c); };
    label("Demand No", 0, 0);
    auto* nos = new QHBoxLayout;
    nos->addWidget(txtDmndNo);
    nos->addWidget(txtDemandSr);
    g->addLayout(nos, 0, 1);
    label("Date", 0, 2);
    g->addWidget(txtDate, 0, 3);
    label("Manual ID", 0, 4);
    g->addWidget(txtManualID, 0, 5);
    label("From", 1, 0);
    g->addWidget(CmbDmandFrom, 1, 1);
    label("Purcashe By", 1, 2);
    g->addWidget(CmbPurBy, 1, 3);
    label("Comments", 1, 4);
    g->addWidget(txtCommnets, 1, 5);
}

void PurchaseDemand::Form_Load() {
    const QString& store = core::session().CurLoginTo;
    setCaption("Demand - " + store);
    FrmHead->setText(Caption());
    core::FillCombo(this, "CmbDmandFrom", "str_clients", "CName", 0, " where Dsable = 0");
    core::FillCombo(this, "CmbItemType", "STR_itemtypes", "Hname", 0, " where Dsable = 0");
    CmbItemType->addItem(QString());
    CmbItemType->setCurrentIndex(-1);
    core::FillCombo(this, "CmbPurBy", "str_clients", "CName", 0, " where Dsable = 0 and ClntType = 'Purchaser'");
    Clear();
    if (core::session().RightViewOnly) stores::paintViewOnly(this);
}

void PurchaseDemand::Clear() {
    for (QLineEdit* b : {txtDmndNo, txtDemandSr, txtCommnets, txtManualID}) b->clear();
    LckNo();
    txtDate->setText(core::FndServerNow());
    showSaveMode();
    CmbPurBy->setCurrentIndex(-1);
    CmbDmandFrom->setCurrentIndex(-1);
    DtpRqDat->setValue(QDate::currentDate());
    ClearSub();
    GridHead();
    GenID();
    LckNo();
    loaded_.reset();
}

void PurchaseDemand::GenID() {
    txtDmndNo->setText(QString::number(stores::NextDemandNo()));
    txtDemandSr->setText(QString::number(stores::NextDemandSerial(core::session().CurLoginTo)));
}

void PurchaseDemand::LckNo() { txtDmndNo->setReadOnly(true); }
void PurchaseDemand::unLckNo() { txtDmndNo->setReadOnly(false); }

void PurchaseDemand::Step(bool previous) {
    unLckNo();
    const QString& store = core::session().CurLoginTo;
    // A box that holds no whole number steps from the end, as an empty one does.
    std::optional<double> from;
    if (const std::optional<qlonglong> key = stores::typedKey(txtDmndNo->text())) from = double(*key);
    const double number = previous ? stores::PreviousDemand(store, from) : stores::NextDemand(store, from);
    txtDmndNo->setText(QString::number(qlonglong(number)));
    showUpdateMode();
    FndDmndMaster(number);
}

void PurchaseDemand::FndDmndMaster(std::optional<double> key) {
    for (QLineEdit* b : {txtDemandSr, txtCommnets, txtManualID}) b->clear();
    txtDate->setText(QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00");
    CmbPurBy->setCurrentIndex(-1);
    ClearSub();
    GridHead();
    loaded_.reset();
    std::optional<stores::DemandHeader> h;
    if (key) h = stores::FindDemand(*key, core::session().CurLoginTo);
    if (h) {
        txtDemandSr->setText(QString::number(h->serial));
        txtDate->setText(h->date);
        txtManualID->setText(h->manualId.isNull() ? QString() : h->manualId.toString());
        showEntry(CmbDmandFrom, h->from);
        showEntry(CmbPurBy, h->purchaser);
        txtCommnets->setText(h->comments);
    }
    if (key) LdDemandDetail(*key);
    unLckNo();
    if (h) loaded_ = h->number;
}

void PurchaseDemand::LdDemandDetail(double number) {
    lines_->setAll(stores::DemandLines(number, core::session().CurLoginTo));
}
