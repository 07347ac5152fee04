#include "stores/general/issues/StoreRequisition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "stores/common/AssetCodes.h"
#include "core/services/Lists.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "stores/common/DocumentForm.h"
#include "stores/common/ItemPicker.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/issues/RequisitionLayout.h"

StoreRequisition::StoreRequisition(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_Requisiton");
    auto* v = new QVBoxLayout(body());
    FrmHead = stores::bannerBox(body());
    v->addWidget(FrmHead);
    buildHeader(body());
    buildLines(body());
    buildLocation(body());
    setSaveButton(cmdSAVE, "Save");
    auto* AMButton1 = stores::rowButton(Frame1, buttonRow(), "AMButton1", "Clear");
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
}

void StoreRequisition::buildHeader(QWidget* parent) {
    auto* g = new QGridLayout;
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(g);
    txtDate = new ui::DateBox(parent);
    txtDate->setObjectName("txtDate");
    txtDate->setCustomFormat("dd-MMM-yyyy");
    // The picker may be emptied; the save then refuses it as no date.
    txtDate->setCheckBox(true);
    const stores::HeaderBand h = stores::buildHeaderBand(parent, g, txtDate);
    txtRecptNo = h.txtRecptNo;
    txtRecSrnO = h.txtRecSrnO;
    txtRefrence = h.txtRefrence;
    CmbDepts = h.CmbDepts;
    txtComnts = h.txtComnts;

    connect(h.AMButton6, &QPushButton::clicked, this, guarded([this] { Step(true); }));
    connect(h.AMButton7, &QPushButton::clicked, this, guarded([this] { Step(false); }));
    // Every key in the number box, also while it is locked, clears the document part first.
    txtRecptNo->installEventFilter(this);
    onEnter(txtRecSrnO, [this] { FndMain(false); });
    stores::bandEnterRoad(this, h, txtDate);
    onEnter(txtComnts, [this] {
        if (Check1->isChecked()) picker_->boxes().CmbItemType->setFocus();
        else picker_->boxes().txtitmcode->setFocus();
    });
    // Its value written back through the server's format: a date keeps its date and time.
    stores::onLeave(this, txtDate, [this] {
        if (!txtDate->isEmpty())
            txtDate->setValue(core::FndServerTime(txtDate->dateTimeValue().toString("yyyy-MM-dd hh:mm:ss")));
    });
}

bool StoreRequisition::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txtRecptNo && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        run([this] { ClearSub(); });
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            run([this] { FndMain(true); });
            return true;
        }
    }
    return FirstGenForm::eventFilter(obj, ev);
}

void StoreRequisition::Form_Load() {
    const QString& store = core::session().CurLoginTo;
    setCaption("Requisition - " + store);
    FrmHead->setText(Caption());
    core::FillCombo(this, "CmbDepts", "str_clients", "CName", 0, " where Dsable = 0 and ClntType = 'Dept'");
    core::FillCombo(this, "CmbItemType", "str_itemtypes", "Hname", 0, " where Dsable = 0");
    stores::FillAssetList(this, "cmbUnitHospital", stores::AssetLevel::Unit);
    Clear();
    if (core::session().RightViewOnly) stores::paintViewOnly(this);
}

void StoreRequisition::Clear() {
    txtRecptNo->clear();
    txtRecSrnO->clear();
    clearLocation();
    const stores::PickerBoxes& b = picker_->boxes();
    for (QLineEdit* e : {txtRefrence, txtComnts, b.txtitmcode, b.txtCurStk, b.txtQty}) e->clear();
    QPalette p = b.txtQty->palette();
    p.setColor(QPalette::Base, stores::windowBackground());
    b.txtQty->setPalette(p);
    showSaveMode();
    GridHead();
    GenID();
    LckNo();
    stores::dropStoredEntries(CmbDepts);
    CmbDepts->setCurrentIndex(-1);
    txtDate->setValue(core::FndServerTime(core::FndServerNow()));
    loaded_.reset();
    shown_.reset();
}

void StoreRequisition::ClearSub() {
    txtRecSrnO->clear();
    txtDate->setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    const stores::PickerBoxes& b = picker_->boxes();
    for (QLineEdit* e : {txtRefrence, txtComnts, b.txtitmcode, b.txtCurStk, b.txtQty}) e->clear();
    GridHead();
    // What was loaded is no longer shown: a save now is a new requisition.
    loaded_.reset();
    shown_.reset();
}

void StoreRequisition::GenID() {
    txtRecptNo->setText(QString::number(stores::NextDocumentNo()));
    txtRecSrnO->setText(QString::number(stores::NextDocumentSerial(stores::kRequisitionType, core::session().CurLoginTo)));
}

void StoreRequisition::LckNo() { txtRecptNo->setReadOnly(true); }
void StoreRequisition::unLckNo() { txtRecptNo->setReadOnly(false); }

void StoreRequisition::FndMain(bool byNumber) {
    // The box's text as it was when Enter was pressed: the clearing empties the serial box.
    QLineEdit* box = byNumber ? txtRecptNo : txtRecSrnO;
    const QString typed = box->text();
    // One that holds no whole number ("1,5") is refused naming it, and finds nothing.
    stores::keyRefused(typed, box, byNumber ? "Receipt No" : "Receipt serial");
    ClearSub();
    // An empty box, or one that holds no whole number, finds nothing.
    const std::optional<qlonglong> key = stores::typedKey(typed);
    if (!key) return;
    const auto h = stores::FindDocument(stores::kRequisitionType, core::session().CurLoginTo, byNumber, double(*key));
    if (!h) return;
    txtRecptNo->setText(QString::number(h->tmn));
    txtRecSrnO->setText(QString::number(h->tsr));
    stores::showStoredEntry(CmbDepts, h->supplier);
    txtDate->setValue(h->date.isEmpty() ? QVariant() : QVariant(core::FndServerTime(h->date)));
    txtRefrence->setText(h->reference);
    txtComnts->setText(h->comments);
    AddGridRows(double(h->tmn));
    if (isUpdateMode()) loaded_ = h->tmn;
    else if (byNumber) shown_ = h->tmn;
}

void StoreRequisition::Step(bool previous) {
    if (stores::stepNumber(txtRecptNo, stores::kRequisitionType, previous)) FndNavMain();
}

void StoreRequisition::FndNavMain() {
    showUpdateMode();
    ClearSub();
    const auto loadable = stores::documentNumber(txtRecptNo->text());
    if (!loadable) {
        txtRecptNo->clear();
        return;
    }
    const double number = *loadable;
    // Each step on its own: one that fails is passed over.
    std::optional<stores::DocumentHeader> h;
    try {
        h = stores::DocumentOf(number);
    } catch (const std::exception&) {
    }
    if (h) {
        txtRecSrnO->setText(QString::number(h->tsr));
        txtRefrence->setText(h->reference);
        stores::showStoredEntry(CmbDepts, h->supplier);
        txtComnts->setText(h->comments);
        try {
            txtDate->setValue(h->date.isEmpty() ? QVariant() : QVariant(core::FndServerTime(h->date)));
        } catch (const std::exception&) {
        }
    }
    try {
        AddGridRows(number);
    } catch (const std::exception&) {
    }
    unLckNo();
    if (h && h->type == stores::kRequisitionType && h->store.compare(core::session().CurLoginTo, Qt::CaseInsensitive) == 0)
        loaded_ = h->tmn;
}

void StoreRequisition::AddGridRows(double number) {
    lines_->setAll(stores::DocumentLineCells(number, stores::requisitionLineColumns()));
}
