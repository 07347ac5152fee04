#include "masters/ServiceDefinition.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "masters/ServiceStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

using namespace masters;

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QComboBox* pickList(const char* name, QWidget* parent, bool editable = false) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(18);
    return c;
}

QString text(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

}  // namespace

ServiceDefinition::ServiceDefinition() : ui::FirstGenForm(nullptr, SaveButton | ClearButton) {
    // Tab moves between the fields; Enter acts only in "Test Like".
    setEnterMovesFocus(false);
    setFrameFill(true);

    QWidget* b = body();
    auto* columns = new QHBoxLayout(b);

    // Entry fields on the left.
    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    auto* fields = new QGridLayout;
    left->addLayout(fields);
    int row = 0;
    auto addRow = [&](const QString& label, QWidget* w, QWidget* beside = nullptr) {
        auto* l = new QLabel(label, b);
        fields->addWidget(l, row, 0);
        fields->addWidget(w, row, 1);
        if (beside) fields->addWidget(beside, row, 2);
        ++row;
        return l;
    };
    txtSrvCode = named(new QLineEdit(b), "txtSrvCode");
    txtSrvCode->setReadOnly(true);
    cmdDeleteItem = named(new ui::AMButton("Delete Item", b), "cmdDeleteItem");
    addRow(" Service ID", txtSrvCode, cmdDeleteItem);
    CmbSrvType = pickList("CmbSrvType", b);
    addRow("Service Type", CmbSrvType);
    CmbSrvCat = pickList("CmbSrvCat", b);
    addRow("Service Catagary", CmbSrvCat);
    txtSrvName = named(new QLineEdit(b), "txtSrvName");
    addRow("Service Name", txtSrvName);
    cmbSrvGroup = pickList("cmbSrvGroup", b, true);
    addRow("Service Group", cmbSrvGroup);
    txtServiceCharges = named(new QLineEdit(b), "txtServiceCharges");
    addRow("Service Charges", txtServiceCharges);
    chkMicro = named(new QCheckBox("Micro Lab", b), "chkMicro");
    chkPcr = named(new QCheckBox("PCR Test", b), "chkPcr");
    auto* flags = new QHBoxLayout;
    flags->addWidget(chkMicro);
    flags->addWidget(chkPcr);
    flags->addStretch(1);
    fields->addLayout(flags, row++, 1);

    // The laboratory attributes of a test.
    auto* lab = named(new QGroupBox(b), "frmLab");
    left->addWidget(lab);
    auto* labFields = new QGridLayout(lab);
    int labRow = 0;
    auto addLab = [&](const QString& label, QComboBox* c, bool shown = true) {
        auto* l = new QLabel(label, lab);
        labFields->addWidget(l, labRow, 0);
        labFields->addWidget(c, labRow, 1);
        ++labRow;
        l->setVisible(shown);
        c->setVisible(shown);
    };
    CmbTestGroup = pickList("CmbTestGroup", lab);
    addLab("Test Group", CmbTestGroup);
    CmbSubGroup = pickList("CmbSubGroup", lab);
    addLab("Sub Group", CmbSubGroup);
    CmbReport = pickList("CmbReport", lab, true);
    addLab("Report after", CmbReport);
    CmbStockItem = pickList("CmbStockItem", lab);
    addLab("Stock Item", CmbStockItem);
    // Filled and loaded like the others, written back by "Update", never changed by the user.
    CmbCategory = pickList("CmbCategory", lab);
    addLab("Category", CmbCategory, false);
    CmbSamplREQ = pickList("CmbSamplREQ", lab);
    addLab("Sample Req", CmbSamplREQ, false);
    CmbCarryOut = pickList("CmbCarryOut", lab);
    addLab("Performed", CmbCarryOut, false);
    cmdUpdate = named(new ui::AMButton("Update", lab), "cmdUpdate");
    labFields->addWidget(cmdUpdate, labRow++, 1, Qt::AlignRight);

    // The rename, for the built-in login only.
    frmNewName = named(new QGroupBox(b), "frmNewName");
    left->addWidget(frmNewName);
    auto* renameRow = new QHBoxLayout(frmNewName);
    renameRow->addWidget(new QLabel("New Name", frmNewName));
    txtNewName = named(new QLineEdit(frmNewName), "txtNewName");
    renameRow->addWidget(txtNewName, 1);
    cmdNewName = named(new ui::AMButton("New NAME", frmNewName), "cmdNewName");
    renameRow->addWidget(cmdNewName);
    left->addStretch(1);

    // Search and list on the right.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    auto* search = new QHBoxLayout;
    right->addLayout(search);
    chkshowdisableservice = named(new QCheckBox("Show disable services", b), "chkshowdisableservice");
    search->addWidget(chkshowdisableservice);
    search->addStretch(1);
    search->addWidget(new QLabel("Test Like", b));
    txtTestLike = named(new QLineEdit(b), "txtTestLike");
    search->addWidget(txtTestLike);
    AMButton4 = named(new ui::AMButton("&Find", b), "AMButton4");
    search->addWidget(AMButton4);
    right->addWidget(makeGrid(), 1);
    txtParameters = named(new QPlainTextEdit(b), "txtParameters");
    txtParameters->setReadOnly(true);
    txtParameters->setMaximumHeight(120);
    right->addWidget(txtParameters);

    connect(AMButton4, &QPushButton::clicked, this, guarded([this] { FindByName(); }));
    // A failed search from the keyboard leaves the grid as it is, without a message.
    connect(txtTestLike, &QLineEdit::returnPressed, this, [this] { core::resumeNext([this] { FindByName(); }); });
    connect(CmbSrvType, &QComboBox::activated, this,
            guarded([this] { LoadGrid(" and SrvType = ?", {ui::ComboText(CmbSrvType)}); }));
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { FGrid_DblClick(); }));
    connect(cmdDeleteItem, &QPushButton::clicked, this, guarded([this] { cmdDeleteItem_Click(); }));
    connect(cmdNewName, &QPushButton::clicked, this, guarded([this] { cmdNewName_Click(); }));
    connect(cmdUpdate, &QPushButton::clicked, this, guarded([this] { cmdUpdate_Click(); }));
    connect(txtSrvName, &QLineEdit::textChanged, txtNewName, &QLineEdit::setText);
}

