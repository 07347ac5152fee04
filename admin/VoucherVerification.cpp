#include "admin/VoucherVerification.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "admin/VoucherCheckStore.h"
#include "core/startup/Session.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace {

QString numberText(double v) { return rt::CStr(QVariant(v)); }

admin::VoucherCheck columnOf(const QString& column) {
    if (column.compare("Amount", Qt::CaseInsensitive) == 0) return admin::VoucherCheck::Amount;
    if (column.compare("MnVcDisc", Qt::CaseInsensitive) == 0) return admin::VoucherCheck::Disc;
    // Only the two summed columns of the lines; a name is never put into a statement.
    throw rt::RuntimeError(3265, "Item cannot be found in the collection corresponding to the requested name or ordinal.");
}

}  // namespace

VoucherVerification::VoucherVerification(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Adm_VcAmnt_Ver");
    auto* box = new QVBoxLayout(body());
    auto* top = new QGridLayout;
    box->addLayout(top);

    OptAmnt = new QRadioButton("Amount", body());
    OptAmnt->setObjectName("OptAmnt");
    OptDisc = new QRadioButton("Disc", body());
    OptDisc->setObjectName("OptDisc");
    auto date = [this](const char* name) {
        auto* d = new ui::DateBox(body());
        d->setObjectName(name);
        return d;
    };
    DTP1 = date("DTP1");
    DTP2 = date("DTP2");
    cmdSAVE = new ui::AMButton("Verify Voucher", body());
    cmdSAVE->setObjectName("cmdSAVE");
    cmdSAVE->setMinimumHeight(48);
    txtPrblm = new QLineEdit(body());
    txtPrblm->setObjectName("txtPrblm");
    txtPrblm->setMinimumWidth(560);
    txtAmount = new QLineEdit(body());
    txtAmount->setObjectName("txtAmount");
    Label1 = new QLabel("0", body());
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    top->addWidget(OptAmnt, 0, 0);
    top->addWidget(OptDisc, 0, 1);
    top->addWidget(DTP1, 1, 0);
    top->addWidget(new QLabel("To", body()), 1, 1, Qt::AlignCenter);
    top->addWidget(DTP2, 1, 2);
    top->addWidget(cmdSAVE, 0, 3, 2, 1);
    top->addWidget(txtPrblm, 2, 0, 1, 4);
    top->addWidget(txtAmount, 3, 0, 1, 4);
    top->addWidget(Label1, 4, 0, 1, 4);

    auto* Frame2 = new QGroupBox(body());
    Frame2->setObjectName("Frame2");
    auto* lower = new QHBoxLayout(Frame2);
    dISd1 = date("dISd1");
    dISd2 = date("dISd2");
    AMButton1 = new ui::AMButton("Partial Disc Update", Frame2);
    AMButton1->setObjectName("AMButton1");
    lower->addWidget(dISd1);
    lower->addWidget(new QLabel("To", Frame2));
    lower->addWidget(dISd2);
    lower->addWidget(AMButton1);
    lower->addStretch(1);
    box->addWidget(Frame2);

    connect(cmdSAVE, &QPushButton::clicked, this, guarded([this] { cmdSAVE_Click(); }));
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { SelVcs(); }));
}

void VoucherVerification::Form_Load() {
    try {
        setCaption("Patient's Information");
        for (ui::DateBox* d : {DTP1, DTP2, dISd1, dISd2}) d->setValue(QDate::currentDate());
        txtPrblm->clear();
        txtAmount->setText("0");
    } catch (const std::exception& e) {
        showError(e);
    }
}

void VoucherVerification::setBusy(bool busy) {
    // A run is one statement; a second press waits for it rather than starting beside it.
    cmdSAVE->setEnabled(!busy);
    AMButton1->setEnabled(!busy);
}

void VoucherVerification::addToCounter(int n) {
    bool ok = false;
    const int now = Label1->text().toInt(&ok);
    Label1->setText(QString::number((ok ? now : 0) + n));
}

void VoucherVerification::cmdSAVE_Click() {
    Label1->setText("0");
    txtPrblm->clear();
    txtAmount->setText("0");
    if (!OptDisc->isChecked() && !OptAmnt->isChecked()) {
        ui::MsgBox("Please select an option", ui::vbInformation, "Velkor");
        return;
    }
    SelVcMain();
}

void VoucherVerification::SelVcMain() {
    const bool disc = OptDisc->isChecked();
    setBusy(true);
    admin::VoucherCheckResult r;
    try {
        r = admin::CheckVouchers(disc ? admin::VoucherCheck::Disc : admin::VoucherCheck::Amount,
                                 DTP1->dateTimeValue().date(), DTP2->dateTimeValue().date());
    } catch (...) {
        setBusy(false);
        throw;
    }
    setBusy(false);
    QString problems = txtPrblm->text();
    QString amounts = txtAmount->text();
    for (const auto& w : r.wrong) {
        const QString serial = QString::number(w.serial);
        const QString dif = numberText(w.difference);
        if (disc) problems += " # " + serial + " Dif " + dif;
        else problems += " S A # " + serial;
        amounts += "+" + dif;
    }
    txtPrblm->setText(problems);
    txtAmount->setText(amounts);
    txtPrblm->setCursorPosition(0);
    txtAmount->setCursorPosition(0);
    addToCounter(r.examined);
    ui::MsgBox(" Completed", ui::vbOKOnly);
}

void VoucherVerification::SelVcs() {
    Label1->setText("0");
    setBusy(true);
    int n = 0;
    try {
        n = admin::ClearUndiscountedLineShares();
    } catch (...) {
        setBusy(false);
        throw;
    }
    setBusy(false);
    addToCounter(n);
}

double VoucherVerification::FndVcDetailSum(const QString& column, double serial) {
    return admin::VoucherLineSum(columnOf(column), serial);
}

void VoucherVerification::SelDistictRATE() {
    for (const QString& item : admin::SaleItemsBelow566(core::session().CurLoginTo)) {
        SelRate(item);
        addToCounter(1);
    }
}

void VoucherVerification::SelRate(const QString& item) {
    if (auto rate = admin::FirstLineRate(item)) UpdateVcRate(item, *rate);
}

void VoucherVerification::UpdateVcRate(const QString& item, double rate) {
    (void)rate;  // read and left unused, as the operation always did
    admin::IssueLinesOfItem(core::session().CurLoginTo, item);
}

void VoucherVerification::SelItems() {
    for (const auto& it : admin::StoreItems(core::session().CurLoginTo)) {
        UpdateVcRate(it.description, it.saleRate);
        addToCounter(1);
    }
    UpdateRateAmount();
}

void VoucherVerification::UpdateRateAmount() { addToCounter(admin::RecomputeIssueAmounts(core::session().CurLoginTo)); }

int VoucherVerification::FndSubCodeFirstField(const QString& mainCode, const QString& controlCode,
                                               const QString& subCode) {
    return admin::AccountFirstField(mainCode, controlCode, subCode);
}

double VoucherVerification::FndVcDetailCount(double serial) { return admin::VoucherLineCount(serial); }
