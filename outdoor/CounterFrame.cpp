#include "outdoor/CounterFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopeGuard>

#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/services/PatientFrame.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/System.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace outdoor {

namespace {

using G = ui::FlexGrid;

// Caption / control rows of a panel; a hidden control hides its caption too.
struct Rows {
    QGridLayout* grid;
    QWidget* parent;
    int row = 0;
    QLabel* add(const QString& caption, QWidget* w, QWidget* extra = nullptr) {
        auto* l = new QLabel(caption, parent);
        grid->addWidget(l, row, 0);
        if (extra) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(w, 1);
            pair->addWidget(extra);
            grid->addLayout(pair, row, 1);
        } else {
            grid->addWidget(w, row, 1);
        }
        ++row;
        return l;
    }
};

}  // namespace

const CounterVariant& MedicineVariant() {
    static const CounterVariant v = [] {
        CounterVariant m;
        m.form = QStringLiteral("MedVoucherRep");
        m.caption = QStringLiteral("Medicine Vouchers Issue");
        m.lineTypes = kSurgicalItemTypes;
        m.itemsOfType = kHospitalItemsOfType;
        m.columns = {
            {"Sr #", 700, G::flexAlignCenterCenter, LineSource::Number, "SrNo"},
            {"Medicine Type", 2200, G::flexAlignLeftCenter, LineSource::LineType, "SrvType"},
            {"Medicine Name", 4400, G::flexAlignLeftCenter, LineSource::Item, "Srvice"},
            {"Rate", 900, G::flexAlignCenterCenter, LineSource::Rate, "Rate"},
            {"Trail", 800, G::flexAlignCenterCenter, LineSource::Quantity, "Trail"},
            {"Disc Rs", 0, G::flexAlignCenterCenter, LineSource::RupeeDisc, "TrlDisc"},
            {"Disc", 0, G::flexAlignCenterCenter, LineSource::PercentDisc, "Disc"},
            {"Amount", 1200, G::flexAlignCenterCenter, LineSource::Amount, "Amount"},
            {"", 0, G::flexAlignLeftTop, LineSource::Commission, "DrComs"},
            {"Med ID", 1000, G::flexAlignLeftCenter, LineSource::ItemKey, "MedcID"},
        };
        return m;
    }();
    return v;
}

const CounterVariant& CampVariant() {
    static const CounterVariant v = [] {
        CounterVariant c;
        c.form = QStringLiteral("A_FreCamp");
        c.caption = QStringLiteral("Vouchers Issue");
        c.fixedLineType = QStringLiteral("GyneCamp");
        c.itemsOfType = kServicesOfType;
        c.itemKeyData = false;
        c.fixedDepartment = QStringLiteral("GYNECOLOGY");
        c.voucherTypes = false;
        c.patientNameShown = true;
        c.flooredTotal = false;
        c.duplicateFocusToItem = false;
        c.serviceRates = true;
        c.columns = MedicineVariant().columns.mid(0, 9);
        c.columns[1].caption = QStringLiteral("Service Type");
        c.columns[2].caption = QStringLiteral("Service Name");
        return c;
    }();
    return v;
}

const CounterVariant& ReturnVariant() {
    static const CounterVariant v = [] {
        CounterVariant r;
        r.form = QStringLiteral("MedVcRet");
        r.caption = QStringLiteral("MEDICINE RETURN");
        r.lineTypes = kSurgicalItemTypes;
        r.itemsOfType = kHospitalItemsOfType;
        r.voucherTypes = false;
        r.enablesSave = false;
        r.clearFormEmptiesToken = false;
        r.opensLines = false;
        r.returnLines = true;
        r.columns = MedicineVariant().columns;
        for (int c : {1, 3, 5, 6, 7, 8, 9}) r.columns[c].twips = 0;
        r.columns[4].twips = 1000;
        r.columns.append({"Ret Qty", 1000, G::flexAlignLeftCenter, LineSource::ReturnQuantity, ""});
        r.columns.append({"Ret Amount", 1500, G::flexAlignLeftCenter, LineSource::ReturnAmount, ""});
        return r;
    }();
    return v;
}

