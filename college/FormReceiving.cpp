#include "college/FormReceiving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "college/ProspectusStore.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "reports/college/FormReceivingSlip.h"

namespace {

void refuse(const QString& text) { ui::MsgBox(text, ui::vbInformation, "Velkor"); }

QStringList sources() {
    const settings::Site& s = settings::site();
    return {s.branchDesk, "Tavk", "Bank", "Online", "Overseas", "Online Overseas", s.hospitalDesk};
}

void refill(QComboBox* c, const QStringList& items) {
    const QSignalBlocker hold(c);
    c->clear();
    ui::AddItems(c, items);
    c->setCurrentIndex(-1);
}

}  // namespace

FormReceiving::FormReceiving(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Clg_FrmRecvng");
    setFrameFill(true);
    QWidget* b = body();
    auto* outer = new QHBoxLayout(b);
    auto* left = new QVBoxLayout;
    outer->addLayout(left);
    auto box = [](QWidget* parent, const char* name) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setMinimumWidth(180);
        return e;
    };
    auto list = [](QWidget* parent, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(name);
        c->setMinimumContentsLength(16);
        return c;
    };
    auto* g = new QGridLayout;
    left->addLayout(g);
    TxtRecNo = box(b, "TxtRecNo");
    TxtRecNo->setReadOnly(true);
    txtFrmNo = box(b, "txtFrmNo");
    txtName = box(b, "txtName");
    txtPhone = box(b, "txtPhone");
    CmbProgram = list(b, "CmbProgram");
    CmbSource = list(b, "CmbSource");
    int row = 0;
    auto add = [&](QGridLayout* into, QWidget* parent, const QString& caption, QWidget* w) {
        into->addWidget(new QLabel(caption, parent), row, 0);
        into->addWidget(w, row++, 1);
    };
    add(g, b, "Recipt No", TxtRecNo);
    add(g, b, "Form No", txtFrmNo);
    add(g, b, "Name", txtName);
    add(g, b, "Phone", txtPhone);
    add(g, b, "Program", CmbProgram);
    add(g, b, "Source", CmbSource);

    frmePayment = new QGroupBox("Payment", b);
    frmePayment->setObjectName("frmePayment");
    auto* pg = new QGridLayout(frmePayment);
    CmbPayMode = list(frmePayment, "CmbPayMode");
    lblChqNo = new QLabel(frmePayment);
    lblChqNo->setObjectName("lblChqNo");
    txtChqNo = box(frmePayment, "txtChqNo");
    txtDue = box(frmePayment, "txtDue");
    txtPaid = box(frmePayment, "txtPaid");
    txtBalance = box(frmePayment, "txtBalance");
    txtBalance->setReadOnly(true);
    row = 0;
    add(pg, frmePayment, "Mode", CmbPayMode);
    pg->addWidget(lblChqNo, row, 0);
    pg->addWidget(txtChqNo, row++, 1);
    add(pg, frmePayment, "Due Amont", txtDue);
    add(pg, frmePayment, "Paid", txtPaid);
    add(pg, frmePayment, "Balance", txtBalance);
    left->addWidget(frmePayment);
    AutoPrinting = new QCheckBox("Auto Printing", b);
    AutoPrinting->setObjectName("AutoPrinting");
    left->addWidget(AutoPrinting);
    auto* buttons = new QHBoxLayout;
    left->addLayout(buttons);
    buttons->addWidget(cmdSAVE);
    Scrool = new ui::AMButton("Scroll", b);
    Scrool->setObjectName("Scrool");
    buttons->addWidget(Scrool);
    auto* find = new QGroupBox("Find", b);
    auto* fh = new QHBoxLayout(find);
    txtFndR = box(find, "txtFndR");
    AMButton1 = new ui::AMButton("Find", find);
    AMButton1->setObjectName("AMButton1");
    fh->addWidget(txtFndR);
    fh->addWidget(AMButton1);
    left->addWidget(find);
    left->addStretch(1);
    CRViewer1 = new report::ReportViewer(b);
    CRViewer1->setObjectName("CRViewer1");
    CRViewer1->setMinimumWidth(520);
    outer->addWidget(CRViewer1, 1);

    onEnter(txtFrmNo, [this] { txtName->setFocus(Qt::TabFocusReason); });
    onEnter(txtName, [this] { txtPhone->setFocus(Qt::TabFocusReason); });
    onEnter(txtPhone, [this] { CmbProgram->setFocus(Qt::TabFocusReason); });
    onEnter(CmbProgram, [this] { CmbSource->setFocus(Qt::TabFocusReason); });
    onEnter(CmbSource, [this] { CmbPayMode->setFocus(Qt::TabFocusReason); });
    onEnter(CmbPayMode, [this] { SaveEntery(); });
    connect(CmbSource, &QComboBox::currentIndexChanged, this, guarded([this] { FndAmnt(); }));
    connect(CmbPayMode, &QComboBox::currentIndexChanged, this, guarded([this] { CmbPayMode_Click(); }));
    connect(txtDue, &QLineEdit::textChanged, this, [this] { FndBalance(); });
    connect(txtPaid, &QLineEdit::textChanged, this, [this] { FndBalance(); });
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { AMButton1_Click(); }));
    connect(Scrool, &QPushButton::clicked, this, guarded([this] { Scrool_Click(); }));
}

FormReceiving::~FormReceiving() { CRViewer1->setReportSource(nullptr); }

report::Document& FormReceiving::document() {
    if (!doc_) doc_ = report::openDocument(reports::kClg_FrmRecving);
    return *doc_;
}

