#include "outdoor/Form1.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/ActivityLog.h"
#include "core/ErrorHandler.h"
#include "core/FormHelpers.h"
#include "core/Globals.h"
#include "core/Lists.h"
#include "core/Lookups.h"
#include "core/MainWindow.h"
#include "core/Messages.h"
#include "core/PatientFrame.h"
#include "outdoor/PatientAge.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace {

const QString kForm = QStringLiteral("Form1");
const QString kCaption = QStringLiteral("Vouchers Issue");

// The colours of the general discount: 40 % of the discounted load, any other discount.
const QColor kDiscountedLoadColour(0, 0xC0, 0);  // &HC000
const QColor kDiscountColour(0xC0, 0, 0);        // &HC0

ui::TextBox* textBox(QWidget* parent, const char* name, int maxLength = 0) {
    auto* t = new ui::TextBox(parent);
    t->setObjectName(name);
    if (maxLength) t->setMaxLength(maxLength);
    return t;
}

ui::TextBox* lockedBox(QWidget* parent, const char* name) {
    ui::TextBox* t = textBox(parent, name);
    t->setLocked(true);
    return t;
}

QComboBox* list(QWidget* parent, const char* name, int width = 18) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setMinimumContentsLength(width);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

ui::AMButton* button(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new ui::AMButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

void tint(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

// The cash, credit and grand-total boxes: large bold light-cyan figures on black.
void amountLook(ui::TextBox* t) {
    QPalette pal = t->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(0x80, 0xFF, 0xFF));
    t->setPalette(pal);
    QFont f = t->font();
    f.setBold(true);
    f.setPointSize(14);
    t->setFont(f);
}

// The voucher-type and location lists: red bold text.
void redBold(QComboBox* c) {
    QPalette pal = c->palette();
    pal.setColor(QPalette::Text, Qt::red);
    pal.setColor(QPalette::ButtonText, Qt::red);
    c->setPalette(pal);
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
}

// A row of caption / control pairs in a grid layout.
struct Rows {
    QGridLayout* grid;
    QWidget* parent;
    int row = 0;
    void add(const QString& caption, QWidget* w, QWidget* extra = nullptr) {
        QLabel* l = caption.isEmpty() ? nullptr : label(parent, caption);
        if (l) grid->addWidget(l, row, 0);
        if (extra) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(w, 1);
            pair->addWidget(extra);
            grid->addLayout(pair, row, 1);
        } else {
            grid->addWidget(w, row, 1);
        }
        if (l && w->isHidden()) l->hide();  // a hidden field hides its caption too
        ++row;
    }
};

}  // namespace

Form1::Form1(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName(kForm);
    buildControls();
}

