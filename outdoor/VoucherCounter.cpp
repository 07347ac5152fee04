#include "outdoor/PatientStore.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherStore.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MainWindow.h"
#include "core/services/Messages.h"
#include "core/services/PatientFrame.h"
#include "core/startup/Session.h"
#include "outdoor/PatientAge.h"
#include "platform/data/Data.h"
#include "platform/runtime/Error.h"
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

// The outdoor counter's row of differences: services by type without item data, the grand total
// exact, the token emptied with the entry.
outdoor::CounterRules counterRules() {
    outdoor::CounterRules r;
    r.form = kForm;
    return r;
}

}  // namespace

VoucherCounter::VoucherCounter(QWidget* parent) : outdoor::CounterForm(counterRules(), parent) { buildControls(); }

void VoucherCounter::buildControls() {
    QWidget* b = body();
    auto* outer = new QGridLayout(b);
    outer->setContentsMargins(0, 0, 0, 0);  // the frame has its own; the counter must fit 768 lines
    outer->setVerticalSpacing(4);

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
    lines_ = new outdoor::VoucherLines(this);
    connect(lines_, &outdoor::VoucherLines::changed, this, [this](int fromRow) { showLines(fromRow); });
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
        // Two columns of three rows, so the whole counter fits a 1366 x 768 screen: the token and
        // the amounts the cashier reads and types on the left, credit, discount and the switch on
        // the right.
        r.add("Voucher No", txtTokenNo);
        r.add("Grand Total", txtGrandTotal);
        r.add("Cash", txtCash);
        g->addWidget(label(fraAccount, "Credit"), 0, 2);
        g->addWidget(txtCredit, 0, 3);
        g->addWidget(label(fraAccount, "Disc"), 1, 2);
        g->addLayout(disc, 1, 3);
        auto* sw = new QHBoxLayout;
        sw->addWidget(cmd100);
        sw->addWidget(cmd100Off);
        g->addLayout(sw, 2, 3);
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
        AServiceGrid->setMinimumHeight(70);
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
    FGrid->setMinimumHeight(110);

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

    connect(cmdNew, &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { ShowBilledOptions(false); }));
    connect(cmd100, &QPushButton::clicked, this, guarded([this] { cmd100_Click(); }));
    connect(cmd100Off, &QPushButton::clicked, this, guarded([this] { cmd100Off_Click(); }));
    wireGridAndServices();
    wirePatientLookUp();
    wireAutoVoucher();
    wireBrowsing();
}

// ---- life cycle ----

void VoucherCounter::Form_Load() {
    txtATokenNo->clear();
    AGridHead();
    setCaption(kCaption);
    txtFomCaption->setText(Caption() + " - Login -- > " + core::session().CurUser.toUpper() + "         Disc  -  " +
                           QString::number(core::session().DiscountedLoad));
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

bool VoucherCounter::MaySwitchFullDiscount(const QString& login) {
    const settings::Site& site = settings::site();
    const QString name = login.toUpper();
    if (name.isEmpty()) return false;
    for (const QString& allowed : {site.maintenanceUser, site.fullDiscountLogin1, site.fullDiscountLogin2})
        if (!allowed.isEmpty() && allowed.toUpper() == name) return true;
    return false;
}

void VoucherCounter::Clear() {
    // Clear empties the totals itself; the boxes it empties on the way must not refill them.
    holdTotals_ = true;
    const auto release = qScopeGuard([this] { holdTotals_ = false; });
    core::Proc p("Clear", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        const bool multiple = core::session().RightVcBilledMultiple;
        frmAutoVc->setVisible(multiple);
        cmdNewPatient->setVisible(multiple);
        framNewPatent->setVisible(multiple);
        p.at(20);
        const bool mayswitch = MaySwitchFullDiscount(core::session().CurUser);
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
        empty({txtNumtoTxt, TxtVoucherAmount, txtGrandTotal, txtVCDisc, txtDrComs, txtPatid, txtGrPrDis, txtTser, txtTrails,
               txtTrlDisc, txtSrvCat});
        lblSerachof->clear();
        p.at(70);
        core::ClearPatInfo(this);
        p.at(80);
        ClearForm();
        p.at(90);
        // Without the server no serial can be proposed (the save takes its own): the lists below are
        // still filled, or filled once it is back.
        p.runOrSkipWhileAway([this] { GenerateID(); });
        p.at(100);
        // The masters of the lists below and of the new-patient frame's areas (step 130), read
        // together: one round trip instead of one per list.
        const bool billedOnly = core::session().RightVcBilled && !core::session().RightVcCash;
        const QList<QComboBox*> lists = {CmbCorporates, cmbMarketingOff, cmbDiseases, CmbSrvType, CmbWards, CmbDrDept,
                                         cmbArea};
        const QList<MasterList> masters = {
            {"b_corprates", "Name", " WHERE Dsable = 0"},
            {"B_MarketingOfficers", "MO_Name", " WHERE Dsable = 0"},
            {"B_Disease", "D_Name", " WHERE Dsable = 0"},
            {"b_servicetype", "St_Name",
             billedOnly ? " where Dsable= 0 and (St_Name ='SENT OUT LABORATORY ' OR St_Name ='LABORATORY')"
                        : " where Dsable= 0"},
            {"str_clients", "CName", " where Dsable= 0  and ClntType='Dept'"},
            {"b_depts", "Dept_Name", " where Dsable= 0"},
            {"B_Areas", "Ar_Name", " where Dsable= 0"}};
        QList<QStringList> names;
        const bool read = ReadLists(masters, names);
        auto fill = [&](int i) {
            if (read) FillNames(lists[i], names[i]);
            else FillList(lists[i], {masters[i].table, masters[i].field, masters[i].condition});
        };
        // "None" (step 110) and "N/A" join their lists' entries as they are filled: nothing
        // happens between, and a list that already holds them all is left as it is.
        if (read) FillNames(CmbCorporates, names[0], {"None"});
        else fill(0);
        FillFixed(cmbPatCondition, {"Normal", "Emergency"});
        for (int i = 1; i <= 3; ++i) fill(i);
        if (read) {
            FillNames(CmbWards, names[4], {"N/A"});
        } else {
            fill(4);
            AddListItem(CmbWards, "N/A");
        }
        fill(5);
        p.at(110);
        if (!read) AddListItem(CmbCorporates, "None");
        // A master without the officer "NON" leaves the officer unchosen; the clearing goes on.
        ui::SetComboText(cmbMarketingOff, "NON");
        core::AfterRefill(this, cmbMarketingOff->objectName(), [this] { ChooseNoOfficer(); });
        ui::SetComboText(CmbCorporates, "None");
        ui::setListIndex(cmbPatCondition, 1);
        p.at(120);
        txtDate->setText(core::session().CurDateTime);
        p.at(130);
        ClearNewPat(read ? &names[6] : nullptr);
    });
}