void FormReceiving::Form_Load() {
    // An error while loading ends the load silently.
    try {
        core::FillCombo(this, "CmbProgram", "clg_frmseries", "Prog", 0, " where Dflt =1");
        Clear();
    } catch (const std::exception&) {
    }
}

void FormReceiving::Form_Activate() { run([this] { ui::FirstGenForm::Form_Activate(); }); }

void FormReceiving::Clear() {
    txtFrmNo->clear();
    txtName->clear();
    txtChqNo->clear();
    txtPhone->clear();
    TxtRecNo->setText(rt::CStr(college::NextReceivedNo()));
    CmbProgram->setCurrentIndex(-1);
    setCaption("Form Receiving");
    refill(CmbSource, sources());
    refill(CmbPayMode, {"Online", "Cash"});
    ui::SelectText(CmbPayMode, "Online");
    txtFndR->clear();
    frmePayment->hide();
    txtDue->clear();
    txtPaid->clear();
    txtBalance->clear();
}

void FormReceiving::FndAmnt() {
    frmePayment->show();
    QString due;
    if (ui::ComboText(CmbSource) == QLatin1String("Online")) {
        ui::SelectText(CmbPayMode, "Online");
        due = "3000";
    } else {
        ui::SelectText(CmbPayMode, "Cash");
        txtPaid->setText("0");
        due = "0";
    }
    txtDue->setText(due);
}

void FormReceiving::FndBalance() {
    // Shown only, at every key: a figure it cannot compute ("1e400") leaves "0", without a word.
    txtBalance->setText("0");
    core::resumeNext([&] { txtBalance->setText(rt::CStr(rt::Val(txtDue->text()) - rt::Val(txtPaid->text()))); });
}

void FormReceiving::CmbPayMode_Click() {
    const QString mode = ui::ComboText(CmbPayMode);
    if (mode == QLatin1String("Cash")) {
        txtChqNo->setText("0");
        lblChqNo->clear();
    } else {
        lblChqNo->setText(mode + "#");
    }
}

void FormReceiving::SaveEntery() {
    try {
        // A form number is whole: "12.5" is never rounded, "1,000" never read as 1.
        const std::optional<qint64> frmNo = rt::TypedWholeNumber(txtFrmNo->text());
        if (!frmNo) return refuse("Invalid Form No");
        if (ui::ListIndex(CmbProgram) < 0) return refuse("Please select a program");
        if (ui::ListIndex(CmbSource) < 0) return refuse("Please select a Source");
        if (txtPhone->text().isEmpty()) return refuse("Enter Phone No ");
        if (ui::ListIndex(CmbPayMode) < 0) return refuse("Please select a Mode");
        // The balance shown below 0: a payment above the amount due.
        if (const rt::TypedNumber shown = rt::ReadTypedNumber(txtBalance->text()); shown.ok() && shown.value < 0)
            return refuse(" Invalid Receive Amount");
        // The amounts are stored as typed, and the balance as their difference, so the row never
        // disagrees with itself. An empty or non-numeric amount ("1,5", "1e400"), which the test above
        // lets through, is refused naming its box before anything is written.
        const std::optional<double> paid = ui::SavedNumber(txtPaid, "Paid", rt::kDoubleColumn, {}, "Velkor");
        if (!paid) return;
        const std::optional<double> due = ui::SavedNumber(txtDue, "Due Amont", rt::kDoubleColumn, {}, "Velkor");
        if (!due) return;
        const double balance = rt::Rounded15(*due - *paid);  // as the balance box shows it
        if (!std::isfinite(balance) || balance < 0) return refuse(" Invalid Receive Amount");
        TxtRecNo->setText(rt::CStr(college::NextReceivedNo()));
        college::ReceivedFormRow r;
        r.srNo = qint64(rt::Val(TxtRecNo->text()));
        r.frmNo = *frmNo;
        r.name = txtName->text();
        r.program = ui::ComboText(CmbProgram);
        r.venue = core::session().DefCollegeSect;
        r.paid = *paid;
        r.eby = core::session().CurUser;
        r.phone = txtPhone->text();
        r.source = ui::ComboText(CmbSource);
        r.mode = ui::ComboText(CmbPayMode);
        r.chqNo = txtChqNo->text();
        r.due = *due;
        r.balance = balance;
        college::InsertReceivedForm(r);
        ui::MsgBox("Record is Saved", ui::vbInformation);
        Clear();
        ShowReceipts(r.srNo);
        if (AutoPrinting->isChecked()) report::printOut(document());
    } catch (const std::exception& e) {
        showError(e);
    }
}

void FormReceiving::ShowReceipts(qint64 number) {
    report::Document& doc = document();
    doc.setDataSource(college::ProspectusRows(" where sr = 'R' and SrNo = ?", {number}));
    doc.discardSavedData();
    CRViewer1->setReportSource(&doc);
    CRViewer1->setZoom(110);
    CRViewer1->viewReport();
}

void FormReceiving::AMButton1_Click() {
    const std::optional<qint64> n = rt::TypedWholeNumber(txtFndR->text());
    if (!n) return refuse("Invalid Recipt No");
    try {
        ShowReceipts(*n);
    } catch (const std::exception& e) {
        showError(e);
    }
}

void FormReceiving::Scrool_Click() {
    if (!ui::FormRegistry::open("Clg_PrsScroll"))
        core::tellFormNotAvailable("Clg_PrsScroll");
}