void Form1::buildControls() {
    QWidget* b = body();
    auto* outer = new QGridLayout(b);

    // Patient navigation.
    fraPatient = new QGroupBox("     Patient Navigation", b);
    fraPatient->setObjectName("fraPatient");
    {
        auto* g = new QGridLayout(fraPatient);
        Rows r{g, fraPatient};
        txtPatid = textBox(fraPatient, "txtPatid");
        cmdNewPatient = button(fraPatient, "NEW  PAT", "cmdNewPatient");
        txtPatientID = lockedBox(fraPatient, "txtPatientID");
        lblSerachof = new QLabel(fraPatient);
        lblSerachof->setObjectName("lblSerachof");
        lblSerachof->setMinimumWidth(260);
        txtNIC = lockedBox(fraPatient, "txtNIC");
        txtage = lockedBox(fraPatient, "txtage");
        txtSex = lockedBox(fraPatient, "txtSex");
        txtadd = lockedBox(fraPatient, "txtadd");
        TxtRegOn = lockedBox(fraPatient, "TxtRegOn");
        cmbPatName = list(fraPatient, "cmbPatName");
        cmbPatName->hide();
        r.add("Patient ID", txtPatid, cmdNewPatient);
        r.add("Patient ID", txtPatientID);
        r.add("Patient Name", lblSerachof);
        r.add("NIC", txtNIC);
        r.add("Age", txtage, txtSex);
        g->addWidget(label(fraPatient, "Sex"), r.row - 1, 2);
        r.add("Address", txtadd);
        r.add("Registered On", TxtRegOn);
        g->addWidget(cmbPatName, r.row++, 1);
    }

    // Official information.
    fraOfficial = new QGroupBox("Offical Infomation", b);
    fraOfficial->setObjectName("fraOfficial");
    {
        auto* g = new QGridLayout(fraOfficial);
        Rows r{g, fraOfficial};
        CmbDrDept = list(fraOfficial, "CmbDrDept");
        cmbRefDoctor = list(fraOfficial, "cmbRefDoctor");
        cmbPatCondition = list(fraOfficial, "cmbPatCondition");
        CmbWards = list(fraOfficial, "CmbWards");
        CmbCorporates = list(fraOfficial, "CmbCorporates");
        cmbVcType = list(fraOfficial, "cmbVcType", 10);
        redBold(cmbVcType);
        cmbMarketingOff = list(fraOfficial, "cmbMarketingOff");
        cmbMarketingOff->hide();
        txtComents = textBox(fraOfficial, "txtComents");
        txtComents->hide();
        r.add("Department", CmbDrDept);
        r.add("Referred to Doctor", cmbRefDoctor);
        r.add("Patient Condition", cmbPatCondition);
        r.add("Ward", CmbWards);
        r.add("Corporates", CmbCorporates);
        r.add("Voucher Type", cmbVcType);
        r.add("Marketing Officer", cmbMarketingOff);
        r.add("Comments", txtComents);
    }

    // Service entry and the grid.
    fraService = new QFrame(b);
    fraService->setObjectName("fraService");
    {
        auto* g = new QGridLayout(fraService);
        CmbSrvType = list(fraService, "CmbSrvType");
        cmbService = list(fraService, "cmbService", 30);
        txtServiceRate = lockedBox(fraService, "txtServiceRate");
        txtTrails = textBox(fraService, "txtTrails");
        txtTotalAmount = lockedBox(fraService, "txtTotalAmount");
        const QStringList heads = {"Service Type", "Service", "Rate Rs", "Trails", "Total"};
        const QList<QWidget*> boxes = {CmbSrvType, cmbService, txtServiceRate, txtTrails, txtTotalAmount};
        for (int i = 0; i < boxes.size(); ++i) {
            g->addWidget(label(fraService, heads[i]), 0, i);
            g->addWidget(boxes[i], 1, i);
        }
        g->setColumnStretch(1, 1);
    }
    makeGrid("FGrid", b);
    CmdDeleteRow = button(b, "X", "CmdDeleteRow");

    // Account information.
    fraAccount = new QGroupBox("Account Information", b);
    fraAccount->setObjectName("fraAccount");
    {
        auto* g = new QGridLayout(fraAccount);
        Rows r{g, fraAccount};
        txtTokenNo = lockedBox(fraAccount, "txtTokenNo");
        txtGrandTotal = lockedBox(fraAccount, "txtGrandTotal");
        txtCredit = lockedBox(fraAccount, "txtCredit");
        txtCash = textBox(fraAccount, "txtCash");
        for (ui::TextBox* t : {txtGrandTotal, txtCredit, txtCash}) amountLook(t);
        txtGrPrDis = textBox(fraAccount, "txtGrPrDis", 3);
        txtGrPrDis->setEnabled(false);
        txtVCDisc = textBox(fraAccount, "txtVCDisc");
        txtVCDisc->setEnabled(false);
        cmd100 = button(fraAccount, "100 % On", "cmd100");
        cmd100Off = button(fraAccount, "100 % Off", "cmd100Off");
        auto* disc = new QHBoxLayout;
        disc->addWidget(txtGrPrDis);
        disc->addWidget(label(fraAccount, "%"));
        disc->addWidget(txtVCDisc);
        disc->addWidget(label(fraAccount, "Rs"));
        r.add("Voucher No", txtTokenNo);
        r.add("Grand Total", txtGrandTotal);
        r.add("Cash", txtCash);
        r.add("Credit", txtCredit);
        g->addWidget(label(fraAccount, "Disc"), r.row, 0);
        g->addLayout(disc, r.row++, 1);
        auto* sw = new QHBoxLayout;
        sw->addWidget(cmd100);
        sw->addWidget(cmd100Off);
        g->addLayout(sw, r.row++, 1);
    }

    // Billed options.
    frmeBilledOptions = new QFrame(b);
    frmeBilledOptions->setObjectName("frmeBilledOptions");
    frmeBilledOptions->setFrameShape(QFrame::StyledPanel);
    {
        auto* g = new QGridLayout(frmeBilledOptions);
        Rows r{g, frmeBilledOptions};
        txtBilledVcNo = textBox(frmeBilledOptions, "txtBilledVcNo");
        cmbLocation = list(frmeBilledOptions, "cmbLocation", 12);
        redBold(cmbLocation);
        AMButton2 = button(frmeBilledOptions, "Cancel", "AMButton2");
        r.add("Billed Vc No", txtBilledVcNo);
        r.add("Location", cmbLocation);
        g->addWidget(AMButton2, r.row++, 1);
    }

    // Auto voucher.
    frmAutoVc = new QGroupBox("Auto Voucher", b);
    frmAutoVc->setObjectName("frmAutoVc");
    tint(frmAutoVc, QColor(0xC0, 0xFF, 0xC0));
    {
        auto* g = new QGridLayout(frmAutoVc);
        txtATokenNo = textBox(frmAutoVc, "txtATokenNo");
        AServiceGrid = makeGrid("AServiceGrid", frmAutoVc);
        AServiceGrid->setMinimumHeight(90);
        cmdAMake = button(frmAutoVc, "&Make", "cmdAMake");
        g->addWidget(label(frmAutoVc, "Token No"), 0, 0);
        g->addWidget(txtATokenNo, 0, 1);
        g->addWidget(cmdAMake, 0, 2);
        g->addWidget(AServiceGrid, 1, 0, 1, 3);
    }

    // New-patient registration.
    framNewPatent = new QGroupBox("New Patient Registration", b);
    framNewPatent->setObjectName("framNewPatent");
    tint(framNewPatent, QColor(0xFF, 0xC0, 0xFF));
    {
        auto* g = new QGridLayout(framNewPatent);
        Rows r{g, framNewPatent};
        txtPatienID = lockedBox(framNewPatent, "txtPatienID");
        txtregid = lockedBox(framNewPatent, "txtregid");
        txtPName = textBox(framNewPatent, "txtPName");
        CmbWDS = list(framNewPatent, "CmbWDS", 6);
        txtSO = textBox(framNewPatent, "txtSO");
        txtNID = textBox(framNewPatent, "txtNID");
        txtAgeNew = textBox(framNewPatent, "txtAgeNew");
        cmbAge = list(framNewPatent, "cmbAge", 8);
        cmbSex = list(framNewPatent, "cmbSex", 8);
        txtPhone = textBox(framNewPatent, "txtPhone");
        txtAdress = textBox(framNewPatent, "txtAdress");
        dtpDOB = new ui::DateBox(framNewPatent);
        dtpDOB->setObjectName("dtpDOB");
        dtpDOB->setCheckBox(true);
        dtpDOB->setEmpty();
        cmbArea = list(framNewPatent, "cmbArea");
        cmdSaveNewPat = button(framNewPatent, "&Save", "cmdSaveNewPat");
        cmdClearNewPat = button(framNewPatent, "&Clear", "cmdClearNewPat");
        r.add("Registration ID", txtPatienID, txtregid);
        r.add("Pat Name", txtPName);
        r.add("", CmbWDS, txtSO);
        r.add("National ID", txtNID);
        r.add("Age", txtAgeNew, cmbAge);
        r.add("Sex", cmbSex);
        r.add("Phone", txtPhone);
        r.add("Address", txtAdress);
        r.add("DOB", dtpDOB);
        lblArea = label(framNewPatent, "Area");
        g->addWidget(lblArea, r.row, 0);
        g->addWidget(cmbArea, r.row++, 1);
        lblArea->hide();
        cmbArea->hide();
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(cmdSaveNewPat);
        buttons->addWidget(cmdClearNewPat);
        g->addLayout(buttons, r.row++, 1);
    }

    // Hidden fields.
    txtDate = textBox(b, "txtDate");
    txtTser = textBox(b, "txtTser");
    cmbDiseases = list(b, "cmbDiseases");
    txtDrComs = textBox(b, "txtDrComs");
    TxtVoucherAmount = textBox(b, "TxtVoucherAmount");
    txtNumtoTxt = textBox(b, "txtNumtoTxt");
    txtTrlDisc = textBox(b, "txtTrlDisc");
    TxtServiceDisc = lockedBox(b, "TxtServiceDisc");
    txtarea = textBox(b, "txtarea");
    for (QWidget* w : std::initializer_list<QWidget*>{txtDate, txtTser, cmbDiseases, txtDrComs, TxtVoucherAmount,
                                                      txtNumtoTxt, txtTrlDisc, TxtServiceDisc, txtarea})
        w->hide();

    // Regions: patient and official information side by side, the service entry and grid below,
    // account information with the smaller frames at the foot.
    outer->addWidget(fraPatient, 0, 0);
    outer->addWidget(fraOfficial, 0, 1);
    outer->addWidget(framNewPatent, 0, 2, 2, 1);
    outer->addWidget(fraService, 1, 0, 1, 2);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(FGrid, 1);
    gridRow->addWidget(CmdDeleteRow, 0, Qt::AlignTop);
    outer->addLayout(gridRow, 2, 0, 1, 2);
    outer->addWidget(frmAutoVc, 2, 2);
    outer->addWidget(fraAccount, 3, 0);
    outer->addWidget(frmeBilledOptions, 3, 1, Qt::AlignTop);
    FGrid->setMinimumHeight(140);

    // The buttons, the standard three among them, in the free corner beside the account frame.
    txtSrvCat = textBox(b, "txtSrvCat");
    txtSrvCat->setReadOnly(true);
    CmdBack = button(b, "<<", "CmdBack");
    CmdForward = button(b, ">>", "CmdForward");
    cmdNew = button(b, "&New", "cmdNew");
    auto* buttons = new QGridLayout;
    int col = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{CmdBack, CmdForward, cmdNew}) buttons->addWidget(w, 0, col++);
    col = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSAVE, cmdClear, cmdExit}) {
        buttonRow()->removeWidget(w);
        buttons->addWidget(w, 1, col++);
    }
    buttons->addWidget(txtSrvCat, 2, 0, 1, 3);
    buttons->setRowStretch(3, 1);
    outer->addLayout(buttons, 3, 2);

    // Enter moves in the order of entry; the cash box hands over to the save button.
    setEnterOrder({txtPatid, CmbDrDept, cmbRefDoctor, cmbPatCondition, CmbWards, CmbCorporates, CmbSrvType, cmbService,
                   txtTrails, txtTotalAmount, txtCash});
    onEnter(txtCash, [this] { cmdSAVE->setFocus(Qt::OtherFocusReason); });

    connect(cmdNew, &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(cmd100, &QPushButton::clicked, this, guarded([this] { cmd100_Click(); }));
    connect(cmd100Off, &QPushButton::clicked, this, guarded([this] { cmd100Off_Click(); }));
    connect(txtCash, &ui::TextBox::Change, this, guarded([this] { if (!holdTotals_) FndCredit(); }));
    connect(txtGrPrDis, &ui::TextBox::Change, this, guarded([this] { if (!holdTotals_) FndCredit(); }));
    wireGridAndServices();
    wirePatientLookUp();
}

