#include "masters/CorporateClients.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

using namespace masters;
using core::resumeNext;

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QString shown(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

// A grid cell as a stored number; an empty cell stays empty (NULL).
QVariant cellNumber(const QString& text) {
    if (text.trimmed().isEmpty()) return QVariant();
    return rt::TypedValue(text);
}

void notice(const QString& text, int icon) { ui::MsgBox(text, ui::vbOKOnly | icon, "Velkor"); }

enum Col { ColSr = 0, ColGroup = 1, ColService = 2, ColRate = 3, ColDisc = 4 };

}  // namespace

CorporateClients::CorporateClients(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName("B_Corporates");
    // Tab moves between the corporate's fields; Enter acts only along the package line and in Combo3.
    setEnterMovesFocus(false);

    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);

    auto box = [&](const char* name, int maxLength) {
        auto* e = named(new QLineEdit(b), name);
        e->setMaxLength(maxLength);
        return e;
    };

    // ID and the full-width name.
    auto* top = new QGridLayout;
    outer->addLayout(top);
    txtCorpID = box("txtCorpID", 11);
    txtCorpID->setReadOnly(true);
    txtCorpID->setFocusPolicy(Qt::NoFocus);
    txtCorpID->setMaximumWidth(120);
    top->addWidget(new QLabel("Corporate ID", b), 0, 0);
    top->addWidget(txtCorpID, 0, 1, Qt::AlignLeft);
    top->addWidget(new QLabel("Company Name", b), 1, 0);
    txtCorpName = box("txtCorpName", 49);
    cmbCorName = named(new QComboBox(b), "cmbCorName");
    cmbCorName->setEditable(false);
    // Both name controls share one place; the mode shows one of them.
    top->addWidget(txtCorpName, 1, 1);
    top->addWidget(cmbCorName, 1, 1);
    top->setColumnStretch(1, 1);

    // Address, phone and fax; opening balance; the contact person.
    auto* fields = new QGridLayout;
    outer->addLayout(fields);
    auto put = [&](int row, int col, const QString& label, QWidget* w) {
        fields->addWidget(new QLabel(label, b), row, col * 2);
        fields->addWidget(w, row, col * 2 + 1);
    };
    txtAddress = box("txtAddress", 200);
    txtPhone = box("txtPhone", 10);
    txtFax = box("txtFax", 10);
    txtOpBal = box("txtOpBal", 10);
    txtCPperson = box("txtCPperson", 10);
    txtDesignation = box("txtDesignation", 10);
    txtCPphone = box("txtCPphone", 10);
    put(0, 0, "Adress", txtAddress);
    put(1, 0, "Phone No", txtPhone);
    put(2, 0, "Fax", txtFax);
    put(0, 1, "Opening Balance", txtOpBal);
    put(0, 2, "Contact Person", txtCPperson);
    put(1, 2, "Designation", txtDesignation);
    put(2, 2, "Phone No", txtCPphone);

    Combo3 = named(new QComboBox(b), "Combo3");
    Combo3->setEditable(true);
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    outer->addWidget(Combo3);

    // The package: one entry line over the grid.
    frmPackage = named(new QGroupBox("Corporate Package", b), "frmPackage");
    outer->addWidget(frmPackage, 1);
    auto* pack = new QVBoxLayout(frmPackage);
    auto* line = new QGridLayout;
    pack->addLayout(line);
    CmbSrvType = named(new QComboBox(frmPackage), "CmbSrvType");
    cmbService = named(new QComboBox(frmPackage), "cmbService");
    cmbService->setMinimumContentsLength(30);
    txtSrvRate = named(new QLineEdit(frmPackage), "txtSrvRate");
    txtSrvRate->setEnabled(false);
    txtSrvDisc = named(new QLineEdit(frmPackage), "txtSrvDisc");
    txtSrvDisc->setMaxLength(2);
    const QList<QPair<QString, QWidget*>> entry = {
        {"Service Type", CmbSrvType}, {"Service", cmbService}, {"Rate", txtSrvRate}, {"Disc %", txtSrvDisc}};
    for (int i = 0; i < entry.size(); ++i) {
        line->addWidget(new QLabel(entry[i].first, frmPackage), 0, i);
        line->addWidget(entry[i].second, 1, i);
    }
    line->setColumnStretch(1, 1);
    pack->addWidget(makeGrid("FGrid", frmPackage), 1);
    FGrid->setMinimumHeight(220);

    // Buttons: "Navigation" at their left, then New, Save, Clear, Exit and X.
    ChkNavigation = named(new QCheckBox("Navigation", Frame1), "ChkNavigation");
    buttonRow()->insertWidget(0, ChkNavigation);
    AMButton1 = named(new ui::AMButton("New", Frame1), "AMButton1");
    buttonRow()->insertWidget(buttonRow()->indexOf(cmdSAVE), AMButton1);
    CmdDeleteRow = named(new ui::AMButton("X", Frame1), "CmdDeleteRow");
    CmdDeleteRow->setMaximumWidth(32);
    buttonRow()->addWidget(CmdDeleteRow);

    setTabOrder(txtCorpName, txtAddress);
    setTabOrder(txtAddress, txtPhone);
    setTabOrder(txtPhone, txtFax);
    setTabOrder(txtFax, txtOpBal);
    setTabOrder(txtOpBal, txtCPperson);
    setTabOrder(txtCPperson, txtDesignation);
    setTabOrder(txtDesignation, txtCPphone);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { AMButton1_Click(); }));
    connect(ChkNavigation, &QCheckBox::toggled, this, [this](bool on) { run([&] { ChkNavigation_Toggled(on); }); });
    connect(cmbCorName, &QComboBox::activated, this, guarded([this] { FndMainDetail(); }));
    connect(CmbSrvType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) run([this] { core::FillGroupSrv(this, "cmbService", ui::ComboText(CmbSrvType)); });
    });
    connect(cmbService, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) run([this] { FndSrvCharges(); });
    });
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditSelRow(); }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { CmdDeleteRow_Click(); }));
    onEnter(CmbSrvType, [this] { cmbService->setFocus(); });
    onEnter(cmbService, [this] { txtSrvDisc->setFocus(); });
    onEnter(txtSrvDisc, [this] { GridEntery(); });
    onEnter(Combo3, [this] { Combo3_Enter(); });

    // Until "New" or "Navigation" is first used the form is in its new-corporate state.
    cmbCorName->hide();
}

