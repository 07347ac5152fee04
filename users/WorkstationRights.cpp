#include "users/WorkstationRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/startup/PasswordScrambling.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TickDelegate.h"
#include "users/RightsStore.h"
#include "users/Workstation.h"
#include "users/WorkstationStore.h"

using core::MainConn;

namespace {

const QString kUnticked = ui::TickDelegate::Unticked();
const QString kTicked = ui::TickDelegate::Ticked();

}  // namespace

WorkstationRights::WorkstationRights(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("L_LoginsComputer");
    auto* outer = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    auto box = [&](const char* name, const QString& label, int row) {
        fields->addWidget(new QLabel(label, this), row, 0);
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(20);
        fields->addWidget(e, row, 1);
        return e;
    };
    txtComputerID = box("txtComputerID", "Computer ID", 0);
    cmdThisComputer = new ui::AMButton("This Computer", this);
    cmdThisComputer->setObjectName("cmdThisComputer");
    fields->addWidget(cmdThisComputer, 0, 2);
    txtComputerName = box("txtComputerName", "Computer Name", 1);
    txtComputerName->setReadOnly(true);
    txtComputerName->setFocusPolicy(Qt::NoFocus);
    fields->addWidget(new QLabel("Known Computers", this), 2, 0);
    cmbComputers = new QComboBox(this);
    cmbComputers->setObjectName("cmbComputers");
    cmbComputers->setEditable(false);
    fields->addWidget(cmbComputers, 2, 1, 1, 2);
    txtServiceName = box("txtServiceName", "Service Name", 3);
    outer->addLayout(fields);

    outer->addWidget(new QLabel("Can make Bill of selected service", this));
    makeGrid("FGrid", this);
    FGrid->setItemDelegateForColumn(TickCol, new ui::TickDelegate(FGrid));
    FGrid->setMinimumSize(330, 360);
    outer->addWidget(FGrid, 1);

    auto* foot = new QHBoxLayout;
    Check1 = new QCheckBox("Select All", this);
    Check1->setObjectName("Check1");
    foot->addWidget(Check1);
    foot->addStretch(1);
    CmdLoginSave = new ui::AMButton("&Save", this);
    CmdLoginSave->setObjectName("CmdLoginSave");
    cmdLoginClear = new ui::AMButton("&Clear", this);
    cmdLoginClear->setObjectName("cmdLoginClear");
    foot->addWidget(CmdLoginSave);
    foot->addWidget(cmdLoginClear);
    outer->addLayout(foot);

    onEnter(txtServiceName, [this] { FillGird(); });
    onEnter(txtComputerID, [this] { FindComputer(); });
    // A name found for one identifier must not be saved under another.
    connect(txtComputerID, &QLineEdit::textEdited, this, [this] { txtComputerName->clear(); });
    connect(cmdThisComputer, &QPushButton::clicked, this, guarded([this] { UseThisComputer(); }));
    connect(cmbComputers, &QComboBox::activated, this, guarded([this] {
                if (cmbComputers->currentIndex() < 0) return;
                txtComputerID->setText(cmbComputers->currentData().toString());
                FindComputer();
            }));
    connect(FGrid, &ui::FlexGrid::Click, this, guarded([this] {
                if (FGrid->Col() == TickCol) ToggleTick(FGrid->Row());
            }));
    connect(Check1, &QCheckBox::toggled, this, guarded([this] {
                const QString mark = Check1->isChecked() ? kTicked : kUnticked;
                for (int r = 1; r < FGrid->Rows(); ++r) FGrid->setTextMatrix(r, TickCol, mark);
            }));
    connect(CmdLoginSave, &QPushButton::clicked, this, guarded([this] { CmdLoginSave_Click(); }));
    connect(cmdLoginClear, &QPushButton::clicked, this, guarded([this] { ClearForm(); }));
}

void WorkstationRights::Form_Load() {
    setCaption("Computer Rights");
    fillComputers();
    ClearForm();
}

void WorkstationRights::fillComputers() {
    cmbComputers->clear();
    core::resumeNext([&] {
        QStringList names;
        QVariantList ids;
        for (const users::KnownWorkstation& w : users::WorkstationStore::Known()) {
            names << w.name + "  " + w.plainId;
            ids << w.plainId;
        }
        ui::AddItems(cmbComputers, names, ids);
    });
    cmbComputers->setCurrentIndex(-1);
}