// ---- lists ----

void Form1::FillList(QComboBox* list, const QString& table, const QString& field, const QString& condition,
                     const QVariantList& params) {
    core::FillCombo(this, list->objectName(), table, field, 1000, condition, false, params);
    ui::SortItems(list);
}

void Form1::FillFixed(QComboBox* list, const QStringList& items, bool sorted) {
    const QSignalBlocker hold(list);
    list->clear();
    ui::AddItems(list, items);
    if (sorted) ui::SortItems(list);
    list->setCurrentIndex(-1);
}

void Form1::AddListItem(QComboBox* list, const QString& text) {
    const QSignalBlocker hold(list);
    const bool unchosen = list->currentIndex() < 0;
    list->addItem(text);
    if (unchosen) list->setCurrentIndex(-1);
    ui::SortItems(list);
}

// ---- life cycle ----

void Form1::Form_Load() {
    txtATokenNo->clear();
    AGridHead();
    setCaption(kCaption);
    txtFomCaption->setText(Caption() + " - Login -- > " + core::CurUser.toUpper() + "         Disc  -  " +
                           QString::number(core::DiscountedLoad));
    // The strip takes the main window's background; without a main window it keeps the form's own.
    if (MainWindow* main = MainWindow::instance()) {
        txtFomCaption->setStyleSheet(QString());
        QPalette pal = txtFomCaption->palette();
        pal.setColor(QPalette::Base, main->backgroundColor());
        pal.setColor(QPalette::Text, Qt::white);
        txtFomCaption->setPalette(pal);
    }
    Clear();
}

