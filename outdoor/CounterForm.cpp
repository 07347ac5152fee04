#include "outdoor/CounterForm.h"

#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/services/AmountInWords.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "masters/CorporateStore.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/MsgBox.h"

namespace outdoor {

namespace {

void sortNames(QStringList& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// The list holds exactly these entries, in this order.
bool holds(const QComboBox* list, const QStringList& items) {
    if (list->count() != items.size()) return false;
    for (int i = 0; i < items.size(); ++i)
        if (list->itemText(i) != items[i]) return false;
    return true;
}

// A list refilled with the entries it holds already would only be rebuilt: its choice goes, the
// entries stay.
void refill(QComboBox* list, const QStringList& items) {
    const QSignalBlocker hold(list);
    if (!holds(list, items)) {
        list->clear();
        list->addItems(items);
    }
    list->setCurrentIndex(-1);
}

}  // namespace

std::optional<double> TypedPatientNumber(const QString& typed) {
    // As typed: "1,5" would find patient 15 (or 1), "1,000" patient 1000 to one clerk and 1 to another.
    const rt::TypedNumber n = rt::ReadTypedNumber(typed);
    if (!n.ok()) {
        ui::MsgBox("Enter Valid Registration ID", ui::vbInformation, "Velkor");
        return std::nullopt;
    }
    return n.value;
}

QVariant PatientKey(double n) {
    if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e15) return qint64(n);
    return QString::number(n, 'g', 17);
}

CounterForm::CounterForm(const CounterRules& rules, QWidget* parent) : ui::FirstGenForm(parent), rules_(rules) {
    setObjectName(rules_.form);
}

// ---- building the controls ----

ui::TextBox* CounterForm::textBox(QWidget* parent, const char* name, int maxLength) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(name);
    if (maxLength) t->setMaxLength(maxLength);
    return t;
}

ui::TextBox* CounterForm::lockedBox(QWidget* parent, const char* name) {
    ui::TextBox* t = textBox(parent, name);
    t->setLocked(true);
    return t;
}

QComboBox* CounterForm::list(QWidget* parent, const char* name, int width) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumContentsLength(width);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

ui::AMButton* CounterForm::button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new ui::AMButton(caption, parent);
    b->setObjectName(name);
    return b;
}

void CounterForm::empty(std::initializer_list<ui::TextBox*> boxes) {
    for (ui::TextBox* t : boxes)
        if (!t->text().isEmpty()) t->clear();
}

void CounterForm::setListText(QComboBox* list, const QString& text) {
    if (!ui::SetComboText(list, text)) throw rt::RuntimeError(380, QStringLiteral("Invalid property value"));
}

QString CounterForm::amountText(double v) {
    if (v == 0) v = 0;  // no "-0"
    return rt::CStr(QVariant(v));
}

bool CounterForm::isNumber(const QString& text) { return rt::IsTypedNumber(text); }

double CounterForm::strictValue(const QString& text) { return rt::TypedValue(text); }

// ---- lists kept sorted ----

void CounterForm::FillList(QComboBox* list, const ListSource& source, const QVariantList& params, double itemDataCol) {
    core::FillCombo(this, list->objectName(), source.table, source.field, itemDataCol, source.condition, false, params);
    ui::SortItems(list);
    core::AfterRefill(this, list->objectName(), [list] { ui::SortItems(list); });
}

bool CounterForm::ReadLists(const QList<MasterList>& lists, QList<QStringList>& names) {
    return ReadMasterLists(lists, names);
}

void CounterForm::FillNames(QComboBox* list, QStringList names, const QStringList& extra) {
    names += extra;
    sortNames(names);
    refill(list, names);
}

void CounterForm::FillFixed(QComboBox* list, const QStringList& items, bool sorted) {
    QStringList entries = items;
    if (sorted) sortNames(entries);
    refill(list, entries);
}

void CounterForm::ChooseNoOfficer() {
    if (cmbMarketingOff->currentIndex() < 0) ui::SetComboText(cmbMarketingOff, "NON");
}

