#include "college/ProspectusSale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>


#include "college/ProspectusStore.h"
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
#include "reports/college/ProspectusSaleSlip.h"

namespace {

void refuse(const QString& text, const QString& title = QStringLiteral("Velkor")) {
    ui::MsgBox(text, ui::vbInformation, title);
}

QStringList salePoints() {
    const settings::Site& s = settings::site();
    return {s.branchDesk, "College Sect", "BANK", s.hospitalDesk};
}

}  // namespace

ProspectusSale::ProspectusSale(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Clg_PrsSale");
    setFrameFill(true);
    QWidget* b = body();
    auto* outer = new QHBoxLayout(b);
    auto* left = new QVBoxLayout;
    outer->addLayout(left);
    auto* g = new QGridLayout;
    left->addLayout(g);
    auto box = [b](const char* name) {
        auto* e = new QLineEdit(b);
        e->setObjectName(name);
        e->setMinimumWidth(200);
        return e;
    };
    auto list = [b](const char* name) {
        auto* c = new QComboBox(b);
        c->setObjectName(name);
        c->setMinimumContentsLength(16);
        return c;
    };
    TxtRecNo = box("TxtRecNo");
    TxtRecNo->setReadOnly(true);
    txtFrmNo = box("txtFrmNo");
    txtName = box("txtName");
    CmbProgram = list("CmbProgram");
    CmbSession = list("CmbSession");
    CmbType = list("CmbType");
    CmbSalePoint = list("CmbSalePoint");
    AutoPrinting = new QCheckBox("Auto Printing", b);
    AutoPrinting->setObjectName("AutoPrinting");
    int row = 0;
    auto add = [&](const QString& caption, QWidget* w) {
        g->addWidget(new QLabel(caption, b), row, 0);
        g->addWidget(w, row++, 1);
    };
    add("Recipt No", TxtRecNo);
    add("Form No", txtFrmNo);
    add("Name", txtName);
    add("Program", CmbProgram);
    add("Session", CmbSession);
    add("Type", CmbType);
    add("Venue", CmbSalePoint);
    g->addWidget(AutoPrinting, row++, 1);
    left->addWidget(cmdSAVE);

    auto* find = new QGroupBox("Find", b);
    find->setObjectName("fraFind");
    auto* fg = new QGridLayout(find);
    TxtFndRcept = new QLineEdit(find);
    TxtFndRcept->setObjectName("TxtFndRcept");
    txtFndFrmNo = new QLineEdit(find);
    txtFndFrmNo->setObjectName("txtFndFrmNo");
    AMButton1 = new ui::AMButton("&Find", find);
    AMButton1->setObjectName("AMButton1");
    fg->addWidget(new QLabel("Recipt No", find), 0, 0);
    fg->addWidget(TxtFndRcept, 0, 1);
    fg->addWidget(new QLabel("Form No", find), 1, 0);
    fg->addWidget(txtFndFrmNo, 1, 1);
    fg->addWidget(AMButton1, 2, 1);
    left->addWidget(find);
    AMButton2 = new ui::AMButton("Scroll", b);
    AMButton2->setObjectName("AMButton2");
    left->addWidget(AMButton2);
    left->addStretch(1);
    CRViewer1 = new report::ReportViewer(b);
    CRViewer1->setObjectName("CRViewer1");
    CRViewer1->setMinimumWidth(520);
    outer->addWidget(CRViewer1, 1);

    onEnter(txtFrmNo, [this] { txtName->setFocus(Qt::TabFocusReason); });
    onEnter(txtName, [this] { CmbProgram->setFocus(Qt::TabFocusReason); });
    onEnter(CmbProgram, [this] { SaveEntery(); });
    connect(CmbSalePoint, &QComboBox::currentIndexChanged, this, guarded([this] { GenID(); }));
    connect(CmbSalePoint, &QComboBox::activated, this, guarded([this] { GenID(); }));
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { AMButton1_Click(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { AMButton2_Click(); }));
}

ProspectusSale::~ProspectusSale() { CRViewer1->setReportSource(nullptr); }

report::Document& ProspectusSale::document() {
    if (!doc_) doc_ = report::openDocument(reports::kClg_Prospectus);
    return *doc_;
}