bool Form1::MaySwitchFullDiscount(const QString& login) {
    const settings::Site& site = settings::site();
    const QString name = login.toUpper();
    if (name.isEmpty()) return false;
    for (const QString& allowed : {site.maintenanceUser, site.fullDiscountLogin1, site.fullDiscountLogin2})
        if (!allowed.isEmpty() && allowed.toUpper() == name) return true;
    return false;
}

void Form1::Clear() {
    // Clear empties the totals itself; the boxes it empties on the way must not refill them.
    holdTotals_ = true;
    const auto release = qScopeGuard([this] { holdTotals_ = false; });
    core::Proc p("Clear", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        const bool multiple = core::RightVcBilledMultiple;
        frmAutoVc->setVisible(multiple);
        cmdNewPatient->setVisible(multiple);
        framNewPatent->setVisible(multiple);
        p.at(20);
        const bool mayswitch = MaySwitchFullDiscount(core::CurUser);
        cmd100->setVisible(mayswitch);
        cmd100Off->setVisible(mayswitch);
        p.at(30);
        ShowBilledOptions(false);
        txtBilledVcNo->clear();
        p.at(40);
        core::FillVcTypeList(this, "cmbVcType");
        ui::SortItems(cmbVcType);
        core::FillLocationList(this, "cmbLocation");
        ui::SortItems(cmbLocation);
        ui::SetComboText(cmbVcType, core::kVcTypeTavk);
        ui::SetComboText(cmbLocation, core::kLocationTavk);
        p.at(50);
        GridHead();
        cmdSAVE->setEnabled(true);
        p.at(60);
        for (ui::TextBox* t : {txtNumtoTxt, TxtVoucherAmount, txtGrandTotal, txtVCDisc, txtDrComs, txtPatid, txtGrPrDis,
                               txtTser, txtTrails, txtTrlDisc, txtSrvCat})
            t->clear();
        lblSerachof->clear();
        p.at(70);
        core::ClearPatInfo(this);
        p.at(80);
        ClearForm();
        p.at(90);
        GenerateID();
        p.at(100);
        FillList(CmbCorporates, "b_corprates", "Name", " WHERE Dsable = 0");
        FillFixed(cmbPatCondition, {"Normal", "Emergency"});
        FillList(cmbMarketingOff, "B_MarketingOfficers", "MO_Name", " WHERE Dsable = 0");
        FillList(cmbDiseases, "B_Disease", "D_Name", " WHERE Dsable = 0");
        const bool billedOnly = core::RightVcBilled && !core::RightVcCash;
        FillList(CmbSrvType, "b_servicetype", "St_Name",
                 billedOnly ? " where Dsable= 0 and (St_Name ='SENT OUT LABORATORY ' OR St_Name ='LABORATORY')"
                            : " where Dsable= 0");
        FillList(CmbWards, "str_clients", "CName", " where Dsable= 0  and ClntType='Dept'");
        AddListItem(CmbWards, "N/A");
        FillList(CmbDrDept, "b_depts", "Dept_Name", " where Dsable= 0");
        p.at(110);
        AddListItem(CmbCorporates, "None");
        // A master without the officer "NON" leaves the officer unchosen; the clearing goes on.
        ui::SetComboText(cmbMarketingOff, "NON");
        ui::SetComboText(CmbCorporates, "None");
        ui::setListIndex(cmbPatCondition, 1);
        p.at(120);
        txtDate->setText(core::CurDateTime);
        p.at(130);
        ClearNewPat();
    });
}