void CounterForm::AddListItem(QComboBox* list, const QString& text) {
    const QSignalBlocker hold(list);
    const bool unchosen = list->currentIndex() < 0;
    list->addItem(text);
    if (unchosen) list->setCurrentIndex(-1);
    ui::SortItems(list);
}

void CounterForm::onListClick(QComboBox* list, std::function<void()> fn) {
    auto changed = std::make_shared<bool>(false);
    connect(list, &QComboBox::currentIndexChanged, this, guarded([list, changed, fn] {
        *changed = true;
        QTimer::singleShot(0, list, [changed] { *changed = false; });
        fn();
    }));
    connect(list, &QComboBox::activated, this, guarded([changed, fn] {
        if (*changed) {
            *changed = false;
            return;
        }
        fn();
    }));
}

void CounterForm::wireShared(QWidget* afterDoctor, QWidget* afterCorporates) {
    // A list that loses its choice (the clearing unselects it) looks no percent up: the clearing
    // empties that box itself. A doctor unselected takes the commission to 0.
    onListClick(CmbSrvType, [this] { CmbSrvType_Click(); });
    onListClick(CmbDrDept, [this] { CmbDrDept_Click(); });
    onListClick(cmbRefDoctor, [this] { FndDrCom(); });
    onListClick(CmbCorporates, [this] {
        if (ui::ListIndex(CmbCorporates) >= 0) FndCorpRate();
    });
    onListClick(cmbVcType, [this] { cmbVcType_Click(); });
    for (ui::TextBox* t : {txtCash, txtVCDisc, txtGrPrDis})
        connect(t, &ui::TextBox::Change, this, guarded([this] {
                    if (!holdTotals_) FndCredit();
                }));

    onEnter(CmbDrDept, [this] { moveNext(CmbDrDept); });  // on as Tab goes
    onEnter(cmbRefDoctor, [afterDoctor] { afterDoctor->setFocus(Qt::OtherFocusReason); });
    onEnter(cmbPatCondition, [this] { CmbCorporates->setFocus(Qt::OtherFocusReason); });
    onEnter(CmbCorporates, [afterCorporates] { afterCorporates->setFocus(Qt::OtherFocusReason); });
    // A disabled save button (a browsed voucher) takes no focus.
    onEnter(txtCash, [this] { cmdSAVE->setFocus(Qt::OtherFocusReason); });
}

void CounterForm::CmbSrvType_Click() {
    FillList(cmbService, rules_.itemsOfType, {ui::ComboText(CmbSrvType)}, rules_.itemKeyData ? 0 : 1000);
}

void CounterForm::CmbDrDept_Click() {
    FillList(cmbRefDoctor, kDoctorsOfDepartment, {ui::ComboText(CmbDrDept)});
    // The refilled list has no doctor chosen: the former doctor's commission must not stay behind.
    FndDrCom();
}

// ---- shared procedures ----

void CounterForm::ClearForm() {
    run([&] {
        empty({txtServiceRate, TxtServiceDisc, txtTotalAmount, txtCash, txtCredit});
        if (rules_.clearFormEmptiesToken) empty({txtTokenNo});
        for (QComboBox* c : {cmbMarketingOff, cmbRefDoctor, CmbCorporates, cmbDiseases, cmbPatCondition, cmbService})
            ui::setListIndex(c, -1);
        empty({txtComents});
    });
}

void CounterForm::GenerateID() {
    // A proposal: the serial saved is taken again under the serial lock inside the save.
    setBox(txtTser, QString::number(NextSerial(rules_.firstSerial)));
    setBox(txtTokenNo, TokenOf(rules_.tokenPrefix, qint64(rt::Val(txtTser->text()))));
}