void ServiceDefinition::Form_Load() {
    setCaption("Services");
    Clear();
    core::FillCombo(this, "CmbTestGroup", "lab_grptst", "ItemType", 0, " where GroupType ='Test Group'");
    core::FillCombo(this, "CmbSubGroup", "lab_grptst", "ItemType", 0, " where GroupType ='Sub Group'");
    core::FillCombo(this, "CmbReport", "lab_testspec", "ItemType", 0, " where Catgory ='Report'");
    core::FillCombo(this, "CmbCategory", "lab_testspec", "ItemType", 0, " where Catgory ='Category'");
    core::FillCombo(this, "CmbSamplREQ", "lab_testspec", "ItemType", 0, " where Catgory ='Sample Require'");
    core::FillCombo(this, "CmbCarryOut", "lab_testspec", "ItemType", 0, " where Catgory ='CarryOut'");
}

void ServiceDefinition::Clear() {
    cmbSrvGroup->clear();
    cmbSrvGroup->clearEditText();
    txtSrvName->clear();
    txtSrvCode->clear();
    txtServiceCharges->clear();
    core::FillCombo(this, "CmbSrvType", "b_servicetype", "St_Name", 0, " where Dsable= 0");
    GenerateID();
    ui::setListIndex(CmbSrvType, -1);
    CmbSrvCat->clear();
    CmbSrvCat->addItems({"Indoor", "Outdoor"});
    ui::setListIndex(CmbSrvCat, -1);
    chkMicro->setChecked(false);
    chkPcr->setChecked(false);
    GridHead();
    frmNewName->setVisible(core::session().CurUser.compare("velkor", Qt::CaseInsensitive) == 0);
    txtTestLike->clear();
    for (QComboBox* c : {CmbTestGroup, CmbSubGroup, CmbReport, CmbCategory, CmbSamplREQ, CmbCarryOut})
        ui::setListIndex(c, -1);
    CmbReport->clearEditText();
    core::FillCombo(this, "CmbStockItem", "items", "ItemName", 0, " where Dsable <> 1 ");
}

void ServiceDefinition::GenerateID() { txtSrvCode->setText(QString::number(qlonglong(NextServiceID()))); }

void ServiceDefinition::GridHead() {
    ui::FlexGrid* g = FGrid;
    using G = ui::FlexGrid;
    g->setHeadings({{"Sr #", 600, G::flexAlignCenterCenter},     {"ID", 0, G::flexAlignLeftCenter},
                    {"Type", 1500, G::flexAlignLeftCenter},      {"Service", 3000, G::flexAlignLeftCenter},
                    {"Rate", 700, G::flexAlignCenterCenter},     {"Catagory", 2000, G::flexAlignLeftCenter},
                    {"Emerg Slip", 0, G::flexAlignCenterCenter}, {"Disable", 1000, G::flexAlignCenterCenter}});
    g->setMergeCells(ui::FlexGrid::flexMergeFree);
    g->setMergeCol(2, true);
}