void Form1::ClearForm() {
    run([&] {
        for (ui::TextBox* t : {txtServiceRate, TxtServiceDisc, txtTotalAmount, txtCash, txtCredit, txtTokenNo}) t->clear();
        for (QComboBox* c : {cmbMarketingOff, cmbRefDoctor, CmbCorporates, cmbDiseases, cmbPatCondition, cmbService})
            ui::setListIndex(c, -1);
        txtComents->clear();
    });
}

void Form1::ClearNewPat() {
    for (ui::TextBox* t : {txtregid, txtPName, txtSO, txtNID, txtAgeNew, txtAdress, txtPhone, txtComents, txtServiceRate})
        t->clear();
    cmbArea->clear();
    cmbAge->clear();
    cmbSex->clear();
    dtpDOB->setEmpty();
    FillFixed(cmbSex, {"Male", "Female"}, false);
    ui::SetComboText(cmbSex, "Male");
    FillFixed(cmbAge, outdoor::AgeUnits(), false);
    ui::SetComboText(cmbAge, "Year");
    FillFixed(CmbWDS, {"S / O", "D / O", "W / O"});
    ui::SetComboText(CmbWDS, "S / O");
    FillList(cmbArea, "B_Areas", "Ar_Name", " where Dsable= 0");
    FndPatIDNew();
    framNewPatent->hide();
}