void CounterForm::FndPatLstDetail() {
    core::Proc p("FndPatLstDetail", rules_.form, core::OwnerKind::Form);
    p.runSilent([&] {
        ui::setListIndex(CmbDrDept, -1);
        ui::setListIndex(cmbRefDoctor, -1);
        // Without a patient there is no voucher of his: vouchers that carry no patient are no one's.
        const QString regId = txtPatientID->text();
        if (regId.isEmpty()) return;
        const double latest = LatestVoucherSerial(regId);
        if (latest == -1) return;
        for (const QVariant& stored : VoucherDoctors(PatientKey(latest))) {
            // A voucher without a doctor ("None", or NULL) fails here and pre-selects nothing.
            const QString doctor = rt::CStr(stored);
            setListText(CmbDrDept, DoctorDepartment(doctor));
            setListText(cmbRefDoctor, doctor);
        }
    });
}

void CounterForm::FndCorpRate() {
    // No list (as for "None") or no item gives "0". Neither the former percent nor none may be
    // charged in place of one that cannot be read.
    core::Proc p("FndCorpRate", rules_.form, core::OwnerKind::Form);
    TxtServiceDisc->clear();
    p.run([&] {
        p.at(10);
        TxtServiceDisc->setText(masters::FndCorpRate(ui::ComboText(CmbCorporates), ui::ComboText(cmbService)));
    }, false);
}

void CounterForm::FndDrCom() {
    // "0" unless the doctor's commission is found; nothing watches the box, so it is written once.
    QString commission = QStringLiteral("0");
    const QString doctor = ui::ComboText(cmbRefDoctor);
    // No doctor chosen: no commission, whatever the master holds.
    if (!doctor.isEmpty()) {
        std::optional<QString> stored;
        try {
            stored = DoctorCommission(doctor);
        } catch (const rt::RuntimeError&) {
            // A commission that cannot be read is no commission of nought for him: the doctor is
            // unselected, so no line or voucher carries him with a commission he does not have.
            ui::setListIndex(cmbRefDoctor, -1);
            setBox(txtDrComs, commission);
            throw;
        }
        if (stored && !stored->isEmpty()) commission = *stored;
    }
    setBox(txtDrComs, commission);
}

void CounterForm::FndCredit() {
    Totals t;
    beforeTotals();
    for (const QString& amount : lineAmounts())
        core::resumeNext([&] { t.total += rt::Val(amount); });
    core::resumeNext([&] { setBox(TxtVoucherAmount, amountText(t.total)); });
    core::resumeNext([&] { t.percentDisc = t.total * rt::Val(txtGrPrDis->text()) / 100; });
    core::resumeNext([&] { t.rupeeDisc = rt::Val(txtVCDisc->text()); });
    // An empty or non-numeric cash box fails this step and the credit keeps its text.
    core::resumeNext([&] {
        const double cash = strictValue(txtCash->text());
        setBox(txtCredit, amountText(t.total - t.rupeeDisc - cash - t.percentDisc));
    });
    t.grand = t.total - t.rupeeDisc - t.percentDisc;
    if (rules_.flooredTotal) t.grand = std::floor(t.grand);
    // Nothing watches the grand total, so it is written once, with the value it ends with.
    t.grandText = QStringLiteral("0");
    core::resumeNext([&] { t.grandText = amountText(t.grand); });
    setBox(txtGrandTotal, t.grandText);
    afterGrandTotal(t);
    // The words cover 0.00 to 999999999.99; outside that they stay empty without the converter's
    // message, since the totals are recomputed at every keystroke.
    core::resumeNext([&] { setBox(txtNumtoTxt, core::InWordsRange(t.grand) ? core::NumToWords(t.grand) : QString()); });
}

void CounterForm::cmbVcType_Click() {
    if (ui::ComboText(cmbVcType).compare(core::kVcTypeBilled, Qt::CaseInsensitive) == 0) {
        txtCash->setText("0");
        txtCash->setLocked(true);
    } else {
        txtCash->setLocked(false);
        txtCash->clear();
    }
}

void CounterForm::ShowBilledOptions(bool visible) { frmeBilledOptions->setVisible(visible); }

}  // namespace outdoor