void ServiceDefinition::LoadGrid(const QString& condition, const QVariantList& params) {
    GridHead();
    data::Recordset rs = ListServices(chkshowdisableservice->isChecked(), condition, params);
    ui::FlexGrid* g = FGrid;
    g->setRedraw(false);
    g->setRows(rs.RecordCount() + 1);
    for (int r = 1; !rs.eof(); rs.MoveNext(), ++r) {
        g->setTextMatrix(r, 0, QString::number(r));
        g->setTextMatrix(r, 1, text(rs.Fields("S_ID")));
        g->setTextMatrix(r, 2, text(rs.Fields("SrvType")).toUpper());
        g->setTextMatrix(r, 3, text(rs.Fields("S_Name")));
        g->setTextMatrix(r, 4, text(rs.Fields("S_charges")));
        g->setTextMatrix(r, 5, text(rs.Fields("SrvGroup")));
        g->setTextMatrix(r, 6, "No");
        g->setTextMatrix(r, 7, rs.Fields("Dsable").toInt() == 1 ? "Yes" : "");
    }
    g->setRedraw(true);
}

void ServiceDefinition::FindByName() { LoadGrid(" and S_Name like ?", {data::LikeContains(txtTestLike->text())}); }

void ServiceDefinition::FGrid_DblClick() {
    // The heading row holds no service.
    if (FGrid->Row() < 1) return;
    FndNavMain(rt::Val(FGrid->TextMatrix(FGrid->Row(), 1)));
}

void ServiceDefinition::FndNavMain(const QVariant& key) {
    using core::resumeNext;
    // Each step on its own: a value that cannot be shown leaves its field as it was.
    resumeNext([&] {
        chkMicro->setChecked(false);
        chkPcr->setChecked(false);
        for (QComboBox* c : {CmbTestGroup, CmbSubGroup, CmbSamplREQ, CmbCategory, CmbCarryOut, CmbReport, CmbStockItem})
            ui::setListIndex(c, -1);
        CmbReport->clearEditText();
        cmbSrvGroup->clearEditText();
        txtParameters->clear();
    });
    data::Recordset rs;
    try {
        rs = FindService(key.toDouble());
    } catch (const rt::RuntimeError&) {
        // The service shown before must not stay in the boxes: rename, update and disable act on
        // whatever key and name they hold, and would act on it.
        for (QLineEdit* box : {txtSrvCode, txtSrvName, txtServiceCharges}) box->clear();
        throw;
    }
    if (!rs.eof()) {
        auto field = [&](const char* name) { return text(rs.Fields(name)); };
        auto put = [&](QComboBox* c, const char* name, bool onlyWhenSet) {
            resumeNext([&] {
                const QString v = field(name);
                if (!onlyWhenSet || !v.isEmpty()) ui::SelectText(c, v);
            });
        };
        resumeNext([&] { txtSrvCode->setText(field("S_ID")); });
        resumeNext([&] { txtSrvName->setText(field("S_Name")); });
        resumeNext([&] { txtServiceCharges->setText(field("S_charges")); });
        put(CmbSrvCat, "SrvCat", false);
        put(cmbSrvGroup, "SrvGroup", true);
        put(CmbSrvType, "SrvType", false);
        put(CmbTestGroup, "TestGroup", false);
        put(CmbStockItem, "StockItem", true);
        put(CmbReport, "Report", true);
        put(CmbCategory, "Category", true);
        put(CmbSamplREQ, "SampleReq", true);
        put(CmbCarryOut, "CarryOut", true);
        put(CmbSubGroup, "SubGroup", true);
        put(CmbTestGroup, "TestGroup", false);
        resumeNext([&] { chkMicro->setChecked(rs.Fields("MicroTest").toInt() == 1); });
        resumeNext([&] { chkPcr->setChecked(rs.Fields("PCRTest").toInt() == 1); });
    }
    resumeNext([&] {
        QString all;
        for (const QString& line : ParameterLines(txtSrvName->text())) all += "\n" + line;
        txtParameters->setPlainText(all);
    });
}

int ServiceDefinition::ChkEntry() {
    const bool refused = txtSrvName->text().trimmed().isEmpty() || ui::ComboText(CmbSrvType).isEmpty() ||
                         ui::ListIndex(CmbSrvType) == -1 || ui::ListIndex(CmbSrvCat) == -1 ||
                         txtServiceCharges->text().isEmpty() || !IsChargesText(txtServiceCharges->text());
    if (!refused) return 0;
    ui::MsgBox("Please enter Disease", ui::vbInformation, "Velkor");
    return 1;
}