void Form1::FndPatIDNew() {
    core::Proc p("FndPatIDNew", kForm, core::OwnerKind::Form);
    const bool ok = p.run([&] {
        p.at(10);
        const double max = core::FndMaxValue("P_ID", "Patient_Information", "");
        p.at(20);
        txtregid->setText(max > -1 ? QString::number(qint64(max) + 1) : QStringLiteral("1000"));
        p.at(30);
        txtPatienID->setText("OPD-" + txtregid->text());
    });
    if (!ok) {
        // A number proposed from a failed look-up would be a guess.
        txtregid->clear();
        txtPatienID->clear();
    }
}

short Form1::ChkVcEntry() {
    auto refuse = [](const QString& text) { ui::MsgBox(text, ui::vbInformation, "Velkor"); };
    if (txtPatientID->text().isEmpty()) {
        refuse("Please select Patient");
        return 1;
    }
    if (txtDate->text().isEmpty()) {
        refuse("Please select Date");
        return 1;
    }
    if (EditFlag == 1) {
        refuse("Please Add / remove edited row");
        return 1;
    }
    if (ui::ListIndex(cmbDiseases) < 0 || ui::ListIndex(cmbPatCondition) < 0 || ui::ListIndex(CmbCorporates) < 0) {
        refuse("Fill form completely");
        return 1;
    }
    for (ui::TextBox* t : {txtServiceRate, TxtServiceDisc, txtTotalAmount, txtCash, txtCredit}) {
        if (t->text().isEmpty()) {
            refuse("Fill form completely");
            return 1;
        }
    }
    if (!rt::IsNumeric(txtCash->text())) {
        refuse("Enter valid Cash amount");
        return 1;
    }
    // A discount that is no number is a warning only: the save takes it as 0.
    if (!rt::IsNumeric(txtGrPrDis->text())) {
        refuse("Invalid Discount");
        return 0;
    }
    if (txtVCDisc->text().isEmpty()) txtVCDisc->setText("0");
    if (!rt::IsNumeric(txtVCDisc->text())) refuse("Invalid Discount");
    return 0;
}

void Form1::SetDiscColor() {
    QColor colour = QApplication::palette().color(QPalette::Button);
    const double discount = rt::Val(txtGrPrDis->text());
    if (discount == 40) colour = kDiscountedLoadColour;
    else if (discount > 0) colour = kDiscountColour;
    tint(this, colour);
}

void Form1::SetBackColour(BackColour colour) {
    switch (colour) {
    case BackColour::ButtonFace: tint(this, QApplication::palette().color(QPalette::Button)); break;
    case BackColour::DiscountedLoad: tint(this, kDiscountedLoadColour); break;
    case BackColour::FullDiscount: tint(this, kDiscountColour); break;
    }
}

// ---- the full-discount switch ----

void Form1::cmd100_Click() { switchFullDiscount("cmd100_Click", "100", "100 % Disc is On"); }

void Form1::cmd100Off_Click() { switchFullDiscount("cmd100Off_Click", "0", "100 % Disc is Off"); }

void Form1::switchFullDiscount(const QString& procedure, const QString& value, const QString& activity) {
    core::Proc p(procedure, kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            const int rows = core::MainConn.Execute("UPDATE mislenousN SET VALUE = ? WHERE Descp=?",
                                                    {value, QStringLiteral("TempDiscForAll")});
            // Only the login of one year creates the row; without it the switch would log a change
            // that never happened.
            if (rows == 0)
                core::MainConn.Execute("INSERT INTO mislenousN (Descp,Value) VALUES (?,?)",
                                       {QStringLiteral("TempDiscForAll"), value});
            p.at(20);
            core::cEvent(activity);
            p.at(30);
            core::FndDiscForAll();
            p.at(40);
            Unload();
        },
        false);
}

// ---- buttons ----

void Form1::cmdClear_Click() {
    if (core::MsgClear() == 1) Clear();
}

void Form1::cmdExit_Click() {
    if (core::MsgExit() == 1) Unload();
}