void CorporateClients::Form_Load() {
    setCaption("Corporate's Information");
    Clear();
    LOa();
}

void CorporateClients::Clear() {
    ClearNavigation();
    FillCorporateNames(this, "cmbCorName");
    clearing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{clearing_};
    ChkNavigation->setChecked(false);
    GenerateID();
}

void CorporateClients::ClearNavigation() {
    for (QLineEdit* e : {txtCorpID, txtCorpName, txtAddress, txtPhone, txtFax, txtCPperson, txtDesignation,
                         txtCPphone, txtOpBal, txtSrvRate, txtSrvDisc})
        e->clear();
    {
        const QSignalBlocker hold(cmbService);
        cmbService->clear();
    }
    core::FillSrvGroups(this, "CmbSrvType");
    GridHead();
}

void CorporateClients::GenerateID() { txtCorpID->setText(QString::number(qlonglong(NextCorporateID()))); }

void CorporateClients::GridHead() {
    const int centre = ui::FlexGrid::flexAlignCenterCenter;
    FGrid->setHeadings({{"Sr#", 700, centre},
                        {"Service Type", 1200, centre},
                        {"Service", 3500, centre},
                        {"Rate", 1000, centre},
                        {"Disc %", 700, centre}});
    GridRows = 0;
    EditRow = 0;
    EditPending = 0;
}

void CorporateClients::newMode() {
    cmbCorName->hide();
    txtCorpName->show();
    cmdSAVE->setText("Save");
}

void CorporateClients::updateMode() {
    txtCorpName->hide();
    cmbCorName->show();
    cmdSAVE->setText("Update");
    ui::setListIndex(cmbCorName, -1);
    cmbCorName->setFocus();
}

void CorporateClients::AMButton1_Click() {
    newMode();
    Clear();
}

void CorporateClients::ChkNavigation_Toggled(bool on) {
    ClearNavigation();
    if (on) {
        updateMode();
        return;
    }
    newMode();
    // Back in new mode the key box shows the next key again, so a save is not refused for it.
    if (!clearing_) GenerateID();
}

void CorporateClients::FndMainDetail() {
    const QString name = ui::ComboText(cmbCorName);
    const QList<QPair<QLineEdit*, const char*>> map = {
        {txtCorpID, "SrN"},        {txtAddress, "Address"},        {txtPhone, "Telephone"},
        {txtFax, "Fax"},           {txtCPperson, "Authrty01"},     {txtDesignation, "AuthrtyDsg01"},
        {txtCPphone, "Phone"},     {txtOpBal, "OpeningBalance"}};
    data::Recordset rs;
    try {
        rs = FindCorporates(name);
    } catch (const rt::RuntimeError&) {
        // Nothing of the corporate shown before may stay to be written under this name by an update:
        // with the particulars and the list emptied the update is refused.
        for (const auto& [box, column] : map) box->clear();
        GridHead();
        throw;
    }
    // The row found fills every box: a NULL, or a value that cannot be read, empties its box, so that
    // nothing of the corporate shown before stays to be written into this one by an update. With no
    // row the boxes keep what they showed.
    for (; !rs.eof(); rs.MoveNext()) {
        for (const auto& [box, column] : map) {
            box->clear();
            resumeNext([&] {
                const QVariant v = rs.Fields(column);
                if (!v.isNull()) box->setText(rt::CStr(v));
            });
        }
    }
    run([this] { LoadDetail(); });
}

