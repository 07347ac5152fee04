#include "lab/definitions/Antibiotics.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorLog.h"
#include "core/startup/Session.h"
#include "lab/definitions/Organisms.h"
#include "lab/definitions/ValueListStore.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

using namespace lab;

Antibiotics::Antibiotics(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName("frmLabAntibio");

    MicroListLayout l = microListLayout(body(), makeGrid(), "ANTIBIOTICS", "Anitbiotic");
    QVBoxLayout* right = l.right;
    QGridLayout* fields = l.fields;
    txtDistID = l.id;
    txtDisName = l.name;
    fields->addWidget(new QLabel("Organism Name", body()), 2, 0);
    cmbOrg1 = new QComboBox(body());
    cmbOrg1->setObjectName("cmbOrg1");
    cmbOrg1->setEditable(false);
    cmbOrg1->setMinimumWidth(300);
    fields->addWidget(cmbOrg1, 2, 1);
    auto* buttons = new QVBoxLayout();
    fields->addLayout(buttons, 0, 2, 4, 1);
    addButton(1, "Save", buttons);
    addButton(0, "CLEAR", buttons);
    addButton(2, "EXIT", buttons);
    buttons->addStretch(1);
    right->addStretch(1);

    connect(cmbOrg1, &QComboBox::activated, this, guarded([this] { cmbOrg1_Click(); }));
    onEnter(txtDisName, [this] { FillGird({AntibioticFilter::NameContains, txtDisName->text()}); });
    GridHead();
}

void Antibiotics::Form_Load() {
    Clear();
    CenterForm();
    QTimer::singleShot(0, txtDisName, [this] { txtDisName->setFocus(); });
}

void Antibiotics::ClearSub() { txtDisName->clear(); }

void Antibiotics::Clear() {
    ClearSub();
    txtDistID->setText(QString::number(qint64(MaxAntibioticNo()) + 1));
    button(1)->setText("Save");
    FillGird();
    LoadOrgansim();
}

void Antibiotics::LoadOrgansim() {
    int line = 10;
    try {
        line = 20;
        cmbOrg1->clear();
        line = 40;
        const QStringList names = OrganismNamesInUse();
        line = 50;
        ui::AddItems(cmbOrg1, names);
        ui::SortItems(cmbOrg1);  // a sorted list: letter case aside
        cmbOrg1->setCurrentIndex(-1);
        line = 90;
    } catch (const rt::RuntimeError& e) {
        QString description = e.description();
        core::SaveErrorLog(description, "LoadOrgansim", QString::number(line), "frmLabAntibio");
        ui::MsgBox("Line No " + QString::number(line) + "  " + description +
                   " in procedure LoadOrgansim of Form frmLabAntibio");
    }
}

void Antibiotics::cmbOrg1_Click() {
    if (ui::ListIndex(cmbOrg1) < 0) return;
    FillGird({AntibioticFilter::OfOrganism, ui::ComboText(cmbOrg1)});
}

void Antibiotics::SaveValues() {
    const QString name = txtDisName->text();
    const QString organism = ui::ListIndex(cmbOrg1) < 0 ? QString() : ui::ComboText(cmbOrg1);
    try {
        InsertAntibiotic(name, organism, core::session().CurUser, WorkstationTime());
    } catch (const std::exception& e) {
        showError(e);  // the key taken meanwhile, or the server gone: the fields stay for another try
        return;
    }
    ui::MsgBox("Record is Saved", ui::vbInformation, "Norvex");
    core::cEvent("AntiBiotic Saved - " + name + " -- >" + organism);
    Clear();
}

void Antibiotics::GridHead() {
    using H = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, H::flexAlignCenterCenter},
                        {"Organism Name", 2500, H::flexAlignLeftCenter},
                        {"Anitbiotic", 3000, H::flexAlignLeftCenter},
                        {"", 0, H::flexAlignLeftCenter},
                        {"AutoID", 0, H::flexAlignLeftCenter}});
}

void Antibiotics::FillGird(const AntibioticFilter& filter) {
    GridHead();
    try {
        const std::vector<Antibiotic> rows = AntibioticsInUse(filter);
        FGrid->setRedraw(false);
        int n = 0;
        for (const Antibiotic& a : rows)
            FGrid->AddItem(
                QStringList{QString::number(++n), a.organism, a.name, QString(), QString::number(a.srNo)});
        FGrid->setRedraw(true);
    } catch (const std::exception& e) {
        FGrid->setRedraw(true);
        showError(e);
    }
}