CounterRules RulesOf(const CounterVariant& variant) {
    CounterRules r;
    r.form = variant.form;
    r.tokenPrefix = variant.tokenPrefix;
    r.firstSerial = variant.firstSerial;
    r.itemsOfType = variant.itemsOfType;
    r.itemKeyData = variant.itemKeyData;
    r.flooredTotal = variant.flooredTotal;
    r.clearFormEmptiesToken = variant.clearFormEmptiesToken;
    return r;
}

CounterFrame::CounterFrame(const CounterVariant& variant, QWidget* parent)
    : CounterForm(RulesOf(variant), parent), variant_(variant) {
    buildControls();
}

int CounterFrame::columnOf(LineSource source) const {
    for (int c = 0; c < variant_.columns.size(); ++c)
        if (variant_.columns[c].source == source) return c;
    return -1;
}

void CounterFrame::buildControls() {
    QWidget* b = body();
    auto* outer = new QGridLayout(b);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setVerticalSpacing(4);

    fraPatient = new QGroupBox("Patient Navigation", b);
    fraPatient->setObjectName("fraPatient");
    {
        auto* g = new QGridLayout(fraPatient);
        Rows r{g, fraPatient};
        txtPatid = textBox(fraPatient, "txtPatid");
        AMButton1 = button(fraPatient, "Patient's &Registration", "AMButton1");
        cmbPatName = list(fraPatient, "cmbPatName");
        txtPatientID = lockedBox(fraPatient, "txtPatientID");
        txtNIC = lockedBox(fraPatient, "txtNIC");
        txtage = lockedBox(fraPatient, "txtage");
        TxtRegOn = lockedBox(fraPatient, "TxtRegOn");
        txtadd = lockedBox(fraPatient, "txtadd");
        txtSex = lockedBox(fraPatient, "txtSex");
        lblSerachof = new QLabel(fraPatient);
        lblSerachof->setObjectName("lblSerachof");
        lblSerachof->setMinimumWidth(240);
        r.add("Patient ID", txtPatid, AMButton1);
        lblPatName = r.add("Patient Name", cmbPatName);
        r.add("Patient ID", txtPatientID);
        g->addWidget(lblSerachof, r.row++, 0, 1, 2);
        r.add("NIC", txtNIC);
        r.add("Age", txtage, txtSex);
        r.add("Registered On", TxtRegOn);
        r.add("Address", txtadd);
        cmbPatName->setVisible(variant_.patientNameShown);
        lblPatName->setVisible(variant_.patientNameShown);
    }

    fraOfficial = new QGroupBox("Offical Infomation", b);
    fraOfficial->setObjectName("fraOfficial");
    {
        auto* g = new QGridLayout(fraOfficial);
        Rows r{g, fraOfficial};
        CmbDrDept = list(fraOfficial, "CmbDrDept");
        cmbRefDoctor = list(fraOfficial, "cmbRefDoctor");
        cmbMarketingOff = list(fraOfficial, "cmbMarketingOff");
        cmbDiseases = list(fraOfficial, "cmbDiseases");
        cmbPatCondition = list(fraOfficial, "cmbPatCondition");
        CmbCorporates = list(fraOfficial, "CmbCorporates");
        txtComents = textBox(fraOfficial, "txtComents");
        r.add("Department", CmbDrDept);
        r.add("Referred to Doctor", cmbRefDoctor);
        r.add("Marketing Officer", cmbMarketingOff);
        r.add("Disease", cmbDiseases);
        r.add("Patient Condition", cmbPatCondition);
        r.add("Corporates", CmbCorporates);
        r.add("Comments", txtComents);
    }

    fraAccount = new QGroupBox("Account Information", b);
    fraAccount->setObjectName("fraAccount");
    {
        auto* g = new QGridLayout(fraAccount);
        Rows r{g, fraAccount};
        cmbVcType = list(fraAccount, "cmbVcType", 10);
        txtTokenNo = lockedBox(fraAccount, "txtTokenNo");
        txtCash = textBox(fraAccount, "txtCash");
        txtCredit = lockedBox(fraAccount, "txtCredit");
        txtVCDisc = textBox(fraAccount, "txtVCDisc");
        txtVCDisc->setEnabled(false);
        txtGrPrDis = textBox(fraAccount, "txtGrPrDis", 2);
        txtGrPrDis->setEnabled(false);
        txtGrandTotal = lockedBox(fraAccount, "txtGrandTotal");
        TxtVoucherAmount = lockedBox(fraAccount, "TxtVoucherAmount");
        auto* disc = new QHBoxLayout;
        disc->addWidget(txtVCDisc);
        disc->addWidget(new QLabel("Rs", fraAccount));
        disc->addWidget(txtGrPrDis);
        disc->addWidget(new QLabel("%", fraAccount));
        QLabel* typeCaption = r.add("Voucher Type", cmbVcType);
        r.add("Voucher No", txtTokenNo);
        r.add("Cash", txtCash);
        r.add("Credit", txtCredit);
        g->addWidget(new QLabel("Disc", fraAccount), r.row, 0);
        g->addLayout(disc, r.row++, 1);
        r.add("Grand Total", txtGrandTotal);
        QLabel* amountCaption = r.add("Total Amount", TxtVoucherAmount);
        TxtVoucherAmount->setVisible(variant_.returnLines);
        amountCaption->setVisible(variant_.returnLines);
        cmbVcType->setVisible(variant_.voucherTypes);
        typeCaption->setVisible(variant_.voucherTypes);
    }

    fraLines = new QFrame(b);
    fraLines->setObjectName("fraLines");
    {
        auto* g = new QGridLayout(fraLines);
        g->setContentsMargins(0, 0, 0, 0);
        CmbSrvType = list(fraLines, "CmbSrvType");
        cmbService = list(fraLines, "cmbService", 30);
        txtServiceRate = lockedBox(fraLines, "txtServiceRate");
        txtTrails = textBox(fraLines, "txtTrails");
        txtTotalAmount = lockedBox(fraLines, "txtTotalAmount");
        const QStringList heads = {"Service Type", "Service", "Rate Rs", "Trails", "Total"};
        const QList<QWidget*> boxes = {CmbSrvType, cmbService, txtServiceRate, txtTrails, txtTotalAmount};
        for (int i = 0; i < boxes.size(); ++i) {
            g->addWidget(new QLabel(heads[i], fraLines), 0, i);
            g->addWidget(boxes[i], 1, i);
        }
        g->setColumnStretch(1, 1);
        makeGrid("FGrid", fraLines);
        FGrid->setMinimumHeight(150);
        g->addWidget(FGrid, 2, 0, 1, 5);

        frmeBilledOptions = new QFrame(fraLines);
        frmeBilledOptions->setObjectName("frmeBilledOptions");
        frmeBilledOptions->setFrameShape(QFrame::StyledPanel);
        auto* bg = new QHBoxLayout(frmeBilledOptions);
        cmbLocation = list(frmeBilledOptions, "cmbLocation", 12);
        txtBilledVcNo = textBox(frmeBilledOptions, "txtBilledVcNo");
        cmdBilledCancel = button(frmeBilledOptions, "Cancel", "AMButton2");
        bg->addWidget(new QLabel("Location", frmeBilledOptions));
        bg->addWidget(cmbLocation);
        bg->addWidget(new QLabel("Billed Vc No", frmeBilledOptions));
        bg->addWidget(txtBilledVcNo);
        bg->addWidget(cmdBilledCancel);
        g->addWidget(frmeBilledOptions, 3, 0, 1, 5);
        frmeBilledOptions->hide();
    }
    lines_ = new CounterLines(int(variant_.columns.size()), columnOf(LineSource::Item), this);
    connect(lines_, &CounterLines::changed, this, [this](int fromRow) { showLines(fromRow); });

    // Never visible.
    txtarea = textBox(b, "txtarea");
    txtTser = textBox(b, "txtTser");
    txtDrComs = lockedBox(b, "txtDrComs");
    txtDate = lockedBox(b, "txtDate");
    TxtServiceDisc = lockedBox(b, "TxtServiceDisc");
    txtTrlDisc = textBox(b, "txtTrlDisc");
    txtNumtoTxt = textBox(b, "txtNumtoTxt");
    for (QWidget* w : std::initializer_list<QWidget*>{txtarea, txtTser, txtDrComs, txtDate, TxtServiceDisc, txtTrlDisc,
                                                      txtNumtoTxt})
        w->hide();

    // The buttons: the standard three with browse, new and the line delete.
    CmdBack = button(b, "<<", "CmdBack");
    CmdForward = button(b, ">>", "CmdForward");
    cmdNew = button(b, "&New", "cmdNew");
    CmdDeleteRow = button(b, "", "CmdDeleteRow");
    CmdDeleteRow->setToolTip("Delete the line taken out for correction");
    CmdDeleteRow->setText("X");
    txtSrvCat = lockedBox(b, "txtSrvCat");
    txtSrvCat->setMaximumWidth(200);
    txtSrvCat->setVisible(variant_.serviceRates);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSAVE, cmdClear, cmdExit}) {
        buttonRow()->removeWidget(w);
        buttons->addWidget(w);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{CmdBack, CmdForward, cmdNew, CmdDeleteRow}) buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(txtSrvCat);

    outer->addWidget(fraPatient, 0, 0);
    outer->addWidget(fraOfficial, 0, 1);
    outer->addWidget(fraAccount, 0, 2);
    outer->addWidget(fraLines, 1, 0, 1, 3);
    outer->addLayout(buttons, 2, 0, 1, 3);

    if (variant_.returnLines) hideEntry();

    setEnterOrder({txtPatid, CmbDrDept, cmbMarketingOff, cmbRefDoctor, cmbDiseases, cmbPatCondition, CmbCorporates,
                   txtComents, CmbSrvType, cmbService, txtTrails, txtCash});

    connect(cmdNew, &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(AMButton1, &QPushButton::clicked, this, guarded([] { ui::FormRegistry::open("Form2"); }));
    onEnter(txtPatid, [this] { txtPatid_KeyPress(13); });
    onEnter(cmbPatName, [this] { txtPatid->clear(); });
    wireLists();
    wireLines();
    wireBrowsing();
}