void CorporateClients::LoadDetail() {
    GridHead();
    const QString name = ui::ComboText(cmbCorName);
    const int n = CorporateListNo(name);
    if (n < 0) return;
    const QList<RateLine> lines = RateList(name, n);
    ui::FlexGrid* g = FGrid;
    g->setRedraw(false);
    for (const RateLine& l : lines) {
        ++GridRows;
        g->setRows(GridRows + 1);
        g->setTextMatrix(GridRows, ColSr, QString::number(GridRows));
        g->setTextMatrix(GridRows, ColGroup, l.group);
        g->setTextMatrix(GridRows, ColService, l.service);
        g->setTextMatrix(GridRows, ColRate, shown(l.rate));
        g->setTextMatrix(GridRows, ColDisc, shown(l.discount));
    }
    g->setRedraw(true);
}

void CorporateClients::FndSrvCharges() {
    txtSrvRate->clear();
    txtSrvDisc->clear();
    txtSrvRate->setText(ServiceCharges(ui::ComboText(cmbService)));
}

int CorporateClients::FndDupSrv(const QString& service) const {
    for (int r = 1; r <= GridRows && r < FGrid->Rows(); ++r)
        if (FGrid->TextMatrix(r, ColService) == service) return 1;
    return 0;
}

void CorporateClients::GridEntery() {
    const QString group = ui::ComboText(CmbSrvType);
    const QString service = ui::ComboText(cmbService);
    const QString rate = txtSrvRate->text();
    const QString disc = txtSrvDisc->text();
    // A negative percent would raise the corporate's price above the standard charge.
    if (group.isEmpty() || service.isEmpty() || rate.isEmpty() || disc.isEmpty() || !rt::IsTypedNumber(disc) ||
        rt::TypedValue(disc) < 0) {
        notice("Invalid Entery", ui::vbCritical);
        return;
    }
    if (FndDupSrv(service)) {
        notice("Duplicate Entery Found", ui::vbCritical);
        return;
    }
    if (EditPending == 0) Add2Grid();
    else AddEditedRow();
    cmbService->setFocus();
}

void CorporateClients::Add2Grid() {
    ++GridRows;
    FGrid->setRows(GridRows + 1);
    FGrid->setTextMatrix(GridRows, ColSr, QString::number(GridRows));
    FGrid->setTextMatrix(GridRows, ColGroup, ui::ComboText(CmbSrvType));
    FGrid->setTextMatrix(GridRows, ColService, ui::ComboText(cmbService));
    FGrid->setTextMatrix(GridRows, ColRate, txtSrvRate->text());
    FGrid->setTextMatrix(GridRows, ColDisc, txtSrvDisc->text());
}

void CorporateClients::AddEditedRow() {
    FGrid->setTextMatrix(EditRow, ColSr, QString::number(EditRow));
    FGrid->setTextMatrix(EditRow, ColGroup, ui::ComboText(CmbSrvType));
    FGrid->setTextMatrix(EditRow, ColService, ui::ComboText(cmbService));
    FGrid->setTextMatrix(EditRow, ColRate, txtSrvRate->text());
    FGrid->setTextMatrix(EditRow, ColDisc, txtSrvDisc->text());
    EditPending = 0;
}

void CorporateClients::EditSelRow() {
    if (EditPending == 1) return;
    const int r = FGrid->Row();
    if (r < 1 || r > GridRows) return;
    EditRow = r;
    const QString group = FGrid->TextMatrix(r, ColGroup);
    const QString service = FGrid->TextMatrix(r, ColService);
    const QString rate = FGrid->TextMatrix(r, ColRate);
    const QString disc = FGrid->TextMatrix(r, ColDisc);
    // A row of a saved list may name a group or a service the lists no longer offer (a service
    // disabled since): it is offered for this row, so the row can still be put back or deleted.
    if (ui::FindItem(CmbSrvType, group) < 0) {
        const QSignalBlocker hold(CmbSrvType);
        CmbSrvType->addItem(group);
    }
    ui::SelectText(CmbSrvType, group);  // refills the services of the group
    if (ui::FindItem(cmbService, service) < 0) {
        const QSignalBlocker hold(cmbService);
        cmbService->addItem(service);
    }
    ui::SelectText(cmbService, service);  // looks the charge up again
    txtSrvRate->setText(rate);
    txtSrvDisc->setText(disc);
    for (int c = ColGroup; c <= ColDisc; ++c) FGrid->setTextMatrix(r, c, QString());
    EditPending = 1;
}