void ServiceDefinition::cmdSAVE_Click() {
    if (ChkEntry()) return;
    // A key box left empty by a failed numbering gets its key now rather than key 0.
    if (txtSrvCode->text().isEmpty()) GenerateID();
    ServiceEntry e;
    e.id = rt::Val(txtSrvCode->text());
    e.name = txtSrvName->text();
    e.charges = txtServiceCharges->text().trimmed().toDouble();
    e.edate = core::session().CurDateTime;
    e.eby = core::session().CurUser;
    e.type = ui::ComboText(CmbSrvType);
    e.category = ui::ComboText(CmbSrvCat);
    e.group = ui::ComboText(cmbSrvGroup);
    if (!core::MsgSave()) return;
    // Only refreshes the box: the insert takes the key that was shown, and a refused insert leaves
    // the next key ready for another try.
    GenerateID();
    InsertService(e);
    core::cEvent("Saved - Service - " + e.name);
    core::MsgSaved();
    Clear();
}

void ServiceDefinition::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void ServiceDefinition::cmdDeleteItem_Click() {
    const QString name = txtSrvName->text();
    if (name.isEmpty()) return;
    const QString key = txtSrvCode->text();
    const bool activate = chkshowdisableservice->isChecked();
    if (!SetServiceDisabled(rt::Val(key), !activate)) {
        ui::MsgBox("No service is saved with the ID " + key, ui::vbInformation, "Norvex");
        return;
    }
    core::cEvent(QString(activate ? "Service Activated : " : "Service Deleted : ") + key + " Item " + name + "  " +
                 txtServiceCharges->text());
    ui::MsgBox("Record is Deleted", ui::vbInformation, "Norvex");
}

void ServiceDefinition::cmdNewName_Click() {
    core::Proc p("cmdNewName_Click", "B_Service", core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        const QString newName = txtNewName->text();
        if (txtSrvCode->text().isEmpty()) {
            ui::MsgBox("No service is saved with the ID ", ui::vbInformation);
            return;
        }
        if (newName.trimmed().isEmpty()) {
            ui::MsgBox("Please enter the new name", ui::vbInformation);
            return;
        }
        if (!core::MsgSave()) return;
        p.at(20);
        const RenameOutcome out = RenameService(rt::Val(txtSrvCode->text()), newName);
        p.at(30);
        switch (out.result) {
            case RenameResult::Renamed: ui::MsgBox("Record is Updated", ui::vbOKOnly); break;
            case RenameResult::NoService:
                ui::MsgBox("No service is saved with the ID " + txtSrvCode->text(), ui::vbInformation);
                break;
            case RenameResult::EmptyName: ui::MsgBox("Please enter the new name", ui::vbInformation); break;
            case RenameResult::Unchanged:
                ui::MsgBox("The service is already named " + out.oldName, ui::vbInformation);
                break;
            case RenameResult::NameTaken:
                ui::MsgBox("Another service is already named " + newName, ui::vbInformation);
                break;
        }
    });
}

void ServiceDefinition::cmdUpdate_Click() {
    core::Proc p("cmdUpdate_Click", "B_Service", core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        ServiceAttributes a;
        a.testGroup = ui::ComboText(CmbTestGroup);
        a.report = ui::ComboText(CmbReport);
        a.category = ui::ComboText(CmbCategory);
        a.sampleReq = ui::ComboText(CmbSamplREQ);
        a.carryOut = ui::ComboText(CmbCarryOut);
        a.subGroup = ui::ComboText(CmbSubGroup);
        a.stockItem = ui::ComboText(CmbStockItem);
        if (CmbStockItem->currentIndex() >= 0) a.stockItemId = core::ListItemData(CmbStockItem, CmbStockItem->currentIndex());
        a.micro = chkMicro->isChecked();
        a.pcr = chkPcr->isChecked();
        a.srvGroup = ui::ComboText(cmbSrvGroup);
        p.at(20);
        const QString key = txtSrvCode->text();
        // An empty key box is no service (it would read as key 0).
        if (key.isEmpty() || !UpdateServiceAttributes(rt::Val(key), key, a)) {
            ui::MsgBox("No service is saved with the ID " + key, ui::vbInformation, "Norvex");
            return;
        }
        p.at(30);
        ui::MsgBox("Record is Updated", ui::vbInformation, "Norvex");
    });
}