namespace {

// Hides every control of a panel's row that holds `w` (with its caption).
void hideRowOf(QWidget* panel, QWidget* w) {
    auto* g = qobject_cast<QGridLayout*>(panel->layout());
    if (!g) return;
    int row = -1;
    for (int i = 0; i < g->count() && row < 0; ++i) {
        QLayoutItem* it = g->itemAt(i);
        if (it->widget() == w || (it->layout() && it->layout()->indexOf(w) >= 0)) {
            int r, c, rs, cs;
            g->getItemPosition(i, &r, &c, &rs, &cs);
            row = r;
        }
    }
    if (row < 0) return;
    for (int c = 0; c < g->columnCount(); ++c) {
        QLayoutItem* it = g->itemAtPosition(row, c);
        if (!it) continue;
        if (it->widget()) it->widget()->hide();
        if (QLayout* l = it->layout())
            for (int i = 0; i < l->count(); ++i)
                if (l->itemAt(i)->widget()) l->itemAt(i)->widget()->hide();
    }
}

}  // namespace

void CounterFrame::hideEntry() {
    for (QWidget* w : std::initializer_list<QWidget*>{txtPatid, txtNIC}) hideRowOf(fraPatient, w);
    txtSex->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{txtCash, txtCredit, txtVCDisc, txtGrandTotal}) hideRowOf(fraAccount, w);
    auto* g = static_cast<QGridLayout*>(fraLines->layout());
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 2; ++r)
            if (QLayoutItem* it = g->itemAtPosition(r, c); it && it->widget()) it->widget()->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{CmdBack, CmdForward, cmdNew, CmdDeleteRow}) w->hide();
    txtTokenNo->setLocked(false);
}