void ProspectusSale::Form_Load() {
    setCaption("Printed Form Series ");
    // An error while loading ends the load silently.
    try {
        core::FillCombo(this, "CmbSession", "clg_frmseries", "Sson", 0, " where Dflt =1");
        core::FillCombo(this, "CmbProgram", "clg_frmseries", "Prog", 0, " where Dflt =1");
        Clear();
    } catch (const std::exception&) {
    }
}

void ProspectusSale::Form_Activate() { run([this] { ui::FirstGenForm::Form_Activate(); }); }

void ProspectusSale::GenID() {
    TxtRecNo->setText(rt::CStr(college::NextReceiptAt(ui::ComboText(CmbSalePoint))));
}

void ProspectusSale::Clear() {
    txtFrmNo->clear();
    txtName->clear();
    TxtFndRcept->clear();
    txtFndFrmNo->clear();
    TxtRecNo->setText(rt::CStr(college::NextReceiptOfAll()));
    CmbProgram->setCurrentIndex(-1);
    {
        const QSignalBlocker hold(CmbType);
        CmbType->clear();
        ui::AddItems(CmbType, {"Complementary", "Regular"});
    }
    ui::SelectText(CmbType, "Regular");
    {
        const QSignalBlocker hold(CmbSalePoint);
        CmbSalePoint->clear();
        ui::AddItems(CmbSalePoint, salePoints());
        CmbSalePoint->setCurrentIndex(-1);
    }
    ui::SelectText(CmbSalePoint, "College Sect");  // runs GenID
}

void ProspectusSale::SaveEntery() {
    try {
        // A form number is whole: "12.5" is never rounded, "1,000" never read as 1.
        const std::optional<qint64> frmNo = rt::TypedWholeNumber(txtFrmNo->text());
        if (!frmNo) return refuse("Invalid Form No");
        if (ui::ListIndex(CmbProgram) < 0) return refuse("Please select a program");
        if (ui::ComboText(CmbType).isEmpty()) return refuse("Please select type", "Velkor'");
        GenID();
        college::ProspectusSaleRow r;
        r.srNo = qint64(rt::Val(TxtRecNo->text()));
        r.frmNo = *frmNo;
        r.name = txtName->text();
        r.program = ui::ComboText(CmbProgram);
        r.venue = ui::ComboText(CmbSalePoint);
        r.type = ui::ComboText(CmbType);
        r.amount = r.type == QLatin1String("Complementary") ? 0 : 3000;
        r.eby = core::session().CurUser;
        college::InsertSale(r);
        ui::MsgBox("Record is Saved", ui::vbInformation);
        Clear();
        // The receipt of this sale only: a number is used at every sale point and by received forms.
        ShowSlips(" where SR = 'S' and Vnu = ? and SrNo = ?", {r.venue, r.srNo});
        if (AutoPrinting->isChecked()) report::printOut(document());
    } catch (const std::exception& e) {
        showError(e);
    }
}

void ProspectusSale::ShowSlips(const QString& condition, const QVariantList& params) {
    report::Document& doc = document();
    doc.setDataSource(college::ProspectusRows(condition, params));
    doc.discardSavedData();
    CRViewer1->setReportSource(&doc);
    CRViewer1->setZoom(110);
    CRViewer1->viewReport();
}

void ProspectusSale::AMButton1_Click() {
    try {
        if (!TxtFndRcept->text().isEmpty()) {
            const std::optional<qint64> n = rt::TypedWholeNumber(TxtFndRcept->text());
            if (!n) return refuse("Invalid Recipt No");
            ShowSlips(" where SrNo = ?", {*n});
        } else if (!txtFndFrmNo->text().isEmpty()) {
            const std::optional<qint64> n = rt::TypedWholeNumber(txtFndFrmNo->text());
            if (!n) return refuse("Invalid Form No");
            ShowSlips(" where FrmNo = ?", {*n});
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

// The scroll is registered modeless (the receiving's opening); from the sale it opens modal.
void ProspectusSale::AMButton2_Click() {
    QWidget* w = ui::FormRegistry::load("Clg_PrsScroll");
    if (!w) {
        core::tellFormNotAvailable("Clg_PrsScroll");
        return;
    }
    if (!w->isVisible()) {
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
    }
    w->raise();
    w->activateWindow();
}