void VoucherCounter::ClearNewPat(const QStringList* areas) {
    empty({txtregid, txtPName, txtSO, txtNID, txtAgeNew, txtAdress, txtPhone, txtComents, txtServiceRate});
    // Sex, age unit and area are emptied by their refill below (nothing watches them between), so
    // a list that already holds its entries keeps them.
    dtpDOB->setEmpty();
    FillFixed(cmbSex, {"Male", "Female"}, false);
    ui::SetComboText(cmbSex, "Male");
    FillFixed(cmbAge, outdoor::AgeUnits(), false);
    ui::SetComboText(cmbAge, "Year");
    FillFixed(CmbWDS, {"S / O", "D / O", "W / O"});
    ui::SetComboText(CmbWDS, "S / O");
    if (areas) FillNames(cmbArea, *areas);
    else FillList(cmbArea, {"B_Areas", "Ar_Name", " where Dsable= 0"});
    FndPatIDNew();
    framNewPatent->hide();
}

bool VoucherCounter::FndPatIDNew() {
    core::Proc p("FndPatIDNew", kForm, core::OwnerKind::Form);
    const bool ok = p.run([&] {
        p.at(10);
        const double max = outdoor::MaxPatientID();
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
    return ok;
}

short VoucherCounter::ChkVcEntry() {
    auto refuse = [](const QString& text) { ui::MsgBox(text, ui::vbInformation, "Velkor"); };
    if (txtPatientID->text().isEmpty()) {
        refuse("Please select Patient");
        return 1;
    }
    if (txtDate->text().isEmpty()) {
        refuse("Please select Date");
        return 1;
    }
    if (lines_->editing()) {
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
    // Written as typed: "1,0" is no cash amount here (never 1, never 10).
    if (!isNumber(txtCash->text())) {
        refuse("Enter valid Cash amount");
        return 1;
    }
    // A discount that is no number is a warning only: the save takes it as 0.
    if (!isNumber(txtGrPrDis->text())) {
        refuse("Invalid Discount");
        return 0;
    }
    if (txtVCDisc->text().isEmpty()) txtVCDisc->setText("0");
    if (!isNumber(txtVCDisc->text())) refuse("Invalid Discount");
    return 0;
}

void VoucherCounter::SetDiscColor() {
    QColor colour = QApplication::palette().color(QPalette::Button);
    const double discount = rt::Val(txtGrPrDis->text());
    if (discount == 40) colour = kDiscountedLoadColour;
    else if (discount > 0) colour = kDiscountColour;
    tint(this, colour);
}

void VoucherCounter::SetBackColour(BackColour colour) {
    switch (colour) {
    case BackColour::ButtonFace: tint(this, QApplication::palette().color(QPalette::Button)); break;
    case BackColour::DiscountedLoad: tint(this, kDiscountedLoadColour); break;
    case BackColour::FullDiscount: tint(this, kDiscountColour); break;
    }
}

// ---- the full-discount switch ----

void VoucherCounter::cmd100_Click() { switchFullDiscount("cmd100_Click", "100", "100 % Disc is On"); }

void VoucherCounter::cmd100Off_Click() { switchFullDiscount("cmd100Off_Click", "0", "100 % Disc is Off"); }

void VoucherCounter::switchFullDiscount(const QString& procedure, const QString& value, const QString& activity) {
    core::Proc p(procedure, kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            p.at(10);
            outdoor::SetDiscountForAll(value);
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

void VoucherCounter::cmdClear_Click() {
    if (core::MsgClear() == 1) Clear();
}

void VoucherCounter::cmdExit_Click() {
    if (core::MsgExit() == 1) Unload();
}