void CounterFrame::wireLists() {
    // On the return the cash box and the line entry are never shown: doctor and client go to the save.
    wireShared(variant_.returnLines ? static_cast<QWidget*>(cmdSAVE) : cmbService,
               variant_.returnLines ? static_cast<QWidget*>(cmdSAVE) : txtCash);
    onEnter(cmbMarketingOff, [this] { cmbRefDoctor->setFocus(Qt::OtherFocusReason); });
    onEnter(cmbDiseases, [this] { cmbPatCondition->setFocus(Qt::OtherFocusReason); });
    onEnter(CmbSrvType, [this] { moveNext(CmbSrvType); });
}

// ---- life cycle ----

void CounterFrame::Form_Load() {
    setCaption(variant_.caption);
    run([this] { Clear(); });
}

void CounterFrame::Clear() {
    // Clear empties the totals itself; the boxes it empties on the way must not refill them.
    holdTotals_ = true;
    const auto release = qScopeGuard([this] { holdTotals_ = false; });
    GridHead();
    if (variant_.enablesSave) cmdSAVE->setEnabled(true);
    empty({txtNumtoTxt, TxtVoucherAmount, txtGrandTotal, txtVCDisc, txtDrComs, txtPatid, txtGrPrDis, txtTser, txtTrails,
           txtTrlDisc, txtSrvCat});
    lblSerachof->clear();
    core::ClearPatInfo(this);
    ClearForm();
    // Without the server no serial can be proposed (the save takes its own): the lists below are
    // still filled, or filled once it is back.
    core::Proc("Clear", rules().form, core::OwnerKind::Form).runOrSkipWhileAway([this] { GenerateID(); });

    // The masters of the header lists in one statement; each list on its own when that fails.
    const bool fixedTypes = !variant_.fixedLineType.isEmpty();
    const bool fixedDept = !variant_.fixedDepartment.isEmpty();
    QList<QComboBox*> lists = {CmbCorporates, cmbMarketingOff, cmbDiseases};
    auto master = [](const ListSource& l) { return outdoor::MasterList{l.table, l.field, l.condition}; };
    QList<outdoor::MasterList> masters = {master(kCorporateList), master(kOfficerList), master(kDiseaseList)};
    if (!fixedTypes) {
        lists << CmbSrvType;
        masters << master(variant_.lineTypes);
    }
    if (!fixedDept) {
        lists << CmbDrDept;
        masters << master(kDepartmentList);
    }
    QList<QStringList> names;
    const bool read = ReadLists(masters, names);
    auto fill = [&](int i, const QStringList& extra = {}) {
        if (read) {
            FillNames(lists[i], names[i], extra);
            return;
        }
        FillList(lists[i], {masters[i].table, masters[i].field, masters[i].condition}, {}, 0);
        for (const QString& e : extra) AddListItem(lists[i], e);
    };
    // "None" joins the clients as they are filled: nothing happens between.
    fill(0, {"None"});
    FillNames(cmbPatCondition, {"Normal", "Emergency"});
    fill(1);
    fill(2);
    int next = 3;
    if (fixedTypes) FillNames(CmbSrvType, {variant_.fixedLineType});
    else fill(next++);
    if (fixedDept) FillNames(CmbDrDept, {variant_.fixedDepartment});
    else fill(next++);

    // A master without the officer "NON" leaves the officer unchosen; the clearing goes on.
    ui::SetComboText(cmbMarketingOff, "NON");
    core::AfterRefill(this, cmbMarketingOff->objectName(), [this] { ChooseNoOfficer(); });
    ui::SetComboText(CmbCorporates, "None");
    ui::setListIndex(cmbPatCondition, 1);
    if (fixedTypes) ui::SetComboText(CmbSrvType, variant_.fixedLineType);
    if (fixedDept) ui::SetComboText(CmbDrDept, variant_.fixedDepartment);
    txtDate->setText(core::session().CurDateTime);

    if (variant_.returnLines) txtTokenNo->setText("509209");
    if (variant_.voucherTypes) {
        ShowBilledOptions(false);
        txtBilledVcNo->clear();
        core::FillVcTypeList(this, "cmbVcType");
        ui::SortItems(cmbVcType);
        core::FillLocationList(this, "cmbLocation");
        ui::SortItems(cmbLocation);
        ui::SetComboText(cmbVcType, core::kVcTypeTavk);
        ui::SetComboText(cmbLocation, core::kLocationTavk);
        // The type handler runs even when the list showed "Tavk" already.
        cmbVcType_Click();
        txtBilledVcNo->clear();
    }
}

// ---- the patient ----

void CounterFrame::txtPatid_KeyPress(int KeyAscii) {
    if (KeyAscii != 13) return;
    const std::optional<double> patient = TypedPatientNumber(txtPatid->text());
    if (!patient) return;
    ui::setListIndex(cmbPatName, -1);
    core::FndPatInfo(this, *patient);
    FndPatLstDetail();
    sys::Beep(600, 60);
}

// ---- buttons ----

void CounterFrame::cmdClear_Click() {
    if (core::MsgClear() == 1) Clear();
}

void CounterFrame::cmdExit_Click() {
    if (core::MsgExit() == 1) Unload();
}

}  // namespace outdoor
