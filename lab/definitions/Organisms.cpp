#include "lab/definitions/Organisms.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ColorScheme.h"
#include "core/startup/Session.h"
#include "lab/definitions/MicroListStore.h"
#include "lab/definitions/ValueListStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace lab {

QColor gridRowColor1() {
    const QString& v = core::session().GridRowColor1;
    return core::WinColor(v.isEmpty() ? QStringLiteral("16777152") : v);
}

QColor gridRowColor2() {
    const QString& v = core::session().GridRowColor2;
    return core::WinColor(v.isEmpty() ? QStringLiteral("16777215") : v);
}

QWidget* microHeading(const QString& text, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* l = new QLabel(text, box);
    l->setObjectName("lblHeading");
    QFont f = l->font();
    f.setPointSize(16);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    v->addWidget(l);
    auto* line = new QFrame(box);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    v->addWidget(line);
    return box;
}

MicroListLayout microListLayout(QWidget* body, QWidget* grid, const QString& heading, const QString& nameCaption) {
    auto* outer = new QVBoxLayout(body);
    outer->addWidget(microHeading(heading, body));
    auto* row = new QHBoxLayout();
    outer->addLayout(row, 1);
    row->addWidget(grid, 1);

    MicroListLayout l;
    l.right = new QVBoxLayout();
    row->addLayout(l.right, 1);
    l.fields = new QGridLayout();
    l.right->addLayout(l.fields);
    l.fields->addWidget(new QLabel("ID", body), 0, 0);
    l.id = new QLineEdit(body);
    l.id->setObjectName("txtDistID");
    l.id->setReadOnly(true);
    l.id->setFocusPolicy(Qt::NoFocus);
    l.id->setMaximumWidth(120);
    l.fields->addWidget(l.id, 0, 1, Qt::AlignLeft);
    l.fields->addWidget(new QLabel(nameCaption, body), 1, 0);
    l.name = new QLineEdit(body);
    l.name->setObjectName("txtDisName");
    l.name->setMaxLength(250);  // the column's width: a longer name would be cut short unseen
    l.name->setMinimumWidth(300);
    l.fields->addWidget(l.name, 1, 1);
    return l;
}

}  // namespace lab

using namespace lab;

Organisms::Organisms(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName("frmLabOrg");

    MicroListLayout l = microListLayout(body(), makeGrid(), "ORGANISM", "Organism");
    QVBoxLayout* right = l.right;
    QGridLayout* fields = l.fields;
    txtDistID = l.id;
    txtDisName = l.name;
    auto* buttons = new QVBoxLayout();
    fields->addLayout(buttons, 0, 2, 3, 1);
    addButton(1, "SAVE", buttons);
    addButton(0, "CLEAR", buttons);
    addButton(2, "EXIT", buttons);
    buttons->addStretch(1);
    right->addStretch(1);
    GridHead();
}

void Organisms::Form_Load() {
    Clear();
    CenterForm();
    QTimer::singleShot(0, txtDisName, [this] { txtDisName->setFocus(); });
}

void Organisms::ClearSub() { txtDisName->clear(); }

void Organisms::Clear() {
    ClearSub();
    txtDistID->setText(QString::number(qint64(MaxListId()) + 1));
    FillGird();
}

void Organisms::SaveValues() {
    const QString name = txtDisName->text();
    try {
        InsertOrganism(name, core::session().CurUser, WorkstationTime());
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    ui::MsgBox("Record is Saved", ui::vbInformation, "Norvex");
    core::cEvent("Organism Saved - " + name + " -- >" + name);
    Clear();
}

void Organisms::GridHead() {
    using H = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, H::flexAlignCenterCenter},
                        {"Organism", 4000, H::flexAlignLeftCenter},
                        {"", 0, H::flexAlignLeftCenter},
                        {"", 0, H::flexAlignLeftCenter},
                        {"AutoID", 0, H::flexAlignLeftCenter}});
}

void Organisms::FillGird() {
    GridHead();
    try {
        const std::vector<Organism> rows = OrganismsInUse();
        FGrid->setRedraw(false);
        int n = 0;
        for (const Organism& o : rows)
            FGrid->AddItem(QStringList{QString::number(++n), o.name, QString(), o.eby, QString::number(o.id)});
        FGrid->ColorRows(gridRowColor1(), gridRowColor2());
        FGrid->setMergeCells(ui::FlexGrid::flexMergeRestrictColumns);
        FGrid->setMergeCol(1, true);
        FGrid->setRedraw(true);
    } catch (const std::exception& e) {
        FGrid->setRedraw(true);
        showError(e);
    }
}