void CorporateClients::CmdDeleteRow_Click() {
    if (EditPending != 1) {
        notice("Select Row Firstly", ui::vbInformation);
        return;
    }
    FGrid->RemoveItem(EditRow);
    --GridRows;
    EditPending = 0;
    for (int r = 1; r <= GridRows; ++r) FGrid->setTextMatrix(r, ColSr, QString::number(r));
}

int CorporateClients::ChkCorpInfo() {
    const bool refused = txtCorpID->text().trimmed().isEmpty() || txtCorpName->text().trimmed().isEmpty() ||
                         txtOpBal->text().trimmed().isEmpty() || txtAddress->text().trimmed().isEmpty() ||
                         !rt::IsTypedNumber(txtOpBal->text());
    if (!refused) return 0;
    notice("Please enter all required information", ui::vbInformation);
    return 1;
}

CorporateInfo CorporateClients::boxes(const QString& name) const {
    CorporateInfo c;
    c.name = name;
    c.address = txtAddress->text();
    c.telephone = txtPhone->text();
    c.fax = txtFax->text();
    c.contactPerson = txtCPperson->text();
    c.designation = txtDesignation->text();
    c.contactPhone = txtCPphone->text();
    c.openingBalance = rt::TypedValue(txtOpBal->text());
    return c;
}

QList<RateLine> CorporateClients::gridLines() const {
    QList<RateLine> lines;
    for (int r = 1; r <= GridRows; ++r) {
        RateLine l;
        l.group = FGrid->TextMatrix(r, ColGroup);
        l.service = FGrid->TextMatrix(r, ColService);
        l.rate = cellNumber(FGrid->TextMatrix(r, ColRate));
        l.discount = cellNumber(FGrid->TextMatrix(r, ColDisc));
        lines << l;
    }
    return lines;
}

void CorporateClients::logDetail(const QString& name) {
    for (int r = 1; r <= GridRows; ++r)
        core::cEvent("Co-Oprate Detail - " + name + " Service - " + FGrid->TextMatrix(r, ColService) + " - Rate " +
                     FGrid->TextMatrix(r, ColRate) + " Disc - " + FGrid->TextMatrix(r, ColDisc));
}

void CorporateClients::cmdSAVE_Click() {
    if (isUpdateMode()) {
        UpdateCorporate();
        return;
    }
    if (ChkCorpInfo()) return;
    if (EditPending == 1) {
        notice("Please Add or Delete edited row", ui::vbInformation);
        return;
    }
    // The key and the values as the boxes stand when Save is pressed.
    const double key = rt::Val(txtCorpID->text());
    const CorporateInfo info = boxes(txtCorpName->text());
    const QList<RateLine> lines = gridLines();
    if (!core::MsgSave()) return;
    // Only refreshes the box: the insert takes the key that was shown, and a refused insert leaves
    // the next key ready for another try.
    GenerateID();
    InsertCorporate(key, info, core::session().CurUser, lines);
    core::cEvent("Co-Oprate Saved " + info.name);
    logDetail(info.name);
    core::MsgSaved();
    Clear();
}

void CorporateClients::UpdateCorporate() {
    const QString name = ui::ComboText(cmbCorName);
    const bool ok = !name.isEmpty() && !txtAddress->text().trimmed().isEmpty() &&
                    !txtOpBal->text().trimmed().isEmpty() && rt::IsTypedNumber(txtOpBal->text()) && EditPending != 1;
    if (!ok) {
        notice("Please enter all required information", ui::vbInformation);
        return;
    }
    masters::UpdateCorporate(name, boxes(name), gridLines());
    logDetail(name);
    core::cEvent("Updated - Corporate " + name);
    notice("Record is Updated ", ui::vbInformation);
}

void CorporateClients::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void CorporateClients::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}

void CorporateClients::Combo3_Enter() {
    const QString name = ui::ComboText(Combo3);
    if (name.trimmed().isEmpty()) return;
    if (DisableServiceByName(name) > 0) ui::MsgBox("DOne", ui::vbOKOnly);
    // Nothing was disabled: saying so rather than "DOne" keeps a misspelt name from passing as done.
    else notice("No service is named " + name, ui::vbInformation);
}

void CorporateClients::LOa() {
    resumeNext([this] {
        Combo3->clear();
        Combo3->addItems(DentalServices());
    });
}