void WorkstationRights::ClearForm() {
    txtServiceName->clear();
    txtComputerID->clear();
    txtComputerName->clear();
    FillGird();
}

void WorkstationRights::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                        {"Serviec", 3500, G::flexAlignLeftCenter},
                        {"SEL", 800, G::flexAlignLeftCenter}});
}

void WorkstationRights::FillGird() {
    GridHead();
    const QString filter = txtServiceName->text();
    listedFilter_ = filter;
    FGrid->setVisible(false);
    try {
        int n = 0;
        for (const QString& service : users::WorkstationStore::Services(filter))
            FGrid->AddItem(QStringList{QString::number(++n), service, kUnticked});
        if (!txtComputerID->text().isEmpty()) FindRights();
    } catch (const rt::RuntimeError& e) {
        showError(e);
    }
    FGrid->setVisible(true);
}

void WorkstationRights::FindRights() {
    if (txtComputerID->text().isEmpty()) return;
    core::Proc p("FindRights", "L_LoginsComputer", core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        const QVariantList services = users::WorkstationStore::RightsOf(core::EncodePwd(txtComputerID->text()));
        p.at(20);
        // Row by row: a service that cannot be read (NULL) ends the ticking there; the ticks set
        // before it stay.
        for (const QVariant& service : services) TickService(rt::CStr(service));
    }, false);
}

void WorkstationRights::TickService(const QString& service) {
    for (int r = 1; r < FGrid->Rows(); ++r)
        if (FGrid->TextMatrix(r, 1) == service) FGrid->setTextMatrix(r, TickCol, kTicked);
}

void WorkstationRights::ToggleTick(int row) {
    if (row < 1 || row >= FGrid->Rows()) return;
    FGrid->setTextMatrix(row, TickCol, FGrid->TextMatrix(row, TickCol) == kUnticked ? kTicked : kUnticked);
}

void WorkstationRights::FindComputer() {
    // Emptied first: a name that cannot be looked up leaves none, and the save refuses.
    txtComputerName->clear();
    txtComputerName->setText(users::KnownComputerName(txtComputerID->text()));
    for (int r = 1; r < FGrid->Rows(); ++r) FGrid->setTextMatrix(r, TickCol, kUnticked);
    FindRights();
}

void WorkstationRights::UseThisComputer() {
    txtComputerID->setText(users::PlainWorkstationId());
    FindComputer();
}

void WorkstationRights::CmdLoginSave_Click() {
    const QString name = txtComputerName->text();
    const QString id = txtComputerID->text();
    // Rights under an empty identifier would belong to no workstation.
    if (name.isEmpty() || name == "0" || id.isEmpty()) {
        ui::MsgBox("Invalid Selection", ui::vbInformation | ui::vbOKOnly, "Norvex");
        return;
    }
    QStringList listed, ticked;
    for (int r = 1; r < FGrid->Rows(); ++r) {
        listed << FGrid->TextMatrix(r, 1);
        if (FGrid->TextMatrix(r, TickCol) == kTicked) ticked << FGrid->TextMatrix(r, 1);
    }
    core::Proc p("CmdLoginSave_Click", "L_LoginsComputer", core::OwnerKind::Form);
    const bool saved = p.run([&] {
        p.at(10);
        const QString stored = core::EncodePwd(id);
        data::Transaction t(MainConn);
        p.at(20);
        // Only the services the filtered grid lists are replaced; the hidden ones keep their rows.
        if (!listed.isEmpty()) users::WorkstationStore::RemoveRights(stored, listedFilter_.isEmpty() ? QStringList{} : listed);
        p.at(30);
        if (!ticked.isEmpty()) {
            const QString when = core::FndServerTime("");
            QList<users::WorkstationRight> rights;
            for (const QString& s : ticked) rights.append({stored, name, s, core::session().CurUser, when});
            p.at(40);
            users::WorkstationStore::AddRights(rights);
        }
        t.commit();
    });
    if (!saved) return;  // reported; the workstation keeps the rights it had
    QString deleted = "Right Deleted for Update : ";
    for (const QString& s : listed) deleted += "~" + s;
    core::cEvent(deleted + "~" + id);
    QString inserted = "Right Inserted for : ";
    for (const QString& s : ticked) inserted += "~" + s;
    core::cEvent(inserted + "~" + id);
    ui::MsgBox("Record is Updated", ui::vbOKOnly);
}
