#include "stores/surgical/reports/TransReportForm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace surgical {

TransReportForm::TransReportForm(QWidget* parent) : ui::FirstGenForm(parent, ExitButton) {
    setFrameFill(true);
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    top_ = new QHBoxLayout;
    outer->addLayout(top_);

    auto* kinds = new QGroupBox(b);
    auto* kl = new QVBoxLayout(kinds);
    Voucher = new QRadioButton("Vouchers", kinds);
    Voucher->setObjectName("Voucher");
    Requisition = new QRadioButton("Requistion", kinds);
    Requisition->setObjectName("Requisition");
    kl->addWidget(Voucher);
    kl->addWidget(Requisition);
    top_->addWidget(kinds);

    options_ = new QGroupBox(b);
    new QVBoxLayout(options_);
    optionGroup_ = new QButtonGroup(this);
    top_->addWidget(options_);
    OptDatewise = addOption("OptDatewise", "Date Wise");
    OptItem = addOption("OptItem", "Item Wise");

    auto* pick = new QVBoxLayout;
    LblIS = new QLabel("Item Name", b);
    LblIS->setObjectName("LblIS");
    CmbDescption = new QComboBox(b);  // pick only
    CmbDescption->setObjectName("CmbDescption");
    CmbDescption->setMinimumContentsLength(28);
    pick->addWidget(LblIS);
    pick->addWidget(CmbDescption);
    top_->addLayout(pick);

    auto* dates = new QGroupBox("......Date i s effective with all options......", b);
    auto* dl = new QHBoxLayout(dates);
    FromDate = new ui::DateBox(dates);
    FromDate->setObjectName("FromDate");
    ToDate = new ui::DateBox(dates);
    ToDate->setObjectName("ToDate");
    dl->addWidget(FromDate);
    dl->addWidget(new QLabel("To", dates));
    dl->addWidget(ToDate);
    top_->addWidget(dates);

    AMButton1 = new ui::AMButton("Show &Report", b);
    AMButton1->setObjectName("AMButton1");
    top_->addWidget(AMButton1, 0, Qt::AlignBottom);
    top_->addStretch(1);
    resize(1300, 700);
}

QRadioButton* TransReportForm::addOption(const char* name, const char* caption) {
    auto* o = new QRadioButton(caption, options_);
    o->setObjectName(name);
    options_->layout()->addWidget(o);
    optionGroup_->addButton(o);
    connect(o, &QRadioButton::toggled, this, [this](bool on) {
        if (on) guarded([this] { optionChosen(); })();
    });
    return o;
}

QString TransReportForm::chosenKind() {
    if (Voucher->isChecked()) return "Voucher";
    if (Requisition->isChecked()) return "Requisition";
    ui::MsgBox("Plz select Transcation type", ui::vbInformation, "Velkor");
    return QString();
}

void TransReportForm::clearChoices() {
    Voucher->setChecked(true);
    FromDate->setValue(QDate::currentDate());
    ToDate->setValue(QDate::currentDate());
    // None is chosen until the user picks one.
    ui::clearOptions(optionGroup_->buttons());
    LblIS->setText("Item Name");
    CmbDescption->clear();
}

void TransReportForm::optionChosen() { FndDesc(); }

void TransReportForm::FndDesc() {
    CmbDescption->clear();
    // The medicines only: the other inventory items sharing the table have no name here.
    if (OptItem->isChecked())
        core::FillCombo(this, "CmbDescption", "items", "Item_Name", 1000, " where Item_Code is not null");
}

void TransReportForm::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}

}  // namespace surgical
